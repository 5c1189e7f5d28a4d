/*
 * Builds the sensing controls, links them to the settings through a page's field table and shapes
 * them by a catalogue object. The constructor makes the controls except the width editor, which
 * applyDefinition() builds once a width definition arrives, so m_minWidthEditor is tested before
 * use. Input mode and m_inputUse together bound the area count, so whatever changes either ends in
 * recomputeActiveAreaMaximum(), which also announces the count. Setters and loads pass through the
 * same notices as the user's own edits, so receivers must accept a value they have already been
 * told.
 */
#include "sensinggroupform.h"

#include "settings/fieldbounds.h"
#include "settings/fieldchoicetexts.h"
#include "catalogue/jsonvalues.h"
#include "cataloguecontrol.h"
#include "catalogue/currentlanguagecode.h"
#include "formchild.h"
#include "isensorsettingwidget.h"
#include "catalogue/localizedjsonstring.h"
#include "pagefieldtable.h"
#include "sensingpagetext.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingsmetatypes.h"
#include "widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

// Filled by position: six object names, then enableStateLaserText and finishedOnlyWhileAreasShown.
// A member added in the middle of Host must be added at the same place in both rows.
const SensingGroupForm::Host SensingGroupForm::FunctionPageHost
    = { "sensingGroupBox", "maxProtectDist",      "Area", "areaDefinedCount",
        "warnActiveAreas", "areaInputDelayTitle", false,  false };
const SensingGroupForm::Host SensingGroupForm::SettingWindowHost
    = { "sensingSettingsGroupBox", "maxProtectDistLabel", "areaLabel", "areaDefinedCountSpinBox",
        "warnActiveAreasLabel",    "areaInputLabel",      true,        true };

namespace {

const QString SensingGroupWarningStyle = QStringLiteral("color: rgb(255, 0, 0);");

// A row of controls side by side, without margins, added to the parent's layout.
QWidget *sensingGroupRow(const char *name, QWidget *parent, QBoxLayout *into)
{
    auto *row = formChild<QWidget>(name, parent);
    // A layout constructed with a widget installs itself on it, which is why row->layout() is
    // valid from here on, for this function and for callers that add to the row.
    new QHBoxLayout(row);
    row->layout()->setContentsMargins(0, 0, 0, 0);
    if (into)
        into->addWidget(row);
    return row;
}

// One boxed frame of the fixed-mode detail row: a caption over a number.
void addSensingCountFrame(QWidget *row, const char *frameName, const char *captionName,
                          QLabel **caption, const char *countName, QLabel **count)
{
    // The row must already have a layout, as one from sensingGroupRow() does. Both labels go back
    // through the pointer arguments, so the form can retranslate the caption and update the number
    // later.
    auto *frame = formChild<QFrame>(frameName, row);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QVBoxLayout(frame);
    *caption = formChild<QLabel>(captionName, frame);
    *count = formChild<QLabel>(countName, frame);
    for (QLabel *label : { *caption, *count }) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    (*count)->setText(QStringLiteral("0"));
    row->layout()->addWidget(frame);
}

// Setting the weight explicitly, even to the value it already has, stops the widget from taking it
// over from its parent's font.
void setSensingGroupWeight(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

SensingGroupForm::SensingGroupForm(const Host &host, QWidget *parent)
    : QGroupBox(parent), m_host(host)
{
    registerSettingsMetaTypes();
    setObjectName(QLatin1String(host.groupName));
    new QVBoxLayout(this);
    // The build order is the order of the rows from top to bottom. All three steps must come
    // before the font loop, which reaches only existing children, and before retranslate(), which
    // uses the labels without a null check.
    buildWidthRows();
    buildInputModeGroup();
    buildAreaRows();
    // Group titles and warnings are bold, the controls are not.
    for (QWidget *child : findChildren<QWidget *>())
        setSensingGroupWeight(child, false);
    // Comes after the loop above: a group box hands its font down to its children, and only those
    // with a weight of their own stay unbold.
    for (QWidget *bold : { static_cast<QWidget *>(this), static_cast<QWidget *>(m_inputModeGroup),
                           static_cast<QWidget *>(m_warnActiveAreas) })
        setSensingGroupWeight(bold, true);
    retranslate();

    // Connected after retranslate(), so filling the delay list for the first time sends no delay
    // notice.
    connect(m_laserOff, &QCheckBox::toggled, this, [this](bool state) {
        refreshLaserOffText();
        emit laserOffToggled(state);
    });
    connect(m_areaInputDelay, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SensingGroupForm::areaInputDelayChanged);
    connect(m_areaDefinedCount, &QSpinBox::editingFinished, this,
            &SensingGroupForm::announceFinishedCount);
    // Also runs when the value moves without the user, as when a lowered maximum cuts it, so the
    // stored count and the input numbers follow.
    connect(m_areaDefinedCount, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) {
                takeAreaCount(value);
                emit activeAreaCountEditing(m_definedAreaCount);
            });
    // One switch toggles both buttons, the old one off and the new one on. Acting only on the
    // checked one takes each switch once.
    connect(m_inputPair, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            takeInputModeType(SensingSetting::PairInputMode);
    });
    connect(m_inputFixed, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            takeInputModeType(SensingSetting::FixedInputMode);
    });

    // The starting state is set with the connections in place, so these calls also fill the input
    // numbers, hide the fixed-mode detail and set the first maximum.
    m_areaDefinedCount->setValue(1);
    m_areaInputDelay->setCurrentIndex(0);
    setInputModeType(SensingSetting::PairInputMode);
}

