#ifndef XMLSAVE_VNQ_H
#define XMLSAVE_VNQ_H

#include "abstractxmlsavemanager.h"

// VNQ areas: delays on protection and warning zones, the detection width on protection zones.
class XmlSave_VNQ : public AbstractXmlSaveManager
{
protected:
    int parameters(RegionType::RegionTypeEnum type) const override;
};

#endif // XMLSAVE_VNQ_H
