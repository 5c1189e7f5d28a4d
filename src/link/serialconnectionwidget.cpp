/*
 * Lets the user pick a port and a rate and turns button presses into requests; no port is opened
 * here. A press runs through request(), which turns both buttons off and emits connectRequest. The
 * owner answers with setConnected(), which sets the buttons and locks or frees the lists, and it
 * fills the port list through setDevices(). Selection changes end in deviceChanged(), which ties
 * the rate to the kind of entry: one that holds a blank counts as tagged.
 */
#include "serialconnectionwidget.h"
#include "ui_serialconnectionwidget.h"

#include <QDebug>
#include <QEvent>

#include <algorithm>
#include <tuple>

namespace {
constexpr int TaggedDeviceRate = 115200;
constexpr int WidthWithBaudRate = 420;
constexpr int WidthWithoutBaudRate = 270;

// The number a port name ends in (COM10, ttyUSB10: 10); 0 without one.
int portNumberOf(const QString &port)
{
    int start = port.size();
    while (start > 0 && port.at(start - 1).isDigit() && port.at(start - 1).unicode() < 128)
        --start;
    // Nine digits always fit into an int, so a longer number is cut instead of overflowing; an
    // empty text gives 0.
    return port.midRef(start).left(9).toInt();
}
} // namespace

SerialConnectionWidget::SerialConnectionWidget(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::SerialConnectionWidgetForm)
{
    m_ui->setupUi(this);
    const QList<QPair<QString, int>> rates { { QStringLiteral("115.2Kbps"), 115200 },
                                             { QStringLiteral("230.4Kbps"), 230400 },
                                             { QStringLiteral("460.8Kbps"), 460800 },
                                             { QStringLiteral("921.6Kbps"), 921600 } };
    for (const auto &rate : rates)
        m_ui->baude_combobox_->addItem(rate.first, rate.second);
    setBaudRate(TaggedDeviceRate);
    connect(m_ui->connect_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::connectPressed);
    connect(m_ui->disconnect_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::disconnectPressed);
    connect(m_ui->rescan_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::rescanPressed);
    connect(m_ui->device_combobox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SerialConnectionWidget::deviceChanged);
    setDevices(QStringList());
    m_ui->baude_combobox_->hide();
}

SerialConnectionWidget::~SerialConnectionWidget()
{
    delete m_ui;
}

QString SerialConnectionWidget::portNameOf(const QString &device)
{
    return device.section(QLatin1Char(' '), 0, 0);
}

bool SerialConnectionWidget::portLessThan(const QString &a, const QString &b)
{
    // Tuples compare element by element and false sorts before true, so "COM10 [ZEB]" comes before
    // "COM3", while "COM3" comes before "COM10" because 3 is less than 10.
    const auto key = [](const QString &device) {
        const QString port = portNameOf(device);
        const bool untagged = !device.contains(QLatin1Char(' '));
        return std::make_tuple(untagged, portNumberOf(port), port, device);
    };
    return key(a) < key(b);
}

void SerialConnectionWidget::setDevices(const QStringList &devices)
{
    const QString remembered = m_ui->device_combobox_->currentText();
    // Filling the list would otherwise fire currentIndexChanged for passing states;
    // deviceChanged() is called at the end, when the list is complete.
    m_ui->device_combobox_->blockSignals(true);
    m_ui->device_combobox_->clear();
    QStringList sorted = devices;
    std::stable_sort(sorted.begin(), sorted.end(), &SerialConnectionWidget::portLessThan);
    for (const QString &device : qAsConst(sorted)) {
        if (!device.isEmpty())
            m_ui->device_combobox_->addItem(device);
    }
    m_ui->device_combobox_->blockSignals(false);
    // Without a match the first entry of the sorted list stays selected.
    setCurrentDevice(remembered);

    // Counted before the placeholder goes in, which would make the list look filled.
    m_devicesEmpty = m_ui->device_combobox_->count() == 0;
    // With a link up, the buttons and the list stay as setConnected() left them.
    if (!m_connected) {
        m_ui->device_combobox_->setEnabled(!m_devicesEmpty);
        m_ui->connect_button_->setEnabled(!m_devicesEmpty);
        m_ui->disconnect_button_->setEnabled(false);
        emit connectButtonEnabled(!m_devicesEmpty);
        emit disconnectButtonEnabled(false);
    }
    if (m_devicesEmpty) {
        m_ui->device_combobox_->blockSignals(true);
        m_ui->device_combobox_->addItem(placeholderText());
        m_ui->device_combobox_->blockSignals(false);
    }
    deviceChanged(m_ui->device_combobox_->currentIndex());
}

