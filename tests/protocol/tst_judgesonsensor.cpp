/*
 * Runs the reply judge of each sensor pair against a simulated sensor and compares the signals it
 * announces with expectations worked out here. The helpers turn a request and the sensor's record
 * into an Announcement: readAnnouncement for reads and writeOf for writes, split by model because
 * the layouts differ. JudgeSession carries one exchange at a time, and its requests, errors and
 * recorded signals are those of the last one, so they are checked before the next begins. One test
 * walks the sample requests; the other two cover records the judge does not know and replies with
 * a changed status.
 */
#include "judgesession.h"
#include "testregistry.h"

#include "simfault.h"
#include "simsensor.h"

#include "link/hexfields.h"
#include "protocol/commands/regiondataargs.h"
#include "protocol/commands/senddata.h"
#include "protocol/commands/zonedataargs.h"

#include <QtTest>

#include <algorithm>

// Lets the link kind travel through a QVariant, which the test data column and QFETCH need.
Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
// What a reply must announce: one result signal and its arguments.
struct Announcement
{
    // An empty name means that no signal is known for the request; the test of the sample records
    // fails on it.
    QString signal;
    QVariantList arguments;
};

// One row ties a setting group to its signal. Several groups may share a signal, and the block
// then tells them apart: 01, 0D, 0E and 0F share one, with blocks 0, 32, 64 and 96.
struct SettingSignal
{
    // Two upper-case hex digits, compared as text with the header of the request.
    const char *subHeader;
    const char *signal;
    int block; // -1: the signal carries the data only
};

// The result signal of every setting group, whatever generation has it.
const SettingSignal SettingSignals[] = {
    { "00", "geneSettingReadCommandDone", -1 },
    { "01", "projInfoReadCommandDone", 0 },
    { "02", "areaSeqReadCommandDone", -1 },
    { "03", "edmReadCommandDone", -1 },
    { "04", "interlockReadCommandDone", -1 },
    { "05", "refMoniReadCommandDone", -1 },
    { "06", "mutingReadCommandDone", -1 },
    { "07", "masSlaReadCommandDone", -1 },
    { "08", "encInputReadCommandDone", -1 },
    { "09", "addressReadCommandDone", -1 },
    { "0A", "nanoSegLaserOffReadCommandDone", -1 },
    { "0B", "extendedEncoderReadCommandDone", -1 },
    { "0C", "auxOutputReadCommandDone", -1 },
    { "0D", "projInfoReadCommandDone", 32 },
    { "0E", "projInfoReadCommandDone", 64 },
    { "0F", "projInfoReadCommandDone", 96 },
    { "10", "areaSeq2ReadCommandDone", 0 },
    { "11", "areaSeq2ReadCommandDone", 32 },
    { "12", "areaSeq2ReadCommandDone", 64 },
    { "13", "areaSeq2ReadCommandDone", 96 },
    { "14", "nanoSegLaserOffReadCommandDone", -1 },
    { "15", "extendedEncoder1ReadCommandDone", 0 },
    { "16", "extendedEncoder1ReadCommandDone", 32 },
    { "17", "extendedEncoder1ReadCommandDone", 33 },
    { "18", "configIdReadCommandDone", -1 },
    { "19", "encoderPatternCommentCommandDone", -1 },
    { "1A", "generalEncoderInputCommandDone", -1 },
    { "1B", "encoder2InputSettingCommandDone", 0 },
    { "1C", "encoder2InputSettingCommandDone", 2 },
    { "1D", "encoder2InputSettingCommandDone", 4 },
    { "1E", "encoder2InputSettingCommandDone", 6 },
    { "1F", "encoder4InputSettingCommandDone", 0 },
    { "20", "encoder4InputSettingCommandDone", 1 },
    { "21", "encoder4InputSettingCommandDone", 2 },
    { "22", "encoder4InputSettingCommandDone", 3 },
};

// Empty text or text that is not hex gives 0, as toInt does, so a record that is too short yields
// 0 and no error.
int hex(const QByteArray &text)
{
    return text.toInt(nullptr, 16);
}

