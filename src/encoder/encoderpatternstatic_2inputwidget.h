#ifndef ENCODERPATTERNSTATIC_2INPUTWIDGET_H
#define ENCODERPATTERNSTATIC_2INPUTWIDGET_H

#include "abstractencoderpatternsettingwidget.h"

#include <QMap>
#include <QPointer>

class EncoderFromToInputWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class SelectAreaComboBox;

// Editor of a static-input pattern with two encoders: the area it selects and the velocity
// monitoring that goes with it, for both encoders together or, independently, per encoder.
class EncoderPatternStatic_2InputWidget : public AbstractEncoderPatternSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderPatternStatic_2InputWidget(QWidget *parent = nullptr);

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

private:
    void setupUi();
    void retranslateUi();
    void updateControlStates();

    QPointer<QGroupBox> m_groupBox;
    QPointer<QLabel> m_selectAreaLabel;
    QPointer<SelectAreaComboBox> m_selectAreaComboBox;
    QPointer<QLabel> m_warningLabel;
    QPointer<QCheckBox> m_velocityMonitoringCheckBox;
    QPointer<QCheckBox> m_independentMonitoringCheckBox;
    QPointer<QGroupBox> m_monitoringGroupBox;
    QPointer<QLabel> m_velocityWarn;
    QPointer<QLabel> m_independentWarn;
    // 0: both encoders or encoder 1, 1: encoder 2.
    QMap<int, QPointer<EncoderFromToInputWidget>> m_ranges;
};

#endif // ENCODERPATTERNSTATIC_2INPUTWIDGET_H
