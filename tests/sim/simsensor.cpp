/*
 * Answers sensor requests from state kept in memory. respond() logs the request through
 * takeRequest(), picks a handler by the first two letters from the table of the framing kind, and
 * the handler builds the reply. Record reads look in the held flash writes, then in the stored
 * records, then in the logs, scan texts and generated defaults; writes go to the held or the
 * stored map depending on whether a flash write is open. With a scan script, scans and information
 * replies share one clock that paces them. After a restart comes a quiet time in which requests
 * are logged but get an empty reply.
 */
#include "simsensor.h"

#include "simzoneresolution.h"

#include <chrono>

namespace {
// Write letters and the read letters of the same record.
struct RecordWrite
{
    const char *write;
    const char *read;
};
// The constructor registers recordWrite() for each pair and recordWrite() finds the read letters
// here, so both follow from one entry. The read letters also have to be in the constructor's list
// to be readable.
const RecordWrite RecordWrites[] = {
    { "SW", "SR" }, { "OW", "OR" }, { "PW", "PR" }, { "WW", "WR" },
    { "MW", "MR" }, { "RW", "RR" }, { "CW", "CR" },
};
} // namespace

SimSensor::SimSensor(const SimFixture &fixture, QObject *parent)
    : QObject(parent),
      m_fixture(fixture),
      m_generation(&SimGeneration::identify(fixture.product, fixture.firmware))
{
    // The tables are separate because the same letters differ by framing: "CR" reads a record here
    // and a named value in the "#" table, and "PD" reads a scan here but opens the value write
    // mode there.
    m_safetyHandlers = {
        { "VR", &SimSensor::versionRead },    { "NM", &SimSensor::normalMode },
        { "SM", &SimSensor::settingMode },    { "UW", &SimSensor::passwordChange },
        { "DS", &SimSensor::defaults },       { "EC", &SimSensor::errorClear },
        { "DC", &SimSensor::detectionClear },
    };
    m_safetyHandlers.insert("FS", &SimSensor::flashStart);
    m_safetyHandlers.insert("FE", &SimSensor::flashEnd);
    m_safetyHandlers.insert("CC", &SimSensor::checksum);
    m_safetyHandlers.insert("SB", &SimSensor::reboot);
    for (const char *letters :
         { "SR", "OR", "PR", "WR", "MR", "RR", "AR", "PD", "ER", "DL", "CR", "CV", "SI" })
        m_safetyHandlers.insert(letters, &SimSensor::recordRead);
    for (const RecordWrite &write : RecordWrites)
        m_safetyHandlers.insert(write.write, &SimSensor::recordWrite);
    m_sharpHandlers = {
        { "IN", &SimSensor::deviceInformation }, { "CR", &SimSensor::valueRead },
        { "CW", &SimSensor::valueWrite },        { "CL", &SimSensor::valueList },
        { "GT", &SimSensor::measurementBlock },  { "PD", &SimSensor::valueWriteMode },
        { "PE", &SimSensor::valueNormalMode },
    };
    // Set here and not in reset(), so a defaults request keeps a changed password.
    m_password = fixture.password;
    m_logs = fixture.logs; // defaults leave the logs alone
    reset();
}

// Puts records, values and the measurement queue back to their initial state and drops a flash
// write in progress. The script positions and the request log run on. Needs m_generation to be
// set.
void SimSensor::reset()
{
    closeFlashWrite();
    m_records = m_fixture.records;
    m_values = m_fixture.values.isEmpty() ? m_generation->values : m_fixture.values;
    m_gtQueue = m_fixture.gtValueQueue;
    m_lockedOut = false;
    // The master/slave record begins with its enabled flag, two digits.
    const int masterSlave = m_generation->recordLength("SR07");
    if (m_fixture.masterSlaveEnabled && masterSlave >= 2 && !m_records.contains("SR07"))
        m_records.insert("SR07", "01" + defaultRecord("SR07", masterSlave).mid(2));
}

