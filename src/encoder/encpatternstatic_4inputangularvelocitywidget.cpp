#include "encpatternstatic_4inputangularvelocitywidget.h"

#include "settings/fieldbounds.h"

namespace {
using P = EncoderPatternSetting;
} // namespace

EncPatternStatic_4InputAngularVelocityWidget::EncPatternStatic_4InputAngularVelocityWidget(
    QWidget *parent)
    : EncPatternStatic_4InputVelocityWidget(parent)
{
    setRowsDeadBand(false, 0, 0);
    updateVelocityCaptions();
    const FieldBounds::Bounds angular = FieldBounds::of(FieldBounds::EncoderAngularSpeed);
    setRowsSpeedRange(angular.minimum, angular.maximum);
}

void EncPatternStatic_4InputAngularVelocityWidget::updateVelocityCaptions()
{
    setVelocityCaptions(fromVelocityDegLabel(), toVelocityDegLabel());
}

const EncPatternStatic_4InputVelocityWidget::RowFields &
EncPatternStatic_4InputAngularVelocityWidget::rowFields(int row) const
{
    static const RowFields fields[] = {
        { { &P::checkAngularSpeed, &P::setCheckAngularSpeed },
          { &P::staticAngularFromSpeed_4Input, &P::setStaticAngularFromSpeed_4Input },
          { &P::staticAngularToSpeed_4Input, &P::setStaticAngularToSpeed_4Input } },
        { { &P::fsoeAngularVelocityMonitoringEncoderCheck,
            &P::setFSoEAngularVelocityMonitoringEncoderCheck },
          { &P::fsoeAngularVelocityMonitoring_Encoder_From,
            &P::setFSoEAngularVelocityMonitoring_Encoder_From },
          { &P::fsoeAngularVelocityMonitoring_Encoder_To,
            &P::setFSoEAngularVelocityMonitoring_Encoder_To } },
        { { &P::fsoeAngularVelocityMonitoringMainDeviceCheck,
            &P::setFSoEAngularVelocityMonitoringMainDeviceCheck },
          { &P::fsoeAngularVelocityMonitoring_MainDevice_From,
            &P::setFSoEAngularVelocityMonitoring_MainDevice_From },
          { &P::fsoeAngularVelocityMonitoring_MainDevice_To,
            &P::setFSoEAngularVelocityMonitoring_MainDevice_To } },
    };
    return fields[row];
}
