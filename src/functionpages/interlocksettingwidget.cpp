/*
 * Builds all groups, rows and delay lists up front and adds the start/restart selectors later,
 * when a definition arrives. Clicks and setters both act through the widgets' own signals, which
 * the constructor turns into page signals carrying a zero-based protection index. The protection
 * count decides which groups take part, and the selector maps record what has been built; a
 * missing entry reads as mode 0. Fixed texts come from retranslate() and catalogue texts from
 * languageChanged(), so a change of language has to run both, in that order.
 */
#include "interlocksettingwidget.h"

#include "settings/fieldbounds.h"
#include "settings/fieldchoicetexts.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/jsonvalues.h"
#include "definitioneditor.h"
#include "functionpageform.h"
#include "catalogue/currentlanguagecode.h"
#include "settingfields/functionexecutionsupport.h"
#include "catalogue/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/jsondescriptionvalues.h"
#include "settings/settingsmetatypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QWidget *interlockPageRow(const QString &name, QWidget *parent)
{
    return FunctionPageForm::row(name, parent, 10);
}

// The row must already have a layout, because the label is appended to it without a check.
QLabel *interlockPageLabel(const QString &name, QWidget *row)
{
    auto *label = new QLabel(row);
    label->setObjectName(name);
    row->layout()->addWidget(label);
    return label;
}

} // namespace

// The form is built and filled before the signals are connected, so the first fill of the delay
// lists is not reported as a change by the user.
InterlockSettingWidget::InterlockSettingWidget(QWidget *parent) : QWidget(parent)
{
    registerSettingsMetaTypes();
    buildForm();
    retranslate();

    // Starts as a page for one protection: group 1 is shown without a tick box, which isChecked()
    // reads as enabled, and the others are hidden and unticked. setProtectionCount() changes this
    // later.
    for (ProtectionType type = 0; type < GroupCount; ++type) {
        QGroupBox *group = m_protections[type].group;
        group->setVisible(type == 0);
        group->setCheckable(type != 0);
        // A Qt group box is ticked when it becomes checkable, so the tick has to be removed
        // afterwards.
        if (group->isCheckable())
            group->setChecked(false);
    }

    for (ProtectionType type = 0; type < GroupCount; ++type) {
        connect(m_protections[type].delay, QOverload<int>::of(&QComboBox::currentIndexChanged),
                this, [this, type](int index) { emit delayChanged(type, index); });
        connect(m_protections[type].group, &QGroupBox::toggled, this,
                [this, type](bool checked) { groupToggled(type, checked); });
    }
    // The page listens to its own signal to keep the title in step. This also covers a partner
    // group ticked with its signals blocked, since groupToggled() emits the signal for it by hand.
    connect(this, &InterlockSettingWidget::interlockEnabled, this,
            [this](ProtectionType type, bool checked) {
                if (isGroupType(type))
                    m_protections[type].group->setTitle(groupTitle(type, checked));
            });
    for (ProtectionType type = 0; type < CommunicationErrorCount; ++type) {
        connect(m_hardwareInputs[type].check, &QCheckBox::toggled, this,
                [this, type](bool checked) { emit hardwareInputChanged(type, checked); });
        // Unticking a section puts its restart mode back to 0, so hiding a ticked section resets
        // the mode as well, because hiding unticks it.
        connect(m_commErrorWidgets.value(type), &QGroupBox::toggled, this,
                [this, type](bool checked) {
                    if (!checked)
                        setCommErrRestartMode(type, 0);
                });
    }
    setCommunicationErrorVisible(false);
}