// Stored records and "#" values survive; the quiet time, the device states and the lockout are
// taken anew from the fixture. takeRequest() enforces the quiet time.
void SimSensor::restart()
{
    m_quietUntil = now() + m_fixture.restartQuietMs;
    m_deviceStates = m_fixture.restartDeviceStates;
    m_valueWriteMode = false;
    m_lockedOut = m_fixture.lockoutAfterRestart;
}

SimFault SimSensor::takeFault(const QByteArray &payload)
{
    for (SimFault &fault : m_faults) {
        if (!fault.matches(payload))
            continue;
        // A fault with after = 2 lets two matching requests pass and fires on the third. While it
        // waits, a fault further down the list can still take the same request.
        if (fault.after > 0) {
            --fault.after;
            continue;
        }
        const SimFault taken = fault;
        if (fault.count > 0)
            --fault.count;
        return taken;
    }
    return SimFault();
}

qint64 SimSensor::now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool SimSensor::takeRequest(const QByteArray &payload)
{
    // Logged before the check below, so requests to a muted or restarting sensor are counted too.
    // The two lists grow together and share their index.
    m_requests.append(payload);
    m_requestTimes.append(now());
    emit requestReceived(payload);
    return !m_muted && now() >= m_quietUntil;
}

SimReply SimSensor::refuse(SimFraming::Kind kind, const QByteArray &payload)
{
    if (!takeRequest(payload))
        return SimReply();
    // A "#" reply carries the command letters and the status; a safety reply the letters and
    // the sub-header before it.
    if (kind == SimFraming::Sharp)
        return sharpReply(payload.left(2), m_generation->refusedStatus);
    return shortReply(payload.left(4), m_generation->refusedStatus);
}

SimReply SimSensor::respond(SimFraming::Kind kind, const QByteArray &payload)
{
    if (!takeRequest(payload))
        return SimReply();
    const auto &table = kind == SimFraming::Safety ? m_safetyHandlers : m_sharpHandlers;
    const Handler handler = table.value(payload.left(2));
    // Letters missing from the table get an empty reply; letters that are in it but that the
    // generation lacks get a status instead.
    if (!handler)
        return SimReply();
    if (kind == SimFraming::Safety && !m_generation->knowsCommand(payload.left(2)))
        return shortReply(payload, m_generation->unknownRecordStatus);
    return (this->*handler)(payload);
}

// A kept text sets its own length. That makes a record set through setRecord() readable even when
// the generation lacks it, and a later write has to match that length.
int SimSensor::recordLength(const QByteArray &readRequest) const
{
    const QByteArray *stored = kept(readRequest);
    return stored ? stored->size() : m_generation->recordLength(readRequest);
}

// Held writes come first so that a read during a flash write returns the new data. The pointer
// leads into the map and is valid until that map changes.
const QByteArray *SimSensor::kept(const QByteArray &key) const
{
    const auto held = m_held.constFind(key);
    if (held != m_held.constEnd())
        return &*held;
    const auto stored = m_records.constFind(key);
    return stored != m_records.constEnd() ? &*stored : nullptr;
}

QByteArray SimSensor::record(const QByteArray &readRequest) const
{
    QByteArray key;
    int factor = 1;
    // A zone contour can be asked for at several resolutions but is kept under one key, so that
    // key is tried first and its text converted by the factor.
    if (SimZoneResolution::split(*m_generation, readRequest, &key, &factor)) {
        if (const QByteArray *contour = kept(key))
            return SimZoneResolution::atFactor(*contour, factor);
    }
    if (const QByteArray *stored = kept(readRequest))
        return *stored;
    if (readRequest.startsWith("ER"))
        return m_logs.errorLog(readRequest.mid(2));
    // The EtherCAT models' detection log holds zone events in entries of their own.
    if (readRequest == "DL00")
        return m_generation->detectionLog == SimLogs::DetectionLogLength
            ? m_logs.detectionLog()
            : m_logs.zoneEventLog(m_generation->detectionLog / SimLogs::DetectionSlots);
    const int length = m_generation->recordLength(readRequest);
    if (length < 0)
        return QByteArray();
    // A generation has one scan request: "AR00", or "PD00" on the later VNQ lines.
    if (readRequest == "AR00" || readRequest == "PD00")
        return scanRecord(readRequest, length);
    QByteArray text = defaultRecord(readRequest, length);
    // A running-index zone never written has no totals or delays in its header.
    const QByteArray letters = readRequest.left(2);
    if (m_generation->zoneValues > 0 && (letters == "PR" || letters == "WR" || letters == "MR"))
        text.replace(0, m_generation->zoneValues, QByteArray(m_generation->zoneValues, '0'));
    return text;
}

