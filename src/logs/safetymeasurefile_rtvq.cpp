/*
 * Adapts the shared scan-log class to one sensor by configuration and four small overrides. The
 * constructor hands the base class the output counts, the record end tag and a table that ties tag
 * names to getters and setters of the operating status. The fill methods derive monitor values
 * from fields already held in the same status object, so those fields must be set before they run.
 */
#include "safetymeasurefile_rtvq.h"

using SafetyData::SafetyOperatingStatus;

SafetyMeasureFile_RTVQ::SafetyMeasureFile_RTVQ(int mode, QObject *parent,
                                               const FirmwareProfile &profile)
    : SafetyMeasureFile05(mode, parent, profile)
{
    using S = SafetyOperatingStatus;
    setOutputCounts(5, 4);
    setRecordEndTag(QStringLiteral("endScanTag"));
    setDetectionStepsEnabled(true);
    // A boolList, boolValue, intList or intValues entry pairs a tag name with the accessors of its
    // fields; a list entry also carries its length, such as 8 input signals but 2 output signals.
    // In intValues the getter and setter lists must agree in length and order: the fifth pair of
    // EncoderFSoEchannelVelocity is encoderFSoELinearVelocity and its setter, so reordering one
    // list alone would put values in the wrong field. Tag and field names can differ:
    // FSoE_AreaInput fills areaEncoderPatternInput, and EncoderVelocityMainDeviceInput fills the
    // encoderFSoEChannel linear and angular velocities, not the encoderFSoE ones.
    setModelTags({
        MeasureModelTag::boolList(QStringLiteral("InputSignalStateAsSeenFromUser"), 8,
                                  &S::inputSignalStateAsSeenFromUser,
                                  &S::setInputSignalStateAsSeenFromUser),
        MeasureModelTag::encoderDirection(),
        MeasureModelTag::encoderPulseCount(),
        MeasureModelTag::boolList(QStringLiteral("OutputSignalStateAsSeenFromUser"), 2,
                                  &S::outputSignalStateAsSeenFromUser,
                                  &S::setOutputSignalStateAsSeenFromUser),
        MeasureModelTag::intValues(QStringLiteral("FSoE_AreaInput"),
                                   { &S::areaEncoderPatternInput },
                                   { &S::setAreaEncoderPatternInput }),
        MeasureModelTag::boolList(QStringLiteral("FSoE_ResetInput"), 5, &S::resetInput,
                                  &S::setResetInput),
        MeasureModelTag::boolList(QStringLiteral("FSoE_Muting"), 15, &S::mutingInput,
                                  &S::setMutingInput),
        MeasureModelTag::boolList(QStringLiteral("FSoE_OtherInput"), 2, &S::otherInput,
                                  &S::setOtherInput),
        MeasureModelTag::intValues(
            QStringLiteral("EncoderFSoEchannelVelocity"),
            { &S::encoder1FSoEChannelVelocity, &S::encoder2FSoEChannelVelocity,
              &S::encoder3FSoEChannelVelocity, &S::encoder4FSoEChannelVelocity,
              &S::encoderFSoELinearVelocity, &S::encoderFSoEAngularVelocity },
            { &S::setEncoder1FSoEChannelVelocity, &S::setEncoder2FSoEChannelVelocity,
              &S::setEncoder3FSoEChannelVelocity, &S::setEncoder4FSoEChannelVelocity,
              &S::setEncoderFSoELinearVelocity, &S::setEncoderFSoEAngularVelocity }),
        MeasureModelTag::boolValue(QStringLiteral("referenceErrorStatus"), &S::referenceErrorStatus,
                                   &S::setReferenceErrorStatus),
        MeasureModelTag::boolValue(QStringLiteral("contaminationErrorStatus"),
                                   &S::contaminationErrorStatus, &S::setContaminationErrorStatus),
        MeasureModelTag::intValues(
            QStringLiteral("EncoderVelocityHardwareInput"),
            { &S::encoder1VelocityHardwareInput, &S::encoder2VelocityHardwareInput,
              &S::encoder3VelocityHardwareInput, &S::encoder4VelocityHardwareInput,
              &S::encoderHWLinearVelocity, &S::encoderHWAngularVelocity },
            { &S::setEncoder1VelocityHardwareInput, &S::setEncoder2VelocityHardwareInput,
              &S::setEncoder3VelocityHardwareInput, &S::setEncoder4VelocityHardwareInput,
              &S::setEncoderHWLinearVelocity, &S::setEncoderHWAngularVelocity }),
        MeasureModelTag::intValues(
            QStringLiteral("EncoderVelocityMainDeviceInput"),
            { &S::encoderFSoEChannelLinearVelocity, &S::encoderFSoEChannelAngularVelocity },
            { &S::setEncoderFSoEChannelLinearVelocity, &S::setEncoderFSoEChannelAngularVelocity }),
        MeasureModelTag::intList(QStringLiteral("contaminationLevelStatus"), 8,
                                 &S::contaminationLevelStatus, &S::setContaminationLevelStatus),
    });
}

void SafetyMeasureFile_RTVQ::fillMonitorLamps(Status *status) const
{
    // The RTVQ reports an output as on when it is off: the lamps show the inverse.
    status->setMonitorProtectionLamp(lampValues(status->ossdStatus(), 0));
    // Passes the same 0 as the call above, so protection and warning lamps keep the same inverted
    // sense.
    status->setMonitorWarningLamp(lampValues(status->warningStatus(), 0));
}

void SafetyMeasureFile_RTVQ::fillMonitorAreaNumber(Status *status) const
{
    status->setMonitorAreaNumber(status->areaNumber());
}

void SafetyMeasureFile_RTVQ::fillMonitorPatternNumber(Status *status) const
{
    // The monitor value is one lower than the recorded pattern number: a recorded 3 becomes 2. The
    // area number above is copied without this shift.
    status->setMonitorEncoderPatternNumber(status->patternNumber() - 1);
}

void SafetyMeasureFile_RTVQ::fillMonitorErrorNumber(Status *status) const
{
    status->setMonitorErrorNumber(status->lastErrorNumber());
}
