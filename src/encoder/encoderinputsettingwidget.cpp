/*
 * Runs the encoder input page: it ties the form, the pattern list, the stack of pattern pages and
 * the terminal controls together. Edits arrive through the signals connected in the constructor,
 * change the patterns in the model and go out again as signals of the page. Operations on all
 * patterns go through patternSet(), which gathers the model's shared pointers anew at each call. A
 * catalogue profile enters through updateSettingsModel(), which sets what is shown and ends by
 * renewing the language. The hidden count choice, the count box and the model's row count are
 * meant to move together.
 */
#include "encoderinputsettingwidget.h"

#include "settings/fieldunittexts.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/encoderpatternranges.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/patterncountlimits.h"
#include "catalogue/settingfieldranges.h"
#include "encoderpatternmodel.h"
#include "encoderpatternpanel.h"
#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"
#include "encoderterminalcontrols.h"
#include "settingfields/widgetmanager.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// The actualPulseNChanged signals, encoder 1 first.
using PulseSignal = void (EncoderInputSettingWidget::*)(int);
const PulseSignal inputPagePulseSignals[4] = {
    &EncoderInputSettingWidget::actualPulse1Changed,
    &EncoderInputSettingWidget::actualPulse2Changed,
    &EncoderInputSettingWidget::actualPulse3Changed,
    &EncoderInputSettingWidget::actualPulse4Changed,
};

// The catalogue's models that count their patterns without input E (up to 32).
bool countsPatternsWithoutInputE(int model)
{
    return model == 1 || model == 3;
}
} // namespace

EncoderInputSettingWidget::EncoderInputSettingWidget(QWidget *parent)
    : QWidget(parent), m_terminals(new EncoderTerminalControls(this))
{
    // Has to come first, since the lines below go through the widgets that the form creates here.
    m_form.setupUi(this);
    patternModel()->setPatternCount(4);

    m_form.pulseWarning->hide();
    m_form.patternPanel->setCommentShown(false);
    m_form.encoder34Group->setChecked(false);
    // Called directly because the group is already unticked and its signal is not connected yet;
    // without this call the settings inside would not be disabled at the start.
    UseEncoderInput_3_4Changed(false);

    connectForm();
    connectPatternPanel();
    setupInputTable();
    setupPatternCountChoice();

    // A list that moves to the first pattern shows it through its selection signal; only one
    // that stays is shown here: showing it again would build its pages' contents once more.
    const QModelIndex before = patternList()->currentIndex();
    patternList()->setCurrentSelectedIndex(0);
    if (patternList()->currentIndex() == before)
        m_form.patternPanel->selectPattern(before.row());
}

void EncoderInputSettingWidget::connectForm()
{
    connect(m_form.tolerance12, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::actualErrToleranceChanged);
    for (int encoder = 0; encoder < 4; ++encoder) {
        // The encoder number is captured by value, so that each of the four connections keeps its
        // own index after the loop has moved on.
        connect(m_form.pulseBox(encoder), QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, encoder](int value) { pulseChanged(encoder, value); });
    }
    connect(m_form.encoder34Group, &QGroupBox::toggled, this,
            &EncoderInputSettingWidget::UseEncoderInput_3_4Changed);
    connect(m_form.rightSide12, &QCheckBox::toggled, this,
            [this](bool checked) { rightSideToggled(true, checked); });
    connect(m_form.rightSide34, &QCheckBox::toggled, this,
            [this](bool checked) { rightSideToggled(false, checked); });
    connect(m_form.patternPanel->countBox(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::patternCountSpinChanged);
    connect(m_form.baseLine, QOverload<int>::of(&QSpinBox::valueChanged), m_form.patternStack,
            &EncoderPatternStackedWidget::setCalculatorBaseLine);
    // valueChanged reports later changes only, so the stack is given the starting base line here.
    m_form.patternStack->setCalculatorBaseLine(m_form.baseLine->value());
    connect(m_terminals, &EncoderTerminalControls::inputEValueChanged, this,
            &EncoderInputSettingWidget::inputEValueChanged);
    connect(m_terminals, &EncoderTerminalControls::terminalChanged, this,
            &EncoderInputSettingWidget::combinationValueChanged);
}