void SimSensor::setRecord(const QByteArray &readRequest, const QByteArray &data)
{
    keep(m_records, readRequest, data);
}

// Mirrors the lookup in record(): a contour is brought to full resolution and put under its shared
// key, so a read at another factor finds it. The caller chooses between the held and the stored
// map.
void SimSensor::keep(QMap<QByteArray, QByteArray> &records, const QByteArray &readRequest,
                     const QByteArray &data) const
{
    QByteArray key;
    int factor = 1;
    if (SimZoneResolution::split(*m_generation, readRequest, &key, &factor))
        records.insert(key, SimZoneResolution::toFullResolution(data, factor));
    else
        records.insert(readRequest, data);
}

// Throws the held writes away, so flashEnd() copies them to m_records before calling this.
void SimSensor::closeFlashWrite()
{
    m_held.clear();
    m_flashOpen = false;
    m_flashComplete = false;
}

QByteArray SimSensor::defaultRecord(const QByteArray &readRequest, int length)
{
    static const char digits[] = "0123456789ABCDEF";
    int seed = 0;
    for (const char c : readRequest)
        seed += quint8(c);
    QByteArray text(length, '0');
    // i / 16 moves the pattern on by one digit per 16 characters, so a shift by 16 shows as well.
    // "SR07" sums to 268, which is 12 modulo 16: the text starts with CDEF, and its characters
    // from index 16 on with DEF0.
    for (int i = 0; i < length; ++i)
        text[i] = digits[(i + i / 16 + seed) % 16];
    return text;
}

