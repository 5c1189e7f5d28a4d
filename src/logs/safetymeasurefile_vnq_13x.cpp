/*
 * Extends the VNQ log with a table of model tags and nothing else. The VNQ constructor runs first,
 * so output counts, end tag and detection steps are already set when the tags are added.
 */
#include "safetymeasurefile_vnq_13x.h"

using SafetyData::SafetyOperatingStatus;

SafetyMeasureFile_VNQ_13X::SafetyMeasureFile_VNQ_13X(int mode, QObject *parent,
                                                     const FirmwareProfile &profile)
    : SafetyMeasureFile_VNQ(mode, parent, profile)
{
    using S = SafetyOperatingStatus;
    // The input signals appear in two lists, state and stability, both of length 12. The hardware
    // velocity entry stops at the four encoder channels; its getters and setters pair by position,
    // the third with the third, so a change to one list needs the same change in the other.
    setModelTags({
        MeasureModelTag::boolList(QStringLiteral("InputSignalStateAsSeenFromUser"), 12,
                                  &S::inputSignalStateAsSeenFromUser,
                                  &S::setInputSignalStateAsSeenFromUser),
        MeasureModelTag::boolList(QStringLiteral("InputSignalStability"), 12,
                                  &S::inputSignalStability, &S::setInputSignalStability),
        MeasureModelTag::encoderDirection(),
        MeasureModelTag::encoderPulseCount(),
        MeasureModelTag::boolList(QStringLiteral("OutputSignalStateAsSeenFromUser"), 6,
                                  &S::outputSignalStateAsSeenFromUser,
                                  &S::setOutputSignalStateAsSeenFromUser),
        MeasureModelTag::intValues(
            QStringLiteral("EncoderVelocityHardwareInput"),
            { &S::encoder1VelocityHardwareInput, &S::encoder2VelocityHardwareInput,
              &S::encoder3VelocityHardwareInput, &S::encoder4VelocityHardwareInput },
            { &S::setEncoder1VelocityHardwareInput, &S::setEncoder2VelocityHardwareInput,
              &S::setEncoder3VelocityHardwareInput, &S::setEncoder4VelocityHardwareInput }),
        MeasureModelTag::intList(QStringLiteral("contaminationLevelStatus"), 8,
                                 &S::contaminationLevelStatus, &S::setContaminationLevelStatus),
    });
}
