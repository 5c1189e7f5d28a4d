#ifndef SIMSENSOR_H
#define SIMSENSOR_H

#include "simfault.h"
#include "simfixture.h"
#include "simgeneration.h"
#include "simreply.h"

#include <QHash>
#include <QList>
#include <QObject>

// The simulated sensor's state and its command table: each request is answered by the
// handler of its command letters; record lengths, statuses and the version reply layout
// come from the generation its identity names. Records and "#" values are stored and echoed:
// a write stores its data, a read returns what is stored, and a record never written holds a
// default text of its length. Writes between a flash start ("FS00") and its end are held
// apart: reads return them; "FE00" or the checksum "CC00" completes them, then "FE01" (with a
// restart) or "FE03" (without) makes them the stored configuration; "FE02" drops them.
class SimSensor : public QObject
{
    Q_OBJECT
public:
    explicit SimSensor(const SimFixture &fixture = SimFixture::withDefaults(),
                       QObject *parent = nullptr);

    const SimFixture &fixture() const { return m_fixture; }
    const SimGeneration &generation() const { return *m_generation; }

    // The answer to one valid request (logged in requests()).
    SimReply respond(SimFraming::Kind kind, const QByteArray &payload);
    // The refusal of one valid request (logged too): nothing of it is kept.
    SimReply refuse(SimFraming::Kind kind, const QByteArray &payload);

    void addFault(const SimFault &fault) { m_faults.append(fault); }
    void clearFaults() { m_faults.clear(); }
    // The first fault that matches the request, counted down; a fault-free one if none.
    SimFault takeFault(const QByteArray &payload);

    const QList<QByteArray> &requests() const { return m_requests; }
    // When each request of requests() arrived, in milliseconds of now().
    const QList<qint64> &requestTimes() const { return m_requestTimes; }
    void clearRequests()
    {
        m_requests.clear();
        m_requestTimes.clear();
    }
    // A monotonic clock in milliseconds, the one the request times are taken from.
    static qint64 now();
    int invalidRequests() const { return m_invalidRequests; }
    void noteInvalidRequest() { ++m_invalidRequests; }
    // Requests that arrived while the reply to an earlier one was still being written.
    int overlappingRequests() const { return m_overlapping; }
    void noteOverlappingRequest() { ++m_overlapping; }
    // What crossed the links and what is still to be written: a test waits until nothing is
    // in flight before it counts requests, rather than for a time.
    qint64 bytesReceived() const { return m_bytesReceived; }
    qint64 bytesWritten() const { return m_bytesWritten; }
    int piecesDue() const { return m_piecesDue; }
    void noteReceived(qint64 bytes) { m_bytesReceived += bytes; }
    void noteWritten(qint64 bytes) { m_bytesWritten += bytes; }
    void notePiecesDue(int change) { m_piecesDue += change; }

    // A record by the request that reads it ("SR04", "PR0051"), as a read answers it: a held
    // write included; empty when there is none. Setting a record stores it at once, outside
    // any flash write; one the generation lacks is answered all the same.
    QByteArray record(const QByteArray &readRequest) const;
    void setRecord(const QByteArray &readRequest, const QByteArray &data);
    // The stored configuration: every record written and confirmed (or set), by the key the
    // sensor keeps it under; writes still held by a flash write are not in it.
    const QMap<QByteArray, QByteArray> &storedRecords() const { return m_records; }
    const QMap<QByteArray, QByteArray> &heldRecords() const { return m_held; }
    bool isFlashWriteOpen() const { return m_flashOpen; }
    // From now on the sensor answers nothing.
    void mute() { m_muted = true; }
    // Answers again, as after a power cycle that kept its stored values.
    void unmute() { m_muted = false; }
    // The text a record holds until it is written: hexadecimal digits in a pattern that
    // depends on the request, so that a record shifted by a character shows.
    static QByteArray defaultRecord(const QByteArray &readRequest, int length);
    // A scan reply: the fixture's status text, cut or filled with '0' to the characters the
    // generation puts before the ranges, then one 4-digit range per step.
    QByteArray scanRecord(const QByteArray &readRequest, int length) const;
    // Scans of the fixture's scan script replied so far.
    int scriptedScans() const { return m_scriptIndex; }
    // Replies of the fixture's sensor-information script sent so far.
    int scriptedInformation() const { return m_informationIndex; }
    QByteArray value(const QByteArray &name) const;
    QByteArray password() const { return m_password; }
    const SimLogs &logs() const { return m_logs; }
    bool isInSettingMode() const { return m_settingMode; }
    // As after an accepted login, for tests of requests that need the setting mode.
    void setSettingMode(bool on) { m_settingMode = on; }
    // The sub-headers of the accepted defaults requests, in order.
    QList<QByteArray> defaultsHeaders() const { return m_defaultsHeaders; }
    bool isInValueWriteMode() const { return m_valueWriteMode; }

