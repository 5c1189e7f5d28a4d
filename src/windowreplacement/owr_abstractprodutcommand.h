#ifndef OWR_ABSTRACTPRODUTCOMMAND_H
#define OWR_ABSTRACTPRODUTCOMMAND_H

#include "link/receivedeventargs.h"
#include "link/sharpgeneraldata.h"
#include "protocol/commands/safetyprotocolcommand.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class KConnection;
class SafetySensor;

// Where one model keeps its contamination settings: "#" value names and table ids. An empty
// entry means the model has no such value, and its operation sends nothing.
struct OWR_ProductTable
{
    QString incompleteFlag;
    QString lowThreshold;
    QString highThreshold;
    QString channelSelect;
    QString daSelect;
    QString averageCount;
    QByteArray contamiTable;
    QByteArray backupTable;
    QByteArray lockoutRequest;
    QByteArray masterSlaveRequest;
};

// How one sensor model keeps its contamination settings: which "#" values hold the
// thresholds and selections, which tables hold the contamination table, which request reads
// the lockout state. Every request of the window replacement ends in one of these slots; the
// answers come back as the sensor object's signals. A request that cannot be formed (a value
// name the sensor does not list, a value its width cannot carry) sends nothing and emits
// requestFailed() so the waiting step ends.
class OWR_AbstractProdutCommand : public QObject
{
    Q_OBJECT
public:
    OWR_AbstractProdutCommand(const OWR_ProductTable &table, QObject *parent = nullptr);
    const OWR_ProductTable &productTable() const { return m_table; }

    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const;
    void setConfigurationList(const QVector<SharpGeneralData> &list) { m_configurationList = list; }
    QVector<SharpGeneralData> configurationList() const { return m_configurationList; }
    void updateConfigurationValue(const SharpGeneralData &item);
    int tableEntryCount() const { return m_tableEntryCount; }
    bool isContamiVersionError() const { return m_isContamiVersionError; }
    // The hexadecimal text of value for a width text ("4", "04"); false for a negative value,
    // a width that is no decimal 0 to 7, or a text longer than 7 digits.
    static bool formatValue(int value, const QString &width, QString *text);

    virtual bool isMSSettingSupported() const { return false; }
    // What a "#" value the procedure writes is to the user, in the user's language; the name
    // itself for a value the procedure does not write.
    virtual QString valueTitle(const QString &name) const;

public Q_SLOTS:
    virtual void changeSettingMode();
    virtual void changeNormalMode();
    virtual void getInformation();
    virtual void getConfigurationList();
    virtual void getContamiVersion();
    virtual void getMSSetting();
    virtual void getContamiTable();
    virtual void getContamiBackupTable();
    virtual void setContamiIncomplete(bool flag);
    virtual void getContamiIncompleteFlag();
    virtual void getContamiLowThreshold();
    virtual void setContamiLowThreshold(int value);
    virtual void getContamiHighThreshold();
    virtual void setContamiHighThreshold(int value);
    virtual bool commandError(const QString &header, const ReceivedEventArgs &receiveData,
                              const QByteArray &status);
    virtual void writeStart();
    virtual void writeConfirm();
    virtual void writeConfirmWithOutReboot();
    virtual void closeSensor(SafetyProtocolCommand::ConfirmStatus status);
    virtual void reConnect();
    virtual void getLockoutState();
    virtual void setDeveloperMode(int value);
    virtual void setContamiCh(int value);
    virtual void setContamiDa(int value);
    virtual void setContamiChDa(int ch, int value);
    virtual void setContamiAverageCount(int value);
    virtual void getContamiData();
    virtual void writeCorrectionDatas(const QByteArray &dataType, const QVector<int> &datas);
    virtual void writeContamiTable(const QVector<int> &datas);
    virtual void crcCalculation();
    void onEthernetConnected(bool isSuccess);

public:
    virtual void readConfigurationValue(const QString &name);
    virtual void writeConfigurationValue(const QString &name, int value);
    virtual void readCollectionData(const QByteArray &id);

Q_SIGNALS:
    void closedSignal();
    void error(QString title, QString msg);
    void reConnectSuccess();
    void reConnectFailed();
    void requestFailed();

protected:
    // The sensor, when alive and connected; null otherwise.
    SafetySensor *connectedSensor() const;
    // The sensor, when alive with an active protocol; null otherwise.
    SafetySensor *sensorWithProtocol() const;
    void queueSafetyRequest(const QByteArray &request);
    static void log(const QString &text);

private:
    const SharpGeneralData *findItem(const QString &name) const;
    void failReconnection();
    void readNamed(const QString &name);
    void writeNamed(const QString &name, int value);

    OWR_ProductTable m_table;
    QPointer<SafetySensor> m_sensor;
    QVector<SharpGeneralData> m_configurationList;
    bool m_isContamiVersionError = false;
    int m_tableEntryCount = 16;
};

#endif // OWR_ABSTRACTPRODUTCOMMAND_H
