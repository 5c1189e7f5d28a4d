#ifndef XMLSAVE_RTVQ_H
#define XMLSAVE_RTVQ_H

#include "abstractxmlsavemanager.h"

// RTVQ areas: delays and detection width on protection and warning zones.
class XmlSave_RTVQ : public AbstractXmlSaveManager
{
protected:
    int parameters(RegionType::RegionTypeEnum type) const override;
};

#endif // XMLSAVE_RTVQ_H