// The result signal of an EtherCAT setting group and the block or table it passes (-1: the
// data only); an empty name for a group the model does not have.
QPair<QString, int> etherCatSettingSignal(const SensorPair &pair, const QByteArray &subHeader)
{
    // Groups that have the same signal on both EtherCAT models; they are looked up ahead of the
    // model split below.
    static const QMap<QByteArray, QString> shared = {
        { "00", "geneSettingReadCommandDone" }, { "01", "areaCountReadCommandDone" },
        { "02", "udpReadCommandDone" },         { "03", "slaveAddressCommandDone" },
        { "04", "interlockReadCommandDone" },   { "06", "mutingReadCommandDone" },
        { "10", "areaSeqReadCommandDone" },     { "18", "configIdReadCommandDone" },
    };
    const int sub = subHeader.toInt(nullptr, 16);
    if (shared.contains(subHeader))
        return { shared.value(subHeader), -1 };
    if (subHeader == "07")
        return { "projInfoReadCommandDone", 0 };
    // Six blocks of 32: group 08 starts at 0, 09 at 32 and 0D at 160.
    if (sub >= 0x08 && sub <= 0x0D)
        return { "commentReadCommandDone", (sub - 0x08) * 32 };
    // RTV leaves here with its 17 encoder tables, from 19 as table 0 to 29 as table 16. Groups
    // such as 19 and 1B have another signal on the other model, so this branch must return before
    // the checks below are reached.
    if (pair.model == SensorTypeInformation::RTV) {
        if (sub >= 0x19 && sub <= 0x29)
            return { "encoderReadCommandDone", sub - 0x19 };
        return {};
    }
    if (subHeader == "05")
        return { "refMoniReadCommandDone", -1 };
    if (subHeader == "19")
        return { "encoderPatternCommentCommandDone", -1 };
    if (subHeader == "1A")
        return { "generalEncoderInputCommandDone", -1 };
    // Eight tables, from 1B as 0 to 22 as 7.
    if (sub >= 0x1B && sub <= 0x22)
        return { "encoder1234VelocityCommandDone", sub - 0x1B };
    if (subHeader == "23")
        return { "encoderAngularVelocityCommandDone", -1 };
    if (sub >= 0x24 && sub <= 0x25)
        return { "_2encoderVelocityCommandDone", sub - 0x24 };
    // Thirty-two tables, from 26 as 0 to 45 as 31; group 46 is past the end and gets the empty
    // name.
    if (sub >= 0x26 && sub <= 0x45)
        return { "_4encoderVelocityCommandDone", sub - 0x26 };
    return {};
}

// Characters of totals and delays before the steps of an EtherCAT zone record.
int zoneValueCharacters(const SensorPair &pair)
{
    // Used for reads and writes alike, so that both cut a record at the same place.
    return pair.model == SensorTypeInformation::RTV ? 8 : 10;
}

// The record of an EtherCAT zone reply, from the running-index layouts of the two models.
ZoneDataArgs etherCatZone(const SensorPair &pair, const QByteArray &request,
                          const QByteArray &record)
{
    const QByteArray letters = request.left(2);
    const QByteArray header = request.mid(2);
    const bool rtv = pair.model == SensorTypeInformation::RTV;
    const int values = zoneValueCharacters(pair);
    ZoneDataArgs args;
    // RTV has one more digit ahead of the two it takes as the number, so 105 gives 5. On the other
    // model the whole header is the number, so 1F gives 31.
    args.number = hex(rtv ? header.mid(1, 2) : header);
    // Letters other than PR and WR end up as 19; the caller brings only PR, WR and MR here.
    args.regionType = letters == "PR" ? 3 : letters == "WR" ? 4 : 19;
    // Totals of protection and warning zones lead the header.
    if (letters == "WR")
        args.value = hex(record.mid(2, 2));
    else if (rtv || letters == "PR")
        args.value = hex(record.mid(0, 2));
    // The leading values are passed as raw text next to the steps, and content keeps the record
    // whole, so the same characters appear twice in the argument. For a muting zone of the model
    // other than RTV, value keeps its default.
    args.header = record.left(values);
    args.steps = record.mid(values);
    args.content = record;
    return args;
}

