/*
 * Builds the mode buttons, relays each one's toggled signal under its own mode's signal, and lets
 * the window check, enable and retitle them. One index ties it together: a SelectMode value is
 * both the place in m_buttons and the id in the button group. Checks made from code go through
 * setButtonChecked, which deals with the group's exclusivity and with silencing. The Configuration
 * button's tool tip is derived from m_configurationRefusedOverNetwork, so code that changes this
 * flag must call showConfigurationRefusal afterwards.
 */
#include "modeselection.h"

#include "platform/resourceicon.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

ModeSelection::ModeSelection(QWidget *parent) : QWidget(parent), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ModeSelection"));
    resize(696, 29);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(0, 0, 0, 0);
    // This expanding spacer and its twin after the loop share the spare width, which keeps the
    // buttons centred.
    layout->addItem(new QSpacerItem(165, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The order must follow SelectMode, since the loop's index picks both the object name and the
    // slot: i = 2 names the button "report" and stores it in m_buttons[REPORT].
    const char *names[] = { "configuration", "monitor", "report", "diagnostic" };
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setMinimumWidth(130);
        QFont font = button->font();
        if (i != DIAGNOSTIC)
            font.setPointSize(9);
        font.setBold(true);
        button->setFont(font);
        m_group->addButton(button, i);
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    layout->addItem(new QSpacerItem(165, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttons[EDITION]->setIcon(resourceIcon(QStringLiteral(":/icons/lock")));
    // These two start closed; ModeSwitcher::enableModesAfterMonitorDelay opens them once a sensor
    // is connected.
    m_buttons[REPORT]->setEnabled(false);
    m_buttons[DIAGNOSTIC]->setEnabled(false);
    m_group->setExclusive(true);

    // Relayed signal to signal, so that blocking one button silences that button alone.
    connect(m_buttons[EDITION], &QPushButton::toggled, this, &ModeSelection::editionToggled);
    connect(m_buttons[MONITORING], &QPushButton::toggled, this, &ModeSelection::monitorToggled);
    connect(m_buttons[REPORT], &QPushButton::toggled, this, &ModeSelection::reportToggled);
    connect(m_buttons[DIAGNOSTIC], &QPushButton::toggled, this, &ModeSelection::diagnosticToggled);
    // Must come after the loop, as it writes to the entries of m_buttons.
    retranslateUi();
}

QPushButton *ModeSelection::button(SelectMode mode) const
{
    return m_buttons[mode];
}

// Tells the state of the button, not the page shown: with a sensor connected,
// ModeSwitcher::switchToEditionMode returns without showing the configuration page, though its
// button is already checked.
bool ModeSelection::isConfigurationChecked() const
{
    return m_buttons[EDITION]->isChecked();
}

bool ModeSelection::isMonitorChecked() const
{
    return m_buttons[MONITORING]->isChecked();
}

bool ModeSelection::isReportChecked() const
{
    return m_buttons[REPORT]->isChecked();
}

bool ModeSelection::isDiagnosticChecked() const
{
    return m_buttons[DIAGNOSTIC]->isChecked();
}

void ModeSelection::setButtonChecked(QPushButton *button, bool checked, bool silent)
{
    // A null blocker blocks nothing, so one path serves both cases. The block lasts to the end of
    // the function, past the return of exclusivity.
    const QSignalBlocker blocker(silent ? button : nullptr);
    // An exclusive group keeps its checked button checked; leaving every mode (the welcome
    // page) needs the group's exclusivity lifted for the moment.
    QButtonGroup *group = button->group();
    const bool lift = !checked && group && group->exclusive();
    if (lift)
        group->setExclusive(false);
    // Checking a button makes the group uncheck the one checked before, whose toggled(false) goes
    // out ahead of this button's toggled(true).
    button->setChecked(checked);
    if (lift)
        group->setExclusive(true);
}

void ModeSelection::setConfigurationChecked(bool checked, bool silent)
{
    setButtonChecked(m_buttons[EDITION], checked, silent);
}

void ModeSelection::setMonitorChecked(bool checked, bool silent)
{
    setButtonChecked(m_buttons[MONITORING], checked, silent);
}

void ModeSelection::setReportChecked(bool checked, bool silent)
{
    setButtonChecked(m_buttons[REPORT], checked, silent);
}

void ModeSelection::setDiagnosticChecked(bool checked, bool silent)
{
    setButtonChecked(m_buttons[DIAGNOSTIC], checked, silent);
}

void ModeSelection::setConfigurationEnabled(bool enabled)
{
    // Cleared before the tip is rebuilt, and also when enabled is false: a button disabled this
    // way shows no reason.
    m_configurationRefusedOverNetwork = false;
    m_buttons[EDITION]->setEnabled(enabled);
    showConfigurationRefusal();
}

void ModeSelection::refuseConfigurationOverNetwork()
{
    // Set before showConfigurationRefusal, which reads it to choose the text.
    m_configurationRefusedOverNetwork = true;
    m_buttons[EDITION]->setEnabled(false);
    showConfigurationRefusal();
}

// A disabled button shows its tool tip all the same: the user learns there why it is greyed.
void ModeSelection::showConfigurationRefusal()
{
    m_buttons[EDITION]->setToolTip(
        m_configurationRefusedOverNetwork
            ? tr("This sensor cannot be configured over Ethernet. Connect it by USB to change "
                 "its settings; over Ethernet it can be monitored.")
            : QString());
}

void ModeSelection::setMonitorEnabled(bool enabled)
{
    m_buttons[MONITORING]->setEnabled(enabled);
}

void ModeSelection::setReportEnabled(bool enabled)
{
    m_buttons[REPORT]->setEnabled(enabled);
}

void ModeSelection::setDiagnosticEnabled(bool enabled)
{
    m_buttons[DIAGNOSTIC]->setEnabled(enabled);
}

void ModeSelection::setDiagnosticVisible(bool flag)
{
    m_buttons[DIAGNOSTIC]->setVisible(flag);
}

void ModeSelection::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed; the base class still gets it
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ModeSelection::retranslateUi()
{
    m_buttons[EDITION]->setText(tr("Configuration"));
    m_buttons[MONITORING]->setText(tr("Monitor"));
    m_buttons[REPORT]->setText(tr("Report"));
    m_buttons[DIAGNOSTIC]->setText(tr("Diagnostic"));
    // The tip is translated text too, so a refusal in force is written again in the new language.
    showConfigurationRefusal();
}
