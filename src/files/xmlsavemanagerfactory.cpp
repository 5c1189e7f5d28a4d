/*
 * Maps a model code to a newly allocated writer. The VN writer doubles as the fallback, so an
 * unknown code still yields a writer, not null.
 */
#include "xmlsavemanagerfactory.h"

#include "xmlsave_rtv.h"
#include "xmlsave_rtvq.h"
#include "xmlsave_vn.h"
#include "xmlsave_vnq.h"

#include "settings/sensortypeinformation.h"

AbstractXmlSaveManager *XmlSaveManagerFactory::create(int model)
{
    switch (model) {
    case SensorTypeInformation::RTV:
        return new XmlSave_RTV;
    case SensorTypeInformation::VNQ:
        return new XmlSave_VNQ;
    case SensorTypeInformation::RTVQ:
        return new XmlSave_RTVQ;
    default:
        return new XmlSave_VN;
    }
}
