#ifndef ENCODERPATTERNSTATIC_4INPUTWIDGET_H
#define ENCODERPATTERNSTATIC_4INPUTWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QMap>
#include <QPointer>

class EncoderFromToInputWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class SelectAreaComboBox;

// Editor of a static-input pattern with four encoders: the area it selects and three optional
// monitorings: all encoders together, each encoder on its own, and the angular velocity.
class EncoderPatternStatic_4InputWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    // The velocity windows, in form order.
    enum Range { AllEncoders = 0, Encoder1, Encoder2, Encoder3, Encoder4, Angular, RangeCount };

    explicit EncoderPatternStatic_4InputWidget(QWidget *parent = nullptr);

    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern) override;
    void setAreaCount(const int &count) override;
    void setSpeedRange(const int &limit12, const int &limit34) override;
    void updateTexts() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void selectAreaChenaged(int index);
    void velocityMonitoringCheckChanged(bool checked);
    void independentMonitoringCheckChanged(bool checked);
    void angularMonitoringCheckChanged(bool checked);

private:
    void setupUi();
    void retranslateUi();
    void updateControlStates();

    QPointer<QGroupBox> m_groupBox;
    QPointer<QLabel> m_selectAreaLabel;
    QPointer<SelectAreaComboBox> m_selectArea;
    QPointer<QLabel> m_warningLabel;
    QPointer<QCheckBox> m_velocityMonitoringCheckBox;
    QPointer<QCheckBox> m_independMonitoringCheckBox;
    QPointer<QCheckBox> m_angularVelocityMonitoringCheckBox;
    QMap<int, QPointer<EncoderFromToInputWidget>> m_ranges;
};

#endif // ENCODERPATTERNSTATIC_4INPUTWIDGET_H
