/*
 * Edits the list of encoder patterns, showing for the selected one the page that fits its use
 * type. The panel owns the list, the count box and the type box; this widget answers its signals
 * by choosing a page and giving it the pattern. Loading copies the settings into pattern objects
 * held by the model, the pages work on those objects through shared pointers, and saving copies
 * them back. Page choice and speed ranges depend on the firmware profile, the use of encoders 3/4
 * and the pulse counts, so these must be known before patterns are shown.
 */
#include "encoderpatternsettingwidget.h"

#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/firmwareprofile.h"
#include "encoder/encoderpattern2encodertablewidget.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatternfit.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternnonewidget.h"
#include "encoder/encoderpatternpanel.h"
#include "encoder/encoderpatternstatic_2inputwidget.h"
#include "encoder/encoderpatternstatic_4inputfsoewidget.h"
#include "encoder/encoderpatternstatic_4inputwidget.h"
#include "encoder/encoderpatterntable.h"
#include "encoder/formstyle.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"
#include "settings/safetysensorsettings.h"

#include <QComboBox>
#include <QEvent>
#include <QJsonObject>
#include <QLabel>
#include <QScopedPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
const int RtvqModelCode = 3;

// The two monitoring flags count for static patterns alone; a pattern of another type is ignored
// even if its flags are still set.
bool monitorsSensorVelocity(const EncoderPatternSetting &pattern)
{
    return pattern.type() == StaticInput
        && (pattern.fsoeVelocityMonitoringEncoderCheck()
            || pattern.fsoeAngularVelocityMonitoringEncoderCheck());
}

// The sub-tab's pattern group: bold title, compact spacing, the type centred beside the inputs.
const EncoderPatternPanel::Layout windowPatternPanel = {
    "EncoderPatternSettingWidget",
    QT_TRANSLATE_NOOP("EncoderPatternSettingWidget", "Pattarn selection"),
    QT_TRANSLATE_NOOP("EncoderPatternSettingWidget", "Pattern count"),
    QT_TRANSLATE_NOOP("EncoderPatternSettingWidget", "Pattern comment"),
    QT_TRANSLATE_NOOP("EncoderPatternSettingWidget", "Pattern type"),
    "patternCountWidget", // count row
    "PatternCountLabel", // count label
    "label_10", // type label
    true, // bold title
    0, // minimum height
    0, // comment minimum width
    true, // compact
    1010, // page stack stretch
    true, // centred type column
    false, // type beside the input table
    true, // bounded selection
    0, // first selection
};
} // namespace

EncoderPatternSettingWidget::EncoderPatternSettingWidget(QWidget *parent)
    : ISensorSettingWidget(parent)
{
    setupUi();

    // Pages have to be added in the order of their keys, starting at zero: the stack numbers them
    // by insertion, and showPageForType uses the key as the stack index.
    addPatternPage(NonePage, new EncoderPatternNoneWidget);
    addPatternPage(Static2InputPage, new EncoderPatternStatic_2InputWidget);
    addPatternPage(Table2EncoderPage, new EncoderPattern2EncoderTableWidget);
    addPatternPage(Static4InputPage, new EncoderPatternStatic_4InputWidget);
    addPatternPage(Table4EncoderPage, new EncoderPattern4EncoderTableWidget);
    addPatternPage(Static4InputFSoEPage, new EncoderPatternStatic_4InputFSoEWidget);
    // The panel's signal is passed on as this widget's own, which in turn runs
    // afterUseTypeChanged. Anything that emits the widget's signal therefore gets the same
    // follow-up.
    connect(m_panel, &EncoderPatternPanel::useTypeChanged, this,
            &EncoderPatternSettingWidget::useTypeChanged);
    connect(this, &EncoderPatternSettingWidget::useTypeChanged, this,
            &EncoderPatternSettingWidget::afterUseTypeChanged);

    m_panel->setupInputTable(tr("Pattern selection"));
    m_panel->fillInputTable();

    connect(m_panel->countBox(), QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EncoderPatternSettingWidget::updatePatternTable);
    // The box emits nothing if it already holds 4, so the model and the input columns are also set
    // directly below.
    m_panel->countBox()->setValue(4);
    patternModel()->setPatternCount(patternCount());
    updateInputColumns();

    // These are connected after the first count is in place, so selections the panel reports
    // before that do not reach the pages.
    connect(m_panel, &EncoderPatternPanel::pageForTypeWanted, this,
            &EncoderPatternSettingWidget::showPageForType);
    connect(m_panel, &EncoderPatternPanel::patternSelected, this,
            &EncoderPatternSettingWidget::showSelectedPattern);
    connect(m_panel, &EncoderPatternPanel::useTypeEdited, this,
            &EncoderPatternSettingWidget::onUseTypeIndexChanged);
    patternList()->setCurrentSelectedIndex(0);

    patternModel()->setPatternCount(patternCount());
    updateInputColumns();
    update4EncoderWarning();
}