void SensingGroupForm::buildWidthRows()
{
    m_minWidthWidget = formChild<QWidget>("minWidthWidget", this);
    auto *widthLayout = new QVBoxLayout(m_minWidthWidget);
    widthLayout->setContentsMargins(0, 0, 0, 0);
    // Holds only its title for now; buildWidthEditor() passes this row to createCatalogueControl()
    // when the catalogue describes an editor.
    m_minDetectWidthRow = sensingGroupRow("minDetectWidthWidget", m_minWidthWidget, widthLayout);
    m_minDetectWidthLabel = formChild<QLabel>("minDetectWidthLabel", m_minDetectWidthRow);
    m_minDetectWidthRow->layout()->addWidget(m_minDetectWidthLabel);
    m_maxProtectDist = formChild<QLabel>(m_host.maxProtectDistName, m_minWidthWidget);
    m_maxProtectDist->setStyleSheet(SensingGroupWarningStyle);
    m_maxProtectDist->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widthLayout->addWidget(m_maxProtectDist);
    layout()->addWidget(m_minWidthWidget);
}

void SensingGroupForm::buildInputModeGroup()
{
    m_inputModeGroup = formChild<QGroupBox>("InputFixedGroupBox", this);
    auto *groupLayout = new QHBoxLayout(m_inputModeGroup);
    auto *select = formChild<QWidget>("InputFixedinputSelectWidget", m_inputModeGroup);
    auto *selectLayout = new QVBoxLayout(select);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    // The two buttons exclude each other because they share the parent `select`; moved to
    // different parents, both could be checked at once.
    m_inputPair = formChild<QRadioButton>("InputPairRadioButton", select);
    m_inputFixed = formChild<QRadioButton>("InputFixedRadioButton", select);
    selectLayout->addWidget(m_inputPair);
    selectLayout->addWidget(m_inputFixed);
    groupLayout->addWidget(select);
    m_inputFixedDetail = sensingGroupRow("InputFixedDetailWidget", m_inputModeGroup, groupLayout);
    addSensingCountFrame(m_inputFixedDetail, "InputFixed_InputCountFrame",
                         "InputFixed_InputCountText", &m_inputCountText, "InputFixed_InputCount",
                         &m_inputCount);
    addSensingCountFrame(m_inputFixedDetail, "InputFixed_HighCountFrame",
                         "InputFixed_HighCountText", &m_highCountText, "InputFixed_HighCount",
                         &m_highCount);
    groupLayout->addStretch();
    layout()->addWidget(m_inputModeGroup);
}

