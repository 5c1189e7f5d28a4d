/*
 * Asks a sensor for its version through a Qt state machine and matches the reply against the
 * catalogue's JSON. startVersionRead() creates a fresh protocol and connects its signals, and the
 * machine is started after it. The slots for replies and errors record their findings in
 * m_resultCode and the fields beside it, then allCommandsSent moves the machine on to a state that
 * acts on them. Success and failure alike lead to the finish state, which disconnects the
 * protocol, passes an identified sensor to the connection and emits versionReadFinished.
 */
#include "versionreadmachine_v2.h"

#include "iprogresspanel.h"
#include "safetyprotocol.h"

#include "catalogue/pluginsmanager.h"
#include "link/kconnection.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/commands/safetyrequests.h"

#include <QFinalState>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace {
// Entries of the version reply.
enum VersionEntry { Product = 0, Firmware = 1, Password = 2, SensorType = 3, Serial = 5 };
// A reply with fewer entries is not identified, even when its product, type and firmware match.
constexpr int VersionEntries = 6;
constexpr int FirstVnVersion = 0;

// JSON numbers are doubles, so 2.5 is refused because toInt() does not give the same value back.
// On failure the result is left alone, which lets callers preset -1.
bool integerValue(const QJsonValue &value, int *result)
{
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        return false;
    *result = value.toInt();
    return true;
}

// A decimal number, or nothing: a part that is not one matches any number.
bool decimal(const QString &text, int *result)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok)
        *result = value;
    return ok;
}
} // namespace

VersionReadMachine_V2::VersionReadMachine_V2(QObject *parent, const SensorProtocolTable &table)
    : QStateMachine(parent), m_table(table)
{
    buildStates();
}

VersionReadMachine_V2::~VersionReadMachine_V2()
{
    // Deleted in the destructor body, so the protocol goes while this object's members still
    // exist.
    delete m_protocol;
}

void VersionReadMachine_V2::buildStates()
{
    auto *sendAppVersion = new QState(this);
    auto *check = new QState(this);
    auto *sendVR00 = new QState(this);
    auto *finish = new QFinalState(this);
    setInitialState(sendAppVersion);
    using M = VersionReadMachine_V2;
    connect(sendAppVersion, &QState::entered, this, &M::sendAppVersionStateEntry);
    connect(check, &QState::entered, this, &M::sendAppVersionCheckStateEntry);
    connect(sendVR00, &QState::entered, this, &M::sendVR00StateEntry);
    connect(finish, &QState::entered, this, &M::versionReadFinishStateEntry);
    // nextState leads through the states in turn, while nextFinishedState leaves any of the three
    // directly for the end.
    sendAppVersion->addTransition(this, &M::nextState, check);
    check->addTransition(this, &M::nextState, sendVR00);
    sendVR00->addTransition(this, &M::nextState, finish);
    for (QState *state : { sendAppVersion, check, sendVR00 })
        state->addTransition(this, &M::nextFinishedState, finish);
}

void VersionReadMachine_V2::startVersionRead(KConnection *connection)
{
    // Deleting the protocol of an earlier read also removes its connections, so none of its
    // signals can reach the new read.
    delete m_protocol;
    m_protocol = m_table.create(FirstVnVersion, SensorTypeInformation::VN, this);
    m_connection = connection;
    // The machine can still be started then: canSend() is false and the run ends with LinkFailed.
    if (!m_protocol)
        return;
    m_protocol->setProtocolCommand(SafetyProtocolCommandFactory::create(
        FirstVnVersion, SensorTypeInformation::VN, m_protocol));
    if (m_replyTimeout >= 0)
        m_protocol->setReplyTimeout(m_replyTimeout);
    m_protocol->setConnection(connection);
    using P = SafetyProtocol;
    using M = VersionReadMachine_V2;
    connect(m_protocol, &P::connectionLost, this, [this] {
        // Before the machine runs there is no state to leave; a link lost by then is noticed by
        // canSend() in the first state.
        if (isRunning())
            failLink();
    });
    connect(m_protocol, &P::flashUpdateIncompleted, this, &M::flashUpdateIncompleted);
    connect(m_protocol, &P::passwordCorruptionError, this, &M::passwordCorruptionError);
    connect(m_protocol, &P::versionReadDone, this, &M::versionReadDone);
    connect(m_protocol, &P::versionTypeInvalid, this, &M::versionTypeInvalid);
    connect(m_protocol, &P::retryCountError, this, &M::retryCountError);
    connect(m_protocol, &P::allCommandsSent, this, &M::allCommandsSent);
    // With the protocol as context this connection ends when the protocol is deleted. The
    // disconnect in the finish state does not cover it, as the sender here is the connection.
    if (connection)
        connect(connection, &KConnection::dataReceived, m_protocol,
                [this] { m_heardFromSensor = true; });
}