QByteArray SimSensor::scanRecord(const QByteArray &readRequest, int length) const
{
    // Four digits per step go to the ranges and the rest is status. A length too small for the
    // ranges gets the plain default text.
    const int statusLength = length - SimFixture::ScanSteps * 4;
    if (statusLength < 0)
        return defaultRecord(readRequest, length);
    QByteArray text = m_fixture.scanStatus.left(statusLength).leftJustified(statusLength, '0');
    // Offset 6 follows the mode, area, error flag and error number, as in
    // SimScanScript::arStatus(); "PD00" has its own layout. A status part too short to reach the
    // flag is left as it is.
    const int lockout = readRequest == "PD00" ? m_generation->pdLockout : 6;
    if (m_lockedOut && lockout < text.size())
        text[lockout] = '1';
    for (int step = 0; step < SimFixture::ScanSteps; ++step) {
        const int range = m_fixture.scanRanges.value(step, SimFixture::defaultScanRange(step));
        text += QByteArray::number(range & 0xFFFF, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

int SimSensor::indexOfValue(const QByteArray &name) const
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (m_values.at(i).name == name)
            return i;
    }
    return -1;
}

QByteArray SimSensor::value(const QByteArray &name) const
{
    const int index = indexOfValue(name);
    return index < 0 ? QByteArray() : m_values.at(index).value;
}

SimReply SimSensor::shortReply(const QByteArray &payload, const QByteArray &status)
{
    return SimReply::make(SimFraming::Safety, payload, status);
}

SimReply SimSensor::sharpReply(const QByteArray &command, const QByteArray &status,
                               const QByteArray &text)
{
    return SimReply::make(SimFraming::Sharp, command, status, text);
}

SimReply SimSensor::versionRead(const QByteArray &payload)
{
    const QByteArray subHeader = payload.mid(2, 2);
    if (subHeader == "42" && !m_fixture.answersAppVersion)
        return SimReply();
    const QByteArray sensorType
        = m_fixture.sensorType.isEmpty() ? m_generation->sensorType : m_fixture.sensorType;
    const QList<QByteArray> texts
        = { m_fixture.product, m_fixture.firmware,    m_password, sensorType, "00000000",
            m_fixture.serial,  m_fixture.versionExtra };
    QList<QByteArray> fields;
    // Ends at the shorter list, so a generation with fewer widths sends fewer fields. Cutting and
    // padding keep the commas at fixed positions.
    for (int i = 0; i < texts.size() && i < m_generation->versionFieldWidths.size(); ++i) {
        const int width = m_generation->versionFieldWidths.at(i);
        fields.append(texts.at(i).left(width).leftJustified(width, ' '));
    }
    return SimReply::make(SimFraming::Safety, "VR" + subHeader, m_fixture.versionStatus,
                          fields.join(','));
}

SimReply SimSensor::recordWrite(const QByteArray &payload)
{
    const QByteArray letters = payload.left(2);
    QByteArray readLetters;
    for (const RecordWrite &write : RecordWrites) {
        if (letters == write.write)
            readLetters = write.read;
    }
    // With a two-character header, "SW07" plus data becomes the read request "SR07", under which
    // the length is looked up and the data kept.
    const int headerLength = m_generation->headerLength(letters);
    const QByteArray header = payload.mid(2, headerLength);
    const QByteArray readRequest = readLetters + header;
    const int length = recordLength(readRequest);
    if (header.size() != headerLength || length < 0)
        return shortReply(letters + header, m_generation->unknownRecordStatus);
    const QByteArray data = payload.mid(2 + headerLength);
    if (data.size() != length)
        return shortReply(payload, m_generation->wrongLengthStatus);
    keep(m_flashOpen ? m_held : m_records, readRequest, data);
    return shortReply(payload, m_generation->okStatus);
}

// Scripts are tried before the plain record lookup. For scans a kept record beats the script, so a
// test can pin one text; the information script is used whatever is kept.
SimReply SimSensor::recordRead(const QByteArray &payload)
{
    if (recordLength(payload) < 0)
        return shortReply(payload, m_generation->unknownRecordStatus);
    // The EtherCAT lines lay their status out otherwise and keep the fixture's text.
    if (payload == "AR00" && !m_fixture.scanScript.isEmpty() && !kept(payload)
        && !m_fixture.product.contains("RTV")) {
        SimReply reply = SimReply::make(SimFraming::Safety, payload, m_generation->okStatus);
        reply.tail = scriptedScan(recordLength(payload), &reply.delayMs);
        return reply;
    }
    if (payload == "SI00" && !m_fixture.informationScript.isEmpty()) {
        const QList<QByteArray> &script = m_fixture.informationScript;
        SimReply reply = SimReply::make(SimFraming::Safety, payload, m_generation->okStatus,
                                        script.at(m_informationIndex++ % script.size()));
        // A sensor makes its information once a scan: with a scan script, at the script's pace.
        if (!m_fixture.scanScript.isEmpty())
            reply.delayMs = nextScanDelay();
        return reply;
    }
    // The RTVQ and the later VNQ lines play it in their "PD" replies.
    if (payload == "PD00" && !m_fixture.scanScript.isEmpty() && !kept(payload)) {
        const bool rtvq = m_generation->name.startsWith(QLatin1String("RTVQ"));
        if (rtvq || m_generation->name.startsWith(QLatin1String("VNQ"))) {
            SimReply reply = SimReply::make(SimFraming::Safety, payload, m_generation->okStatus);
            reply.tail = scriptedScan(recordLength(payload), &reply.delayMs,
                                      rtvq ? &SimPdStatus::rtvqStatus : &SimPdStatus::vnqStatus);
            return reply;
        }
    }
    return SimReply::make(SimFraming::Safety, payload, m_generation->okStatus, record(payload));
}

// The time stamp comes from the running index, not from the place in the loop, so it keeps rising
// when the script repeats: with a loop of 5 scans and a period of 30, index 7 plays the scan at 2
// with stamp 210.
QByteArray SimSensor::scriptedScan(int length, int *delayMs,
                                   QByteArray (*status)(const SimScan &, qint64))
{
    const SimScanScript &script = m_fixture.scanScript;
    const int index = m_scriptIndex++;
    const SimScan &scan = script.at(index);
    *delayMs = nextScanDelay();

    const int statusLength = length - SimFixture::ScanSteps * 4;
    const qint64 timestamp = scan.timestamp >= 0 ? scan.timestamp : qint64(index) * script.periodMs;
    QByteArray text = status(scan, timestamp)
                          .left(qMax(0, statusLength))
                          .leftJustified(qMax(0, statusLength), '0');
    for (int step = 0; step < SimFixture::ScanSteps; ++step) {
        // The scan's step ranges win over its single range, which wins over the fixture's. A step
        // past the end of the scan's own list reads 0, not the fixture's range.
        const int range = !scan.ranges.isEmpty() ? scan.ranges.value(step)
            : scan.range > 0                     ? scan.range
                             : m_fixture.scanRanges.value(step, SimFixture::defaultScanRange(step));
        text += QByteArray::number(range & 0xFFFF, 16).toUpper().rightJustified(4, '0');
    }
    return text;
}

// Each call books one slot, for scans and information replies alike, so alternating requests share
// the pace. With a period of 30 and the next slot at 1000, a request at 990 waits 10 and moves the
// slot to 1030. One at 1100 waits 0 and moves it to 1130, so a pause is not made up by a burst.
int SimSensor::nextScanDelay()
{
    const qint64 now = SimSensor::now();
    const int delay = int(qMax<qint64>(0, m_nextScanAt - now));
    m_nextScanAt = qMax(now, m_nextScanAt) + m_fixture.scanScript.periodMs;
    return delay;
}

SimReply SimSensor::normalMode(const QByteArray &payload)
{
    m_settingMode = false;
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::settingMode(const QByteArray &payload)
{
    // Compares all the text after the letters, so a longer one that begins with the password is
    // refused. A refusal leaves the current mode unchanged.
    if (payload.mid(2) != m_password)
        return shortReply(payload, m_generation->refusedPasswordStatus);
    m_settingMode = true;
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::passwordChange(const QByteArray &payload)
{
    m_password = payload.mid(4, 8);
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::acknowledge(const QByteArray &payload)
{
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::flashStart(const QByteArray &payload)
{
    closeFlashWrite();
    m_flashOpen = true;
    return shortReply(payload, m_generation->okStatus);
}

int SimSensor::offlineRemainingMs() const
{
    return int(qMax<qint64>(0, m_offlineUntil - now()));
}

SimReply SimSensor::flashEnd(const QByteArray &payload)
{
    const QByteArray code = payload.mid(2);
    SimReply reply = shortReply(payload, m_generation->okStatus);
    if (code == "00") {
        // Without an open flash write there is nothing to complete, and a later "FE01" then stores
        // nothing.
        m_flashComplete = m_flashOpen;
    } else if (code == "01" || code == "03") {
        // Confirms only a completed flash write; an early confirm leaves the writes held.
        // "03" confirms without the restart.
        if (m_flashComplete) {
            // The held keys already went through keep(), so they go over unchanged. Stored records
            // that this flash write did not touch stay.
            for (auto it = m_held.constBegin(); it != m_held.constEnd(); ++it)
                m_records.insert(it.key(), it.value());
            closeFlashWrite();
        }
        if (code == "01") {
            // Happens with or without a completed write. This request is still answered, because
            // the quiet time is checked on arrival.
            restart();
            // With a negative time the sensor does not go offline: just the quiet time applies,
            // and the setting mode stays.
            if (m_fixture.restartOfflineMs >= 0) {
                reply.restarts = true;
                m_settingMode = false;
                // Set before the signal, so a slot that asks offlineRemainingMs() sees the new
                // deadline.
                m_offlineUntil = now() + m_fixture.restartOfflineMs;
                emit restarting(m_fixture.restartOfflineMs);
            }
        }
    } else {
        // Codes other than those above, "02" among them, drop the held writes.
        closeFlashWrite();
    }
    return reply;
}

SimReply SimSensor::checksum(const QByteArray &payload)
{
    // The checksum over the written records completes a flash write as "FE00" does.
    m_flashComplete = m_flashOpen;
    return shortReply(payload, m_generation->okStatus);
}

SimReply SimSensor::defaults(const QByteArray &payload)
{
    // A bare "DS" is answered as "DS00", while the header logged below is what came in.
    const QByteArray head = payload.left(4).leftJustified(4, '0');
    if (!m_settingMode)
        return shortReply(head, m_generation->unknownRecordStatus);
    m_defaultsHeaders.append(payload.mid(2, 2));
    reset();
    SimReply reply = shortReply(head, m_generation->okStatus);
    reply.restarts = true;
    m_settingMode = false; // it comes up again in normal operation
    return reply;
}

SimReply SimSensor::reboot(const QByteArray &payload)
{
    // The sensor restarts on the second request in a row.
    SimReply reply = shortReply(payload, m_generation->okStatus);
    // The count runs on, so requests 1 and 3 are just acknowledged, and 2 and 4 restart.
    reply.restarts = ++m_rebootRequests % 2 == 0;
    if (reply.restarts)
        m_settingMode = false;
    return reply;
}

// record() prefers a stored text to the log, so records set for "ER01" and "ER02" have to go too,
// or the old errors would still be read.
SimReply SimSensor::errorClear(const QByteArray &payload)
{
    m_logs.clearErrors();
    m_records.remove("ER01");
    m_records.remove("ER02");
    return shortReply(payload, m_generation->okStatus);
}

// As with the errors, a stored "DL00" would otherwise hide the emptied log.
SimReply SimSensor::detectionClear(const QByteArray &payload)
{
    m_logs.clearDetections();
    m_records.remove("DL00");
    return shortReply(payload, m_generation->okStatus);
}

// Uses up one queued device state per request; when the restart's sequence is spent, the fixture's
// state is given again.
SimReply SimSensor::deviceInformation(const QByteArray &)
{
    // Every record is closed by ':', the last one too, so that the CRC digits stand apart.
    const QList<QByteArray> parts = {
        "product_name,S="
            + (m_generation->informationProduct.isEmpty() ? m_fixture.product
                                                          : m_generation->informationProduct),
        "serial_number,S=" + m_fixture.serial,
        "firmware_version,S=" + m_fixture.firmware,
        "fpga_version,S=" + m_fixture.fpgaVersion,
        "device_state,D="
            + (m_deviceStates.isEmpty() ? m_fixture.deviceState : m_deviceStates.takeFirst()),
    };
    return sharpReply("IN", m_generation->okStatus, ":" + parts.join(':') + ":");
}

SimReply SimSensor::valueRead(const QByteArray &payload)
{
    const QByteArray name = payload.mid(2);
    const int index = indexOfValue(name);
    if (index < 0)
        return sharpReply("CR", m_generation->unknownValueStatus);
    return sharpReply("CR", m_generation->okStatus, ":" + name + "=" + m_values.at(index).value);
}

SimReply SimSensor::valueWrite(const QByteArray &payload)
{
    const QByteArray text = payload.mid(2);
    // Splits at the first '=', so the value may contain more of them. Without one the request is
    // answered as an unknown value.
    const int equals = text.indexOf('=');
    const int index = equals < 0 ? -1 : indexOfValue(text.left(equals));
    if (index < 0)
        return sharpReply("CW", m_generation->unknownValueStatus);
    m_values[index].value = text.mid(equals + 1);
    return sharpReply("CW", m_generation->okStatus);
}

SimReply SimSensor::valueList(const QByteArray &)
{
    QList<QByteArray> parts;
    for (const SimFixture::Value &value : qAsConst(m_values))
        parts.append(value.name + "," + value.type.left(1)
                     + QByteArray::number(value.width).rightJustified(2, '0'));
    return sharpReply("CL", m_generation->okStatus, ":" + parts.join(':') + ":");
}

SimContamination::Settings SimSensor::contaminationSettings() const
{
    // The value names each product keeps its contamination selections under.
    auto number = [this](const char *name) { return value(name).toInt(nullptr, 16); };
    // Values are read as hexadecimal, and a missing or unreadable one counts as 0.
    SimContamination::Settings settings;
    settings.da = QVector<int>(8, 0);
    // Values are kept either as a common selection plus one per channel, or as a single selection
    // with a channel number. In the first case a channel's own value counts unless it is 0: with 3
    // for all, 5 for channel 2 and 0 for the rest, channel 2 gets 5 and the others 3.
    if (indexOfValue("contami_da_value_all") >= 0) {
        const int all = number("contami_da_value_all");
        for (int ch = 0; ch < 8; ++ch) {
            const int own
                = number(("contami_da_value_ch" + QByteArray::number(ch + 1)).constData());
            settings.da[ch] = own != 0 ? own : all;
        }
    } else {
        const bool quad = indexOfValue("contami_da_select") >= 0;
        settings.da.fill(number(quad ? "contami_da_select" : "reserved_5"));
        settings.channel = number(quad ? "contami_channel_select" : "reserved_4");
    }
    const QByteArray table = record("CR" + m_generation->collectionTables.value(0));
    // Takes whole groups of four digits, 16 at most; an incomplete group at the end is left out.
    for (int i = 0; i + 4 <= table.size() && settings.table.size() < 16; i += 4)
        settings.table.append(table.mid(i, 4).toInt(nullptr, 16));
    return settings;
}

SimReply SimSensor::measurementBlock(const QByteArray &)
{
    // Queued texts are used up first, then come computed contamination records if the fixture has
    // them, and otherwise the counting pairs below. m_gtRecords advances for computed records
    // alone.
    if (m_fixture.contamination.isActive() && m_gtQueue.isEmpty()) {
        const QByteArray values
            = m_fixture.contamination.record(m_gtRecords++, contaminationSettings());
        return sharpReply("GT", m_generation->okStatus,
                          ":" + m_fixture.gtFirstText + ":" + m_fixture.gtSecondText + ":"
                              + values);
    }
    const bool scripted = !m_gtQueue.isEmpty();
    QByteArray values = scripted ? m_gtQueue.takeFirst() : QByteArray();
    // Both halves of a pair count up: 01001000 for the first, 01011001 for the second. A scripted
    // text skips the loop.
    for (int i = 0; !scripted && i < m_fixture.gtPairs; ++i) {
        values += QByteArray::number(0x0100 + i, 16).toUpper().rightJustified(4, '0');
        values += QByteArray::number(0x1000 + i, 16).toUpper().rightJustified(4, '0');
    }
    return sharpReply("GT", m_generation->okStatus,
                      ":" + m_fixture.gtFirstText + ":" + m_fixture.gtSecondText + ":" + values);
}

SimReply SimSensor::valueWriteMode(const QByteArray &)
{
    m_valueWriteMode = true;
    return sharpReply("PD", m_generation->okStatus);
}

SimReply SimSensor::valueNormalMode(const QByteArray &)
{
    m_valueWriteMode = false;
    return sharpReply("PE", m_generation->okStatus);
}
