/*
 * Turns the requests of the window replacement into calls on the sensor object, taking value
 * names, table ids and request bytes from the model's table. Operations whose table entry is empty
 * stop before anything is sent. A "#" value is also looked up in the configuration list, so that
 * list has to be set before the first value is read or written. A missing sensor or protocol ends
 * a request silently, while an unlisted name or a value that cannot be formatted ends it with
 * requestFailed(). Closing and reopening the link is handled here too and reported through this
 * object's own signals.
 */
#include "owr_abstractprodutcommand.h"

#include "owr_logsmanager.h"

#include "link/kethernetconnection.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"

namespace {
const int OwrSerialReopenAttempts = 5;
// Limits both the padding width and the number of hexadecimal digits; seven digits reach
// 0xFFFFFFF, which still fits an int.
const int OwrMaxValueDigits = 7;
const char OwrDeveloperModeName[] = "developer_mode";
} // namespace

OWR_AbstractProdutCommand::OWR_AbstractProdutCommand(const OWR_ProductTable &table, QObject *parent)
    : QObject(parent), m_table(table)
{ }

void OWR_AbstractProdutCommand::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
}

SafetySensor *OWR_AbstractProdutCommand::sensor() const
{
    return m_sensor.data();
}

// Compares the name with the table's own entries through member pointers, so the same list of
// roles serves every model whatever its values are called.
QString OWR_AbstractProdutCommand::valueTitle(const QString &name) const
{
    struct ValueRole
    {
        QString OWR_ProductTable::*name;
        const char *title;
    };
    // The titles are only marked for translation here and translated at the return, because this
    // list is built once and a language chosen later must still take effect.
    static const ValueRole roles[] = {
        { &OWR_ProductTable::incompleteFlag, QT_TR_NOOP("the mark of an unfinished calibration") },
        { &OWR_ProductTable::lowThreshold, QT_TR_NOOP("the contamination warning threshold") },
        { &OWR_ProductTable::highThreshold, QT_TR_NOOP("the contamination error threshold") },
        { &OWR_ProductTable::channelSelect, QT_TR_NOOP("the channel to calibrate") },
        { &OWR_ProductTable::daSelect, QT_TR_NOOP("the DA value") },
        { &OWR_ProductTable::averageCount, QT_TR_NOOP("the number of measurements averaged") },
    };
    // An empty name would equal the first entry the model leaves empty and wrongly get that
    // entry's title.
    if (name.isEmpty())
        return name;
    for (const ValueRole &role : roles) {
        if (name == m_table.*role.name)
            return tr(role.title);
    }
    // The developer mode has a fixed name outside the table, so it needs its own comparison.
    if (name == QLatin1String(OwrDeveloperModeName))
        return tr("the calibration mode");
    return name;
}

// Stops an empty table entry here; further on it would be looked up in the list and, when not
// found, reported as a failed request although the model simply lacks the value.
void OWR_AbstractProdutCommand::readNamed(const QString &name)
{
    if (!name.isEmpty())
        readConfigurationValue(name);
}

void OWR_AbstractProdutCommand::writeNamed(const QString &name, int value)
{
    if (!name.isEmpty())
        writeConfigurationValue(name, value);
}

// Goes to the protocol's command queue rather than through the configuration list, so no
// requestFailed() comes from here, even when nothing is sent.
void OWR_AbstractProdutCommand::getMSSetting()
{
    if (!m_table.masterSlaveRequest.isEmpty())
        queueSafetyRequest(m_table.masterSlaveRequest);
}

void OWR_AbstractProdutCommand::getLockoutState()
{
    if (!m_table.lockoutRequest.isEmpty())
        queueSafetyRequest(m_table.lockoutRequest);
}

void OWR_AbstractProdutCommand::getContamiTable()
{
    if (!m_table.contamiTable.isEmpty())
        readCollectionData(m_table.contamiTable);
}

void OWR_AbstractProdutCommand::getContamiBackupTable()
{
    if (!m_table.backupTable.isEmpty())
        readCollectionData(m_table.backupTable);
}

// The write passes through the virtual writeCorrectionDatas(), so a model that overrides that one
// changes this path as well.
void OWR_AbstractProdutCommand::writeContamiTable(const QVector<int> &datas)
{
    if (!m_table.contamiTable.isEmpty())
        writeCorrectionDatas(m_table.contamiTable, datas);
}

void OWR_AbstractProdutCommand::setContamiIncomplete(bool flag)
{
    writeNamed(m_table.incompleteFlag, flag ? 1 : 0);
}

void OWR_AbstractProdutCommand::getContamiIncompleteFlag()
{
    readNamed(m_table.incompleteFlag);
}

void OWR_AbstractProdutCommand::getContamiLowThreshold()
{
    readNamed(m_table.lowThreshold);
}