void InterlockSettingWidget::buildForm()
{
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setLineWidth(0);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    contentsLayout->addLayout(form);
    contentsLayout->addStretch();
    scroll->setWidget(contents);
    pageLayout->addWidget(scroll);

    // Object names count from 1 and indexes from 0: type 0 gives groupInterlock1, delay1 and
    // commError1Widget.
    for (ProtectionType type = 0; type < GroupCount; ++type) {
        const QString number = QString::number(type + 1);
        Protection &protection = m_protections[type];
        protection.group = FunctionPageForm::make<QGroupBox>(
            QStringLiteral("groupInterlock") + number, contents, FunctionPageForm::Bold);
        protection.group->setCheckable(type == 0);
        auto *grid = new QGridLayout(protection.group);
        grid->setSpacing(5);
        // Counts the grid rows in use, as the first two protections have more of them: signal,
        // restart, delay and error section take rows 0 to 3 there, while the others have restart
        // in row 0 and delay in row 1.
        int line = 0;
        if (isCommErrorType(type)) {
            HardwareInput &input = m_hardwareInputs[type];
            input.row = interlockPageRow(QStringLiteral("signalWidget") + number, protection.group);
            input.label = interlockPageLabel(QString(), input.row);
            input.check = new QCheckBox(input.row);
            input.check->setObjectName(QStringLiteral("hardwareInput") + number);
            input.row->layout()->addWidget(input.check);
            grid->addWidget(input.row, line++, 0);
            m_signalWidgets.insert(type, input.row);
        }
        // Holds just the caption for now; buildStartRestartSelectors() later creates the selector
        // with this row as its parent.
        protection.restartRow
            = interlockPageRow(QStringLiteral("restartWidget") + number, protection.group);
        protection.restartLabel
            = interlockPageLabel(QStringLiteral("restartLabel") + number, protection.restartRow);
        grid->addWidget(protection.restartRow, line++, 0);
        auto *delayRow = interlockPageRow(QStringLiteral("delayWidget") + number, protection.group);
        protection.delayLabel = interlockPageLabel(QString(), delayRow);
        protection.delay = new QComboBox(delayRow);
        protection.delay->setObjectName(QStringLiteral("delay") + number);
        delayRow->layout()->addWidget(protection.delay);
        grid->addWidget(delayRow, line++, 0);
        if (isCommErrorType(type)) {
            auto *section = new QGroupBox(protection.group);
            section->setObjectName(QStringLiteral("commError%1Widget").arg(number));
            section->setCheckable(true);
            // Unticked before the constructor connects toggled, so this causes no reset of the
            // restart mode.
            section->setChecked(false);
            auto *sectionLayout = new QVBoxLayout(section);
            sectionLayout->setSpacing(5);
            QWidget *restartRow
                = interlockPageRow(QStringLiteral("commError%1Restart").arg(number), section);
            QLabel *caption = interlockPageLabel(
                QStringLiteral("commError%1RestartLabel").arg(number), restartRow);
            sectionLayout->addWidget(restartRow);
            grid->addWidget(section, line++, 0);
            // These maps have entries for the first two protections alone; a lookup with another
            // index gives null, which the methods using them test for.
            m_commErrorWidgets.insert(type, section);
            m_commErrorRestartRows.insert(type, restartRow);
            m_commErrorRestartLabels.insert(type, caption);
        }
        form->setWidget(type, QFormLayout::SpanningRole, protection.group);
    }
}

// Writes the tr() texts and blanks those that come from the catalogue. It also shows every group
// as enabled and loses the chosen delays, so changeEvent() has to restore both afterwards.
void InterlockSettingWidget::retranslate()
{
    for (ProtectionType type = 0; type < GroupCount; ++type) {
        Protection &protection = m_protections[type];
        protection.group->setTitle(groupTitle(type, true));
        protection.restartLabel->clear();
        protection.delayLabel->setText(tr("Delay"));
        protection.delay->clear();
        const FieldBounds::Bounds delays = FieldBounds::of(FieldBounds::InterlockDelay);
        // Both bounds are included and the items follow code order, so an item's index is its code
        // minus the minimum. Bounds of 0 and 3, for example, would give four items with index
        // equal to code.
        for (int code = delays.minimum; code <= delays.maximum; ++code)
            protection.delay->addItem(FieldChoiceTexts::textOf(FieldBounds::InterlockDelay, code));
    }
    for (ProtectionType type = 0; type < CommunicationErrorCount; ++type) {
        m_hardwareInputs[type].label->setText(tr("Reset/RES_REQ signal"));
        m_hardwareInputs[type].check->setText(tr("Use hardware IO"));
        // Blank until a definition supplies the title; languageChanged() fills it in again once a
        // section has been built.
        m_commErrorWidgets.value(type)->setTitle(QString());
        m_commErrorRestartLabels.value(type)->clear();
    }
}

// For type 0 and enabled, the untranslated result is "Protection 1 - Interlock settings
// (Enabled)".
QString InterlockSettingWidget::groupTitle(ProtectionType type, bool enabled) const
{
    return tr("Protection") + QStringLiteral(" %1 - ").arg(type + 1) + tr("Interlock settings")
        + (enabled ? tr(" (Enabled)") : tr(" (Disabled)"));
}