void EncoderPatternSettingWidget::setupUi()
{
    setObjectName(QStringLiteral("EncoderPatternSettingWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    m_stack = new QStackedWidget;
    m_stack->setObjectName(QStringLiteral("patternStacked_new"));
    m_panel = new EncoderPatternPanel(windowPatternPanel, m_stack, this);
    m_warningText = FormStyle::warningLabel(m_panel, "encoder4InputSettingWarningText");
    m_panel->addAboveCount(m_warningText);
    outer->addWidget(m_panel);
    retranslateUi();
}

void EncoderPatternSettingWidget::retranslateUi()
{
    m_panel->retranslate();
    m_warningText->setText(tr("Enable 4 encoder configuration in the ecoder setting tab."));
}

QString EncoderPatternSettingWidget::useTypeText(int type)
{
    // The pattern list names the use types the same way.
    return EncoderPatternModel::useTypeText(type);
}

void EncoderPatternSettingWidget::changeEvent(QEvent *event)
{
    ISensorSettingWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    // Comes after the own texts are renewed, so listeners find this widget already in the new
    // language.
    emit languageChanged(currentLanguageCode());
}

EncoderPatternModel *EncoderPatternSettingWidget::patternModel() const
{
    return m_panel->model();
}

EncoderPatternTable *EncoderPatternSettingWidget::patternList() const
{
    return m_panel->list();
}

int EncoderPatternSettingWidget::selectedRow() const
{
    return m_panel->selectedRow();
}

int EncoderPatternSettingWidget::patternCount() const
{
    return m_panel->countBox()->value();
}

int EncoderPatternSettingWidget::currentPageIndex() const
{
    return m_stack->currentIndex();
}

void EncoderPatternSettingWidget::addPatternPage(int index,
                                                 AbstractEncoderPatternSettingWidget *page)
{
    // The page is kept twice: the map finds it by key, while the stack becomes its parent and
    // deletes it. An edit on the page is reported through notifyForPage, and closing the window is
    // passed down to it.
    m_pages.insert(index, page);
    m_stack->addWidget(page);
    connect(page, &AbstractEncoderPatternSettingWidget::staticAreaChanged, this,
            [this] { notifyForPage(false); });
    connect(page, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            [this] { notifyForPage(false); });
    connect(page, &AbstractEncoderPatternSettingWidget::staticMonitoringChanged, this,
            [this] { notifyForPage(true); });
    connect(this, &ISensorSettingWidget::windowCloseSignal, page,
            &AbstractEncoderPatternSettingWidget::windowCloseEvent);
}

void EncoderPatternSettingWidget::notifyForPage(bool monitoring)
{
    // The window's save-and-reload cycle that follows must not reload this sub-tab, or the page
    // being edited would lose its state.
    m_notifying = true;
    if (monitoring)
        update4EncoderWarning();
    emit changeDependenceSettings();
    m_notifying = false;
}

// The type alone does not decide the page. Static patterns depend on the firmware model and
// encoder patterns on whether encoders 3/4 are in use; any other type gets the empty page. A
// change of either flag can therefore move an unchanged pattern to another page.
int EncoderPatternSettingWidget::pageForType(int type) const
{
    switch (type) {
    case StaticInput:
        return m_staticOnFsoePage ? Static4InputFSoEPage : Static2InputPage;
    case EncoderInput:
        return m_encoder34Used ? Table4EncoderPage : Table2EncoderPage;
    default:
        return NonePage;
    }
}

void EncoderPatternSettingWidget::showPageForType(int type)
{
    m_stack->setCurrentIndex(pageForType(type));
}

void EncoderPatternSettingWidget::updatePatternTable()
{
    // The model must be resized first, because the check below compares the selection with its new
    // row count. With 4 rows left and row 6 selected, row 3 becomes the selection.
    patternModel()->setPatternCount(patternCount());
    updateInputColumns();
    // A selection beyond the new count moves to the last pattern before anything reads it.
    if (selectedRow() >= patternModel()->rowCount()) {
        const int last = patternModel()->rowCount() - 1;
        patternList()->setCurrentSelectedIndex(last);
        m_panel->selectPattern(last);
    }
}

void EncoderPatternSettingWidget::showSelectedPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    // Fills the page but does not bring it to the front; that is left to showPageForType. The
    // speed range is not set here either, so the page uses the one it received earlier.
    AbstractEncoderPatternSettingWidget *page = m_pages.value(pageForType(pattern->type()));
    page->updateTexts();
    page->setPattern(pattern);
}

void EncoderPatternSettingWidget::onUseTypeIndexChanged(int type)
{
    showPageForType(type);
    const QSharedPointer<EncoderPatternSetting> pattern = m_panel->selectedPattern();
    // All pages receive the pattern, not just the visible one, so none is left holding a
    // previously selected pattern. They share the object instead of getting copies.
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages)) {
        page->setPattern(pattern);
        page->setSpeedRange(m_limit12, m_limit34);
        page->updateTexts();
    }
}