void OWR_AbstractProdutCommand::setContamiLowThreshold(int value)
{
    writeNamed(m_table.lowThreshold, value);
}

void OWR_AbstractProdutCommand::getContamiHighThreshold()
{
    readNamed(m_table.highThreshold);
}

void OWR_AbstractProdutCommand::setContamiHighThreshold(int value)
{
    writeNamed(m_table.highThreshold, value);
}

void OWR_AbstractProdutCommand::setContamiCh(int value)
{
    writeNamed(m_table.channelSelect, value);
}

void OWR_AbstractProdutCommand::setContamiDa(int value)
{
    writeNamed(m_table.daSelect, value);
}

void OWR_AbstractProdutCommand::setContamiAverageCount(int value)
{
    writeNamed(m_table.averageCount, value);
}

void OWR_AbstractProdutCommand::log(const QString &text)
{
    OWR_LogsManager::instance()->writeLog(text);
}

// The QPointer turns null when the sensor object is deleted, so the first test covers a sensor
// that is gone and the second a closed link.
SafetySensor *OWR_AbstractProdutCommand::connectedSensor() const
{
    return m_sensor && m_sensor->isConnected() ? m_sensor.data() : nullptr;
}

// Asks for a protocol instead of a connection, because queueSafetyRequest() dereferences
// currentProtocol() right after this check.
SafetySensor *OWR_AbstractProdutCommand::sensorWithProtocol() const
{
    return m_sensor && m_sensor->currentProtocol() ? m_sensor.data() : nullptr;
}

void OWR_AbstractProdutCommand::queueSafetyRequest(const QByteArray &request)
{
    if (SafetySensor *sensor = sensorWithProtocol())
        sensor->currentProtocol()->appendCommand(request);
}

// Takes over only the value, so the listed width that later writes are formatted with stays as it
// was. A name that is not listed changes nothing.
void OWR_AbstractProdutCommand::updateConfigurationValue(const SharpGeneralData &item)
{
    for (SharpGeneralData &listed : m_configurationList) {
        if (listed.name == item.name)
            listed.value = item.value;
    }
}

// The pointer leads into m_configurationList and holds only until that list is replaced; use it at
// once and do not store it.
const SharpGeneralData *OWR_AbstractProdutCommand::findItem(const QString &name) const
{
    for (const SharpGeneralData &item : m_configurationList) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

// For example, 26 gives "001A" with width "04", and "1A" after two spaces with width "4". The
// output text is left untouched when the result is false.
bool OWR_AbstractProdutCommand::formatValue(int value, const QString &width, QString *text)
{
    if (value < 0)
        return false;
    int minimum = 0;
    if (!width.isEmpty()) {
        bool ok = false;
        minimum = width.toInt(&ok, 10);
        // toInt() accepts signs, so "-0" would pass the range test as 0 and "+4" as 4; the two
        // prefix tests reject them.
        if (!ok || minimum < 0 || minimum > OwrMaxValueDigits || width.startsWith('-')
            || width.startsWith('+'))
            return false;
    }
    // The leading zero of the width picks the fill character and does not change the number: "04"
    // and "4" both mean four places.
    const QChar fill = width.startsWith('0') ? QLatin1Char('0') : QLatin1Char(' ');
    const QString digits = QString::number(value, 16).toUpper();
    // The width is a minimum and cuts nothing: 0x12345 with width "04" stays "12345". Only more
    // than seven digits are refused.
    if (digits.size() > OwrMaxValueDigits)
        return false;
    *text = digits.rightJustified(minimum, fill);
    return true;
}

void OWR_AbstractProdutCommand::readConfigurationValue(const QString &name)
{
    SafetySensor *sensor = sensorWithProtocol();
    if (!sensor)
        return;
    const SharpGeneralData *item = findItem(name);
    if (!item) {
        log(QStringLiteral("[%1] is not in the configuration list").arg(name));
        emit requestFailed();
        return;
    }
    sensor->readConfigurationValue(*item);
}

// Formats the value with the width the sensor listed for that name, which is why a value cannot be
// written before the list has been received.
void OWR_AbstractProdutCommand::writeConfigurationValue(const QString &name, int value)
{
    SafetySensor *sensor = sensorWithProtocol();
    if (!sensor)
        return;
    const SharpGeneralData *item = findItem(name);
    QString text;
    // The item is tested first because formatValue() needs its width.
    if (!item || !formatValue(value, item->width, &text)) {
        log(QStringLiteral("[%1][%2] cannot be written").arg(name).arg(value));
        emit requestFailed();
        return;
    }
    // Works on a copy, so the list keeps the old value until updateConfigurationValue() is called
    // with the new one.
    SharpGeneralData copy = *item;
    copy.value = text;
    sensor->writeConfigurationValue(copy);
}

void OWR_AbstractProdutCommand::readCollectionData(const QByteArray &id)
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->readCollectionData(id);
}

