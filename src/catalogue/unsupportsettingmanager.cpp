/*
 * Picks the rule checker that fits a sensor model and firmware version and keeps one for the pair
 * last set. A table maps pairs to factory functions; createCheckerFor searches it for the exact
 * version, then takes the model's catch-all entry, and ends with a plain checker for a model not
 * listed. The manager stores the pair and swaps its checker through createChecker, which deletes
 * the old one, so a pointer got from checker() has to be fetched anew after setModelAndVersion.
 */
#include "unsupportsettingmanager.h"

#include "settings/sensortypeinformation.h"
#include "unsupport_rtv_10x.h"
#include "unsupport_rtvq_10x.h"
#include "unsupport_vn_100.h"
#include "unsupport_vn_10x.h"
#include "unsupport_vn_20x.h"
#include "unsupport_vn_21x.h"
#include "unsupport_vn_22x.h"
#include "unsupport_vn_23x.h"
#include "unsupport_vn_23x_lowcost.h"
#include "unsupport_vn_24x.h"
#include "unsupport_vn_24x_lowcost.h"
#include "unsupport_vnq_10x.h"
#include "unsupport_vnq_11x.h"
#include "unsupport_vnq_12x.h"
#include "unsupport_vnq_13x.h"
#include "unsupport_vnq_14x.h"
#include "unsupport_zeb_05_rtv.h"
#include "unsupport_zeb_05_vn.h"

namespace {
constexpr int AnyOtherVersion = -1;

using Factory = AbstractCheckUnSupportSettings *(*)(QObject *parent);

// Gives every checker class the same plain function type: a constructor has no address that the
// table could hold.
template<typename Checker> AbstractCheckUnSupportSettings *make(QObject *parent)
{
    return new Checker(parent);
}

struct CheckerChoice
{
    int model;
    int version;
    Factory create;
};

// The checker of each pair; a version without an entry of its own takes its model's
// AnyOtherVersion entry.
const CheckerChoice checkerChoices[] = {
    { SensorTypeInformation::VN, 0, make<UnSupport_VN_100> },
    { SensorTypeInformation::VN, 1, make<UnSupport_VN_10X> },
    { SensorTypeInformation::VN, 2, make<UnSupport_VN_20X> },
    { SensorTypeInformation::VN, 3, make<UnSupport_VN_21X> },
    { SensorTypeInformation::VN, 4, make<UnSupport_VN_22X> },
    { SensorTypeInformation::VN, 5, make<UnSupport_VN_23X> },
    { SensorTypeInformation::VN, 6, make<UnSupport_VN_23X_LowCost> },
    { SensorTypeInformation::VN, 7, make<UnSupport_VN_24X> },
    { SensorTypeInformation::VN, 8, make<UnSupport_VN_24X_LowCost> },
    { SensorTypeInformation::VN, AnyOtherVersion, make<UnSupport_ZEB_05_VN> },
    { SensorTypeInformation::RTV, 1, make<UnSupport_RTV_10X> },
    { SensorTypeInformation::RTV, AnyOtherVersion, make<UnSupport_ZEB_05_RTV> },
    { SensorTypeInformation::VNQ, 2, make<UnSupport_VNQ_11X> },
    { SensorTypeInformation::VNQ, 3, make<UnSupport_VNQ_12X> },
    { SensorTypeInformation::VNQ, 4, make<UnSupport_VNQ_13X> },
    { SensorTypeInformation::VNQ, 5, make<UnSupport_VNQ_14X> },
    { SensorTypeInformation::VNQ, AnyOtherVersion, make<UnSupport_VNQ_10X> },
    { SensorTypeInformation::RTVQ, AnyOtherVersion, make<UnSupport_RTVQ_10X> },
};

} // namespace

AbstractCheckUnSupportSettings *UnSupportSettingManager::createCheckerFor(int model, int version,
                                                                          QObject *parent)
{
    const CheckerChoice *fallback = nullptr;
    // An exact version returns at once while the catch-all is only remembered, so the order of the
    // entries does not matter. VN version 3 gives UnSupport_VN_21X; VN version 12 matches no entry
    // and ends with UnSupport_ZEB_05_VN.
    for (const CheckerChoice &choice : checkerChoices) {
        if (choice.model != model)
            continue;
        if (choice.version == version)
            return choice.create(parent);
        if (choice.version == AnyOtherVersion)
            fallback = &choice;
    }
    if (fallback)
        return fallback->create(parent);
    // Callers use the checker without testing it: an unknown model gets one without rules.
    return new AbstractCheckUnSupportSettings(parent, model, AnyOtherVersion);
}

UnSupportSettingManager::UnSupportSettingManager(QObject *parent) : QObject(parent)
{
    // The members still hold their initial 0 and 0 here, so a checker exists before the first
    // setModelAndVersion.
    createChecker();
}

void UnSupportSettingManager::setModelAndVersion(int model, int version)
{
    if (model == m_model && version == m_version)
        return;
    // Stored before the call, as createChecker takes the pair from the members.
    m_model = model;
    m_version = version;
    createChecker();
}

void UnSupportSettingManager::createChecker()
{
    if (m_checker && m_checker->model() == m_model && m_checker->versionType() == m_version)
        return;
    delete m_checker;
    m_checker = createCheckerFor(m_model, m_version, this);
}