void VersionReadMachine_V2::abortRead()
{
    // The result is set before the signal because the finish state reads it; that state also hides
    // the panel and emits versionReadFinished.
    m_resultCode = LinkFailed;
    emit nextFinishedState();
}

void VersionReadMachine_V2::failLink()
{
    if (m_protocol)
        m_protocol->reportConnectionLost();
    hidePanel();
    m_resultCode = LinkFailed;
    emit nextFinishedState();
}

bool VersionReadMachine_V2::canSend() const
{
    // m_connection is a guarded pointer, so a connection deleted in the meantime counts as not
    // connected.
    return m_protocol && m_connection && m_connection->isConnected();
}

void VersionReadMachine_V2::showPanel()
{
    if (!m_panel)
        return;
    m_panel->updateSensorImage();
    m_panel->setTitle(tr("Connecting to sensor..."));
    m_panel->setDirection(IProgressPanel::Receiving);
    m_panel->setIndeterminate(true);
    m_panel->showPanel();
}

void VersionReadMachine_V2::hidePanel()
{
    if (m_panel)
        m_panel->hidePanel();
}

void VersionReadMachine_V2::sendAppVersionStateEntry()
{
    m_flashUpdateIncomplete = false;
    m_passwordCorrupted = false;
    // Identified is the starting assumption: no slot sets it on success, they only replace it when
    // something is wrong.
    m_resultCode = Identified;
    m_generalSetting.init();
    m_modelValue = -1;
    m_versionValue = -1;
    m_heardFromSensor = false;
    if (!canSend()) {
        m_resultCode = LinkFailed;
        emit nextFinishedState();
        return;
    }
    showPanel();
    m_protocol->appendCommand(makeAppVersionReadCommand());
}

// Identified and UnsupportedVersionType end the run here, without the second request.
void VersionReadMachine_V2::sendAppVersionCheckStateEntry()
{
    // Only a sensor that did not answer, or answered what the catalogue does not know, is
    // asked again in the older form.
    if (m_resultCode == NotIdentified || m_resultCode == NoAnswer)
        emit nextState();
    else
        emit nextFinishedState();
}

void VersionReadMachine_V2::sendVR00StateEntry()
{
    if (!canSend()) {
        m_resultCode = LinkFailed;
        emit nextFinishedState();
        return;
    }
    // The first request's failure is wiped so that the second reply decides alone.
    // m_heardFromSensor is kept, so NoAnswer at the end means silence to both requests.
    m_resultCode = Identified;
    m_protocol->appendCommand(makeVersionReadCommand());
}

void VersionReadMachine_V2::versionReadFinishStateEntry()
{
    // Cut off first, so a late reply cannot change the result while the owner reads it. Another
    // run therefore needs startVersionRead() again, which connects a new protocol.
    if (m_protocol)
        disconnect(m_protocol, nullptr, this, nullptr);
    hidePanel();
    // Done before versionReadFinished, so a slot on that signal finds the connection already told
    // about the sensor.
    if (m_resultCode == Identified)
        identifySensor();
    emit versionReadFinished();
}

void VersionReadMachine_V2::identifySensor()
{
    // The link's frame format decides its reply CRC exemption by the identified sensor.
    if (m_connection)
        m_connection->setIdentifiedSensor(m_generalSetting.sensorModel(),
                                          m_generalSetting.firmwareVersion());
}

void VersionReadMachine_V2::flashUpdateIncompleted()
{
    m_flashUpdateIncomplete = true;
}

void VersionReadMachine_V2::passwordCorruptionError()
{
    m_passwordCorrupted = true;
    // Sets both flags, so a caller that tests only for an incomplete update notices a corrupted
    // password too. The result code is not touched.
    m_flashUpdateIncomplete = true;
}

void VersionReadMachine_V2::versionTypeInvalid()
{
    m_resultCode = UnsupportedVersionType;
}

void VersionReadMachine_V2::retryCountError()
{
    // Silence is told apart from a sensor that answers what cannot be read.
    m_resultCode = m_heardFromSensor ? NotIdentified : NoAnswer;
}

void VersionReadMachine_V2::allCommandsSent()
{
    // The current state decides where this leads: to the check after the first request, to the end
    // after the second.
    emit nextState();
}

