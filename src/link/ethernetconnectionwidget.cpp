/*
 * Turns the address and port typed into the form into connect and disconnect requests, and shows
 * the link state it is told back. A press runs through checkedAddress into request, which locks
 * both buttons; setConnected unlocks one of them again, so the owner must call it after a failed
 * attempt too. Stored settings are loaded at construction and written only when setConnected
 * reports a link, so a failed attempt leaves them as they were.
 */
#include "ethernetconnectionwidget.h"
#include "ui_ethernetconnectionwidget.h"

#include "platform/userinifile.h"

#include <QEvent>
#include <QSettings>

#include <algorithm>

namespace {
const QString AddressKey = QStringLiteral("LastSelectedIPAdress");
const QString PortKey = QStringLiteral("LastSelectedEthernetPort");
const QString DefaultAddress = QStringLiteral("192.168.0.10");
} // namespace

EthernetConnectionWidget::EthernetConnectionWidget(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::EthernetConnectionWidgetForm)
{
    m_ui->setupUi(this);
    m_ui->defaultPortNumberTextWidget->hide();
    // Must precede loadSettings, because a spin box clamps what it is given: with Qt's default
    // maximum of 99, a stored 10940 would become 99.
    m_ui->port_spinbox_->setRange(0, 65535);
    connect(m_ui->connect_button_, &QToolButton::clicked, this,
            &EthernetConnectionWidget::connectPressed);
    connect(m_ui->disconnect_button_, &QToolButton::clicked, this,
            &EthernetConnectionWidget::disconnectPressed);
    connect(m_ui->port_spinbox_, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &EthernetConnectionWidget::portNumberChanged);
    loadSettings();
    updateHint();
}

EthernetConnectionWidget::~EthernetConnectionWidget()
{
    // Frees only the struct of pointers; the widgets themselves are children of this one and go
    // with it.
    delete m_ui;
}

QString EthernetConnectionWidget::checkedAddress(const QString &text)
{
    // Skipping empty parts forgives doubled or trailing dots: "192.168..0.10." still yields four
    // parts.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return QString();
    QStringList numbers;
    for (const QString &part : parts) {
        bool ok = false;
        // Base 10 is explicit, so "010" reads as 10 and not as octal 8; the number is then written
        // back without its leading zero.
        const int value = part.toInt(&ok, 10);
        // toInt takes signs and blanks; an address part is digits only.
        const bool digitsOnly = std::all_of(
            part.cbegin(), part.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
        if (!ok || !digitsOnly || value < 0 || value > 255)
            return QString();
        numbers.append(QString::number(value));
    }
    const QString address = numbers.join(QLatin1Char('.'));
    return address == QLatin1String("0.0.0.0") ? QString() : address;
}

void EthernetConnectionWidget::connectPressed()
{
    const QString address = checkedAddress(m_ui->address_lineedit_->text());
    if (address.isEmpty()) {
        emit ipAddressError();
        return;
    }
    request(true, address);
}

void EthernetConnectionWidget::disconnectPressed()
{
    const QString address = checkedAddress(m_ui->address_lineedit_->text());
    // Unlike a connect, a disconnect goes out even when the text is no usable address; the raw
    // text is passed on then.
    request(false, address.isEmpty() ? m_ui->address_lineedit_->text() : address);
}

void EthernetConnectionWidget::request(bool connection, const QString &address)
{
    // Both buttons go off before the signal, so a second press cannot send another request while
    // this one is unanswered.
    m_ui->connect_button_->setEnabled(false);
    m_ui->disconnect_button_->setEnabled(false);
    emit connectRequest(connection, address, ushort(m_ui->port_spinbox_->value()));
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void EthernetConnectionWidget::setConnected(bool connected)
{
    if (connected)
        saveSettings(checkedAddress(m_ui->address_lineedit_->text()));
    m_ui->connect_button_->setEnabled(!connected);
    m_ui->address_lineedit_->setEnabled(!connected);
    m_ui->port_spinbox_->setEnabled(!connected);
    m_ui->disconnect_button_->setEnabled(connected);
    emit connectButtonEnabled(!connected);
    emit disconnectButtonEnabled(connected);
}

void EthernetConnectionWidget::triggerConnect()
{
    // Clicking the button takes the same path as a user's press; during a request or a link the
    // button is off and nothing happens.
    if (m_ui->connect_button_->isEnabled())
        m_ui->connect_button_->click();
}

void EthernetConnectionWidget::triggerDisconnect()
{
    if (m_ui->disconnect_button_->isEnabled())
        m_ui->disconnect_button_->click();
}

void EthernetConnectionWidget::setAddress(const QString &address)
{
    m_ui->address_lineedit_->setText(address);
}

QString EthernetConnectionWidget::address() const
{
    return m_ui->address_lineedit_->text();
}

void EthernetConnectionWidget::setPortNumber(int port)
{
    m_ui->port_spinbox_->setValue(port);
    // The spin box signals only a changed value, so the hint is refreshed here as well.
    updateHint();
}

int EthernetConnectionWidget::portNumber() const
{
    return m_ui->port_spinbox_->value();
}

void EthernetConnectionWidget::setPortNumberVisible(bool visible)
{
    m_ui->port_spinbox_->setVisible(visible);
}

void EthernetConnectionWidget::setDefaultPortHintEnabled(bool enabled)
{
    m_hintEnabled = enabled;
    updateHint();
}

void EthernetConnectionWidget::portNumberChanged(int value)
{
    Q_UNUSED(value)
    updateHint();
}

void EthernetConnectionWidget::updateHint()
{
    m_ui->defaultPortNumberTextWidget->setVisible(m_hintEnabled
                                                  && m_ui->port_spinbox_->value() != DefaultPort);
}

void EthernetConnectionWidget::loadSettings()
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    m_ui->address_lineedit_->setText(settings.value(AddressKey, DefaultAddress).toString());
    // An entry that is no number reads as 0, not as the default port.
    m_ui->port_spinbox_->setValue(settings.value(PortKey, DefaultPort).toInt());
}

void EthernetConnectionWidget::saveSettings(const QString &address)
{
    QSettings settings(UserIniFile::path(), QSettings::IniFormat);
    // With an unusable address in the field, the stored one stays and only the port is written.
    if (!address.isEmpty())
        settings.setValue(AddressKey, address);
    settings.setValue(PortKey, m_ui->port_spinbox_->value());
}

void EthernetConnectionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