void EncoderInputSettingWidget::connectPatternPanel()
{
    EncoderPatternStackedWidget *stack = m_form.patternStack;
    connect(this, &EncoderInputSettingWidget::activeAreaCountChanged, stack,
            &EncoderPatternStackedWidget::selectAreaCountChanged);
    // A change of speed or area goes out twice: first as its own signal, then as the general
    // encoderSettingsChanged. A change of a static area is passed on under its own signal alone.
    connect(stack, &EncoderPatternStackedWidget::encoderSpeedChanged, this,
            &EncoderInputSettingWidget::encoderSpeedChanged);
    connect(stack, &EncoderPatternStackedWidget::encoderSpeedChanged, this,
            &EncoderInputSettingWidget::encoderSettingsChanged);
    connect(stack, &EncoderPatternStackedWidget::encoderAreaChanged, this,
            &EncoderInputSettingWidget::encoderAreaChanged);
    connect(stack, &EncoderPatternStackedWidget::encoderAreaChanged, this,
            &EncoderInputSettingWidget::encoderSettingsChanged);
    connect(stack, &EncoderPatternStackedWidget::staticAreaChanged, this,
            &EncoderInputSettingWidget::staticAreaChanged);

    EncoderPatternPanel *panel = m_form.patternPanel;
    connect(panel, &EncoderPatternPanel::pageForTypeWanted, this,
            &EncoderInputSettingWidget::showPatternPage);
    connect(panel, &EncoderPatternPanel::patternSelected, this,
            &EncoderInputSettingWidget::showSelectedPattern);
    connect(panel, &EncoderPatternPanel::useTypeEdited, this,
            &EncoderInputSettingWidget::showEditedType);
    connect(panel, &EncoderPatternPanel::useTypeChanged, this,
            &EncoderInputSettingWidget::useTypeChanged);
}

// The hidden choice of 1 to 32 patterns, whose index is the count less one.
void EncoderInputSettingWidget::setupPatternCountChoice()
{
    for (int count = 1; count <= 32; ++count)
        m_form.patternCountChoice->addItem(tr("%1 patterns").arg(count), count);
    // Connected after the filling, because the first item added makes index 0 current and would
    // otherwise cut the model down to one pattern.
    connect(m_form.patternCountChoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::updatePatternTable);
    // Index 3 stands for 4 patterns, the count the constructor gave the model and the count box
    // gets below.
    m_form.patternCountChoice->setCurrentIndex(3);
    updatePatternTable(3);
    m_form.patternPanel->countBox()->setValue(4);
    m_form.patternCountChoiceRow->hide();
}

void EncoderInputSettingWidget::retranslateUseTypes()
{
    patternList()->setCurrentSelectedIndex(currentPatternIndex());
}

// Runs for many kinds of event and acts on a change of language alone. The form's own texts are
// renewed first; then the code goes out to listeners and to the terminal controls, and the pattern
// list and input table are refreshed at the end.
void EncoderInputSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_form.retranslateUi();
    const QString code = currentLanguageCode();
    emit languageChanged(code);
    m_terminals->setLanguage(code);
    retranslateUseTypes();
    setupInputTable();
}

EncoderPatternModel *EncoderInputSettingWidget::patternModel() const
{
    return m_form.patternPanel->model();
}

EncoderPatternTable *EncoderInputSettingWidget::patternList() const
{
    return m_form.patternPanel->list();
}

int EncoderInputSettingWidget::currentPatternIndex() const
{
    return m_form.patternPanel->selectedRow();
}

// ---- Encoders

bool EncoderInputSettingWidget::isHWInputChecked() const
{
    return m_form.hardwareInput->isChecked();
}

void EncoderInputSettingWidget::setHWInputChecked(bool checked)
{
    m_form.hardwareInput->setChecked(checked);
}

bool EncoderInputSettingWidget::isEncoderInput34Checked() const
{
    return m_form.encoder34Group->isChecked();
}

void EncoderInputSettingWidget::setEncoderInput34Checked(bool checked)
{
    m_form.encoder34Group->setChecked(checked);
}

// Takes 0 to 2 and leaves the boxes as they are for other numbers. 2 ticks the box of encoders
// 3/4, while 0 and 1 both tick that of encoders 1/2.
void EncoderInputSettingWidget::setRightSide(int rightSide)
{
    if (rightSide < 0 || rightSide > 2)
        return;
    const bool right12 = rightSide != 2;
    m_form.rightSide12->setChecked(right12);
    m_form.rightSide34->setChecked(!right12);
}

int EncoderInputSettingWidget::rightSideEncoder() const
{
    if (!m_form.encoder34Group->isChecked())
        return EncoderInputSetting::ENCODER_34_NOT_USED;
    const bool right12 = m_form.rightSide12->isChecked();
    // Reading the side also brings the side text of the pattern pages up to date, so this const
    // getter is not free of effects. With encoders 3/4 off the function has returned before this
    // point.
    m_form.patternStack->setEncoderRightSideText(right12 ? 0 : 1);
    return right12 ? EncoderInputSetting::ENCODER_12_ARE_RIGHT
                   : EncoderInputSetting::ENCODER_34_ARE_RIGHT;
}

