#ifndef ENCPATTERNSTATIC_4INPUTANGULARVELOCITYWIDGET_H
#define ENCPATTERNSTATIC_4INPUTANGULARVELOCITYWIDGET_H

#include "encpatternstatic_4inputvelocitywidget.h"

// The angular velocity windows of a static FSoE pattern: the velocity page's rows in deg/s,
// without a dead band, on the pattern's angular fields.
class EncPatternStatic_4InputAngularVelocityWidget : public EncPatternStatic_4InputVelocityWidget
{
    Q_OBJECT

public:
    explicit EncPatternStatic_4InputAngularVelocityWidget(QWidget *parent = nullptr);

    void updateVelocityCaptions() override;
    // Angular windows keep -360..360 whatever the encoders' limits.
    void updateZebVelocityRange() override { }

protected:
    const RowFields &rowFields(int row) const override;
};

#endif // ENCPATTERNSTATIC_4INPUTANGULARVELOCITYWIDGET_H