const QMap<QByteArray, QString> &dataReplySignals()
{
    // The keys are the two command letters, except for ER01 and ER02, which have different signals
    // and are therefore found by the whole request.
    static const QMap<QByteArray, QString> signalsByRequest = {
        { "AR", "sensorDataReadCommandDone" },
        { "PD", "PDCommandDone" },
        { "ER01", "error01ReadCommandDone" },
        { "ER02", "error02ReadCommandDone" },
        { "DL", "detectionLogReadCommandDone" },
        { "SI", "sensorInformationDataReadCommandDone" },
        { "CV", "contamiVersionDataReadCommandDone" },
        { "OR", "respTimeReadCommandDone" },
    };
    return signalsByRequest;
}

// The record of a protection or warning zone as its reply carries it.
RegionDataArgs zoneRecord(const SensorPair &pair, const QByteArray &header,
                          const QByteArray &record)
{
    RegionDataArgs args;
    // The first digit picks the zone and is left to the caller; the next two are the area in hex.
    args.areaNumber = hex(header.mid(1, 2));
    // Both start as the whole record. The VNQ branch cuts data down to the steps and leaves
    // rawData as it is.
    args.data = record;
    args.rawData = record;
    // Seven characters lead a VNQ record: one that begins with 0A14051 gives the delays 10 and 20,
    // a third value of 5 and a set flag, and its steps start at the eighth character.
    if (pair.model == SensorTypeInformation::VNQ) {
        // Delays, a third value and a flag come before the steps.
        args.onDelay = hex(record.mid(0, 2));
        args.offDelay = hex(record.mid(2, 2));
        args.headerValue = hex(record.mid(4, 2));
        args.headerFlag = hex(record.mid(6, 1)) != 0;
        args.data = record.mid(7);
    } else if (header.size() == 4) {
        // Only a header of four digits has a resolution, in its last digit; with a shorter one the
        // type keeps its default.
        args.resolutionType = header.at(3) - '0';
    }
    return args;
}

// Works out the one signal that a good reply must give, with its arguments, from the letters and
// header of the request and the record the sensor holds. The EtherCAT branches come before the
// wired ones because both use the letters SR, PR, WR and MR, but with other signals or argument
// types. An unknown group or command yields an empty signal name.
Announcement readAnnouncement(const SensorPair &pair, const QByteArray &request,
                              const QByteArray &record)
{
    const QByteArray letters = request.left(2);
    const QByteArray header = request.mid(2);
    if (letters == "SR" && isEtherCat(pair)) {
        const QPair<QString, int> entry = etherCatSettingSignal(pair, header);
        return { entry.first,
                 entry.second < 0 ? QVariantList { record }
                                  : QVariantList { record, entry.second } };
    }
    const bool zone = letters == "PR" || letters == "WR" || letters == "MR";
    if (zone && isEtherCat(pair)) {
        static const QMap<QByteArray, QString> zoneSignals = {
            { "PR", "protectionZoneReadDone" },
            { "WR", "warningZoneReadDone" },
            { "MR", "mutingZoneReadDone" },
        };
        return { zoneSignals.value(letters),
                 { QVariant::fromValue(etherCatZone(pair, request, record)) } };
    }
    if (letters == "RR" && pair.model == SensorTypeInformation::RTV) {
        // The Center carries tolerance and response time before its steps.
        ZoneDataArgs args;
        args.number = hex(header);
        args.regionType = 2;
        args.value = 3;
        args.header = record.left(6);
        // In record 00 the steps start after the six leading characters. Any other record is steps
        // from its first character on, though header still gets the first six.
        args.steps = header == "00" ? record.mid(6) : record;
        args.content = record;
        return { "referenceZoneReadDone", { QVariant::fromValue(args) } };
    }
    if (letters == "SR") {
        for (const SettingSignal &entry : SettingSignals) {
            if (header == entry.subHeader)
                return { QString::fromLatin1(entry.signal),
                         entry.block < 0 ? QVariantList { record }
                                         : QVariantList { record, entry.block } };
        }
        return {};
    }
    if (letters == "PR") {
        RegionDataArgs args = zoneRecord(pair, header, record);
        // Any first digit but 0 means the second zone.
        args.secondZone = header.at(0) != '0';
        return { "protAreaReadCommandDone", { QVariant::fromValue(args) } };
    }
    if (letters == "WR") {
        RegionDataArgs args = zoneRecord(pair, header, record);
        // Warning zones count from 1 in the header and from 0 in the argument, so 1 becomes 0.
        args.warningIndex = header.at(0) - '1';
        return { "warnAreaReadCommandDone", { QVariant::fromValue(args) } };
    }
    if (letters == "MR") {
        // Built without zoneRecord, since a muting record is passed on whole, for VNQ too, with no
        // delays cut off.
        RegionDataArgs args;
        args.areaNumber = hex(header.mid(1, 2));
        args.secondZone = header.at(0) != '0';
        args.data = record;
        args.rawData = record;
        return { "mutAreaReadCommandDone", { QVariant::fromValue(args) } };
    }
    if (letters == "RR")
        return { "refAreaReadCommandDone", { hex(header), record } };
    if (letters == "CR") {
        QVector<int> values;
        // Four hex characters make one value: 000A0014 becomes 10 and 20.
        for (int i = 0; i < record.size(); i += 4)
            values.append(hex(record.mid(i, 4)));
        return { "collectionDataReadCommandDone", { QVariant::fromValue(values) } };
    }
    return { dataReplySignals().value(letters == "ER" ? request : letters), { record } };
}