void EncoderInputSettingWidget::rightSideToggled(bool rightIs12, bool checked)
{
    QCheckBox *other = rightIs12 ? m_form.rightSide34 : m_form.rightSide12;
    // Setting the other box brings a second call for that box, which asks for the state this one
    // already has. Qt sends no signal for that, so the exchange ends there. Ticking 3/4, for
    // example, unticks 1/2, whose own call finds 3/4 ticked.
    other->setChecked(!checked);
    // Of the two calls, only the one for the ticked box sets the text, so it is written once per
    // change.
    if (checked)
        m_form.patternStack->setEncoderRightSideText(rightIs12 ? 0 : 1);
}

void EncoderInputSettingWidget::setBaseLine(int baseLine)
{
    m_form.baseLine->setValue(baseLine);
}

int EncoderInputSettingWidget::baseLine() const
{
    return m_form.baseLine->value();
}

void EncoderInputSettingWidget::setErrorTolerance(int tolerance)
{
    m_form.tolerance12->setValue(tolerance);
}

int EncoderInputSettingWidget::errorTolerance() const
{
    return m_form.tolerance12->value();
}

void EncoderInputSettingWidget::setErrorTolerance34(int tolerance)
{
    m_form.tolerance34->setValue(tolerance);
}

int EncoderInputSettingWidget::errorTolerance34() const
{
    return m_form.tolerance34->value();
}

void EncoderInputSettingWidget::setErrorToleMaximum(int maximum)
{
    // A spin box cuts its value down when the new maximum is lower, so this can change the
    // tolerance and send actualErrToleranceChanged. The range text is written anew to match;
    // encoders 3/4 keep their own maximum.
    m_form.tolerance12->setMaximum(maximum);
    m_form.toleranceRange12->setText(
        FieldUnitTexts::rangeText(FieldBounds::EncoderTolerance, 0, maximum));
}

void EncoderInputSettingWidget::updateErrToleUppderLimit()
{
    // Applies the maximum from the last profile again, after setErrorToleMaximum() was used with
    // another one.
    setErrorToleMaximum(m_errorToleranceMaximum);
}

void EncoderInputSettingWidget::setEncoderPulses(const QList<int> &pulses)
{
    // Pulses are taken in whole pairs. A list of 100, 200 and 300 sets the first two boxes and
    // gives encoders 3 and 4 the value 50, as a single value does not make up the second pair;
    // entries after the fourth are not read.
    const bool pair12 = pulses.size() >= 2;
    const bool pair34 = pulses.size() >= 4;
    for (int encoder = 0; encoder < 4; ++encoder) {
        const bool given = encoder < 2 ? pair12 : pair34;
        // A box whose value changes runs pulseChanged() at once, so the speed limits are worked
        // out again before the next box is set.
        m_form.pulseBox(encoder)->setValue(given ? pulses.at(encoder) : 50);
    }
}

QList<int> EncoderInputSettingWidget::encoderPulses() const
{
    return { m_form.pulseBox(0)->value(), m_form.pulseBox(1)->value(), m_form.pulseBox(2)->value(),
             m_form.pulseBox(3)->value() };
}

void EncoderInputSettingWidget::setPulseWarningVisibled(bool visible)
{
    m_form.pulseWarning->setVisible(visible);
}

void EncoderInputSettingWidget::pulseChanged(int encoder, int value)
{
    // Stored before the limits are worked out, as updateSpeedLimits() reads the pulses from this
    // array and not from the boxes. The signal goes last, so listeners find the limits and
    // patterns already adjusted.
    m_pulses[encoder] = value;
    updateSpeedLimits();
    // Taken from the table before the call, as GCC 12's undefined-behaviour checks misread an
    // array element called as a member in place.
    const auto signal = inputPagePulseSignals[encoder];
    emit(this->*signal)(value);
}

void EncoderInputSettingWidget::updateSpeedLimits()
{
    // Each pair has one limit, taken from both of its pulses; the conversion to int drops a
    // fraction, and a limit of 1500 is shown as -1500 and 1500.
    m_encoder12Limit = int(maximumEncoderSpeed(m_pulses[0], m_pulses[1]));
    m_encoder34Limit = int(maximumEncoderSpeed(m_pulses[2], m_pulses[3]));
    const int limits[2] = { m_encoder12Limit, m_encoder34Limit };
    for (int pair = 0; pair < 2; ++pair) {
        m_form.pairs[pair].minVelocity->setText(QString::number(-limits[pair]));
        m_form.pairs[pair].maxVelocity->setText(QString::number(limits[pair]));
    }
    // The patterns are clamped in the model before the stack gets the current one, so that the
    // open page shows speeds within the new limits.
    EncoderPatternSet patterns = patternSet();
    patterns.clampTwoInput(m_encoder12Limit);
    patterns.clampFourInput(m_encoder12Limit, m_encoder34Limit);
    m_form.patternStack->setPattern(currentPattern());
    m_form.patternStack->updateEncoderLimitAbsoluteSpeed(m_encoder12Limit, m_encoder34Limit);
}