void OWR_AbstractProdutCommand::changeSettingMode()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->shiftSharpSettingMode();
}

void OWR_AbstractProdutCommand::changeNormalMode()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->shiftSharpNormalMode();
}

void OWR_AbstractProdutCommand::getInformation()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->readDeviceInformation();
}

void OWR_AbstractProdutCommand::getConfigurationList()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->listConfigurationValues();
}

void OWR_AbstractProdutCommand::getContamiVersion()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->readContaminationVersion();
}

void OWR_AbstractProdutCommand::getContamiData()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->readSharpMeasurementData();
}

void OWR_AbstractProdutCommand::writeStart()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->startFlashWrite();
}

void OWR_AbstractProdutCommand::writeConfirm()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->confirmFlashWrite();
}

// Ends the flash write with the sensor's abortFlashWrite(), where writeConfirm() uses
// confirmFlashWrite().
void OWR_AbstractProdutCommand::writeConfirmWithOutReboot()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->abortFlashWrite();
}

void OWR_AbstractProdutCommand::crcCalculation()
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->calculateCrc();
}

void OWR_AbstractProdutCommand::writeCorrectionDatas(const QByteArray &dataType,
                                                     const QVector<int> &datas)
{
    if (SafetySensor *sensor = connectedSensor())
        sensor->writeCorrectionData(dataType, datas);
}

// Skips writeNamed() since the name is never empty; a sensor that does not list it therefore leads
// to requestFailed().
void OWR_AbstractProdutCommand::setDeveloperMode(int value)
{
    writeConfigurationValue(QLatin1String(OwrDeveloperModeName), value);
}

// Sends nothing in this base; setContamiCh() and setContamiDa() write the two selections
// separately.
void OWR_AbstractProdutCommand::setContamiChDa(int ch, int value)
{
    Q_UNUSED(ch)
    Q_UNUSED(value)
}

// Claims only an error to the "CV" command and returns false for the rest. The flag it sets is not
// cleared again by this class, so isContamiVersionError() stays true from then on.
bool OWR_AbstractProdutCommand::commandError(const QString &header,
                                             const ReceivedEventArgs &receiveData,
                                             const QByteArray &status)
{
    Q_UNUSED(header)
    Q_UNUSED(status)
    if (receiveData.command != "CV")
        return false;
    m_isContamiVersionError = true;
    return true;
}

// Any status but Confirm leaves the link open and emits nothing. After Confirm, closedSignal() is
// emitted even if the sensor was no longer connected, so a step waiting for the close is not left
// hanging.
void OWR_AbstractProdutCommand::closeSensor(SafetyProtocolCommand::ConfirmStatus status)
{
    if (status != SafetyProtocolCommand::Confirm)
        return;
    if (SafetySensor *sensor = connectedSensor())
        sensor->close();
    emit closedSignal();
}

void OWR_AbstractProdutCommand::failReconnection()
{
    emit error(tr("Open Error"), tr("Could not connect to sensor."));
    emit reConnectFailed();
}

// Closes the link and opens it again, ending in reConnectSuccess() or reConnectFailed(). A serial
// link gives its result within this call, an Ethernet link later through connectionFinished.
void OWR_AbstractProdutCommand::reConnect()
{
    // A link already let go of (the session dropped it on its loss) cannot be opened again
    // from here: the step waiting for the reconnection must still hear of it.
    if (!m_sensor || !m_sensor->connection()) {
        failReconnection();
        return;
    }
    // Fetched before the close because both ways of reopening below work on this connection
    // object.
    KConnection *connection = m_sensor->connection();
    m_sensor->close();
    if (connection->connectionType() == KSerialConnectionType) {
        // The tries follow each other without a pause and the first success ends them; failure is
        // reported once, after the fifth.
        for (int attempt = 0; attempt < OwrSerialReopenAttempts; ++attempt) {
            if (connection->reopen()) {
                emit reConnectSuccess();
                return;
            }
        }
        failReconnection();
        return;
    }
    auto *ethernet = qobject_cast<KEthernetConnection *>(connection);
    if (!ethernet) {
        failReconnection();
        return;
    }
    // One result handler at a time, removed before it reports.
    disconnect(ethernet, &KEthernetConnection::connectionFinished, this, nullptr);
    // Connected before reopen() is called, so a result emitted during that call is not missed.
    connect(ethernet, &KEthernetConnection::connectionFinished, this,
            [this, ethernet](bool isSuccess) {
                // Drops every connection from this link object to this command, so later results
                // of the same link do not report a second time.
                disconnect(ethernet, nullptr, this, nullptr);
                onEthernetConnected(isSuccess);
            });
    ethernet->reopen();
}

void OWR_AbstractProdutCommand::onEthernetConnected(bool isSuccess)
{
    if (isSuccess)
        emit reConnectSuccess();
    else
        failReconnection();
}