void EncoderPatternSettingWidget::afterUseTypeChanged()
{
    // The type box's index is compared with a use type, so its entries must keep the order of the
    // type values. With encoders 3/4 in use, choosing the encoder type runs the calculator of the
    // four-encoder page straight away.
    if (m_encoder34Used && m_panel->useTypeBox()->currentIndex() == EncoderInput)
        qobject_cast<EncoderPattern4EncoderTableWidget *>(m_pages.value(Table4EncoderPage))
            ->calculatorClicked();
    update4EncoderWarning();
}

void EncoderPatternSettingWidget::updateInputColumns()
{
    m_panel->showInputsFor(patternCount());
}

void EncoderPatternSettingWidget::update4EncoderWarning()
{
    bool monitored = false;
    // One monitoring pattern among the model's rows is enough; which row is selected does not
    // matter.
    for (int row = 0; row < patternModel()->rowCount(); ++row)
        monitored = monitored || monitorsSensorVelocity(*patternModel()->patternAt(row));
    m_warningText->setText(tr("Enable 4 encoder configuration in the ecoder setting tab."));
    // All three conditions are needed. For example, encoders 3/4 are in use, their velocity is not
    // usable and one static pattern monitors the angular velocity: the warning appears. Unchecking
    // that monitoring hides it again.
    m_warningText->setVisible(m_encoder34Used && !m_fourEncoderVelocityUsable && monitored);
}

void EncoderPatternSettingWidget::applyInputEPatternCount()
{
    if (!m_inputEShown)
        return;
    // While input E is shown, it dictates the count and replaces the one from the settings: 8 when
    // enabled, otherwise 4. The box still clamps to its maximum, so the model takes the count back
    // from the box and not from this expression.
    m_panel->countBox()->setValue(m_inputEEnabled ? 8 : 4);
    patternModel()->setPatternCount(patternCount());
    updateInputColumns();
}

void EncoderPatternSettingWidget::setMinMaxSpeedEditEnabled(bool isEnable)
{
    m_minMaxSpeedEditEnabled = isEnable;
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages))
        page->setMinMaxSpeedEditEnabled(isEnable);
}

void EncoderPatternSettingWidget::setAreaComments(const QStringList &comments)
{
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages))
        page->setAreaComments(comments);
}