// Active areas with their warning, area input delay and laser off.
void SensingGroupForm::buildAreaRows()
{
    // The cast holds because the constructor installed a QVBoxLayout on the group before calling
    // this.
    auto *rows = static_cast<QBoxLayout *>(layout());
    m_activeAreaWidget = sensingGroupRow("activeAreaWidget", this, rows);
    m_areaLabel = formChild<QLabel>(m_host.areaLabelName, m_activeAreaWidget);
    m_areaDefinedCount = formChild<QSpinBox>(m_host.areaCountName, m_activeAreaWidget);
    // The upper bound assumes a default InputUse; recomputeActiveAreaMaximum() replaces it with
    // the one for the real inputs and mode.
    m_areaDefinedCount->setRange(ActiveAreaLimits::SmallestAreaCount,
                                 ActiveAreaLimits::pairModeMaximum({}));
    m_activeAreaWidget->layout()->addWidget(m_areaLabel);
    m_activeAreaWidget->layout()->addWidget(m_areaDefinedCount);
    m_warnActiveAreas = formChild<QLabel>(m_host.warnActiveAreasName, this);
    m_warnActiveAreas->setStyleSheet(SensingGroupWarningStyle);
    m_warnActiveAreas->hide();
    rows->addWidget(m_warnActiveAreas);

    m_areaInputWidget = sensingGroupRow("areaInputWidget", this, rows);
    m_areaInputDelayLabel = formChild<QLabel>(m_host.areaInputLabelName, m_areaInputWidget);
    m_areaInputDelay = formChild<QComboBox>("areaInputDelay", m_areaInputWidget);
    m_areaInputWidget->layout()->addWidget(m_areaInputDelayLabel);
    m_areaInputWidget->layout()->addWidget(m_areaInputDelay);
    m_laserOff = formChild<QCheckBox>("laserOffCheckBox", this);
    rows->addWidget(m_laserOff);
}

void SensingGroupForm::retranslate()
{
    setTitle(SensingPageText::tr("Sensing settings"));
    m_minDetectWidthLabel->setText(SensingPageText::tr("Minimum detection width"));
    // Falls back to the text for index 0, so a caller with a width editor must show the editor's
    // own index again afterwards, as changeEvent() does.
    m_maxProtectDist->setText(SensingSetting::maxProtectionDistanceText(0));
    m_inputModeGroup->setTitle(SensingPageText::tr("Area input mode"));
    m_inputPair->setText(SensingPageText::tr("Pair input mode"));
    m_inputFixed->setText(SensingPageText::tr("Fixed input mode"));
    m_inputCountText->setText(SensingPageText::tr("Valid Input  Signals"));
    m_highCountText->setText(SensingPageText::tr("Fixed(ON) Input Signals"));
    m_areaLabel->setText(SensingPageText::tr("Active areas"));
    m_warnActiveAreas->setText(SensingPageText::tr(
        "Warning: Active areas of the master unit should\n match with all the salve units."));
    m_areaInputDelayLabel->setText(SensingPageText::tr("Area input delay"));
    // Clearing loses the selection and moves the current index, so once the form is in use the
    // caller has to block the combo box's signals and restore the index.
    m_areaInputDelay->clear();
    const FieldBounds::Bounds delays = FieldBounds::of(FieldBounds::AreaInputDelay);
    // An item's position is its code minus delays.minimum: a range of 0 to 3 gives four items
    // whose index equals their code.
    for (int code = delays.minimum; code <= delays.maximum; ++code)
        m_areaInputDelay->addItem(FieldChoiceTexts::textOf(FieldBounds::AreaInputDelay, code));
    refreshLaserOffText();
}

// The text itself names the state, so it has to be rebuilt on each toggle as well as on a language
// change.
void SensingGroupForm::refreshLaserOffText()
{
    const bool on = m_laserOff->isChecked();
    if (m_host.enableStateLaserText) {
        m_laserOff->setText(QStringLiteral("%1 %2").arg(
            QCoreApplication::translate("SensingCommonSettingWidget", "Laser off mode"),
            ISensorSettingWidget::enableStateText(on)));
    } else {
        m_laserOff->setText(on ? SensingPageText::tr("Laser off mode (Enabled)")
                               : SensingPageText::tr("Laser off mode (Disabled)"));
    }
}

void SensingGroupForm::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const int delay = m_areaInputDelay->currentIndex();
    {
        // The blocker hides the detour through an empty list from the hosts: the same delay is
        // selected before and after, so there is nothing to announce. It ends with this block,
        // before the width notice below.
        const QSignalBlocker blocker(m_areaInputDelay);
        retranslate();
        m_areaInputDelay->setCurrentIndex(delay);
    }
    if (m_minWidthEditor)
        showWidthDistance(m_minWidthEditor->localValue().toInt());
    // Must follow retranslate(): languageChanged puts the catalogue's title back on the width
    // label, over the general one just set there.
    setLanguage(currentLanguageCode());
}