// The write that stores `data` in the record a read request names, with what its reply
// must announce; empty for a record that cannot be written.
QPair<QByteArray, Announcement> writeOf(const SensorPair &pair, const QByteArray &request,
                                        const QByteArray &data)
{
    // Keyed by the letters of the read. Commands that are only read, such as AR and DL, have no
    // entry and end in the empty pair.
    static const QMap<QByteArray, QPair<QByteArray, QString>> writes = {
        { "SR", { "SW", "settingWriteCommandDone" } },
        { "OR", { "OW", "respTimeWriteCommandDone" } },
        { "PR", { "PW", "protAreaWriteCommandDone" } },
        { "WR", { "WW", "warnAreaWriteCommandDone" } },
        { "MR", { "MW", "mutAreaWriteCommandDone" } },
        { "RR", { "RW", "refAreaWriteCommandDone" } },
        { "CR", { "CW", "correctionDataWriteCommandDone" } },
    };
    const auto write = writes.constFind(request.left(2));
    if (write == writes.constEnd())
        return {};
    const QByteArray header = request.mid(2);
    // A correction write is announced with its header and data and two more characters, all in one
    // byte array and not as SendData.
    if (write->first == "CW")
        return { "CW" + header + data, { write->second, { header + data + "00" } } };
    SendData echo;
    echo.header = header;
    echo.data = data;
    // EtherCAT zone writes also echo their header values and steps as a tail; their header
    // holds the running index and those values.
    if (isEtherCat(pair) && write->first != "SW") {
        // A reference write has no values to move, so its header stays as it is and its data
        // whole; on RTV it still gets the tail.
        const bool reference = write->first == "RW";
        const int values = reference ? 0 : zoneValueCharacters(pair);
        // The leading values move from the data to the header: on RTV, 20 characters of data make
        // the header longer by 8 and leave 12 as data.
        echo.header = header + data.left(values);
        echo.data = data.mid(values);
        if (!reference || pair.model == SensorTypeInformation::RTV)
            echo.tail = data;
    }
    return { write->first + header + data, { write->second, { QVariant::fromValue(echo) } } };
}

// The expected type picks the comparison. The structs and the vector are unpacked first, since the
// == of QVariant does not reliably compare custom types by their contents. An actual value of an
// unrelated type unpacks to a default one.
bool sameArgument(const QVariant &actual, const QVariant &expected)
{
    if (expected.userType() == qMetaTypeId<RegionDataArgs>())
        return actual.value<RegionDataArgs>() == expected.value<RegionDataArgs>();
    if (expected.userType() == qMetaTypeId<ZoneDataArgs>())
        return actual.value<ZoneDataArgs>() == expected.value<ZoneDataArgs>();
    if (expected.userType() == qMetaTypeId<SendData>())
        return actual.value<SendData>() == expected.value<SendData>();
    if (expected.userType() == qMetaTypeId<QVector<int>>())
        return actual.value<QVector<int>>() == expected.value<QVector<int>>();
    // Compared as numbers, so an argument of another integer type with the same value still
    // matches.
    if (expected.userType() == QMetaType::Int)
        return actual.toInt() == expected.toInt();
    return actual == expected;
}