// At least one interlock stays enabled: unticking the last ticked group ticks its partner.
void InterlockSettingWidget::groupToggled(ProtectionType type, bool checked)
{
    if (!checked && !isOtherInterlockChecked(type)) {
        // Group 1 is the partner of all the others, and group 2 is the partner of group 1. With
        // two protections and only group 2 ticked, unticking it ticks group 1 and reports (0,
        // true), then (1, false).
        const ProtectionType partner = type == 0 ? 1 : 0;
        // Signals are blocked here so that the tick does not come back into this method; the
        // change is reported by hand on the next line. The partner is reported first, so listeners
        // hear of the new enabled interlock before the old one goes off.
        setGroupBlockChecked(partner, true);
        emit interlockEnabled(partner, true);
    }
    emit interlockEnabled(type, checked);
}

bool InterlockSettingWidget::isChecked(const ProtectionType &type) const
{
    if (!isGroupType(type))
        return false;
    const QGroupBox *group = m_protections[type].group;
    if (group->isCheckable())
        return group->isChecked();
    // Without a tick box there is nothing to switch off: protection 1 then counts as enabled and
    // any other as disabled.
    return type == 0;
}

// Looks just at groups within the protection count that have a tick box. With a count of 1 or
// less, including the initial -1, the answer is false.
bool InterlockSettingWidget::isOtherInterlockChecked(const ProtectionType &type) const
{
    if (m_protectionCount <= 1)
        return false;
    for (ProtectionType other = 0; other < qMin(m_protectionCount, int(GroupCount)); ++other) {
        const QGroupBox *group = m_protections[other].group;
        if (other != type && group->isCheckable() && group->isChecked())
            return true;
    }
    return false;
}

bool InterlockSettingWidget::isHWInputChecked(const ProtectionType &type) const
{
    // The index test comes first because the array has two entries, while callers may ask about
    // any of the five protections.
    return isCommErrorType(type) && m_hardwareInputs[type].check->isChecked();
}

QComboBox *InterlockSettingWidget::delayBox(const ProtectionType &type) const
{
    return isGroupType(type) ? m_protections[type].delay : nullptr;
}

QGroupBox *InterlockSettingWidget::groupBox(const ProtectionType &type) const
{
    return isGroupType(type) ? m_protections[type].group : nullptr;
}

// Mode 0 is also the answer while no selector exists, so a caller cannot tell the two cases apart
// here.
int InterlockSettingWidget::startRestartMode(const ProtectionType &type) const
{
    WidgetManager *manager = m_restartManagers.value(type);
    return manager ? manager->localValue().toInt() : 0;
}

bool InterlockSettingWidget::isCommunicationErrorChecked(const ProtectionType &type) const
{
    const QGroupBox *section = m_commErrorWidgets.value(type);
    return section && section->isChecked();
}

int InterlockSettingWidget::commErrRestartMode(const ProtectionType &type) const
{
    WidgetManager *manager = m_commErrRestartManagers.value(type);
    return manager ? manager->localValue().toInt() : 0;
}

void InterlockSettingWidget::setCommunicationErrorChecked(const ProtectionType &type, bool checked)
{
    if (QGroupBox *section = m_commErrorWidgets.value(type))
        section->setChecked(checked);
}

// Calling setCheckable(true) on a Qt group box ticks it, so a group that already has a tick box is
// left alone; otherwise an unticked group would be ticked again.
void InterlockSettingWidget::setCheckable(ProtectionType type, bool value)
{
    if (!isGroupType(type))
        return;
    QGroupBox *group = m_protections[type].group;
    if (!value)
        group->setCheckable(false);
    else if (!group->isCheckable())
        group->setCheckable(true);
}

// Each change runs through groupToggled(), so passing false does not leave every group off. With
// two ticked groups, group 1 goes off first, then unticking group 2 finds no other and ticks group
// 1 again.
void InterlockSettingWidget::setChecked(bool checked)
{
    for (ProtectionType type = 0; type < qMin(m_protectionCount, int(GroupCount)); ++type) {
        if (m_protections[type].group->isCheckable())
            m_protections[type].group->setChecked(checked);
    }
}

void InterlockSettingWidget::setChecked(ProtectionType type, bool checked)
{
    if (isGroupType(type) && m_protections[type].group->isCheckable())
        m_protections[type].group->setChecked(checked);
}