// The readers and writers capture this form, so the table must not use them after the form is
// gone. An empty areasWritten means the areas are written each time.
void SensingGroupForm::addFields(PageFieldTable &table, std::function<bool()> areasWritten)
{
    using namespace PageFields;
    using S = PageField::Settings;
    // Passes the address of m_minWidthEditor rather than the editor, which may not exist yet when
    // the fields are added. The -1 matches what minDetectWidth() returns without an editor.
    table.add({ QStringLiteral("minDetectWidth"), nullptr,
                setting(&S::sensingSetting, &SensingSetting::minimumDetectionWidth,
                        &SensingSetting::setMinimumDetectionWidth),
                manager(&m_minWidthEditor, -1) });

    PageField inputMode { QStringLiteral("InputFixedRadioButton"),
                          m_inputFixed,
                          setting(&S::sensingSetting, &SensingSetting::inputModeType,
                                  &SensingSetting::setInputModeType),
                          { [this] { return QVariant(int(m_inputModeType)); },
                            [this](const QVariant &value) {
                                // Goes through setInputModeType() so that a loaded mode also shows
                                // or hides the detail row and recomputes the maximum, even if it
                                // equals the current one.
                                setInputModeType(SensingSetting::InputModeType(value.toInt()));
                            } } };
    inputMode.defaultValue = int(SensingSetting::PairInputMode);
    inputMode.catalogueItem = QStringLiteral("InputFixedModeVisible");
    inputMode.row = m_inputModeGroup;
    table.add(inputMode);

    // A loaded count is bounded by its own configuration's maximum, not by the last one's.
    PageField areas { m_areaDefinedCount->objectName(),
                      m_areaDefinedCount,
                      setting(&S::sensingSetting, &SensingSetting::activeAreas,
                              &SensingSetting::setActiveAreas),
                      { [this] { return QVariant(definedArea()); },
                        [this](const QVariant &value) {
                            // A spin box cuts a value to its range: with an old maximum of 8, a
                            // loaded 12 would become 8. The wide bound stays until the next
                            // recomputeActiveAreaMaximum().
                            m_areaDefinedCount->setMaximum(ActiveAreaLimits::LargestAreaCount);
                            setDefinedArea(value.toInt());
                        } } };
    // Copies the original writer before it is replaced. The new one captures the copy and
    // areasWritten by value, since both locals are gone when it runs; when the answer is no, the
    // settings keep the areas they had.
    const auto writeAreas = areas.source.write;
    areas.source.write = [writeAreas, areasWritten](S &settings, const QVariant &value) {
        if (!areasWritten || areasWritten())
            writeAreas(settings, value);
    };
    areas.defaultValue = 1;
    areas.catalogueItem = QStringLiteral("activeAreaVisible");
    // Agrees with applyDefinition(), where a missing "activeAreaVisible" counts as true while the
    // other two items count as false.
    areas.shownWithoutItem = true;
    areas.row = m_activeAreaWidget;
    table.add(areas);

    table.add({ m_areaInputDelay->objectName(), m_areaInputDelay,
                setting(&S::sensingSetting, &SensingSetting::areaInputDelay,
                        &SensingSetting::setAreaInputDelay),
                comboIndex(m_areaInputDelay) });

    PageField laserOff { m_laserOff->objectName(),
                         m_laserOff,
                         setting(&S::laserOffModeSetting, &LaserOffModeSetting::enabled,
                                 &LaserOffModeSetting::setEnabled),
                         { [this] { return QVariant(isLaserOffChecked()); },
                           [this](const QVariant &value) { setLaserOffMode(value.toBool()); } } };
    laserOff.defaultValue = false;
    laserOff.catalogueItem = QStringLiteral("laserOffMode");
    laserOff.row = m_laserOff;
    table.add(laserOff);
}