    // Milliseconds left until a restarted sensor takes a link again; 0 when it does.
    int offlineRemainingMs() const;

Q_SIGNALS:
    void requestReceived(QByteArray payload);
    // A confirmed flash end restarts the sensor, which takes no link for that long.
    void restarting(int offlineMs);

private:
    // Logs the request; false while the sensor answers nothing.
    bool takeRequest(const QByteArray &payload);
    using Handler = SimReply (SimSensor::*)(const QByteArray &payload);

    void reset();
    SimReply shortReply(const QByteArray &payload, const QByteArray &status);
    SimReply sharpReply(const QByteArray &command, const QByteArray &status,
                        const QByteArray &text = QByteArray());

    SimReply versionRead(const QByteArray &payload);
    SimReply recordWrite(const QByteArray &payload);
    SimReply recordRead(const QByteArray &payload);
    SimReply normalMode(const QByteArray &payload);
    SimReply settingMode(const QByteArray &payload);
    SimReply passwordChange(const QByteArray &payload);
    SimReply acknowledge(const QByteArray &payload);
    SimReply flashStart(const QByteArray &payload);
    SimReply flashEnd(const QByteArray &payload);
    SimReply checksum(const QByteArray &payload);
    SimReply defaults(const QByteArray &payload);
    SimReply reboot(const QByteArray &payload);
    SimReply errorClear(const QByteArray &payload);
    SimReply detectionClear(const QByteArray &payload);

    SimReply deviceInformation(const QByteArray &payload);
    SimReply valueRead(const QByteArray &payload);
    SimReply valueWrite(const QByteArray &payload);
    SimReply valueList(const QByteArray &payload);
    SimReply measurementBlock(const QByteArray &payload);
    SimReply valueWriteMode(const QByteArray &payload);
    SimReply valueNormalMode(const QByteArray &payload);

    SimFixture m_fixture;
    int m_scriptIndex = 0;
    int m_informationIndex = 0;
    qint64 m_nextScanAt = 0;
    // The next scan of the script as an "AR00" reply text, and the delay that paces it.
    // How long the next scan of the script waits: no sooner than one period after the last.
    int nextScanDelay();
    QByteArray scriptedScan(int length, int *delayMs,
                            QByteArray (*status)(const SimScan &, qint64)
                            = &SimScanScript::arStatus);
    const SimGeneration *m_generation;
    QHash<QByteArray, Handler> m_safetyHandlers;
    QHash<QByteArray, Handler> m_sharpHandlers;
    QList<SimFault> m_faults;
    QList<QByteArray> m_requests;
    QList<qint64> m_requestTimes;
    int m_invalidRequests = 0;
    int m_overlapping = 0;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesWritten = 0;
    int m_piecesDue = 0;

    int recordLength(const QByteArray &readRequest) const;
    // The held or stored text under a key; null when there is none.
    const QByteArray *kept(const QByteArray &key) const;
    void keep(QMap<QByteArray, QByteArray> &records, const QByteArray &readRequest,
              const QByteArray &data) const;
    void closeFlashWrite();

    QMap<QByteArray, QByteArray> m_records;
    QMap<QByteArray, QByteArray> m_held;
    bool m_flashOpen = false;
    bool m_flashComplete = false; // "FE00" received: "FE01" may store the held writes
    bool m_muted = false;
    QList<SimFixture::Value> m_values;
    SimLogs m_logs;
    int indexOfValue(const QByteArray &name) const;
    QByteArray m_password;
    bool m_settingMode = false;
    QList<QByteArray> m_defaultsHeaders;
    int m_rebootRequests = 0;
    bool m_valueWriteMode = false;
    QList<QByteArray> m_deviceStates; // left of a restart's sequence
    QList<QByteArray> m_gtQueue;
    qint64 m_quietUntil = 0;
    qint64 m_offlineUntil = 0;
    bool m_lockedOut = false; // scans carry the lockout flag
    int m_gtRecords = 0; // computed contamination records so far
    SimContamination::Settings contaminationSettings() const;
    void restart();
};

#endif // SIMSENSOR_H
