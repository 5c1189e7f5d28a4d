/*
 * Shows and edits the interlock values of a single protection inside a checkable group box. The
 * constructor lays out the fixed rows, and applyDefinition later adds the start/restart control
 * that the catalogue describes. load fills the controls from the settings, while the getters give
 * the values back to the owner, which does the saving. User changes leave as signals, and a
 * language change refills the texts without reporting a changed delay.
 */
#include "interlocksettingoncewidget.h"

#include "settings/fieldbounds.h"
#include "settings/fieldchoicetexts.h"
#include "catalogue/jsonvalues.h"
#include "settingfields/cataloguecontrol.h"
#include "catalogue/currentlanguagecode.h"
#include "catalogue/localizedjsonstring.h"
#include "settingfields/widgetmanager.h"
#include "settings/safetysensorsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Places a new row widget in column 1 of the group's grid. The cast is unchecked, so the group
// must already have a QGridLayout.
QWidget *interlockRow(QGroupBox *group, const char *name, int row)
{
    auto *widget = new QWidget(group);
    widget->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    static_cast<QGridLayout *>(group->layout())->addWidget(widget, row, 1);
    return widget;
}

// Appends to the row's existing layout, so a label made before the row's control stands to its
// left.
QLabel *interlockRowLabel(QWidget *row, const char *name)
{
    auto *label = new QLabel(row);
    label->setObjectName(QLatin1String(name));
    row->layout()->addWidget(label);
    return label;
}
} // namespace

InterlockSettingOnceWidget::InterlockSettingOnceWidget(int index, QWidget *parent)
    : ISensorSettingWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("InterlockSettingOnceWidget"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    auto *body = new QWidget(this);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setSpacing(10);
    bodyLayout->setContentsMargins(10, 10, 10, 10);
    m_group = new QGroupBox(body);
    m_group->setObjectName(QStringLiteral("interlockGroupBoxCheckBox"));
    m_group->setCheckable(true);
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    bodyLayout->addWidget(m_group, 2);
    bodyLayout->addStretch(1);
    outer->addWidget(body);
    outer->addStretch();
    // Constructing the layout with the group as parent installs it there; the interlockRow calls
    // below depend on it.
    new QGridLayout(m_group);

    m_hardwareInputWidget = interlockRow(m_group, "hardwareInputWidget", 0);
    m_hardwareInputLabel = interlockRowLabel(m_hardwareInputWidget, "hardwareInputLabel");
    m_hardwareInputCheckBox = new QCheckBox(m_hardwareInputWidget);
    m_hardwareInputCheckBox->setObjectName(QStringLiteral("hardwareInputCheckBox"));
    m_hardwareInputWidget->layout()->addWidget(m_hardwareInputCheckBox);
    m_startRestartWidget = interlockRow(m_group, "startRestartWidget", 1);
    m_startRestartLabel = interlockRowLabel(m_startRestartWidget, "startRestartLabel");
    QWidget *delayRow = interlockRow(m_group, "delayWidget", 2);
    m_delayLabel = interlockRowLabel(delayRow, "delayLabel");
    m_delayComboBox = new QComboBox(delayRow);
    m_delayComboBox->setObjectName(QStringLiteral("delayComboBox"));
    m_delayComboBox->setEditable(false);
    delayRow->layout()->addWidget(m_delayComboBox);
    m_commErrorGroup = new QGroupBox(m_group);
    m_commErrorGroup->setObjectName(QStringLiteral("commErrorGroupBox"));
    m_commErrorGroup->setCheckable(true);
    // A group box becomes ticked when it is made checkable, so the tick has to be removed
    // explicitly.
    m_commErrorGroup->setChecked(false);
    auto *commLayout = new QHBoxLayout(m_commErrorGroup);
    auto *commRow = new QWidget(m_commErrorGroup);
    commRow->setObjectName(QStringLiteral("commErrorStartRestartWidget"));
    auto *commRowLayout = new QHBoxLayout(commRow);
    commRowLayout->setContentsMargins(0, 0, 0, 0);
    interlockRowLabel(commRow, "commErrorStartRestartLabel");
    commLayout->addWidget(commRow);
    static_cast<QGridLayout *>(m_group->layout())->addWidget(m_commErrorGroup, 3, 1);
    m_commErrorGroup->hide();
    // Children inherit the group's bold font. Resetting it on each of them leaves only the title
    // bold, so this must follow the creation of the rows.
    QFont normal = bold;
    normal.setBold(false);
    for (QWidget *child : m_group->findChildren<QWidget *>())
        child->setFont(normal);

    // Fills the delay list before the signals are connected, so building the widget reports no
    // changed delay.
    retranslate();
    refreshTitle();
    // The title contains the state, so it is renewed before listeners hear of the change.
    connect(m_group, &QGroupBox::toggled, this, [this](bool checked) {
        refreshTitle();
        emit interlockEnabled(checked);
    });
    connect(m_delayComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InterlockSettingOnceWidget::delayChanged);
    connect(m_hardwareInputCheckBox, &QCheckBox::toggled, this,
            &InterlockSettingOnceWidget::hardwareInputChanged);
}