void EncoderInputSettingWidget::setMinMaxSpeedEditEnabled(bool enabled)
{
    m_minMaxSpeedEditEnabled = enabled;
    m_form.patternStack->setMinMaxSpeedEditEnabled(enabled);
    // Allowing edits leaves the speeds as they are. Forbidding them goes on to clamp the
    // two-encoder patterns to the 1/2 limit and to hand both ends of that range to the pages,
    // since the user can no longer set them.
    if (enabled)
        return;
    patternSet().clampTwoInput(m_encoder12Limit);
    m_form.patternStack->updateMinSpeed(-m_encoder12Limit);
    m_form.patternStack->updateMaxSpeed(m_encoder12Limit);
}

void EncoderInputSettingWidget::closeCalculator()
{
    m_form.patternStack->calculaterWindowClosed();
}

void EncoderInputSettingWidget::setAreaComments(const QStringList &comments)
{
    m_form.patternStack->setAreaComments(comments);
}

// Brings everything that depends on encoders 3/4 in line with the group's tick. The group has to
// hold its new state already, as the functions called here read it from there; the constructor
// calls this by hand for the starting state.
void EncoderInputSettingWidget::UseEncoderInput_3_4Changed(bool checked)
{
    m_form.encoder34Settings->setEnabled(checked);
    updateRightSideEnabled();
    m_form.patternStack->useEncoderInput34Checked(checked);
    // Tied to a visible page, so a tick set in code while the page is hidden does not run the
    // calculator.
    if (isVisible() && checked)
        m_form.patternStack->calculatorClicked();
    updatePatternCountMaximum();
    emit UsedInputChanged();
    showPatternPage();
    emit actualEncoder34InputCheckChanged(checked);
}

void EncoderInputSettingWidget::updateRightSideEnabled()
{
    // A choice of side needs both pairs, so the boxes are locked while encoders 3/4 are off, and
    // also while the slave restriction applies.
    const bool enabled = m_form.encoder34Group->isChecked() && !slaveRestrictionApplies();
    m_form.rightSide12->setEnabled(enabled);
    m_form.rightSide34->setEnabled(enabled);
}

// ---- Pattern list

QSharedPointer<EncoderPatternSetting> EncoderInputSettingWidget::currentPattern() const
{
    return m_form.patternPanel->selectedPattern();
}

// Collects the shared pointers of the model's rows in row order, not copies of the patterns. What
// the set changes is therefore changed in the model too, and building it anew keeps it in step
// with rows added or removed.
EncoderPatternSet EncoderInputSettingWidget::patternSet() const
{
    QList<QSharedPointer<EncoderPatternSetting>> result;
    for (int row = 0; row < patternModel()->rowCount(); ++row)
        result.append(patternModel()->patternAt(row));
    return EncoderPatternSet(result);
}

void EncoderInputSettingWidget::setPatternCount(int count)
{
    m_form.patternPanel->countBox()->setValue(count);
    // Called as well as the box, because a box that already shows this number sends no signal. A
    // count of 8 becomes index 7, whose item data is 8 again.
    updatePatternTable(count - 1);
}

int EncoderInputSettingWidget::patternCount() const
{
    return patternModel()->rowCount();
}

void EncoderInputSettingWidget::updatePatternTable(int index)
{
    m_form.patternStack->setDivisorMaximum(EncoderInputSetting::MaximumBandIndexes);
    // The count is read from the item data, which exists for index 0 to 31; an index outside gives
    // an invalid value and so a count of 0.
    patternModel()->setPatternCount(m_form.patternCountChoice->itemData(index).toInt());
    updateInputTableColumns();
}

void EncoderInputSettingWidget::patternCountSpinChanged(int value)
{
    // Moving the choice makes updatePatternTable() run, so the model has its new number of rows
    // before UsedInputChanged goes out. A value of 5 selects index 4.
    m_form.patternCountChoice->setCurrentIndex(value - 1);
    emit UsedInputChanged();
    updateInputTableColumns();
}

void EncoderInputSettingWidget::showSelectedPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    // The page gets its pattern first and then the limits, the same order as in
    // updateSpeedLimits().
    m_form.patternStack->setPattern(pattern);
    m_form.patternStack->updateEncoderLimitAbsoluteSpeed(m_encoder12Limit, m_encoder34Limit);
}

void EncoderInputSettingWidget::showEditedType()
{
    // Switches the page before handing over the pattern, so the pattern goes to a stack that
    // already shows the page for the new type.
    showPatternPage();
    m_form.patternStack->setPattern(currentPattern());
}

