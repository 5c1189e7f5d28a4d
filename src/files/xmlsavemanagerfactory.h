#ifndef XMLSAVEMANAGERFACTORY_H
#define XMLSAVEMANAGERFACTORY_H

class AbstractXmlSaveManager;

// Which writer of XML area files each model has.
namespace XmlSaveManagerFactory {
// The writer of a model code, owned by the caller: VN for every code but RTV, VNQ and RTVQ.
AbstractXmlSaveManager *create(int model);
} // namespace XmlSaveManagerFactory

#endif // XMLSAVEMANAGERFACTORY_H
