#include "safetycommandgeneratorfactory.h"

#include "safetycatcommnadgenerator.h"
#include "safetycommandgenerator_rtvq_ver1_0_x.h"
#include "safetycommandgenerator_t05_v01.h"
#include "safetycommandgenerator_t05_ver2_3_x_lowcost.h"
#include "safetycommandgenerator_t05_ver2_4_x_lowcost.h"
#include "safetyvexcommandgenerator_t05_ver1_2_x.h"

namespace {
using Model = SensorTypeInformation::SensorModel;
using Make = SafetyCommandGenerator *(*)(QObject *parent);

template<typename Builder> SafetyCommandGenerator *make(QObject *parent)
{
    return new Builder(parent);
}

// The builder of each model's version indexes; several firmware lines share one builder.
struct Choice
{
    Model model;
    unsigned first;
    unsigned last;
    Make make;
};

const Choice Choices[] = {
    { SensorTypeInformation::VN, 0, 0, make<SafetyCommandGenerator_t05_v01> },
    { SensorTypeInformation::VN, 1, 2, make<SafetyCommandGenerator_t05_v02> },
    { SensorTypeInformation::VN, 3, 4, make<SafetyCommandGenerator_t05_Ver2_1_X> },
    { SensorTypeInformation::VN, 5, 5, make<SafetyCommandGenerator_t05_Ver2_3_X> },
    { SensorTypeInformation::VN, 6, 6, make<SafetyCommandGenerator_t05_Ver2_3_X_Lowcost> },
    { SensorTypeInformation::VN, 7, 7, make<SafetyCommandGenerator_t05_Ver2_4_X> },
    { SensorTypeInformation::VN, 8, 8, make<SafetyCommandGenerator_t05_Ver2_4_X_Lowcost> },
    { SensorTypeInformation::RTV, 1, 1, make<SafetyCatCommnadGenerator> },
    { SensorTypeInformation::VNQ, 1, 1, make<SafetyVexCommandGenerator_t05_Ver1_0_X> },
    { SensorTypeInformation::VNQ, 2, 2, make<SafetyVexCommandGenerator_t05_Ver1_1_X> },
    { SensorTypeInformation::VNQ, 3, 5, make<SafetyVexCommandGenerator_t05_Ver1_2_X> },
    { SensorTypeInformation::RTVQ, 1, 1, make<SafetyCommandGenerator_RTVQ_Ver1_0_X> },
};
} // namespace

SafetyCommandGeneratorFactory::SafetyCommandGeneratorFactory(QObject *parent) : QObject(parent)
{ }

SafetyCommandGenerator *SafetyCommandGeneratorFactory::create(
    const int &versionType, const SensorTypeInformation::SensorModel &model, QObject *parent) const
{
    // Compared unsigned, so that no negative index matches.
    const unsigned version = unsigned(versionType);
    for (const Choice &choice : Choices) {
        if (choice.model == model && version >= choice.first && version <= choice.last)
            return choice.make(parent);
    }
    return nullptr;
}