void EncoderPatternSettingWidget::setFirmwareProfile(const FirmwareProfile &profile)
{
    // Affects the choice made by pageForType from the next call on; the page now shown is not
    // switched here.
    m_staticOnFsoePage = profile.model() == RtvqModelCode;
    m_panel->setCommentMode(profile.extendComment());
    // As many patterns as the range rule keeps.
    const AbstractCheckUnSupportSettings *checker = profile.unSupportChecker();
    // Without a checker, or with a row count of zero, the maximum stays as it was. A maximum below
    // the current count lowers the count too, which runs updatePatternTable through the box's
    // signal.
    const int patterns = checker ? checker->fieldRanges().patternRanges().patternRows() : 0;
    if (patterns > 0)
        m_panel->countBox()->setMaximum(patterns);
}

void EncoderPatternSettingWidget::applyDefinition(const QJsonObject &encoderInput)
{
    // Accepts real JSON booleans only: a missing key, the number 1 or the text "true" all give the
    // fallback.
    auto boolKey = [&encoderInput](const char *key, bool fallback) {
        const QJsonValue value = encoderInput.value(QLatin1String(key));
        return value.isBool() ? value.toBool() : fallback;
    };
    // A missing or malformed entry ends up as an undefined value, which counts as not shown.
    const QJsonValue inputEVisible
        = encoderInput.value(QStringLiteral("input_e_enable")).toObject().value("visible");
    m_inputEShown = inputEVisible.isBool() && inputEVisible.toBool();
    const bool comment = boolKey("pattern_comment", false);
    m_panel->setCommentShown(comment);
    setMinMaxSpeedEditEnabled(boolKey("speed_min_max_enabled", false));
    m_panel->setInputTableShown(boolKey("isInputTableVisible", true));
    // Stored for load, which decides with it whether the count row is visible.
    m_inputs34Offered = boolKey("use_encoder_input_34", false);
    updateInputColumns();
    patternList()->setCurrentSelectedIndex(0);
    emit languageChanged(currentLanguageCode());
}

QVector<EncoderPatternSetting>
EncoderPatternSettingWidget::correctedPatterns(QVector<EncoderPatternSetting> patterns,
                                               int activeAreas) const
{
    QScopedPointer<AbstractEncoderSpeedTableChecker> descending(createEncoderSpeedTableChecker(1));
    // The four-encoder table uses both pairs, so the slower one bounds it. With limits of 2000 and
    // 1500 it gets -1500 to 1500, while the two-encoder table below gets -2000 to 2000.
    const int both = qMin(m_limit12, m_limit34);
    descending->setSpeedLimits(-both, both);
    QScopedPointer<AbstractEncoderSpeedTableChecker> ascending(createEncoderSpeedTableChecker(0));
    ascending->setSpeedLimits(-m_limit12, m_limit12);
    for (EncoderPatternSetting &pattern : patterns) {
        if (pattern.type() == NotUsed)
            continue;
        // The areas are fitted before the speeds are chained. Both speed tables are then handled
        // whatever the use type, so the one not in use is kept within the limits as well. The
        // patterns are the function's own copy; the caller decides whether to store them.
        fitPatternToAreaCount(pattern, activeAreas);
        EncoderPatternSetting::SpeedTable speeds4 = pattern.speeds4Input();
        descending->rechainArgs(speeds4, 0);
        pattern.setSpeeds4Input(speeds4);
        EncoderPatternSetting::SpeedTable speeds = pattern.speeds();
        ascending->rechainArgs(speeds, 0);
        pattern.setSpeeds(speeds);
    }
    return patterns;
}

