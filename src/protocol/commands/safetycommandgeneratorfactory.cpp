#include "safetycommandgeneratorfactory.h"

#include "safetycommandgenerator_t05_v01.h"
#include "safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "safetyvexcommandgenerator_t05_ver1_2_x.h"

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent) : QObject(parent)
{ }

SafetyCommandGenerator *SafetyCommandGeneratorFactory::create(
    const int &versionType, const SensorTypeInformation::SensorModel &model, QObject *parent) const
{
    const unsigned version = unsigned(versionType);
    if (model == SensorTypeInformation::VN) {
        switch (version) {
        case 0:
            return new SafetyCommandGenerator_t05_v01(parent);
        case 1:
        case 2:
            return new SafetyCommandGenerator_t05_v02(parent);
        case 3:
        case 4:
            return new SafetyCommandGenerator_t05_Ver2_1_X(parent);
        case 5:
            return new SafetyCommandGenerator_t05_Ver2_3_X(parent);
        case 6:
            return new SafetyCommandGenerator_t05_Ver2_3_X_Lowcost(parent);
        case 7:
            return new SafetyCommandGenerator_t05_Ver2_4_X(parent);
        case 8:
            return new SafetyCommandGenerator_t05_Ver2_4_X_Lowcost(parent);
        }
    } else if (model == SensorTypeInformation::VNQ) {
        switch (version) {
        case 1:
            return new SafetyVexCommandGenerator_t05_Ver1_0_X(parent);
        case 2:
            return new SafetyVexCommandGenerator_t05_Ver1_1_X(parent);
        case 3:
        case 4:
        case 5:
            return new SafetyVexCommandGenerator_t05_Ver1_2_X(parent);
        }
    }
    // The builders of the EtherCAT models are not here yet.
    return nullptr;
}
