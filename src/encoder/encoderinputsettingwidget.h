#ifndef ENCODERINPUTSETTINGWIDGET_H
#define ENCODERINPUTSETTINGWIDGET_H

#include "settings/encoderpatternsetting.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QVector>
#include <QWidget>

class EncoderPatternDelegate;
class FirmwareProfile;
class EncoderPatternModel;
class EncoderPatternStackedWidget;
class EncoderPatternTable;
class PatternCommentEdit;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;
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
    enum DeadBandFlag { OuterBoundInDeadBand = 1, InnerBoundInDeadBand = 2 };

    explicit EncoderInputSettingWidget(QWidget *parent = nullptr);

    EncoderPatternModel *patternModel() const { return m_model; }
    EncoderPatternTable *patternList() const { return m_listView; }
    EncoderPatternStackedWidget *patternStack() const { return m_patternStacked; }
    int currentPatternIndex() const { return m_currentPatternIndex; }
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
    WidgetManager *inputEControl() const { return m_inputEManager; }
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
    void setupUi();
    void buildEncoderPair12(QVBoxLayout *group3);
    void buildEncoderPair34(QVBoxLayout *group3);
    QGroupBox *buildPatternGroup(QWidget *contents);
    void addPairRows(QWidget *parent, QBoxLayout *into, int first);
    void retranslateUi();
    void retranslateUseTypes();
    QSpinBox *pulseBox(int encoder) const;
    void pulseChanged(int encoder, int value);
    void updateSpeedLimits();
    void clampTwoInputPatterns(int limit);
    void clampFourInputPatterns();
    void selectPattern(int index);
    void changeUseType(int type);
    void showPatternPage();
    void patternCountSpinChanged(int value);
    void setupInputTable();
    void fillInputTable();
    void updateInputTableColumns();
    void updateRightSideEnabled();
    void rightSideToggled(bool rightIs12, bool checked);
    QSharedPointer<EncoderPatternSetting> currentPattern() const;
    QList<QSharedPointer<EncoderPatternSetting>> patterns() const;
    void applyActiveAreaCount();

    void setEncoder34Available(bool available);
    void applyInputEDefinition(const QJsonObject &description);
    void createInputEControl(const QJsonObject &description);
    void inputEValueChanged(const QVariant &value);
    void createCombinationControls(const QJsonObject &description);
    void combinationValueChanged(const QVariant &value, WidgetManager *other);
    void setEncoder34Enabled(bool enabled);
    void setEdmUsed(bool edm);
    void updatePatternCountMaximum();
    void updatePatternCountMaximumByInputs();
    bool slaveRestrictionApplies() const { return m_slaveRestrictionArmed && m_isSlave; }
    void setInputEControlVisible(bool visible);

    QPointer<EncoderPatternModel> m_model;
    QPointer<EncoderPatternDelegate> m_delegate;
    int m_currentPatternIndex = -1;
    int m_activeAreaCount = 0;
    int m_encoder12Limit = 2000;
    int m_encoder34Limit = 2000;
    int m_pulses[4] = { 50, 50, 50, 50 };
    int m_errorToleranceMaximum = 80;
    bool m_minMaxSpeedEditEnabled = false;
    QList<int> m_selectAreas;

    QPointer<WidgetManager> m_inputEManager;
    QPointer<WidgetManager> m_combination3;
    QPointer<WidgetManager> m_combination4;
    QJsonObject m_inputCombination;
    QList<QList<QJsonObject>> m_patternTitles;
    bool m_slaveRestrictionArmed = false;
    bool m_isSlave = false;
    bool m_edmUsed = false;
    int m_firmwareModel = -1;
    bool m_inputEVisible = false;
    bool m_inputEFollowsVnCompatible = false;
    bool m_inputTableVisible = false;

    // The form.
    QPointer<QGroupBox> m_groupBox_3;
    QPointer<QLabel> m_warningLabel;
    QPointer<QLabel> m_encoderPulseWarn;
    QPointer<QGroupBox> m_encoderGroup_1;
    QPointer<QLabel> m_toleranceLabel;
    QPointer<QSpinBox> m_errorTolerance;
    QPointer<QLabel> m_errTolelabel;
    QPointer<QFrame> m_inputESeparator;
    QPointer<QHBoxLayout> m_toleranceLayout;
    QPointer<QLabel> m_hardwareInputLabel;
    QPointer<QCheckBox> m_hardwareInput;
    QPointer<QWidget> m_inputSideWidget_1_2;
    QPointer<QCheckBox> m_rightSide_1_2;
    QPointer<QLabel> m_pulseLabels[4];
    QPointer<QSpinBox> m_pulses12[2];
    QPointer<QLabel> m_pulseRangeLabel12;
    QPointer<QLabel> m_minVelocityLabel12;
    QPointer<QLabel> m_minSpeedValue;
    QPointer<QLabel> m_maxVelocityLabel12;
    QPointer<QLabel> m_maxSpeedValue;
    QPointer<QWidget> m_patternCountWidget;
    QPointer<QLabel> m_patternCountComboLabel;
    QPointer<QComboBox> m_patternCount;
    QPointer<QWidget> m_encoderWidget_2;
    QPointer<QGroupBox> m_encoderGroup_2;
    QPointer<QWidget> m_encoderParamWidget_3_4;
    QPointer<QLabel> m_toleranceLabel34;
    QPointer<QSpinBox> m_errorTolerance_3_4;
    QPointer<QLabel> m_errTolelabel34;
    QPointer<QCheckBox> m_rightSide_3_4;
    QPointer<QSpinBox> m_pulses34[2];
    QPointer<QLabel> m_pulseRangeLabel34;
    QPointer<QLabel> m_minVelocityLabel34;
    QPointer<QLabel> m_minSpeedValue_3_4;
    QPointer<QLabel> m_maxVelocityLabel34;
    QPointer<QLabel> m_maxSpeedValue_3_4;
    QPointer<QWidget> m_combinationWidget3;
    QPointer<QLabel> m_combinationLabel3;
    QPointer<QWidget> m_inputCombination3;
    QPointer<QWidget> m_combinationWidget4;
    QPointer<QLabel> m_combinationLabel4;
    QPointer<QWidget> m_inputCombination4;
    QPointer<QLabel> m_baseLineLabel;
    QPointer<QSpinBox> m_baseLine;
    QPointer<QLabel> m_baseLineRange;
    QPointer<QGroupBox> m_groupBox_2;
    QPointer<QWidget> m_patternCountWidget_2;
    QPointer<QLabel> m_patternCountLabel;
    QPointer<QSpinBox> m_patternCountSpinBox;
    QPointer<EncoderPatternTable> m_listView;
    QPointer<QLabel> m_patternLabel;
    QPointer<PatternCommentEdit> m_patternComment;
    QPointer<QLabel> m_useTypeLabel;
    QPointer<QComboBox> m_useType;
    QPointer<QTableWidget> m_inputTable;
    QPointer<EncoderPatternStackedWidget> m_patternStacked;
};

#endif // ENCODERINPUTSETTINGWIDGET_H