void SensingGroupForm::buildWidthEditor(const QJsonObject &definition)
{
    m_minWidthEditor = createCatalogueControl(definition, this, m_minDetectWidthRow);
    // The row keeps its general title in this case, and the next applyDefinition() with a width
    // tries again because the pointer is still null.
    if (!m_minWidthEditor) {
        qWarning("Setting definition \"minimum_detection_width\": unknown widget type \"%s\"; the "
                 "row has no editor.",
                 qPrintable(definition.value(QStringLiteral("widget_type")).toString()));
        return;
    }
    m_minDetectWidthLabel->setText(
        localizedJsonString(definition, QStringLiteral("title"), currentLanguageCode()));
    // The definition is captured by value because the caller's object is a local that ends with
    // applyDefinition(), while titles are looked up at each later language change.
    connect(this, &SensingGroupForm::languageChanged, m_minDetectWidthLabel,
            [this, definition](const QString &language) {
                m_minDetectWidthLabel->setText(
                    localizedJsonString(definition, QStringLiteral("title"), language));
            });
    connect(m_minWidthEditor, &WidgetManager::localValueChanged, this,
            [this](const QVariant &value) { showWidthDistance(value.toInt()); });
}

// Can be called again for another model. A definition without a width hides the width rows but
// keeps an editor already built, ready for the next one that has it.
void SensingGroupForm::applyDefinition(const QJsonObject &sensing)
{
    const QJsonObject width
        = jsonObjectValue(sensing, QStringLiteral("minimum_detection_width"), QJsonObject());
    if (!width.isEmpty()) {
        if (!m_minWidthEditor)
            buildWidthEditor(width);
        if (m_minWidthEditor)
            reconfigureCatalogueControl(m_minWidthEditor, width);
    }
    for (QWidget *row :
         { m_minWidthWidget, m_minDetectWidthRow, static_cast<QWidget *>(m_maxProtectDist) })
        row->setVisible(!width.isEmpty());

    m_laserOff->setVisible(jsonBoolValue(sensing, QStringLiteral("laserOffMode"), false));
    m_activeAreaWidget->setVisible(
        jsonBoolValue(sensing, QStringLiteral("activeAreaVisible"), true));
    m_inputUse.encoderMaximumCheck
        = jsonBoolValue(sensing, QStringLiteral("maxAreaEncoderEnableCheck"), false);
    const bool fixedMode = jsonBoolValue(sensing, QStringLiteral("InputFixedModeVisible"), false);
    m_inputModeGroup->setVisible(fixedMode);
    // With both buttons blocked, takeInputModeType() does not run, so the mode, the checked button
    // and the detail row are set by hand here and no inputModeTypeChanged goes out.
    if (!fixedMode) {
        const QSignalBlocker pairBlocker(m_inputPair);
        const QSignalBlocker fixedBlocker(m_inputFixed);
        m_inputModeType = SensingSetting::PairInputMode;
        m_inputPair->setChecked(true);
        m_inputFixedDetail->hide();
    }
    setLanguage(currentLanguageCode());
    // Comes last because the maximum depends on the encoder flag and the input mode settled above.
    recomputeActiveAreaMaximum();
}

// Replaces the whole struct, encoderMaximumCheck included. A caller that wants to keep the flag
// from applyDefinition() must start from inputUse().
void SensingGroupForm::setInputUse(const ActiveAreaLimits::InputUse &use)
{
    m_inputUse = use;
    recomputeActiveAreaMaximum();
}

// The member pointer picks one flag of m_inputUse, so the others keep their values.
void SensingGroupForm::setInputUsed(bool ActiveAreaLimits::InputUse::*function, bool used)
{
    m_inputUse.*function = used;
    recomputeActiveAreaMaximum();
}

int SensingGroupForm::minDetectWidth() const
{
    return m_minWidthEditor ? m_minWidthEditor->localValue().toInt() : -1;
}

// Without an editor the value is dropped, not kept for an editor built later.
void SensingGroupForm::setMinDetectWidth(int value)
{
    if (m_minWidthEditor)
        m_minWidthEditor->setLocalValue(value);
}

int SensingGroupForm::definedArea() const
{
    return m_areaDefinedCount->value();
}

void SensingGroupForm::setDefinedArea(int value, bool blockSignal)
{
    // A blocker given a null pointer does nothing, so one line serves both cases.
    const QSignalBlocker blocker(blockSignal ? m_areaDefinedCount : nullptr);
    m_areaDefinedCount->setValue(value);
    // Reads the value back because the spin box may have cut it: 12 with a maximum of 8 is stored
    // as 8. While signals are blocked, this is what updates the stored count.
    m_definedAreaCount = m_areaDefinedCount->value();
}