void EncoderPatternSettingWidget::load(SafetyData::SafetySensorSettings *settings)
{
    if (m_notifying)
        return;
    const int activeAreas = settings->sensingSetting()->activeAreas();
    EncoderInputSetting *input = settings->encoderInputSetting();
    m_panel->countRow()->setVisible(m_inputs34Offered && !m_inputEShown);
    m_encoder34Used = input->encoder34Use();
    m_inputEEnabled = input->inputEEnabled();
    // False without encoders 3/4, and also when switching follows FSoEAgvVelocity while the
    // hardware inputs are unused. Only the warning text depends on it.
    m_fourEncoderVelocityUsable = input->encoder34Use()
        && !(input->areaSwitchType() == EncoderInputSetting::FSoEAgvVelocity
             && !input->hardwareInputUsed());
    // Both limits must be set before correctedPatterns runs, since it reads them as members. Pulse
    // indexes 0 and 1 are encoders 1/2, indexes 2 and 3 are encoders 3/4.
    m_limit12 = int(maximumEncoderSpeed(input->encoderPulse(0), input->encoderPulse(1)));
    m_limit34 = int(maximumEncoderSpeed(input->encoderPulse(2), input->encoderPulse(3)));
    // Each page is prepared, visible or not, because a later change of type or selection brings up
    // another page without a new load.
    for (AbstractEncoderPatternSettingWidget *page : qAsConst(m_pages)) {
        page->setAreaCount(activeAreas);
        page->setBaseLine(input->baseLine());
        page->setEncoderInputMode(input->areaSwitchType());
        page->setRightSideEncoder(input->rightSide());
        page->setEncoder34Used(input->encoder34Use());
        page->setHardwareInputUsed(input->hardwareInputUsed());
        page->setZebInputVisible(input->hardwareInputUsed());
        page->setSpeedRange(m_limit12, m_limit34);
    }
    const QVector<EncoderPatternSetting> corrected
        = correctedPatterns(input->patterns(), activeAreas);
    // A load can thus alter the settings it reads: patterns that did not fit the areas or limits
    // are replaced there by the corrected ones.
    if (corrected != input->patterns())
        input->setPatterns(corrected);

    {
        // Keeps the box's change signal from running updatePatternTable in the middle of a load;
        // the calls below resize the model and the columns instead.
        const QSignalBlocker blocker(m_panel->countBox());
        m_panel->countBox()->setValue(input->patternCount());
    }
    patternModel()->setPatternCount(patternCount());
    updateInputColumns();
    // Has to come before the patterns are copied, as it can change the number of rows that receive
    // them.
    applyInputEPatternCount();
    // The -1 leaves the selection alone.
    showPatterns(input->patterns(), -1);
    update4EncoderWarning();
    emit changeDependenceAreaSettings();
}

void EncoderPatternSettingWidget::showPatterns(const QVector<EncoderPatternSetting> &patterns,
                                               int row)
{
    // Copies no further than the shorter side: 8 rows and 4 patterns fill rows 0 to 3, and the
    // others keep what they had. The fields are written into the existing objects, so pages that
    // share them see the new values.
    const int rows = qMin(patternModel()->rowCount(), patterns.size());
    for (int i = 0; i < rows; ++i) {
        if (const QSharedPointer<EncoderPatternSetting> pattern = patternModel()->patternAt(i))
            takePatternFields(*pattern, patterns.at(i));
    }
    if (row != -1) {
        patternList()->setCurrentSelectedIndex(row);
        m_panel->selectPattern(row);
    }
}

void EncoderPatternSettingWidget::setSpeedLimits(const int &limit12, const int &limit34)
{
    m_limit12 = limit12;
    m_limit34 = limit34;
    // Every pattern is put on its page before the range is set, so the page receives the new
    // limits once per pattern. Afterwards the pages hold whichever pattern came last, and
    // selecting the current row again puts the right one back.
    for (int row = 0; row < patternModel()->rowCount(); ++row) {
        const QSharedPointer<EncoderPatternSetting> pattern = patternModel()->patternAt(row);
        AbstractEncoderPatternSettingWidget *page = m_pages.value(pageForType(pattern->type()));
        page->setPattern(pattern);
        page->setSpeedRange(limit12, limit34);
    }
    m_panel->selectPattern(selectedRow());
}

QVector<EncoderPatternSetting> EncoderPatternSettingWidget::collectPatterns() const
{
    QVector<EncoderPatternSetting> patterns;
    for (int row = 0; row < patternCount(); ++row) {
        // Rows without a pattern are skipped, so the result can be shorter than the count. The
        // entries are copies, independent of later edits.
        if (const QSharedPointer<EncoderPatternSetting> pattern = patternModel()->patternAt(row))
            patterns.append(*pattern);
    }
    return patterns;
}

void EncoderPatternSettingWidget::save(SafetyData::SafetySensorSettings *settings)
{
    EncoderInputSetting *input = settings->encoderInputSetting();
    // The count is stored beside the list; load reads it back into the count box before it copies
    // the patterns.
    input->setInputPattern(patternCount());
    input->setPatterns(collectPatterns());
    settings->setEncoderInputSetting(input);
}
