#ifndef ENCODERINPUTSETTINGWIDGET_H
#define ENCODERINPUTSETTINGWIDGET_H

#include "settings/fieldbounds.h"
#include "encoderinputform.h"
#include "encoderpatternset.h"
#include "settings/encoderpatternsetting.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWidget>

class EncoderPatternModel;
class EncoderPatternStackedWidget;
class EncoderPatternTable;
class EncoderTerminalControls;
class FirmwareProfile;
class WidgetManager;

// The encoder input page of the function selector: the encoders' inputs, pulse counts and
// tolerances, and the switching patterns with the editor of the selected one. The page keeps the
// patterns in its own list; the function selector loads them in and reads copies out, and runs
// the checks below before it accepts an encoder configuration. What the page offers follows the
// catalogue's encoder input description.
class EncoderInputSettingWidget : public QWidget
{
    Q_OBJECT

public:
    // The bits of checkSpeedDeadBand.
    enum DeadBandFlag {
        OuterBoundInDeadBand = EncoderPatternSet::OuterBoundInDeadBand,
        InnerBoundInDeadBand = EncoderPatternSet::InnerBoundInDeadBand
    };

    explicit EncoderInputSettingWidget(QWidget *parent = nullptr);

    EncoderPatternModel *patternModel() const;
    EncoderPatternTable *patternList() const;
    EncoderPatternStackedWidget *patternStack() const { return m_form.patternStack; }
    int currentPatternIndex() const;
    int encoder12SpeedLimit() const { return m_encoder12Limit; }
    int encoder34SpeedLimit() const { return m_encoder34Limit; }

    bool isHWInputChecked() const;
    bool isEncoderInput34Checked() const;
    void setEncoderInput34Checked(bool checked);
    void setRightSide(int rightSide);
    int rightSideEncoder() const;
    void setBaseLine(int baseLine);
    int baseLine() const;
    void setErrorTolerance(int tolerance);
    int errorTolerance() const;
    void setErrorTolerance34(int tolerance);
    int errorTolerance34() const;
    void setEncoderPulses(const QList<int> &pulses);
    QList<int> encoderPulses() const;
    void setPatternCount(int count);
    int patternCount() const;
    void setActiveAreaCount(int count);
    void closeCalculator();

    // Pattern set operations and checks.
    QVector<EncoderPatternSetting> encoderPatternSettings() const;
    void updateSelectAreas();
    QList<int> selectAreas() const { return m_selectAreas; }
    QList<int> staticAreas() const;
    QList<QList<int>> encoderAreas() const;
    int checkSpeedDeadBand() const;
    bool hasDuplicateArea() const;
    bool hasPatternWithoutArea() const;
    bool hasEncoderPattern() const;
    // The own text of every check that fails, in check order; the configuration page shows each
    // between "Encoder input setting is incomplete." and "Please check the configuration.". The
    // inputs of encoders 3 and 4 are checked only when the sensor is no slave.
    QStringList incompleteSettingTexts(bool sensorIsSlave) const;