// Sets the fixed texts again and refills the delay list. Refilling loses the selected delay, so a
// caller that wants to keep it must save and restore the index, as changeEvent does.
void InterlockSettingOnceWidget::retranslate()
{
    m_hardwareInputLabel->setText(tr("Reset/RES_REQ signal"));
    m_hardwareInputCheckBox->setText(tr("Use hardware IO"));
    m_delayLabel->setText(tr("Delay"));
    m_delayComboBox->clear();
    const FieldBounds::Bounds delays = FieldBounds::of(FieldBounds::InterlockDelay);
    // Both bounds are included and the entries follow code order: entry 0 is the minimum and entry
    // i is minimum + i.
    for (int code = delays.minimum; code <= delays.maximum; ++code)
        m_delayComboBox->addItem(FieldChoiceTexts::textOf(FieldBounds::InterlockDelay, code));
}

void InterlockSettingOnceWidget::refreshTitle()
{
    // The index counts from 0 and the title from 1, so index 0 reads "Protection1 - " followed by
    // the state text.
    m_group->setTitle(QStringLiteral("%1%2 - %3")
                          .arg(tr("Protection"))
                          .arg(m_index + 1)
                          .arg(enableStateText(isInterlockChecked())));
}

// A group that cannot be unticked counts as on. This is how a single protection follows the master
// switch alone.
bool InterlockSettingOnceWidget::isInterlockChecked() const
{
    return m_group->isCheckable() ? m_group->isChecked() : true;
}

bool InterlockSettingOnceWidget::isInterlockCheckable() const
{
    return m_group->isCheckable();
}

// Gives 0 until applyDefinition has created the catalogue control.
int InterlockSettingOnceWidget::startRestartMode() const
{
    return m_restartManager ? m_restartManager->localValue().toInt() : 0;
}

int InterlockSettingOnceWidget::delayIndex() const
{
    return m_delayComboBox->currentIndex();
}

bool InterlockSettingOnceWidget::isHardwareInputChecked() const
{
    return m_hardwareInputCheckBox->isChecked();
}

void InterlockSettingOnceWidget::setInterlockCheckable(bool isCheckableEnable)
{
    if (m_group->isCheckable() != isCheckableEnable) {
        // Unticked while still checkable, so toggled is sent and listeners hear of it. Once the
        // group is not checkable, isInterlockChecked reports true regardless of this tick.
        if (!isCheckableEnable)
            m_group->setChecked(false);
        m_group->setCheckable(isCheckableEnable);
    }
    refreshTitle();
}

void InterlockSettingOnceWidget::setInterlockChecked(bool checked)
{
    // Without a check box the state is fixed at on, so the request is ignored.
    if (!m_group->isCheckable())
        return;
    m_group->setChecked(checked);
    refreshTitle();
}

// Disabling also removes the tick, so a choice the user can no longer change is not saved as used.
// Enabling again does not bring the tick back.
void InterlockSettingOnceWidget::setHwInputCheckEnable(bool isEnable)
{
    m_hardwareInputCheckBox->setEnabled(isEnable);
    if (!isEnable && m_hardwareInputCheckBox->isChecked())
        m_hardwareInputCheckBox->setChecked(false);
}

void InterlockSettingOnceWidget::setHWInputCheck(bool checked)
{
    m_hardwareInputCheckBox->setChecked(checked);
}

// Has no effect before the catalogue control exists, so applyDefinition must run before load for
// the mode to be shown.
void InterlockSettingOnceWidget::setStartRestartMode(int index)
{
    if (m_restartManager)
        m_restartManager->setLocalValue(index);
}

void InterlockSettingOnceWidget::setDelay(int index)
{
    m_delayComboBox->setCurrentIndex(index);
}

void InterlockSettingOnceWidget::setLanguage(QString language)
{
    if (m_restartManager)
        m_restartManager->setLanguage(language);
    // Lets the start/restart label follow, through the connection made in applyDefinition.
    emit languageChanged(language);
}

void InterlockSettingOnceWidget::setCommErrRestartMode(int value)
{
    // No communication-error control is built: nothing to set.
    Q_UNUSED(value)
}