void EncoderInputSettingWidget::showPatternPage()
{
    const int type = m_form.patternPanel->useTypeBox()->currentIndex();
    // A combo box without a selection reports -1; the page shown then stays.
    if (type < 0)
        return;
    // The encoder type has two pages, one for two and one for four encoders, chosen by the group's
    // tick. For the other types the number itself is the page index, so the order of the types and
    // that of the stack's pages have to agree.
    if (type == EncoderInput) {
        m_form.patternStack->setCurrentIndex(m_form.encoder34Group->isChecked()
                                                 ? EncoderPatternStackedWidget::FourEncoderPage
                                                 : EncoderPatternStackedWidget::TwoEncoderPage);
    } else {
        m_form.patternStack->setCurrentIndex(type);
    }
}

void EncoderInputSettingWidget::setupInputTable()
{
    m_form.patternPanel->setupInputTable(EncoderInputSetting::patternTypeLabel());
    updateInputTableColumns();
}

void EncoderInputSettingWidget::updateInputTableColumns()
{
    // The choice's index is the count less one, so index 3 asks for the inputs of 4 patterns.
    m_form.patternPanel->showInputsFor(m_form.patternCountChoice->currentIndex() + 1);
}

// ---- Pattern set operations

void EncoderInputSettingWidget::setEncoderPatternSetting(
    const QVector<EncoderPatternSetting> &patterns)
{
    patternSet().take(patterns);
    // When row 0 was current before, the list has nothing to signal, and the page would go on
    // showing the old values; then the row is selected through the panel. When the list does move,
    // its own signal shows the pattern.
    const QModelIndex before = patternList()->currentIndex();
    patternList()->setCurrentSelectedIndex(0);
    if (patternList()->currentIndex() == before)
        m_form.patternPanel->selectPattern(0);
}

QVector<EncoderPatternSetting> EncoderInputSettingWidget::encoderPatternSettings() const
{
    // Every field is copied, the FSoE windows too, so a configuration read back through this
    // page keeps all it had.
    return patternSet().copies();
}

void EncoderInputSettingWidget::setActiveAreaCount(int count)
{
    if (count == m_activeAreaCount)
        return;
    m_activeAreaCount = count;
    // The patterns are fitted before the signal goes out, so the stack, which listens to it, finds
    // them already matching the new count. An unchanged count has returned above without either
    // step.
    patternSet().fitToAreaCount(m_activeAreaCount);
    emit activeAreaCountChanged(count);
}

void EncoderInputSettingWidget::initEncoderMinSpeed(int value)
{
    patternSet().setFirstFromSpeed(value);
}

void EncoderInputSettingWidget::initEncoderMaxSpeed(int value)
{
    patternSet().setLastToSpeed(value);
}

void EncoderInputSettingWidget::setIndependentChecked(const QList<bool> &checks)
{
    patternSet().setIndependentChecks(checks);
}

void EncoderInputSettingWidget::resetIndependentChecks()
{
    // Builds one false per row of the model, so 4 patterns get a list of four.
    patternSet().setIndependentChecks(QVector<bool>(patternCount(), false).toList());
}

void EncoderInputSettingWidget::setEncoder2StaticSpeedLower(const QList<long> &speeds)
{
    patternSet().setEncoder2Lower(speeds);
}

void EncoderInputSettingWidget::setEncoder2StaticSpeedUpper(const QList<long> &speeds)
{
    patternSet().setEncoder2Upper(speeds);
}

void EncoderInputSettingWidget::resetEncoder2StaticSpeed()
{
    patternSet().resetEncoder2Speeds();
}

void EncoderInputSettingWidget::updateSelectAreas()
{
    // Keeps the areas in use at the moment of the call; later edits of the patterns are not
    // followed until it is called again.
    m_selectAreas = patternSet().usedAreas();
}

QList<int> EncoderInputSettingWidget::staticAreas() const
{
    return patternSet().staticAreas();
}

QList<QList<int>> EncoderInputSettingWidget::encoderAreas() const
{
    return patternSet().encoderAreas();
}

bool EncoderInputSettingWidget::hasEncoderPattern() const
{
    return patternSet().hasEncoderPattern();
}

bool EncoderInputSettingWidget::hasPatternWithoutArea() const
{
    return patternSet().hasPatternWithoutArea(isEncoderInput34Checked());
}

bool EncoderInputSettingWidget::hasDuplicateArea() const
{
    return patternSet().hasDuplicateArea(isEncoderInput34Checked());
}

int EncoderInputSettingWidget::checkSpeedDeadBand() const
{
    return patternSet().speedDeadBand(isEncoderInput34Checked());
}