// The result signals of the last exchange, without the error signals.
QStringList results(JudgeSession &session)
{
    // Taken out because an exchange that is sent again gives errors as well as its result; the
    // tests check the errors apart.
    QStringList names = session.recorder().emitted();
    names.removeAll(QStringLiteral("errorDetected"));
    names.removeAll(QStringLiteral("error"));
    return names;
}

// Checks that the last exchange announced exactly `expected`, once.
bool announced(JudgeSession &session, const Announcement &expected, QString &problem)
{
    // The list rules out any other result signal, and the count rules out a repeat of the expected
    // one. The problem text is written only on failure.
    if (results(session) != QStringList { expected.signal }
        || session.recorder().count(expected.signal) != 1) {
        problem = QStringLiteral("announced %1, not once %2")
                      .arg(results(session).join(','), expected.signal);
        return false;
    }
    const QVariantList actual = session.recorder().arguments(expected.signal);
    // The sizes must agree before the loop below, which uses one index for both lists.
    if (actual.size() != expected.arguments.size()) {
        problem = QStringLiteral("%1 arguments").arg(actual.size());
        return false;
    }
    for (int i = 0; i < actual.size(); ++i) {
        if (!sameArgument(actual.at(i), expected.arguments.at(i))) {
            problem = QStringLiteral("argument %1 of %2 differs").arg(i).arg(expected.signal);
            return false;
        }
    }
    return true;
}

// Gives other data of the same length, so a write passes the length check and can be told from
// what was stored before: 0012 becomes 2100. A record that reads the same both ways stays as it
// was.
QByteArray reversed(const QByteArray &text)
{
    QByteArray result = text;
    std::reverse(result.begin(), result.end());
    return result;
}

QStringList repeated(int count, const QString &text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(text);
    return list;
}
} // namespace

// Each pair's judge against a simulated sensor of the pair, over both links.
class TestJudgesOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyRecordOfThePairIsJudged_data();
    void everyRecordOfThePairIsJudged();
    void recordsTheJudgeLacks_data();
    void recordsTheJudgeLacks();
    void statusOverrides_data();
    void statusOverrides();
};

void TestJudgesOnSensor::everyRecordOfThePairIsJudged_data()
{
    QTest::addColumn<QByteArray>("pairName");
    QTest::addColumn<SimLink::Kind>("kind");
    for (const SensorPair &pair : allSensorPairs()) {
        for (SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp })
            QTest::addRow("%s %s", pair.name, qPrintable(SimLink::kindName(kind)))
                << QByteArray(pair.name) << kind;
    }
}

void TestJudgesOnSensor::everyRecordOfThePairIsJudged()
{
    QFETCH(QByteArray, pairName);
    QFETCH(SimLink::Kind, kind);
    const SensorPair &pair = sensorPair(pairName.constData());
    JudgeSession session(pair, kind);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    const QByteArrayList requests = session.sensor()->generation().sampleReadRequests();
    // The list comes from the simulated generation; the lower bound keeps an empty or very short
    // one from passing as success.
    QVERIFY(requests.size() > 15);

    for (const QByteArray &request : requests) {
        // Taken from the sensor before the exchange, so the expectation matches what is stored at
        // that moment, also after the writes made for earlier requests.
        const QByteArray record = session.sensor()->record(request);
        const Announcement read = readAnnouncement(pair, request, record);
        // Stops here when the tables above have no entry for a sample request, rather than later
        // with a mismatch that is harder to read.
        QVERIFY2(!read.signal.isEmpty(), request.constData());
        QString problem;

        QVERIFY(session.exchange(request));
        QVERIFY2(announced(session, read, problem), qPrintable(request + ": " + problem));
        // A good reply is not asked for again.
        QCOMPARE(session.requests().size(), 1);

        // One character more or less: a length error, and the request goes out again.
        for (const char *delta : { "1", "-1" }) {
            // The fault changes one reply and is then used up: the first reply has the wrong
            // length and the second is good. That makes one error, two sendings of the same
            // request and still a single announcement.
            session.sensor()->addFault(simFault("cmd=" + request + ",record=" + delta));
            QVERIFY(session.exchange(request));
            QVERIFY2(session.errors() == QStringList { "CommandLengthError" },
                     qPrintable(request + " " + delta + ": " + session.errors().join(',')));
            QCOMPARE(session.requests(), (QList<QByteArray> { request, request }));
            QVERIFY2(announced(session, read, problem), qPrintable(request + ": " + problem));
        }

        // Writes store what they carry and echo it.
        const QByteArray data = reversed(record);
        const auto write = writeOf(pair, request, data);
        if (write.first.isEmpty())
            continue;
        QVERIFY(session.exchange(write.first));
        QVERIFY2(announced(session, write.second, problem),
                 qPrintable(write.first.left(6) + ": " + problem));
        // The echo alone would not show that the data was stored, so the record is read back from
        // the sensor itself.
        QCOMPARE(session.sensor()->record(request), data);
        // Four characters name the write without its data. The echo comes back one character
        // short, which gives one length error and a second sending.
        session.sensor()->addFault(simFault("cmd=" + write.first.left(4) + ",record=-1"));
        QVERIFY(session.exchange(write.first));
        QVERIFY2(session.errors() == QStringList { "CommandLengthError" },
                 qPrintable(write.first.left(6) + ": " + session.errors().join(',')));
        QCOMPARE(session.requests().size(), 2);
    }
}