void InterlockSettingOnceWidget::setCommunicationErrorVisible(bool visible)
{
    m_commErrorGroup->setVisible(visible);
    // A hidden group must not stay ticked where the user cannot see it.
    if (!visible)
        m_commErrorGroup->setChecked(false);
}

void InterlockSettingOnceWidget::setCommunicationErrorVisible1(bool visible)
{
    setCommunicationErrorVisible(visible);
}

void InterlockSettingOnceWidget::setCommunicationErrorVisible2(bool visible)
{
    setCommunicationErrorVisible(visible);
}

void InterlockSettingOnceWidget::setDelayBlockSignals(bool blocked)
{
    m_delayComboBox->blockSignals(blocked);
}

void InterlockSettingOnceWidget::setGroupBlockChecked(bool checked)
{
    const QSignalBlocker blocker(m_group);
    m_group->setChecked(checked);
}

// Only stores the pointer; startRestartMode, setStartRestartMode and setLanguage work through it
// from then on.
void InterlockSettingOnceWidget::setRestartManager(WidgetManager *widget)
{
    m_restartManager = widget;
}

// May run repeatedly. The start/restart control is created by the first call that brings a usable
// model, and each call then configures the existing control with the model it was given.
void InterlockSettingOnceWidget::applyDefinition(const QJsonObject &interlock)
{
    // Only indexes 0 and 1 can have a hardware input, so index 2 hides the row even when the
    // catalogue asks for it.
    const bool hardwareVisible
        = jsonBoolValue(interlock, QStringLiteral("isHardwareInputVisible"), false) && m_index < 2;
    m_hardwareInputWidget->setVisible(hardwareVisible);
    // The owner saves this tick without looking at the row's visibility, so a hidden row must be
    // unticked.
    if (!hardwareVisible)
        m_hardwareInputCheckBox->setChecked(false);

    const QJsonObject model
        = jsonObjectValue(interlock, QStringLiteral("start_restart_model"), QJsonObject());
    if (!m_restartManager && !model.isEmpty()) {
        WidgetManager *manager = createCatalogueControl(model, this, m_startRestartWidget);
        if (!manager) {
            qWarning("Interlock field \"start_restart_model\" names no known widget type.");
        } else {
            setRestartManager(manager);
            // English stands only briefly: the setLanguage call at the end replaces it with the
            // current language.
            m_startRestartLabel->setText(
                localizedJsonString(model, QStringLiteral("title"), QStringLiteral("en")));
            // The model is captured by value because the local object is gone when the language
            // changes later.
            connect(this, &InterlockSettingOnceWidget::languageChanged, m_startRestartLabel,
                    [this, model](const QString &language) {
                        m_startRestartLabel->setText(
                            localizedJsonString(model, QStringLiteral("title"), language));
                    });
            // Passes the control's value on as an integer, the same conversion startRestartMode
            // uses.
            connect(manager, &WidgetManager::localValueChanged, this,
                    [this](const QVariant &value) { emit restartChanged(value.toInt()); });
        }
    }
    if (m_restartManager)
        reconfigureCatalogueControl(m_restartManager, model);
    // Must follow the connection above, since its languageChanged signal is what sets the label's
    // text.
    setLanguage(currentLanguageCode());
}

// Leaves the controls untouched when the configuration has no entry for this index.
void InterlockSettingOnceWidget::load(SafetyData::SafetySensorSettings *settings)
{
    const InterlockSetting *interlock = settings->interlockSetting(m_index);
    if (!interlock)
        return;
    // A group that is not checkable has no tick to load; the protection counts as on there.
    if (m_group->isCheckable())
        m_group->setChecked(interlock->enabled());
    refreshTitle();
    setStartRestartMode(interlock->startRestartMode());
    setDelay(interlock->delay());
    // QList::value gives false when the stored list is shorter than the index, so a missing entry
    // loads as unticked.
    if (m_index < 2)
        setHWInputCheck(settings->sensingSetting()->interlockHardwareInputUsed().value(m_index));
}

void InterlockSettingOnceWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Refilling the list resets the selection. The index is saved first and restored while
        // signals are still blocked, so listeners do not take the new texts for a change of delay.
        m_savedDelayIndex = m_delayComboBox->currentIndex();
        setDelayBlockSignals(true);
        retranslate();
        m_delayComboBox->setCurrentIndex(m_savedDelayIndex);
        setDelayBlockSignals(false);
        refreshTitle();
        setLanguage(currentLanguageCode());
    }
    ISensorSettingWidget::changeEvent(event);
}