void VersionReadMachine_V2::versionReadDone(const QByteArrayList &version)
{
    // A short list reads its missing entries as empty texts, which identify nothing.
    const auto entry
        = [&version](int index) { return QString::fromLatin1(version.value(index).trimmed()); };
    // Filled before the lookup, so the texts the sensor gave are kept even when the catalogue has
    // no match.
    m_generalSetting.init();
    m_generalSetting.setSensorModel(entry(Product));
    m_generalSetting.setFirmwareVersion(entry(Firmware));
    m_generalSetting.setPassword(entry(Password));
    m_generalSetting.setSerialNumber(entry(Serial));

    // Stays -1 when the type text is not a decimal number.
    int typeCode = -1;
    decimal(entry(SensorType), &typeCode);
    m_modelValue = m_catalogue ? findSensorModel(m_catalogue->sensorList(), entry(Product), typeCode)
                               : -1;
    // Version codes are listed per model, so without a model the firmware is not looked up.
    m_versionValue = m_modelValue < 0
        ? -1
        : findVersion(m_catalogue->versionSettings(m_modelValue), entry(Firmware));
    if (version.size() < VersionEntries || m_modelValue < 0 || m_versionValue < 0)
        m_resultCode = NotIdentified;
}

int VersionReadMachine_V2::findSensorModel(const QJsonObject &sensorList, const QString &product,
                                           int typeCode)
{
    for (const QJsonValue &value : sensorList.value(QStringLiteral("sensor_models")).toArray()) {
        // A value that is no object is passed over, whereas an object lacking a field ends the
        // search, and entries behind it are not found.
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        const QString connectionProduct
            = entry.value(QStringLiteral("connection_product")).toString();
        int model = -1;
        int sensorType = -1;
        // The list ends at its first incomplete entry.
        if (connectionProduct.isEmpty()
            || !integerValue(entry.value(QStringLiteral("value")), &model)
            || !integerValue(entry.value(QStringLiteral("sensor_type")), &sensorType))
            break;
        if (connectionProduct.compare(product, Qt::CaseInsensitive) == 0 && sensorType == typeCode)
            return model;
    }
    return -1;
}

void VersionReadMachine_V2::firmwareNumbers(const QString &firmware, int &a, int &b, int &c)
{
    // "02.04.01r" gives 2, 4 and 1; the third part is cut to two characters because toInt() would
    // refuse "01r" and return 0. A third part of one character, as in "2.4.1", gives 0.
    const QStringList parts = firmware.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    a = parts.value(0).toInt();
    b = parts.value(1).toInt();
    // "01r": the first two characters.
    c = parts.size() > 2 && parts.at(2).size() >= 2 ? parts.at(2).left(2).toInt() : 0;
}

int VersionReadMachine_V2::findVersion(const QJsonObject &versionSettings, const QString &firmware)
{
    const QJsonArray versions = versionSettings.value(QStringLiteral("versions")).toArray();
    const QJsonArray order
        = versionSettings.value(QStringLiteral("checkConnectionOrderIndex")).toArray();
    if (versions.isEmpty() || order.isEmpty())
        return -1;
    // When two versions share a value, the later one replaces the earlier.
    QHash<int, QJsonObject> byValue;
    for (const QJsonValue &value : versions) {
        int code = -1;
        if (value.isObject()
            && integerValue(value.toObject().value(QStringLiteral("value")), &code))
            byValue.insert(code, value.toObject());
    }
    int numbers[3];
    firmwareNumbers(firmware, numbers[0], numbers[1], numbers[2]);
    // The order list sets the precedence, not the versions array: the first pattern that fits
    // wins, so a narrow pattern has to stand before a wider one. A version missing from the list
    // is not found.
    for (const QJsonValue &value : order) {
        if (!value.isDouble())
            continue;
        const int code = value.toInt();
        const auto version = byValue.constFind(code);
        if (version == byValue.constEnd())
            continue;
        const QStringList pattern = version->value(QStringLiteral("checkConnectionVersion"))
                                        .toString()
                                        .split(QLatin1Char('.'), Qt::SkipEmptyParts);
        // Three parts are needed for the comparison; further ones are ignored.
        if (pattern.size() <= 2)
            continue;
        bool matches = true;
        // For firmware "02.04.01r" the pattern "2.x.1" matches, as x is no number and fits the 4,
        // while "2.3.x" fails on 3 against 4.
        for (int i = 0; i < 3 && matches; ++i) {
            int number = 0;
            matches = !decimal(pattern.at(i), &number) || number == numbers[i];
        }
        if (matches)
            return code;
    }
    return -1;
}