QStringList EncoderInputSettingWidget::incompleteSettingTexts(bool sensorIsSlave) const
{
    // The second argument reports that encoders 3 and 4 share a terminal. For a slave it is false,
    // so the shared terminal is not counted against it.
    return patternSet().incompleteTexts(isEncoderInput34Checked(),
                                        !sensorIsSlave && isEncoder34InputSame());
}

// ---- Catalogue-described controls

void EncoderInputSettingWidget::updateSettingsModel(const QJsonObject &profile)
{
    // Only a real JSON boolean counts. A missing key, a number or a string gives the fallback, so
    // 1 is not read as true.
    auto boolKey = [&profile](const char *key, bool fallback) {
        const QJsonValue value = profile.value(QLatin1String(key));
        return value.isBool() ? value.toBool() : fallback;
    };
    // A missing key gives an empty object, which the functions below take as a control that is not
    // described.
    auto objectKey
        = [&profile](const char *key) { return profile.value(QLatin1String(key)).toObject(); };
    applyInputEDefinition(objectKey("input_e_enable"));
    m_form.patternStack->applyIndependentCheckDefinition(objectKey("independent_check"));
    m_form.patternPanel->setCommentShown(boolKey("pattern_comment", false));
    m_errorToleranceMaximum = SettingFieldRanges::encoderToleranceMaximum(
        profile, FieldBounds::of(FieldBounds::EncoderTolerance).maximum);
    setErrorToleMaximum(m_errorToleranceMaximum);
    setEncoder34Available(boolKey("use_encoder_input_34", false));
    // The description has to be stored before the next line, because updateCombinationModel()
    // reads it back to decide whether the selectors are shown at all.
    m_terminals->setCombinationDescription(objectKey("input_combination"));
    updateCombinationModel(false, false, false, false);
    setMinMaxSpeedEditEnabled(boolKey("speed_min_max_enabled", false));
    m_slaveRestrictionArmed = boolKey("slave_can_always_use_inputs", false);
    m_inputEFollowsVnCompatible = boolKey("input_e_enable_check_vn_compatible", false);
    const bool hardwareInput = boolKey("hwInputVisible", false);
    m_form.hardwareInput->setVisible(hardwareInput);
    m_form.hardwareInputLabel->setVisible(hardwareInput);
    m_form.patternPanel->setInputTableShown(boolKey("isInputTableVisible", true));
    updateInputTableColumns();

    // Controls created from this profile have seen no change-of-language event, so the current
    // language is handed out once more at the end.
    const QString code = currentLanguageCode();
    emit languageChanged(code);
    m_terminals->setLanguage(code);
}

void EncoderInputSettingWidget::updatePatternModel(const QJsonObject &profile)
{
    // Cleared before the profile is looked at, so one without items leaves no titles from the
    // profile before it.
    m_patternTitles.clear();
    const QJsonArray items = profile.value(QStringLiteral("items")).toArray();
    if (items.isEmpty())
        return;
    for (const QJsonValue &entry :
         items.first().toObject().value(QStringLiteral("patterns")).toArray()) {
        QList<QJsonObject> titles;
        for (const QJsonValue &title : entry.toObject().value(QStringLiteral("titles")).toArray())
            titles.append(title.toObject());
        // A pattern without titles still adds an empty list, which keeps the position in the outer
        // list equal to the position of the pattern in the profile.
        m_patternTitles.append(titles);
    }
}

void EncoderInputSettingWidget::setEncoder34Available(bool available)
{
    // Without encoders 3/4 their settings are put back to fixed values before the row is hidden,
    // so hidden widgets do not keep an earlier choice. When they become available again, the rows
    // are shown but nothing is ticked or restored.
    if (!available) {
        m_form.encoder34Group->setChecked(false);
        setInputCombination3(EncoderInputSetting::USE_INPUT_E);
        setInputCombination4(EncoderInputSetting::USE_INPUT_RESET);
        setRightSide(EncoderInputSetting::ENCODER_34_NOT_USED);
    }
    m_form.encoder34Row->setVisible(available);
    m_form.rightSide12Row->setVisible(available);
    m_form.patternPanel->countRow()->setVisible(available);
}

void EncoderInputSettingWidget::inputEValueChanged(const QVariant &value)
{
    const bool on = value.toInt() != 0;
    // On selects index 7 for 8 patterns and off selects index 3 for 4. The choice and the count
    // box are both set, and the signal follows when they are done.
    m_form.patternCountChoice->setCurrentIndex(on ? 7 : 3);
    m_form.patternPanel->countBox()->setValue(on ? 8 : 4);
    emit UsedInputChanged();
}