int SensingGroupForm::areaInputDelayIndex() const
{
    return m_areaInputDelay->currentIndex();
}

void SensingGroupForm::setInputDelay(int index)
{
    m_areaInputDelay->setCurrentIndex(index);
}

bool SensingGroupForm::isLaserOffChecked() const
{
    return m_laserOff->isChecked();
}

// A real change is announced twice, once through the check box's toggled signal and once here; an
// unchanged state only here.
void SensingGroupForm::setLaserOffMode(bool state)
{
    m_laserOff->setChecked(state);
    emit laserOffToggled(state);
}

void SensingGroupForm::setInputModeType(SensingSetting::InputModeType type)
{
    if (type == SensingSetting::FixedInputMode)
        m_inputFixed->setChecked(true);
    else
        m_inputPair->setChecked(true);
    // When the button changed, its toggled handler has already taken the type; this call covers
    // the case where it was checked before.
    takeInputModeType(type);
}

void SensingGroupForm::takeInputModeType(SensingSetting::InputModeType type)
{
    m_inputModeType = type;
    m_inputFixedDetail->setVisible(type == SensingSetting::FixedInputMode);
    // Receivers already read the new type from inputModeType(), but the area maximum is still the
    // old mode's until the next line has run.
    emit inputModeTypeChanged(type);
    recomputeActiveAreaMaximum();
}

void SensingGroupForm::setAreaInputDelayEnabled(bool enabled)
{
    m_areaInputWidget->setEnabled(enabled);
    // The earlier delay is not remembered: after disabling and enabling again, the first entry is
    // selected.
    if (!enabled)
        m_areaInputDelay->setCurrentIndex(0);
}

void SensingGroupForm::setWarnActiveAreasActivated(bool activated)
{
    m_warnActiveAreas->setVisible(activated);
}

// Affects only whether the button can be clicked; a fixed mode already chosen stays in force.
void SensingGroupForm::setInputFixedModeEnabled(bool enabled)
{
    m_inputFixed->setEnabled(enabled);
}

void SensingGroupForm::setLanguage(const QString &language)
{
    emit languageChanged(language);
    if (m_minWidthEditor)
        m_minWidthEditor->setLanguage(language);
}

void SensingGroupForm::recomputeActiveAreaMaximum()
{
    // Lowering the maximum below the count changes the value at once. A count of 12 under a new
    // maximum of 8 sends the editing notice with 8 from valueChanged, then again from the call
    // below, which runs even if nothing was cut.
    m_areaDefinedCount->setMaximum(m_inputModeType == SensingSetting::FixedInputMode
                                       ? ActiveAreaLimits::fixedModeMaximum(m_inputUse)
                                       : ActiveAreaLimits::pairModeMaximum(m_inputUse));
    announceFinishedCount();
}

void SensingGroupForm::announceFinishedCount()
{
    // Leaving the spin box completes typed input before the value is read. Losing focus emits
    // editingFinished too, so if the box had focus this method runs once more inside this call.
    m_areaDefinedCount->clearFocus();
    takeAreaCount(m_areaDefinedCount->value());
    emit activeAreaCountEditing(m_definedAreaCount);
    // isHidden() asks only whether the row itself was hidden. isVisible() would also be false
    // while the whole page is not on screen, and the notice would be lost then.
    if (!m_host.finishedOnlyWhileAreasShown || !m_activeAreaWidget->isHidden())
        emit activeAreaCountEditFinished(m_definedAreaCount);
}

// Runs in pair mode as well, so the numbers are already right when the detail row appears. Half of
// the inputs count as fixed ON, rounded down: 6 inputs show 3.
void SensingGroupForm::takeAreaCount(int count)
{
    m_definedAreaCount = count;
    const int inputs = ActiveAreaLimits::fixedModeInputCount(count);
    m_inputCount->setText(QString::number(inputs));
    m_highCount->setText(QString::number(inputs / 2));
}

// Besides setting the text it announces the index, so a language change sends
// minDetectWidthChanged with an unchanged width.
void SensingGroupForm::showWidthDistance(int index)
{
    m_maxProtectDist->setText(SensingSetting::maxProtectionDistanceText(index));
    emit minDetectWidthChanged(index);
}