void TestJudgesOnSensor::recordsTheJudgeLacks_data()
{
    QTest::addColumn<QByteArray>("pairName");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("primed"); // a record the sensor answers although it lacks it
    // Characters of the primed record; 0 in the row that primes nothing.
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("error"); // empty: judged false without a signal
    // 5 is the attempt limit; 1 stands for a command that is given up after its first reply.
    QTest::addColumn<int>("sends");

    // Sub-headers the judge does not know; the reply is asked again up to the limit.
    QTest::newRow("v01 SR0A") << QByteArray("VN 1") << QByteArray("SR0A") << QByteArray("SR0A")
                              << 84 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VN 2.4 SR19") << QByteArray("VN 7") << QByteArray("SR19") << QByteArray("SR19")
                                 << 1024 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VNQ SR02") << QByteArray("VNQ 1") << QByteArray("SR02") << QByteArray("SR02")
                              << 2050 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VNQ SR0A") << QByteArray("VNQ 5") << QByteArray("SR0A") << QByteArray("SR0A")
                              << 260 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VNQ SR15") << QByteArray("VNQ 5") << QByteArray("SR15") << QByteArray("SR15")
                              << 142 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VNQ CR10") << QByteArray("VNQ 5") << QByteArray("CR10") << QByteArray("CR10")
                              << 4096 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("VN DL01") << QByteArray("VN 7") << QByteArray("DL01") << QByteArray("DL01")
                             << 1920 << QStringLiteral("UnknownSubHeader") << 5;
    // The sensor keeps a record under its read letters, so a row for SW23 primes SR23. The 8 zeros
    // it writes agree with the length given for the record, so the length is not what the judge
    // objects to.
    QTest::newRow("VNQ SW23") << QByteArray("VNQ 5") << QByteArray("SW23" + QByteArray(8, '0'))
                              << QByteArray("SR23") << 8 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("RTV SR05") << QByteArray("RTV 1") << QByteArray("SR05") << QByteArray("SR05")
                              << 8 << QStringLiteral("UnknownSubHeader") << 5;
    QTest::newRow("RTVQ SR46") << QByteArray("RTVQ 1") << QByteArray("SR46") << QByteArray("SR46")
                               << 5280 << QStringLiteral("UnknownSubHeader") << 5;
    // Groups the judge names for a later generation: no signal at all.
    QTest::newRow("v02 SR0C") << QByteArray("VN 2") << QByteArray("SR0C") << QByteArray("SR0C") << 4
                              << QString() << 5;
    QTest::newRow("VN 2.3 SR18") << QByteArray("VN 5") << QByteArray("SR18") << QByteArray("SR18")
                                 << 16 << QString() << 5;
    QTest::newRow("VN 2.4 SR02") << QByteArray("VN 7") << QByteArray("SR02") << QByteArray("SR02")
                                 << 2050 << QString() << 5;
    QTest::newRow("v02 SW0C") << QByteArray("VN 2") << QByteArray("SW0C0000") << QByteArray("SR0C")
                              << 4 << QString() << 5;
    QTest::newRow("VN 2.4 SW02") << QByteArray("VN 8") << QByteArray("SW02" + QByteArray(2050, '0'))
                                 << QByteArray("SR02") << 2050 << QString() << 5;
    // Commands the generation does not have.
    QTest::newRow("VN SB") << QByteArray("VN 7") << QByteArray("SB00") << QByteArray() << 0
                           << QStringLiteral("UnknownCommand") << 5;
    QTest::newRow("VN SI") << QByteArray("VN 7") << QByteArray("SI00") << QByteArray("SI00") << 91
                           << QStringLiteral("UnknownCommand") << 5;
    // Here the judge ends the exchange at the first reply, although the error is the same as for
    // the commands that are sent five times.
    QTest::newRow("VN CV, not asked again")
        << QByteArray("VN 7") << QByteArray("CV00") << QByteArray("CV00") << 4
        << QStringLiteral("UnknownCommand") << 1;
    QTest::newRow("RTVQ SI") << QByteArray("RTVQ 1") << QByteArray("SI00") << QByteArray("SI00")
                             << 91 << QStringLiteral("UnknownCommand") << 5;
    QTest::newRow("RTV CV, not asked again")
        << QByteArray("RTV 1") << QByteArray("CV00") << QByteArray("CV00") << 4
        << QStringLiteral("UnknownCommand") << 1;
    QTest::newRow("RTV PD") << QByteArray("RTV 1") << QByteArray("PD00") << QByteArray("PD00")
                            << 4538 << QStringLiteral("UnknownCommand") << 5;
    // These are the same 4456 characters as in the status map reply of the later VNQ generations,
    // but this one has no such command.
    QTest::newRow("VNQ 1.2 PD") << QByteArray("VNQ 3") << QByteArray("PD00") << QByteArray("PD00")
                                << 4456 << QStringLiteral("UnknownCommand") << 5;
}

