#ifndef OPTICALWINDOWREPLACEMENTWIDGET_H
#define OPTICALWINDOWREPLACEMENTWIDGET_H

#include "owr_abstractrebootmachine.h"
#include "owr_contamidatamachine.h"

#include "catalogue/firmwareprofile.h"
#include "link/receivedeventargs.h"
#include "link/sharpgeneraldata.h"
#include "protocol/safetylogdata.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QVector>

class OWR_AbstractProdutCommand;
class OWR_Machine;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QGroupBox;
class SafetySensor;

// The guided window replacement: the user chooses the folder for the restoration file and the
// detail log, starts the procedure and gets its result. The dialog is also the procedure's
// switchboard: it routes the sensor's answers to the procedure machine, keeps one product
// command per product and picks the one of the connected sensor, and hosts the reboot
// machines and the contamination collector.
class OpticalWindowReplacementWidget : public QDialog
{
    Q_OBJECT
public:
    explicit OpticalWindowReplacementWidget(QWidget *parent = nullptr);
    ~OpticalWindowReplacementWidget() override;

    // Before each showing: the sensor to run on and the profile of its model.
    virtual void attachSensor(QPointer<SafetySensor> sensor,
                              const FirmwareProfile &profile = FirmwareProfile());
    // The link is gone: true when a machine of the procedure was running and has been told.
    virtual bool forceDisconnectedEvent();
    void detachSensor();

    OWR_Machine *machine() const;
    OWR_ContamiDataMachine *contamiDataMachine() const { return m_contamiDataMachine; }
    OWR_AbstractRebootMachine *rebootMachine(RebootType type) const
    {
        return m_rebootMachines.value(type);
    }
    OWR_AbstractProdutCommand *productCommand() const;
    bool isRunning() const;
    QString folderText() const;

Q_SIGNALS:
    void getInfoDataSignal(QVector<SharpGeneralData> datas);
    void getInfoErrorSignal(QString errMsg);
    void contamiVersionPassSignal();
    void setConfigurationListSignal();
    void setConfigurationDataSignal(SharpGeneralData sharpCRData);
    void setCollectionListSignal(QVector<int> datas);
    void correctionWriteDone(QByteArray receiveData);
    void OWR_hideEvent();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private Q_SLOTS:
    void infoRead(const QVector<SharpGeneralData> &datas);
    void selectProdutCommand(const QVector<SharpGeneralData> &datas);
    void setConfigurationList(const QVector<SharpGeneralData> &list);
    void setConfigurationData(const SharpGeneralData &entry);
    void setCollectionData(const QVector<int> &values);
    void correctionDataWriteDone(const QByteArray &reply);
    void rebootSensor(RebootType type);
    void getContamiData(OWR_ContamiDataMachine::ContamiDataGetType type);
    void commandError(const QString &header, const ReceivedEventArgs &receiveData,
                      const QByteArray &status);
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status);
    void stopRebootMachine();
    void errorRebootMachine();
    void setLockoutState(const SafetyLogData &log);
    void aveCalculationCompleted();
    void aveCalculationFailed();
    void flashWriteStartDone();
    void sensorRetryCountError();
    void commandRetryCountError();
    void configurationWriteFailed(const SharpGeneralData &data, RunEndCause::Cause cause);
    void sensorError(const QString &header, const QString &message);
    void onSelectFolderClicked();
    void onStartClicked();
    void onMachineSucceeded();
    void onMachineFailed(const QString &title, const QString &msg);
    void onStateUpdate(const QString &msg);

private:
    void buildForm();
    void retranslateUi();
    void updateModelWarnings();
    void loadFolderSetting();
    void saveFolderSetting();
    void showErrorMessage(const QString &title, const QString &text);
    void connectProductCommand();
    void disconnectProductCommand();
    void stopRebootMachines();
    void setRunning(bool running);
    void endRun();
    // The closing message of a run ends with this: the run released the sensor's link.
    QString withLinkEndedText(const QString &text) const;

    int m_model = -1;
    QPointer<OWR_Machine> m_machine;
    QString m_folderSettingKey;
    QPointer<SafetySensor> m_sensor;
    QPointer<OWR_AbstractProdutCommand> m_productCommand;
    QMap<int, OWR_AbstractProdutCommand *> m_productCommands;
    QMap<int, OWR_AbstractRebootMachine *> m_rebootMachines;
    QPointer<OWR_ContamiDataMachine> m_contamiDataMachine;
    bool m_isRebooting = false;
    bool m_running = false;
    bool m_collectionFailed = false;

    QGroupBox *m_folderGroup = nullptr;
    QLineEdit *m_folderPath = nullptr;
    QToolButton *m_folderSelect = nullptr;
    QGroupBox *m_importantGroup = nullptr;
    QLabel *m_warnings[4] = {};
    QPushButton *m_start = nullptr;
    QLabel *m_state = nullptr;
    QProgressBar *m_rate = nullptr;
    QToolButton *m_quit = nullptr;
};

#endif // OPTICALWINDOWREPLACEMENTWIDGET_H
