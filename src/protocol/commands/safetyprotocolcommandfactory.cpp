#include "safetyprotocolcommandfactory.h"

#include "safetycatprotocolcommand.h"
#include "safetyprotocolcommand_rtvq_ver1_0_x.h"
#include "safetyprotocolcommand_t05_v01.h"
#include "safetyprotocolcommand_t05_v02.h"
#include "safetyprotocolcommand_t05_ver2_4_x.h"
#include "safetyvexprotocolcommand_t05_ver1_4_x.h"

SafetyProtocolCommand *
SafetyProtocolCommandFactory::create(int versionType, SensorTypeInformation::SensorModel model,
                                     QObject *parent)
{
    switch (model) {
    case SensorTypeInformation::VN:
        switch (versionType) {
        case 0:
        case 1:
            return new SafetyProtocolCommand_t05_v01(parent);
        case 2:
            return new SafetyProtocolCommand_t05_v02(parent);
        case 3:
        case 4:
        case 5:
        case 6:
            return new SafetyProtocolCommand_t05_Ver2_3_X(parent);
        case 7:
        case 8:
            return new SafetyProtocolCommand_t05_Ver2_4_X(parent);
        }
        break;
    case SensorTypeInformation::VNQ:
        switch (versionType) {
        case 1:
            return new SafetyVexProtocolCommand_t05_Ver1_0_X(parent);
        case 2:
            return new SafetyVexProtocolCommand_t05_Ver1_1_X(parent);
        case 3:
            return new SafetyVexProtocolCommand_t05_Ver1_2_X(parent);
        case 4:
            return new SafetyVexProtocolCommand_t05_Ver1_3_X(parent);
        case 5:
            return new SafetyVexProtocolCommand_t05_Ver1_4_X(parent);
        }
        break;
    case SensorTypeInformation::RTV:
        if (versionType == 1)
            return new SafetyCatProtocolCommand(parent);
        break;
    case SensorTypeInformation::RTVQ:
        if (versionType == 1)
            return new SafetyProtocolCommand_RTVQ_Ver1_0_X(parent);
        break;
    default:
        break;
    }
    return nullptr;
}
