/*
 * Keeps the main window's status bar labels in step with the sensor's identity, its connection and
 * the recording, busy and incomplete states. The constructor only makes the labels; placeOn
 * dresses them and hands them to the bar, so it has to run before anything can be seen. Identity
 * changes all pass through setIdentity, which stores the three parts, rewrites the one label and
 * by default repaints the connection icon. refreshConnection asks the sensor anew each time and
 * keeps no copy of its state, so someone has to call it when the link changes.
 */
#include "statusbarindicators.h"

#include "link/kconnection.h"
#include "platform/taskbarindicator.h"
#include "protocol/safetysensor.h"
#include "widgets/movielabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QStatusBar>

namespace {
// Looked up on each call, so the text follows the language installed at that moment; a label that
// already shows it has to be given it again after a language change.
QString incompleteNoticeText()
{
    return QCoreApplication::translate("MainWindow", "Device configuration is incomplete!")
        + QLatin1Char('\n')
        + QCoreApplication::translate("MainWindow", "Please reconfigure the device.");
}
} // namespace

StatusBarIndicators::StatusBarIndicators(SafetySensor *sensor, QObject *parent)
    : QObject(parent),
      m_sensor(sensor),
      m_identityLabel(new QLabel),
      m_connectionIconLabel(new QLabel),
      m_recordingLabel(new MovieLabel),
      m_busyLabel(new MovieLabel),
      m_incompleteNotice(new QLabel)
{
    setObjectName(QStringLiteral("StatusBarIndicators"));
    m_identityLabel->setObjectName(QStringLiteral("identityLabel"));
    m_connectionIconLabel->setObjectName(QStringLiteral("connectionIconLabel"));
    m_recordingLabel->setObjectName(QStringLiteral("recordingLabel"));
    m_busyLabel->setObjectName(QStringLiteral("busyLabel"));
    m_incompleteNotice->setObjectName(QStringLiteral("incompleteNotice"));
}

// The bar becomes the parent of the labels, while the two movies belong to this object.
void StatusBarIndicators::placeOn(QStatusBar *bar)
{
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QLabel *icon : { m_connectionIconLabel, static_cast<QLabel *>(m_recordingLabel),
                          static_cast<QLabel *>(m_busyLabel) }) {
        // With scaled contents, a picture of any size is fitted into the 20 by 20 square.
        icon->setFixedSize(20, 20);
        icon->setScaledContents(true);
    }
    // Each animation runs only while its label is shown.
    m_recordingLabel->setAnimation(
        new QMovie(QStringLiteral(":/animated/recording"), QByteArray(), this));
    m_recordingLabel->hide();
    m_busyLabel->setAnimation(
        new QMovie(QStringLiteral(":/animated/loading_small"), QByteArray(), this));
    m_busyLabel->hide();
    QPalette red = m_incompleteNotice->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_incompleteNotice->setPalette(red);
    m_incompleteNotice->setText(incompleteNoticeText());
    m_incompleteNotice->hide();
    // Permanent widgets sit at the right end and stay visible during temporary messages; the
    // notice, added with addWidget, sits at the left, where such a message can cover it.
    bar->addPermanentWidget(m_identityLabel);
    bar->addPermanentWidget(m_connectionIconLabel);
    bar->addPermanentWidget(m_recordingLabel);
    bar->addPermanentWidget(m_busyLabel);
    bar->addWidget(m_incompleteNotice);
    // Gives the icon and its tooltip a first state; the identity label gets its text only from
    // setIdentity.
    refreshConnection();
}

QString StatusBarIndicators::identityText() const
{
    return QCoreApplication::translate("MainWindow", "Product name") + QStringLiteral(": ")
        + m_productName + QStringLiteral(", ")
        + QCoreApplication::translate("MainWindow", "Firmware version") + QStringLiteral(": ")
        + m_firmwareVersion + QStringLiteral(", ")
        + QCoreApplication::translate("MainWindow", "Serial number") + QStringLiteral(": ")
        + m_serialNumber;
}

// The stored parts may be passed back in unchanged: "--" is not empty, so it stays "--".
void StatusBarIndicators::setIdentity(const QString &product, const QString &firmware,
                                      const QString &serial, bool refreshConnection)
{
    // A part nobody named shows as "--", as before any sensor or log named one.
    const auto shown = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("--") : text;
    };
    m_productName = shown(product);
    m_firmwareVersion = shown(firmware);
    m_serialNumber = shown(serial);
    m_identityLabel->setText(identityText());
    // The parameter hides the method of the same name, hence the explicit this.
    if (refreshConnection)
        this->refreshConnection();
}

void StatusBarIndicators::setProductName(const QString &text)
{
    setIdentity(text, m_firmwareVersion, m_serialNumber);
}

void StatusBarIndicators::setFirmwareVersion(const QString &text)
{
    setIdentity(m_productName, text, m_serialNumber);
}

void StatusBarIndicators::setSerialNumber(const QString &text)
{
    setIdentity(m_productName, m_firmwareVersion, text);
}

void StatusBarIndicators::resetIdentity()
{
    const QString none = QStringLiteral("--");
    setIdentity(none, none, none);
}

// Stores the same parts again, for the sake of the captions, which identityText translates anew.
void StatusBarIndicators::refreshIdentity()
{
    setIdentity(m_productName, m_firmwareVersion, m_serialNumber);
}

// The text becomes the start of an icon's resource name, so it has to match the pictures exactly.
void StatusBarIndicators::setConnectionType(const QString &type)
{
    m_connectionType = type;
    refreshConnection();
}

// A null sensor counts as disconnected. The icon's name is joined from the type and the state:
// "usb" with a connected sensor gives ":/icons/usbconnected", "ether" without one
// ":/icons/etherdisconnected".
void StatusBarIndicators::refreshConnection()
{
    const bool connected = m_sensor && m_sensor->isConnected();
    const QPixmap picture(
        QStringLiteral(":/icons/") + m_connectionType
        + (connected ? QStringLiteral("connected") : QStringLiteral("disconnected")));
    const QString text = connected
        ? QCoreApplication::translate("MainWindow", "Sensor connected")
        : QCoreApplication::translate("MainWindow", "Sensor disconnected");
    m_connectionIconLabel->setPixmap(picture);
    m_connectionIconLabel->setToolTip(text);
    if (m_taskbar)
        m_taskbar->setOverlayIcon(picture, text);
}

void StatusBarIndicators::setRecordingShown(bool shown)
{
    m_recordingLabel->setVisible(shown);
}

QLabel *StatusBarIndicators::busyLabel() const
{
    return m_busyLabel;
}

// Sets the text again because retranslate passes over a hidden notice, which may still hold the
// former language.
void StatusBarIndicators::showIncompleteNotice()
{
    m_incompleteNotice->setText(incompleteNoticeText());
    m_incompleteNotice->show();
}

void StatusBarIndicators::hideIncompleteNotice()
{
    m_incompleteNotice->hide();
}

// Not the opposite of isIncompleteNoticeHidden: after showIncompleteNotice in a window not yet
// shown, both return false.
bool StatusBarIndicators::isIncompleteNoticeVisible() const
{
    return m_incompleteNotice->isVisible();
}

bool StatusBarIndicators::isIncompleteNoticeHidden() const
{
    return m_incompleteNotice->isHidden();
}

// The connection tooltip is translated too, since refreshIdentity ends in refreshConnection.
void StatusBarIndicators::retranslate()
{
    refreshIdentity();
    if (m_incompleteNotice->isVisible())
        m_incompleteNotice->setText(incompleteNoticeText());
}
