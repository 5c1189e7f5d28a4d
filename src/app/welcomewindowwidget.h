#ifndef WELCOMEWINDOWWIDGET_H
#define WELCOMEWINDOWWIDGET_H

#include "platform/serialportlisting.h"
#include "settings/sensortypeinformation.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class EthernetConnectionWidget;
class ModelSelectionWidget;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class SerialConnectionWidget;
class VersionSelectionWidget;

// The page the user starts from: a new project for a chosen model and version (plain or from
// a template), opening a file, connecting over a serial port or Ethernet, quitting. It holds
// no application state: it turns choices into signals, and the main window pushes the
// catalogue's lists and the current pair into it.
class WelcomeWindowWidget : public QWidget
{
    Q_OBJECT
public:
    using PortLister = std::function<SerialPortList()>;

    explicit WelcomeWindowWidget(QWidget *parent = nullptr);
    ~WelcomeWindowWidget() override;

    // Where the serial device list comes from (the system's ports unless a test says else).
    void setPortLister(const PortLister &lister);

    VersionSelectionWidget *versionSelector() const { return m_versionType; }
    ModelSelectionWidget *modelSelector() const { return m_modelSelection; }
    SerialConnectionWidget *serialWidget() const { return m_serialWidget; }
    EthernetConnectionWidget *ethernetWidget() const { return m_ethernetWidget; }
    QPushButton *newButton() const { return m_newButton; }
    QMenu *templateMenu() const { return m_templateMenu; }
    QString languageCode() const { return m_language; }

public Q_SLOTS:
    void setupWelcomeWindowLogs();
    void updateSensorPicture(const QString &imagePath);
    // Rebuilds the New button's template menu; an empty list removes it.
    void updateTemplateComboBox(const QJsonArray &model);
    void updateSensorVersionComboBox(const QJsonObject &model);
    void updateSensorModelComboBox(const QJsonObject &model);
    void setCurrentDevice(bool isSerial);
    void rescanPressed();
    void setVersionType(int type);
    void setSensorModel(SensorTypeInformation::SensorModel model);

Q_SIGNALS:
    void newButtonClicked();
    void templateFileOpened(QJsonObject param);
    void openProject();
    void connectToSerialSensor(QString port, long baud);
    void connectToEthernetSensor(QString address, ushort port);
    void versionTypeChanged(int type);
    void modelSelectionChanged(SensorTypeInformation::SensorModel model);
    void ipAddressError();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void updateNewMenu();
    void quitButtonClicked();
    void connectButtonClicked();
    void serialConnectRequest(bool status, QString port, long baud);
    void ethernetConnectRequest(bool status, QString address, ushort port);

private:
    void buildForm();
    void retranslateUi();
    static void rememberConnectionType(const QString &type);

    QLabel *m_logo = nullptr;
    QPushButton *m_newButton = nullptr;
    ModelSelectionWidget *m_modelSelection = nullptr;
    VersionSelectionWidget *m_versionType = nullptr;
    QPushButton *m_openButton = nullptr;
    QLabel *m_openLabel = nullptr;
    QPushButton *m_connectButton = nullptr;
    QTabWidget *m_connectionTab = nullptr;
    SerialConnectionWidget *m_serialWidget = nullptr;
    EthernetConnectionWidget *m_ethernetWidget = nullptr;
    QLabel *m_sensorIcon = nullptr;
    QToolButton *m_quitButton = nullptr;

    QPointer<QMenu> m_templateMenu;
    // The "title" object of each template, in menu order: every entry shows its own
    // template's title in the current language.
    QList<QJsonObject> m_templateTitles;
    QString m_language = QStringLiteral("en");
    PortLister m_portLister;
};

#endif // WELCOMEWINDOWWIDGET_H