void TestJudgesOnSensor::recordsTheJudgeLacks()
{
    QFETCH(QByteArray, pairName);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, primed);
    QFETCH(int, length);
    QFETCH(QString, error);
    QFETCH(int, sends);
    JudgeSession session(sensorPair(pairName.constData()), SimLink::Pty);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    // Makes sure that the simulated generation lacks the record, for which -1 is its answer; with
    // the record present the row would not test what it names.
    QCOMPARE(session.sensor()->generation().recordLength(primed.isEmpty() ? request : primed), -1);
    // The record is put in by hand so that the sensor answers, and the outcome then rests on the
    // judge and not on a sensor without the record. A row with nothing primed leaves the sensor as
    // it is.
    if (!primed.isEmpty())
        session.sensor()->setRecord(primed, SimSensor::defaultRecord(primed, length));

    QVERIFY(session.exchange(request));
    QCOMPARE(session.requests().size(), sends);
    // Reaching the limit of five sendings counts as one retry error, however many errors came
    // before it; a command given up at its first reply has none.
    QCOMPARE(session.retryCountErrors(), sends == 5 ? 1 : 0);
    // Each reply adds one error, so five sendings of an unknown sub-header give five. Rows with an
    // empty error text expect no error at all, although they too are sent five times.
    QCOMPARE(session.errors(), error.isEmpty() ? QStringList() : repeated(sends, error));
    QCOMPARE(results(session), QStringList());
}