    // Catalogue-described controls.
    void updateSettingsModel(const QJsonObject &profile);
    void updateCombinationModel(bool interlock, bool edm, bool vnCompatible, bool blockSignals);
    void updatePatternModel(const QJsonObject &profile);
    void setInputCombination3(int terminal);
    void setInputCombination4(int terminal);
    int inputCombination3() const;
    int inputCombination4() const;
    bool isInputEChecked() const;
    void setInputEChecked(bool checked);
    void setInputEEnabled(bool enabled);
    bool isInputEUsed() const;
    bool isCombinationInput2Used() const;
    bool isEncoder34InputSame() const;
    int patternCountMaximum() const;
    // The firmware the page edits for, from whoever makes it: the EtherCAT models take more
    // patterns and no input E.
    void setFirmwareProfile(const FirmwareProfile &profile);
    WidgetManager *inputEControl() const;
    WidgetManager *inputCombinationControl(int encoder) const;
    QList<QList<QJsonObject>> patternTitles() const { return m_patternTitles; }

signals:
    void activeAreaCountChanged(int count);
    void actualPulse1Changed(int value);
    void actualPulse2Changed(int value);
    void actualPulse3Changed(int value);
    void actualPulse4Changed(int value);
    void actualErrToleranceChanged(int value);
    void actualEncoder34InputCheckChanged(bool isEnable);
    void staticAreaChanged();
    void encoderSpeedChanged();
    void encoderAreaChanged();
    void encoderSettingsChanged();
    void useTypeChanged();
    void hardwareInputChanged(bool checked);
    void languageChanged(QString language);
    void slaveEnabledChanged(bool flag);
    void UsedInputChanged();

public slots:
    void setHWInputChecked(bool checked);
    void setErrorToleMaximum(int maximum);
    void updateErrToleUppderLimit();
    void setPulseWarningVisibled(bool visible);
    void setAreaComments(const QStringList &comments);
    void setMinMaxSpeedEditEnabled(bool enabled);
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns);
    void initEncoderMinSpeed(int value);
    void initEncoderMaxSpeed(int value);
    void setIndependentChecked(const QList<bool> &checks);
    void resetIndependentChecks();
    void setEncoder2StaticSpeedLower(const QList<long> &speeds);
    void setEncoder2StaticSpeedUpper(const QList<long> &speeds);
    void resetEncoder2StaticSpeed();
    void setSlaveEnabled(bool isSlave);

protected slots:
    void UseEncoderInput_3_4Changed(bool checked);
    void updatePatternTable(int index);
    void changeSelectOtherEncoder(const QVariant &localValue, QPointer<WidgetManager> manager);

protected:
    void changeEvent(QEvent *event) override;

private:
    void connectForm();
    void connectPatternPanel();
    void setupPatternCountChoice();
    void retranslateUseTypes();
    void pulseChanged(int encoder, int value);
    void updateSpeedLimits();
    void showSelectedPattern(const QSharedPointer<EncoderPatternSetting> &pattern);
    void showEditedType();
    void showPatternPage();
    void patternCountSpinChanged(int value);
    void setupInputTable();
    void updateInputTableColumns();
    void updateRightSideEnabled();
    void rightSideToggled(bool rightIs12, bool checked);
    QSharedPointer<EncoderPatternSetting> currentPattern() const;
    EncoderPatternSet patternSet() const;

    void setEncoder34Available(bool available);
    void applyInputEDefinition(const QJsonObject &description);
    void inputEValueChanged(const QVariant &value);
    void combinationValueChanged(const QVariant &value, WidgetManager *other);
    void setEncoder34Enabled(bool enabled);
    void setEdmUsed(bool edm);
    void showInputEForModel(bool vnCompatible);
    void updatePatternCountMaximum();
    bool slaveRestrictionApplies() const { return m_slaveRestrictionArmed && m_isSlave; }
    void setInputEControlVisible(bool visible);

    EncoderInputForm m_form;
    EncoderTerminalControls *m_terminals;
    int m_activeAreaCount = 0;
    int m_encoder12Limit = 2000;
    int m_encoder34Limit = 2000;
    int m_pulses[4] = { 50, 50, 50, 50 };
    int m_errorToleranceMaximum = FieldBounds::of(FieldBounds::EncoderTolerance).maximum;
    bool m_minMaxSpeedEditEnabled = false;
    QList<int> m_selectAreas;

    QList<QList<QJsonObject>> m_patternTitles;
    bool m_slaveRestrictionArmed = false;
    bool m_isSlave = false;
    bool m_edmUsed = false;
    int m_firmwareModel = -1;
    bool m_inputEVisible = false;
    bool m_inputEFollowsVnCompatible = false;
};

#endif // ENCODERINPUTSETTINGWIDGET_H
