#ifndef STATUSBARINDICATORS_H
#define STATUSBARINDICATORS_H

#include <QObject>
#include <QString>

class MovieLabel;
class QLabel;
class QStatusBar;
class SafetySensor;
class TaskbarIndicator;

// The main window's status bar: the identity of the sensor (product name, firmware version,
// serial number), the connection icon (also shown on the taskbar button), the recording and
// busy animations and the notice of an incomplete configuration.
class StatusBarIndicators : public QObject
{
    Q_OBJECT
public:
    // The labels are made without parent; placeOn hands them to the status bar.
    StatusBarIndicators(SafetySensor *sensor, QObject *parent);

    void placeOn(QStatusBar *bar);
    void setTaskbarIndicator(TaskbarIndicator *indicator) { m_taskbar = indicator; }

    QString identityText() const;
    // Every change but that of a version information hand-over also shows the link's state.
    // An empty part shows as "--".
    void setIdentity(const QString &product, const QString &firmware, const QString &serial,
                     bool refreshConnection = true);
    void setProductName(const QString &text);
    void setFirmwareVersion(const QString &text);
    void setSerialNumber(const QString &text);
    // "--" for all three.
    void resetIdentity();
    void refreshIdentity();

    // "usb" or "ether": the link kind whose icons are shown.
    QString connectionType() const { return m_connectionType; }
    void setConnectionType(const QString &type);
    void refreshConnection();

    void setRecordingShown(bool shown);
    QLabel *busyLabel() const;

    void showIncompleteNotice();
    void hideIncompleteNotice();
    // Visible: shown in a shown window; hidden: explicitly hidden.
    bool isIncompleteNoticeVisible() const;
    bool isIncompleteNoticeHidden() const;
    void retranslate();

private:
    SafetySensor *m_sensor;
    TaskbarIndicator *m_taskbar = nullptr;
    QLabel *m_identityLabel;
    QLabel *m_connectionIconLabel;
    MovieLabel *m_recordingLabel;
    MovieLabel *m_busyLabel;
    QLabel *m_incompleteNotice;
    QString m_connectionType = QStringLiteral("usb");
    QString m_productName = QStringLiteral("--");
    QString m_serialNumber = QStringLiteral("--");
    QString m_firmwareVersion = QStringLiteral("--");
};

#endif // STATUSBARINDICATORS_H