void EncoderInputSettingWidget::applyInputEDefinition(const QJsonObject &description)
{
    // The control is created once, right behind the separator; a later profile only applies its
    // definition to the control already there.
    if (!m_terminals->inputE()) {
        m_terminals->createInputE(description, m_form.toleranceRow,
                                  m_form.toleranceRow->indexOf(m_form.inputESeparator) + 1);
    }
    if (!m_terminals->applyInputEDefinition(description))
        return;
    const QJsonValue visible = description.value(QStringLiteral("visible"));
    // A visibility that is missing or not a boolean counts as hidden. The result is remembered,
    // because showInputEForModel() can override what is shown and has to find its way back.
    m_inputEVisible = visible.isBool() && visible.toBool();
    updateInputTableColumns();
    setInputEControlVisible(m_inputEVisible);
}

void EncoderInputSettingWidget::setInputEControlVisible(bool visible)
{
    m_terminals->setInputEShown(visible);
    m_form.inputESeparator->setVisible(visible);
}

WidgetManager *EncoderInputSettingWidget::inputEControl() const
{
    return m_terminals->inputE();
}

void EncoderInputSettingWidget::combinationValueChanged(const QVariant &value, WidgetManager *other)
{
    // The new terminal may be input B, which can lower the number of patterns, so the maximum is
    // renewed before listeners hear of the change. The other encoder's selector comes last, with
    // the value it has to make way for.
    updatePatternCountMaximum();
    emit UsedInputChanged();
    changeSelectOtherEncoder(value, other);
}

void EncoderInputSettingWidget::changeSelectOtherEncoder(const QVariant &localValue,
                                                         QPointer<WidgetManager> manager)
{
    EncoderTerminalControls::moveOffValue(manager, localValue);
}

WidgetManager *EncoderInputSettingWidget::inputCombinationControl(int encoder) const
{
    return m_terminals->combination(encoder);
}

void EncoderInputSettingWidget::updateCombinationModel(bool interlock, bool edm, bool vnCompatible,
                                                       bool blockSignals)
{
    // The selectors are created at the first call, inside the hosts the form has prepared, and
    // later calls reuse them.
    if (!m_terminals->hasCombinations())
        m_terminals->createCombinations(m_form.combinations[0].host, m_form.combinations[1].host);
    const bool described = !m_terminals->combinationDescription().isEmpty();
    for (const EncoderInputForm::CombinationRow &row : m_form.combinations)
        row.row->setVisible(described);
    // Without a description there are no choices to refresh, so the rows stay hidden and the
    // states below are left as they were.
    if (!described || !m_terminals->hasCombinations())
        return;
    m_terminals->refreshCombinationChoices(interlock, edm, blockSignals);
    // Encoders 3/4 are locked when interlock and EDM are both on, or with a compatible master.
    // Interlock alone leaves them open: EDM is off, so the first part is true.
    setEncoder34Enabled((!interlock || !edm) && !vnCompatible);
    setEdmUsed(edm);
    // setEdmUsed() renews the maximum only when its value changes, but the refreshed choices can
    // move a terminal as well, so it is worked out here in any case.
    updatePatternCountMaximum();
    showInputEForModel(vnCompatible);
}

// The EtherCAT model has no input E; with a compatible master the box follows the count.
void EncoderInputSettingWidget::showInputEForModel(bool vnCompatible)
{
    QWidget *countRow = m_form.patternPanel->countRow();
    if (m_firmwareModel == 1) {
        setInputEControlVisible(false);
        countRow->hide();
    } else if (m_inputEFollowsVnCompatible && vnCompatible) {
        setInputEControlVisible(true);
        countRow->hide();
        if (WidgetManager *inputE = m_terminals->inputE()) {
            // The box is ticked from the fifth pattern on: a count of 4 gives false and 5 gives
            // true.
            inputE->setLocalValue(m_form.patternPanel->countBox()->value() > 4);
            // Announces the value set here to those who listen to the control.
            emit inputE->localValueChanged(inputE->localValue());
        }
    } else {
        setInputEControlVisible(m_inputEVisible);
        // In this branch either the input E control or the count row is shown, not both, so the
        // user has one way to set the number of patterns.
        countRow->setVisible(!m_inputEVisible);
    }
}

void EncoderInputSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    // The number is only stored here. The pattern maximum and the choice between input E and the
    // count row take it up when updateCombinationModel() runs next.
    m_firmwareModel = profile.model();
    m_form.patternPanel->setCommentMode(profile.extendComment());
}

void EncoderInputSettingWidget::setEncoder34Enabled(bool enabled)
{
    m_form.encoder34Row->setEnabled(enabled);
    // A disabled group box keeps its tick, and much of this page asks for the tick alone, so it is
    // removed too. Enabling the row again does not bring it back.
    if (!enabled)
        m_form.encoder34Group->setChecked(false);
}

void EncoderInputSettingWidget::setEdmUsed(bool edm)
{
    if (edm == m_edmUsed)
        return;
    m_edmUsed = edm;
    updatePatternCountMaximum();
}

