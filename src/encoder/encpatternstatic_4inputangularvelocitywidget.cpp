/*
 * Turns the velocity page into its angular counterpart by replacing captions, range, dead band and
 * pattern fields. Loading and storing stay in the base class, which reaches the angular fields
 * through rowFields().
 */
#include "encpatternstatic_4inputangularvelocitywidget.h"

#include "settings/fieldbounds.h"

namespace {
using P = EncoderPatternSetting;
} // namespace

EncPatternStatic_4InputAngularVelocityWidget::EncPatternStatic_4InputAngularVelocityWidget(
    QWidget *parent)
    : EncPatternStatic_4InputVelocityWidget(parent)
{
    // The base constructor has already run with its own captions and dead band, since virtual
    // calls made there do not reach this class, so both are set again here.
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
    // The entries must keep the base class's row order, because the index is used unchecked.
    static const RowFields fields[] = {
        { PatternMembers::checkAngularSpeed, PatternMembers::staticAngularFromSpeed_4Input,
          PatternMembers::staticAngularToSpeed_4Input },
        { PatternMembers::fsoeAngularVelocityMonitoringEncoderCheck,
          PatternMembers::fsoeAngularVelocityMonitoring_Encoder_From,
          PatternMembers::fsoeAngularVelocityMonitoring_Encoder_To },
        { PatternMembers::fsoeAngularVelocityMonitoringMainDeviceCheck,
          PatternMembers::fsoeAngularVelocityMonitoring_MainDevice_From,
          PatternMembers::fsoeAngularVelocityMonitoring_MainDevice_To },
    };
    return fields[row];
}
