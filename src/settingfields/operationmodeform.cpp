/*
 * Represents a two-way mode with a pair of exclusive radio buttons, of which the dual protection
 * button is the one read as the value. The buttons' toggled signals are forwarded as the form's
 * own, so a change of mode sends both, one with true and one with false. A page reaches the mode
 * through the field that addFields() puts into its table, or directly through the setters.
 */
#include "operationmodeform.h"

#include "formchild.h"
#include "pagefieldtable.h"
#include "sensingpagetext.h"
#include "settings/safetysensorsettings.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

const OperationModeForm::Host OperationModeForm::FunctionPageHost = { true };
const OperationModeForm::Host OperationModeForm::SettingWindowHost = { false };

OperationModeForm::OperationModeForm(const Host &host, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("operationModeGroupBox"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont normal = bold;
    normal.setBold(false);
    auto *layout = new QVBoxLayout(this);
    m_warningOutput = formChild<QRadioButton>("warning_output", this);
    m_dualProtectOutput = formChild<QRadioButton>("dualProtect_output", this);
    // Children inherit the group box's bold font, which is meant for the title, so the buttons are
    // set back to normal weight.
    m_warningOutput->setFont(normal);
    m_dualProtectOutput->setFont(normal);
    layout->addWidget(m_warningOutput);
    layout->addWidget(m_dualProtectOutput);
    // A host without the warning leaves this pointer null, which is why later uses test it.
    if (host.masterSlaveWarning) {
        m_masterSlaveWarning = formChild<QLabel>("warnOperationMode", this);
        m_masterSlaveWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        m_masterSlaveWarning->hide();
        layout->addWidget(m_masterSlaveWarning);
    }
    retranslate();
    // Checked before the connections are made, so building the form announces nothing. It also
    // matches the field's default of false.
    m_warningOutput->setChecked(true);
    connect(m_dualProtectOutput, &QRadioButton::toggled, this,
            &OperationModeForm::dualProtectToggled);
    connect(m_warningOutput, &QRadioButton::toggled, this,
            &OperationModeForm::warningOutputToggled);
}

void OperationModeForm::retranslate()
{
    setTitle(SensingPageText::tr("Operation mode"));
    m_warningOutput->setText(SensingPageText::tr("Protection1 + Warning1, 2"));
    m_dualProtectOutput->setText(SensingPageText::tr("Protection1, 2"));
    if (m_masterSlaveWarning)
        m_masterSlaveWarning->setText(SensingPageText::tr(
            "Warning: Operation mode of the master unit should\n match with all the slave units."));
}

void OperationModeForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    // The editor functions capture this form, so the table must not use them after the form is
    // gone. Writing through them leaves blockSignals at false, so a load that changes the mode is
    // announced like a click.
    PageField mode { m_dualProtectOutput->objectName(), m_dualProtectOutput,
                     setting(&S::auxiliarySetting, &AuxiliarySetting::dualProtectionEnabled,
                             &AuxiliarySetting::setDualProtectionEnabled),
                     { [this] { return QVariant(isDualProtection()); },
                       [this](const QVariant &value) { setDualProtection(value.toBool()); } } };
    mode.defaultValue = false;
    table.add(mode);
}

bool OperationModeForm::isDualProtection() const
{
    return m_dualProtectOutput->isChecked();
}

void OperationModeForm::setDualProtection(bool dualProtection, bool blockSignals)
{
    // The two buttons are exclusive: the mode changes by checking one of them.
    const QSignalBlocker dualBlocker(blockSignals ? m_dualProtectOutput : nullptr);
    // A blocker made with a null pointer does nothing. Both buttons need blocking, because
    // checking one also toggles the other.
    const QSignalBlocker warningBlocker(blockSignals ? m_warningOutput : nullptr);
    if (dualProtection)
        m_dualProtectOutput->setChecked(true);
    else
        m_warningOutput->setChecked(true);
}

void OperationModeForm::setDualProtectionEnabled(bool enabled)
{
    // The mode moves by checking the other button, since an exclusive button is not cleared
    // directly. Enabling again does not bring dual protection back.
    if (!enabled && m_dualProtectOutput->isChecked())
        m_warningOutput->setChecked(true);
    m_dualProtectOutput->setEnabled(enabled);
}

void OperationModeForm::setMasterSlaveWarningShown(bool shown)
{
    if (m_masterSlaveWarning)
        m_masterSlaveWarning->setVisible(shown);
}

void OperationModeForm::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // Texts set in code do not follow a change of language by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