void InterlockSettingWidget::setHWInputCheck(ProtectionType type, bool checked)
{
    if (isCommErrorType(type))
        m_hardwareInputs[type].check->setChecked(checked);
}

// Does nothing until a definition has created the selector, so a mode set before applyDefinition()
// is lost.
void InterlockSettingWidget::setStartRestartMode(ProtectionType type, int index)
{
    if (WidgetManager *manager = m_restartManagers.value(type))
        manager->setLocalValue(index);
}

void InterlockSettingWidget::setDelay(ProtectionType type, int index)
{
    if (isGroupType(type))
        m_protections[type].delay->setCurrentIndex(index);
}

// Shows the first count groups and resets the rest. The stored count starts at -1, so a first call
// with 0 or more does the full work, while a repeated count returns at once and keeps the user's
// choices.
void InterlockSettingWidget::setProtectionCount(int count)
{
    if (count == m_protectionCount)
        return;
    QGroupBox *first = m_protections[0].group;
    // A single protection gets no tick box, as its interlock cannot be turned off. From two
    // upwards group 1 becomes checkable, which also ticks it; a box that is checkable already
    // keeps its state.
    if (count <= 1)
        first->setCheckable(false);
    else if (!first->isCheckable())
        first->setCheckable(true);

    for (ProtectionType type = 0; type < GroupCount; ++type) {
        const bool shown = type < count;
        m_protections[type].group->setVisible(shown);
        if (shown)
            continue;
        // Runs the group rule while the stored count is still the old one.
        m_protections[type].group->setChecked(false);
        // A hidden protection goes back to mode 0 and the first delay, so that old choices do not
        // return when it is shown again.
        if (WidgetManager *manager = m_restartManagers.value(type))
            manager->setLocalValue(0);
        m_protections[type].delay->setCurrentIndex(0);
    }
    if (count > m_protectionCount) {
        // Ticks the groups that have just come into view, from the highest down. Going from 2 to 4
        // ticks indexes 3 and 2 and leaves 0 and 1 as they were; the first call, from -1 to 2,
        // ticks 1 and 0.
        for (ProtectionType type = qMin(count, int(GroupCount)) - 1;
             type >= qMax(m_protectionCount, 0); --type) {
            if (m_protections[type].group->isCheckable())
                m_protections[type].group->setChecked(true);
        }
    }
    // Stored last, because the group rule above reads the old count. If the count falls from 3 to
    // 2 with only group 3 ticked, the rule must still run to tick group 1. The value is not
    // limited to five, so loops over it apply their own limit.
    m_protectionCount = count;
}

// The signal updates the catalogue captions and the communication error selectors, which are
// connected to it. The start/restart selectors have no such connection and are told directly.
void InterlockSettingWidget::setLanguage(QString language)
{
    emit languageChanged(language);
    for (ProtectionType type = 0; type < GroupCount; ++type) {
        if (WidgetManager *manager = m_restartManagers.value(type))
            manager->setLanguage(language);
    }
}

void InterlockSettingWidget::applyProfile(const FirmwareProfile &profile)
{
    applyDefinition(
        jsonObjectValue(profile.settingEditionModel(), QStringLiteral("interlock"), QJsonObject()));
}

// Can be called again with a new definition: selectors that exist are kept and get new choices,
// and missing ones are added. Without a start_restart_use_count the count is -1, and no
// start/restart selector is built or refreshed.
void InterlockSettingWidget::applyDefinition(const QJsonObject &interlock)
{
    const int startRestartCount
        = jsonIntValue(interlock, QStringLiteral("start_restart_use_count"), -1);
    m_commErrorUseCount
        = jsonIntValue(interlock, QStringLiteral("communication_error_use_count"), 0);
    buildStartRestartSelectors(
        jsonObjectValue(interlock, QStringLiteral("start_restart_model"), QJsonObject()),
        startRestartCount);
    // Kept as a member because the section titles and the visible script are read from it again
    // after this call, on a change of language or master/slave state.
    m_commErrorModel
        = jsonObjectValue(interlock, QStringLiteral("comm_error_model"), QJsonObject());
    if (interlock.value(QStringLiteral("comm_error_model")).isObject()) {
        buildCommunicationErrorSections(m_commErrorUseCount);
        applyCommunicationErrorVisible(m_masterSlaveUsed);
    }
    setSignalWidgetVisible(
        jsonBoolValue(interlock, QStringLiteral("isHardwareInputVisible"), false));
    // New captions are first written in English, so this last step brings them and the selectors
    // to the current language.
    setLanguage(currentLanguageCode());
}

