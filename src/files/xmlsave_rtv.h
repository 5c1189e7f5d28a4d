#ifndef XMLSAVE_RTV_H
#define XMLSAVE_RTV_H

#include "abstractxmlsavemanager.h"

// RTV areas: delays on protection and warning zones.
class XmlSave_RTV : public AbstractXmlSaveManager
{
protected:
    int parameters(RegionType::RegionTypeEnum type) const override;
};

#endif // XMLSAVE_RTV_H