void EncoderInputSettingWidget::updatePatternCountMaximum()
{
    // Lowering the maximum below the current value changes the value as well: from 8 to 4 the box
    // goes to 4, patternCountSpinChanged() selects index 3 and the model is left with four rows.
    m_form.patternPanel->countBox()->setMaximum(patternCountMaximum());
    if (countsPatternsWithoutInputE(m_firmwareModel))
        m_form.patternPanel->countRow()->hide();
}

int EncoderInputSettingWidget::patternCountMaximum() const
{
    if (countsPatternsWithoutInputE(m_firmwareModel))
        return EncoderPatternRanges::bounded(m_firmwareModel).patternRows();
    // An invalid value would turn into 0 in toInt(), so it is ruled out before the number is
    // compared with input B.
    auto onInputB = [this](int encoder) {
        const QVariant value = m_terminals->terminal(encoder);
        return value.isValid() && value.toInt() == EncoderInputSetting::USE_INPUT_B;
    };
    // Input B leaves two patterns only where the definitions let a slave keep its inputs free
    // ("slave_can_always_use_inputs"): only there does the page learn whether the device is a
    // slave. Elsewhere the page offers four, as it always has.
    const bool inputBTaken = m_slaveRestrictionArmed && !m_isSlave && (onInputB(3) || onInputB(4));
    return PatternCountLimits::selectedBy(m_form.encoder34Group->isChecked(), inputBTaken);
}

void EncoderInputSettingWidget::setSlaveEnabled(bool isSlave)
{
    // A profile that does not arm the restriction makes this call do nothing: m_isSlave keeps its
    // value and no signal goes out.
    if (!m_slaveRestrictionArmed)
        return;
    m_isSlave = isSlave;
    updateRightSideEnabled();
    // Locks the hosts and not the whole rows, so the labels keep their normal look while the
    // selectors cannot be used.
    for (const EncoderInputForm::CombinationRow &row : m_form.combinations)
        row.host->setEnabled(!isSlave);
    m_form.baseLine->setEnabled(!isSlave);
    updatePatternCountMaximum();
    emit slaveEnabledChanged(isSlave);
}

void EncoderInputSettingWidget::setInputCombination3(int terminal)
{
    m_terminals->setTerminal(3, terminal);
}

void EncoderInputSettingWidget::setInputCombination4(int terminal)
{
    m_terminals->setTerminal(4, terminal);
}

int EncoderInputSettingWidget::inputCombination3() const
{
    // Gives 0 while encoders 3/4 are off, whatever the selector still holds; inputCombination4()
    // follows the same rule.
    return isEncoderInput34Checked() ? m_terminals->terminal(3).toInt() : 0;
}

int EncoderInputSettingWidget::inputCombination4() const
{
    return isEncoderInput34Checked() ? m_terminals->terminal(4).toInt() : 0;
}

bool EncoderInputSettingWidget::isInputEChecked() const
{
    return m_terminals->isInputEChecked();
}

void EncoderInputSettingWidget::setInputEChecked(bool checked)
{
    m_terminals->setInputEChecked(checked);
}

void EncoderInputSettingWidget::setInputEEnabled(bool enabled)
{
    m_terminals->setInputEEnabled(enabled);
}

bool EncoderInputSettingWidget::isInputEUsed() const
{
    if (slaveRestrictionApplies())
        return false;
    // One of four conditions is enough: the ticked control, either encoder on input E, or a count
    // of 5 or more. With encoders 3/4 off, no tick and 4 patterns the input is free, and one
    // pattern more takes it.
    return isInputEChecked() || inputCombination3() == EncoderInputSetting::USE_INPUT_E
        || inputCombination4() == EncoderInputSetting::USE_INPUT_E
        || m_form.patternPanel->countBox()->value() >= 5;
}

bool EncoderInputSettingWidget::isCombinationInput2Used() const
{
    // Selectors that do not exist yet, encoders 3/4 being off or the slave restriction each mean
    // that the input is not in use, before a terminal is read.
    if (!m_terminals->hasCombinations() || !isEncoderInput34Checked() || slaveRestrictionApplies())
        return false;
    return m_terminals->terminal(3).toInt() == EncoderInputSetting::USE_INPUT_RESET
        || m_terminals->terminal(4).toInt() == EncoderInputSetting::USE_INPUT_RESET;
}

bool EncoderInputSettingWidget::isEncoder34InputSame() const
{
    if (!isEncoderInput34Checked())
        return false;
    const int input3 = inputCombination3();
    const int input4 = inputCombination4();
    // Equal terminals count as a clash unless both stand for "not used", which two encoders may
    // share.
    return input3 == input4 && input3 != EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED;
}
