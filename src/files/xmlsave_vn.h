#ifndef XMLSAVE_VN_H
#define XMLSAVE_VN_H

#include "abstractxmlsavemanager.h"

// VN areas: delays on protection zones only, and every zone written at full resolution
// (1081 steps over 270 degrees) whatever resolution it is held at.
class XmlSave_VN : public AbstractXmlSaveManager
{
protected:
    int parameters(RegionType::RegionTypeEnum type) const override;
    RegionSteps writtenSteps(const RegionObject &region) const override;
};

#endif // XMLSAVE_VN_H