void InterlockSettingWidget::applyDefinition(const QJsonObject &interlock, bool masterSlaveUsed)
{
    // A definition with the sections judges them for the state the page knows; only another
    // state needs judging again.
    const bool judged = masterSlaveUsed == m_masterSlaveUsed
        && interlock.value(QStringLiteral("comm_error_model")).isObject();
    // This judges the sections for the state known so far. If that state is off and the caller
    // passes true, the script runs here for off and again below for on, and the second result
    // stands.
    applyDefinition(interlock);
    if (!judged)
        applyCommunicationErrorVisible(masterSlaveUsed);
}

// A model without a non-empty values array changes nothing, so selectors from an earlier
// definition keep their choices.
void InterlockSettingWidget::buildStartRestartSelectors(const QJsonObject &model, int count)
{
    const QJsonValue values = model.value(QStringLiteral("values"));
    if (model.isEmpty() || !values.isArray() || values.toArray().isEmpty())
        return;
    // Limits the count to the five groups that exist; a count of 8 gives 5, and -1 skips both
    // loops.
    const int last = qMin(count, int(GroupCount));
    for (ProtectionType type = 0; type < last; ++type) {
        // One selector per protection: a second one would share the row with the first and connect
        // its signals again.
        if (m_restartManagers.contains(type))
            continue;
        WidgetManager *manager = DefinitionEditor::create(
            QStringLiteral("start_restart_model"), model, this, m_protections[type].restartRow);
        if (!manager)
            continue;
        setRestartManager(type, manager);
        QLabel *caption = m_protections[type].restartLabel;
        caption->setText(localizedJsonString(model, QStringLiteral("title"), QStringLiteral("en")));
        // The lambda holds its own copy of the model, since the reference passed in need not
        // outlive this call. With the caption as context, the connection ends when the label is
        // destroyed.
        connect(this, &InterlockSettingWidget::languageChanged, caption,
                [caption, model](const QString &language) {
                    caption->setText(localizedJsonString(model, QStringLiteral("title"), language));
                });
        connect(manager, &WidgetManager::localValueChanged, this,
                [this, type](const QVariant &value) { emit restartChanged(type, value.toInt()); });
    }
    // Runs over old and new selectors alike, so both end up with the choices and default of the
    // current definition.
    for (ProtectionType type = 0; type < last; ++type)
        DefinitionEditor::refreshChoices(m_restartManagers.value(type), values.toArray(),
                                         jsonDefaultValue(model));
}

void InterlockSettingWidget::buildCommunicationErrorSections(int count)
{
    const int last = qMin(count, int(CommunicationErrorCount));
    for (ProtectionType type = 0; type < last; ++type) {
        if (m_commErrRestartManagers.contains(type))
            continue;
        QGroupBox *section = m_commErrorWidgets.value(type);
        section->setTitle(
            localizedJsonString(m_commErrorModel, QStringLiteral("title"), QStringLiteral("en")));
        // Unlike the start/restart captions, this reads the model from the member when the
        // language changes, so the title follows a definition applied later.
        connect(this, &InterlockSettingWidget::languageChanged, section,
                [this, section](const QString &language) {
                    section->setTitle(
                        localizedJsonString(m_commErrorModel, QStringLiteral("title"), language));
                });
        initCommErrorRestart1Model(
            type,
            jsonItemByName(m_commErrorModel, QStringLiteral("communication_error_start_restart")));
    }
}

// Also callable as a slot, so it checks the index, the model and an existing selector itself
// rather than relying on its caller. The selector is created in the row that buildForm() prepared.
void InterlockSettingWidget::initCommErrorRestart1Model(ProtectionType type, QJsonObject param)
{
    if (!isCommErrorType(type) || param.isEmpty()
        || !param.value(QStringLiteral("values")).isArray()
        || m_commErrRestartManagers.contains(type))
        return;
    WidgetManager *manager
        = DefinitionEditor::create(QStringLiteral("communication_error_start_restart"), param, this,
                                   m_commErrorRestartRows.value(type));
    if (!manager)
        return;
    m_commErrRestartManagers.insert(type, manager);
    manager->initialize(param.value(QStringLiteral("values")).toArray(), jsonDefaultValue(param));
    QLabel *caption = m_commErrorRestartLabels.value(type);
    caption->setText(localizedJsonString(param, QStringLiteral("title"), QStringLiteral("en")));
    connect(this, &InterlockSettingWidget::languageChanged, manager,
            [manager, caption, param](const QString &language) {
                manager->setLanguage(language);
                caption->setText(localizedJsonString(param, QStringLiteral("title"), language));
            });
}