void TestJudgesOnSensor::statusOverrides_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("faultText");
    QTest::addColumn<QStringList>("announced"); // result signals, in declaration order
    // An empty list means that the arguments are not compared.
    QTest::addColumn<QVariantList>("arguments"); // of the first one
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("refusedStatuses"); // "status error" announcements
    QTest::addColumn<int>("sends");

    const QByteArray password = "SM12345678";
    QTest::newRow("SM 60: refused, not asked again")
        << password << QStringLiteral("status=60") << QStringList { "settingModeCommandFailed" }
        << QVariantList() << QStringList() << 1 << 1;
    // Statuses 61 and 66 count as done with true, and 67 further down as done with false; none of
    // the three is an error or leads to a second sending.
    QTest::newRow("SM 61") << password << QStringLiteral("status=61")
                           << QStringList { "settingModeCommandDone" } << QVariantList { true }
                           << QStringList() << 0 << 1;
    QTest::newRow("SM 66") << password << QStringLiteral("status=66")
                           << QStringList { "settingModeCommandDone" } << QVariantList { true }
                           << QStringList() << 0 << 1;
    QTest::newRow("SM 67") << password << QStringLiteral("status=67")
                           << QStringList { "settingModeCommandDone" } << QVariantList { false }
                           << QStringList() << 0 << 1;
    // A refusal is sent again up to the attempt limit, as a garbled reply is.
    QTest::newRow("SR 01 before the sub-header")
        << QByteArray("SR7F") << QStringLiteral("status=01") << QStringList() << QVariantList()
        << repeated(5, "StatusError") << 5 << 5;
    // With status 90 a record five characters shorter or longer means another version type: one
    // signal, no length error and no second sending. Without that status the same short record is
    // a plain length error, as the row for 110 with 00 shows.
    QTest::newRow("VR of 110 with 90")
        << QByteArray("VR42") << QStringLiteral("record=-5,status=90")
        << QStringList { "versionTypeInvalid" } << QVariantList() << QStringList() << 0 << 1;
    QTest::newRow("VR of 120 with 90")
        << QByteArray("VR42") << QStringLiteral("record=5,status=90")
        << QStringList { "versionTypeInvalid" } << QVariantList() << QStringList() << 0 << 1;
    // With count=1 only the first reply is short, so the second sending succeeds and the exchange
    // ends with one error and two requests.
    QTest::newRow("VR of 110 with 00") << QByteArray("VR42") << QStringLiteral("record=-5,count=1")
                                       << QStringList { "versionReadCommandDone" } << QVariantList()
                                       << QStringList { "CommandLengthError" } << 0 << 2;
    // The version is still announced, and the status adds a second signal to it. The row for 61
    // works the same way with another signal.
    QTest::newRow("VR 67") << QByteArray("VR42") << QStringLiteral("status=67")
                           << QStringList { "versionReadCommandDone", "flashUpdateIncompleted" }
                           << QVariantList() << QStringList() << 0 << 1;
    QTest::newRow("VR 61") << QByteArray("VR42") << QStringLiteral("status=61")
                           << QStringList { "versionReadCommandDone", "passwordCorruptionError" }
                           << QVariantList() << QStringList() << 0 << 1;
    // Another status that counts as done, with no error and no second sending.
    QTest::newRow("NM 47") << QByteArray("NM00") << QStringLiteral("status=47")
                           << QStringList { "normalModeCommandDone" } << QVariantList()
                           << QStringList() << 0 << 1;
    // Refused once, taken at the second sending.
    QTest::newRow("FS 01") << QByteArray("FS00") << QStringLiteral("status=01,count=1")
                           << QStringList { "flashStartCommandDone" } << QVariantList()
                           << QStringList { "StatusError" } << 1 << 2;
}

void TestJudgesOnSensor::statusOverrides()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, faultText);
    // This local name hides the announced() helper inside the function, so the result signals are
    // compared directly below.
    QFETCH(QStringList, announced);
    QFETCH(QVariantList, arguments);
    QFETCH(QStringList, errors);
    QFETCH(int, refusedStatuses);
    QFETCH(int, sends);
    // Each link gets a new session, so no fault or recorded signal carries over from the other.
    for (SimLink::Kind kind : { SimLink::Pty, SimLink::Tcp }) {
        JudgeSession session(sensorPair("VNQ 5"), kind);
        QVERIFY2(session.open(), qPrintable(session.failure()));
        SimFault override = simFault(faultText);
        // Two letters are enough to pick the replies, as each session here sends a single request.
        override.command = request.left(2);
        // Without a count in its text the fault stays for every reply. The row with five refusals
        // depends on this: a fault used up after one reply would leave the later ones with their
        // usual status.
        if (!faultText.contains("count"))
            override.count = -1;
        session.sensor()->addFault(override);
        QVERIFY(session.exchange(request));
        QCOMPARE(session.requests().size(), sends);
        QCOMPARE(results(session), announced);
        QCOMPARE(session.errors(), errors);
        // Refusals are counted here because results() takes the error signal out of its list.
        QCOMPARE(session.recorder().count("error"), refusedStatuses);
        // Only the first signal is looked at, so a row that gives arguments must also name at
        // least one signal; first() needs a list that is not empty.
        if (!arguments.isEmpty())
            QCOMPARE(session.recorder().arguments(announced.first()), arguments);
    }
}

VAROLAN_TEST(TestJudgesOnSensor)
#include "tst_judgesonsensor.moc"