void SerialConnectionWidget::setConnected(bool connected)
{
    m_connected = connected;
    m_ui->connect_button_->setEnabled(!connected);
    emit connectButtonEnabled(!connected);
    m_ui->disconnect_button_->setEnabled(connected);
    emit disconnectButtonEnabled(connected);
    m_ui->device_combobox_->setEnabled(!connected);
    // Reads whether the device list is enabled, so it must follow the line that sets this.
    deviceChanged(m_ui->device_combobox_->currentIndex());
    m_ui->rescan_button_->setEnabled(!connected);
    // Sent last, with m_connected already false, so that a setDevices() call made in answer sets
    // the buttons by what the new scan found.
    if (!connected)
        emit rescanRequest();
}

void SerialConnectionWidget::setCurrentDevice(const QString &device)
{
    // Only port names are compared, so a remembered "COM3" still finds "COM3 [ZEB]" after the
    // entry has gained its tag.
    const QString port = portNameOf(device);
    for (int index = 0; index < m_ui->device_combobox_->count(); ++index) {
        if (portNameOf(m_ui->device_combobox_->itemText(index)) == port) {
            m_ui->device_combobox_->setCurrentIndex(index);
            // setCurrentIndex() emits nothing when the index is already current, so the rate is
            // updated here as well.
            deviceChanged(index);
            return;
        }
    }
}

QString SerialConnectionWidget::portName() const
{
    return portNameOf(m_ui->device_combobox_->currentText());
}

void SerialConnectionWidget::setBaudRate(int rate)
{
    // An unlisted rate, such as 9600, gives -1 and leaves the choice alone.
    const int index = m_ui->baude_combobox_->findData(rate);
    if (index >= 0)
        m_ui->baude_combobox_->setCurrentIndex(index);
}

void SerialConnectionWidget::setBaudRateVisible(bool visible)
{
    m_ui->baude_combobox_->setVisible(visible);
    setMaximumWidth(visible ? WidthWithBaudRate : WidthWithoutBaudRate);
}

void SerialConnectionWidget::triggerConnect()
{
    if (m_ui->connect_button_->isEnabled())
        m_ui->connect_button_->click();
}

void SerialConnectionWidget::triggerDisconnect()
{
    if (m_ui->disconnect_button_->isEnabled())
        m_ui->disconnect_button_->click();
}

void SerialConnectionWidget::connectPressed()
{
    request(true);
}

void SerialConnectionWidget::disconnectPressed()
{
    request(false);
}

void SerialConnectionWidget::request(bool connection)
{
    // Off before any signal goes out, so a second press cannot send another request while this one
    // is being handled.
    m_ui->connect_button_->setEnabled(false);
    m_ui->disconnect_button_->setEnabled(false);
    const long baud = m_ui->baude_combobox_->currentData().toInt();
    if (connection)
        emit connectClicked();
    else
        emit disconnectClicked();
    emit connectRequest(connection, portName(), baud);
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void SerialConnectionWidget::rescanPressed()
{
    emit rescanRequest();
}

void SerialConnectionWidget::deviceChanged(int index)
{
    if (m_ui->device_combobox_->itemText(index).contains(QLatin1Char(' '))) {
        setBaudRate(TaggedDeviceRate);
        m_ui->baude_combobox_->setEnabled(false);
        m_taggedDeviceSelected = true;
    } else {
        // The user can change the rate only while the device list is enabled, so it is locked
        // during a connection.
        m_ui->baude_combobox_->setEnabled(m_ui->device_combobox_->isEnabled());
        m_taggedDeviceSelected = false;
    }
}

QString SerialConnectionWidget::placeholderText() const
{
    return tr("-- press rescan --");
}

void SerialConnectionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // retranslateUi() knows only the texts of the form; the placeholder was added by code and
        // is then the sole entry.
        if (m_devicesEmpty)
            m_ui->device_combobox_->setItemText(0, placeholderText());
    }
    QWidget::changeEvent(event);
}