// Remembers the state so that a later definition can be judged for it. The sections stay hidden if
// the model is empty or has no visible entry; otherwise the script named there decides, with the
// state as its argument.
void InterlockSettingWidget::applyCommunicationErrorVisible(bool masterSlaveUsed)
{
    m_masterSlaveUsed = masterSlaveUsed;
    bool visible = false;
    if (!m_commErrorModel.isEmpty() && m_commErrorModel.contains(QStringLiteral("visible"))) {
        visible = FunctionExecutionSupport::instance()
                      ->execute(m_commErrorModel.value(QStringLiteral("visible")).toString(),
                                QVariant(masterSlaveUsed), QString())
                      .toBool();
    }
    for (ProtectionType type = 0; type < CommunicationErrorCount; ++type)
        setCommunicationErrorVisible(type, type < m_commErrorUseCount && visible);
}

void InterlockSettingWidget::setCommErrRestartMode(ProtectionType type, int value)
{
    if (WidgetManager *manager = m_commErrRestartManagers.value(type))
        manager->setLocalValue(value);
}

// Hiding the rows also unticks the boxes, so isHWInputChecked() does not report an input the user
// cannot see. A box that was ticked sends hardwareInputChanged() as it goes off.
void InterlockSettingWidget::setSignalWidgetVisible(bool visible)
{
    for (HardwareInput &input : m_hardwareInputs) {
        input.row->setVisible(visible);
        if (!visible)
            input.check->setChecked(false);
    }
}

void InterlockSettingWidget::setCommunicationErrorVisible(ProtectionType type, bool visible)
{
    QGroupBox *section = m_commErrorWidgets.value(type);
    if (!section)
        return;
    // Showing a section leaves its tick as it is; hiding removes it, which in turn resets the
    // restart mode through the toggled connection.
    section->setVisible(visible);
    if (!visible)
        section->setChecked(false);
}

void InterlockSettingWidget::setCommunicationErrorVisible(bool visible)
{
    for (ProtectionType type = 0; type < CommunicationErrorCount; ++type)
        setCommunicationErrorVisible(type, visible);
}

void InterlockSettingWidget::setDelayBlockSignals(bool blocked)
{
    for (Protection &protection : m_protections)
        protection.delay->blockSignals(blocked);
}

void InterlockSettingWidget::setGroupBlockChecked(ProtectionType type, bool checked)
{
    if (!isGroupType(type))
        return;
    // The blocker holds back toggled until the end of the method, so whoever calls this must
    // report the change.
    const QSignalBlocker blocker(m_protections[type].group);
    m_protections[type].group->setChecked(checked);
}

void InterlockSettingWidget::setRestartManager(ProtectionType type, WidgetManager *widget)
{
    m_restartManagers.insert(type, widget);
}

void InterlockSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Refilling the lists drops each selection and leaves the first item current, so the chosen
    // indexes are kept here across retranslate().
    QMap<int, int> savedDelays;
    for (ProtectionType type = 0; type < GroupCount; ++type)
        savedDelays.insert(type, m_protections[type].delay->currentIndex());
    // Without the block, clearing and refilling would send delayChanged() for index -1 and then 0,
    // as if the user had changed the delay.
    setDelayBlockSignals(true);
    retranslate();
    setDelayBlockSignals(false);
    // A restored delay other than the first is announced again with its unchanged index.
    for (ProtectionType type = 0; type < GroupCount; ++type) {
        m_protections[type].delay->setCurrentIndex(savedDelays.value(type));
        const QGroupBox *group = m_protections[type].group;
        // retranslate() marked every group as enabled; this puts back the real state, with a group
        // that has no tick box shown as enabled.
        m_protections[type].group->setTitle(
            groupTitle(type, group->isCheckable() ? group->isChecked() : true));
    }
    // Has to follow retranslate(), which blanked the restart captions and section titles; this
    // fills them in again from the catalogue.
    setLanguage(currentLanguageCode());
}
