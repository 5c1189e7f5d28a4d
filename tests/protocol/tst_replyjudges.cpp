/*
 * Feeds hand-built reply bodies to the judge that the factory picks for a version and model, and
 * checks the verdict, the result signal, the error and the decoded record. The tests work from
 * tables: a data function lists the replies, and the function of the same name judges one row, as
 * a rule through a Probe, which ties a judge to a recorder of its signals. Only the last reply is
 * on record, because Probe clears the recorder first. Further checks cover the requests, the
 * read-back of a write, the order of the version signals, queued delivery and the choice of judge
 * class.
 */
#include "signalrecorder.h"
#include "testregistry.h"
#include "waituntil.h"

#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/commands/safetyrequests.h"

#include <QtTest>

namespace {
using S = SensorTypeInformation;

// One judge with a record of every signal it gives.
struct Probe
{
    // The factory gives null for a pair without a judge, as judgeChoice shows, and the Probe does
    // not check for that. Build one only for pairs that have a judge, such as version 1 of VNQ.
    Probe(int version, S::SensorModel model)
        : judge(SafetyProtocolCommandFactory::create(version, model)), recorder(judge.data())
    { }
    bool judgeReply(const QByteArray &command, const QByteArray &body)
    {
        // Drops the signals of the previous reply, so that error(), results() and first() speak of
        // this one alone. A test that needs an older record has to copy it before calling again.
        recorder.clear();
        return judge->judgeReply(ReceivedEventArgs(command, body));
    }
    // The judge error of the last reply, as its name; empty when none.
    QString error() const
    {
        // The error kind is the first argument of errorDetected. It is turned into its name so
        // that the rows can hold plain text.
        const QVariantList arguments = recorder.arguments("errorDetected");
        return arguments.isEmpty()
            ? QString()
            : AbstractProtocolCommand::errorName(
                arguments.first().value<AbstractProtocolCommand::CommandErrorType>());
    }
    QByteArray errorStatus() const
    {
        // The third argument of errorDetected. Without that signal the list is empty, value(2)
        // gives an invalid variant and the result is an empty array.
        return recorder.arguments("errorDetected").value(2).toByteArray();
    }
    // The result signals of the last reply, in declaration order.
    QStringList results() const
    {
        // Names are removed only on a full match, so areaWriteCommanderrorDetected and
        // settingWriteCommanderrorDetected stay in the list and count as results. Comparing the
        // whole list with one expected name also fails when a second result signal slips out.
        QStringList names = recorder.emitted();
        names.removeAll("errorDetected");
        names.removeAll("error");
        return names;
    }
    // Gives an invalid variant when the signal was not recorded, which value<T>() then turns into
    // a default value.
    QVariant first(const QString &signal) const { return recorder.arguments(signal).value(0); }

    // Must stay declared above the recorder: members are built in this order, and the recorder is
    // handed the finished judge. On destruction the order turns round, and the recorder goes while
    // the judge still exists.
    QScopedPointer<SafetyProtocolCommand> judge;
    SignalRecorder recorder;
};

// Filler of an exact length, for fields where the length decides. The default '1' is also a
// hexadecimal digit, so four of them can be read as the value 0x1111.
QByteArray text(int length, char fill = '1')
{
    return QByteArray(length, fill);
}
} // namespace

// QtTest pairs a slot ending in _data with the slot of the same name without it and runs the
// latter once per row. A new column has to be added to both with the same type, since QFETCH looks
// it up by name and type.
class TestReplyJudges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void acceptRule_data();
    void acceptRule();
    void shortReplies_data();
    void shortReplies();
    void versionReply_data();
    void versionReply();
    void versionSignalsComeBeforeTheList();
    void readBackRequests_data();
    void readBackRequests();
    void requests();
    void areaRecords_data();
    void areaRecords();
    void vnqZoneHeader();
    void etherCatZones_data();
    void etherCatZones();
    void dataReplies_data();
    void dataReplies();
    void recordsTravelQueued();
    void judgeChoice_data();
    void judgeChoice();
};

void TestReplyJudges::acceptRule_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<bool>("accepted");
    for (const char *status : { "00", "66", "67", "61" })
        QTest::addRow("%s", status) << QByteArray(status) << true << true;
    QTest::newRow("60") << QByteArray("60") << true << false;
    // A strict check refuses 47, although shortReplies expects an NM reply with 47 to be accepted.
    // The strict list is thus not the whole rule for every command.
    QTest::newRow("47") << QByteArray("47") << true << false;
    // Without strictness 12 gets through, but 60 does not: it is refused in both modes.
    QTest::newRow("12, not strict") << QByteArray("12") << false << true;
    QTest::newRow("60, not strict") << QByteArray("60") << false << false;
}

void TestReplyJudges::acceptRule()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, strict);
    QFETCH(bool, accepted);
    Probe probe(7, S::VN);
    // Calls the status rule directly and not through judgeReply, so neither the reply length nor
    // the command letters play a part.
    QCOMPARE(probe.judge->checkStatus(status, strict), accepted);
    const QVariantList error = probe.recorder.arguments("error");
    // A refusal gives the error signal with two arguments, a fixed text and the status as a
    // string. On acceptance there must be no arguments at all.
    const QVariantList refusal = { QStringLiteral("status error"), QString(status) };
    QCOMPARE(error, accepted ? QVariantList() : refusal);
}

void TestReplyJudges::shortReplies_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result"); // the result signal, if any
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("handled");

    // An argument left as {} is an invalid variant, and shortReplies then skips the comparison of
    // the signal's argument. An empty result or error is still checked: it means that none may be
    // given.
    auto row = [](const char *name, const char *command, const QByteArray &body, const char *result,
                  const QVariant &argument, const char *error, bool handled) {
        QTest::newRow(name) << QByteArray(command) << body << QString(result) << argument
                            << QString(error) << handled;
    };
    row("NM", "NM", "0000", "normalModeCommandDone", {}, "", true);
    // Accepted without being called a status error.
    row("NM 47", "NM", "0047", "normalModeCommandDone", {}, "", true);
    row("NM 49", "NM", "0049", "normalModeCommandDone", {}, "", true);
    // 48 lies between the accepted 47 and 49, so the statuses NM accepts beyond the usual ones are
    // single values and not a range.
    row("NM 48", "NM", "0048", "", {}, "StatusError", false);
    row("NM 5 characters", "NM", "00470", "", {}, "CommandLengthError", false);
    // Two leading characters, the eight of the password and the status make 12 characters; the
    // four of the next row fall short.
    row("UW", "UW", "001234567800", "passwordChangeCommandDone", {}, "", true);
    row("UW 4 characters", "UW", "0000", "", {}, "CommandLengthError", false);
    // An SM body is eight characters and a status, 10 in all. The argument of the done signal is
    // true for 61 and 66, false for 67 and 12.
    row("SM 61", "SM", "1234567861", "settingModeCommandDone", true, "", true);
    row("SM 66", "SM", "1234567866", "settingModeCommandDone", true, "", true);
    row("SM 67", "SM", "1234567867", "settingModeCommandDone", false, "", true);
    row("SM 12", "SM", "1234567812", "settingModeCommandDone", false, "", true);
    // A refused password is an answer: not asked again.
    row("SM 60", "SM", "1234567860", "settingModeCommandFailed", {}, "", true);
    // One character too few here and one too many in the next row: the length must be exactly 10.
    row("SM 9 characters", "SM", "123456700", "", {}, "CommandLengthError", false);
    row("SM 11 characters", "SM", "12345678900", "", {}, "CommandLengthError", false);
    // FE has its number in the first two characters and the status behind it; 03 comes out as
    // Abort.
    row("FE 03", "FE", "0300", "flashEndCommandDone",
        QVariant::fromValue(SafetyProtocolCommand::Abort), "", true);
    // An unknown FE number is an error but still returns true, unlike the unknown ER sub-header
    // further down, which returns false.
    row("FE 04", "FE", "0400", "", {}, "UnknownSubHeader", true);
    row("FE without a number", "FE", "G000", "", {}, "UnknownSubHeader", true);
    row("FE 01 refused", "FE", "0101", "", {}, "StatusError", false);
    row("DS", "DS", "0000", "defaultSensorCommandDone", {}, "", true);
    row("FS", "FS", "0000", "flashStartCommandDone", {}, "", true);
    row("EC", "EC", "0000", "errorClearCommandDone", {}, "", true);
    row("CC", "CC", "0000", "crcCalculationCommandDone", {}, "", true);
    row("DC", "DC", "0000", "detectionLogClearCommandDone", {}, "", true);
    // The sub-header fixes the amount of data: 512 characters for 01 and 1024 for 02. The signal
    // hands on the data without the four characters in front.
    row("ER01", "ER", "0100" + text(512), "error01ReadCommandDone", text(512), "", true);
    row("ER02", "ER", "0200" + text(1024), "error02ReadCommandDone", text(1024), "", true);
    // The amount of 02 under sub-header 01, 4 + 1024 = 1028 characters, is refused: a length is
    // good only for its own sub-header.
    row("ER01 of 1028", "ER", "0100" + text(1024), "", {}, "CommandLengthError", false);
    row("ER03", "ER", "0300" + text(512), "", {}, "UnknownSubHeader", false);
    row("ER refused", "ER", "0101" + text(512), "", {}, "StatusError", false);
    row("unknown letters", "ZZ", "0000", "", {}, "UnknownCommand", false);
}

void TestReplyJudges::shortReplies()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(QVariant, argument);
    QFETCH(QString, error);
    QFETCH(bool, handled);
    Probe probe(1, S::VNQ);
    QCOMPARE(probe.judgeReply(command, body), handled);
    QCOMPARE(probe.results(), result.isEmpty() ? QStringList() : QStringList { result });
    QCOMPARE(probe.error(), error);
    if (argument.isValid())
        QCOMPARE(probe.first(result), argument);
    // Only the refused statuses are announced as status errors.
    const bool refused = error == "StatusError" || body.endsWith("60");
    // SM 60 gives the error signal without errorDetected, so the expected error alone would miss
    // it and the body is looked at too. Length and sub-header errors must leave the count at 0.
    QCOMPARE(probe.recorder.count("error"), refused ? 1 : 0);
}

void TestReplyJudges::versionReply_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("handled");
    // A version reply may vary in length: 111 and 119 characters both pass with status 00, while
    // 110 is already too short.
    QTest::newRow("111") << 111 << QByteArray("00") << "versionReadCommandDone"
                         << "" << true;
    QTest::newRow("119") << 119 << QByteArray("00") << "versionReadCommandDone"
                         << "" << true;
    // At 110 and 120 characters status 90 gives versionTypeInvalid and counts as handled. At 115,
    // a length that is otherwise accepted, the same status is an ordinary status error.
    QTest::newRow("110 with 90") << 110 << QByteArray("90") << "versionTypeInvalid"
                                 << "" << true;
    QTest::newRow("120 with 90") << 120 << QByteArray("90") << "versionTypeInvalid"
                                 << "" << true;
    QTest::newRow("110 with 00") << 110 << QByteArray("00") << ""
                                 << "CommandLengthError" << false;
    QTest::newRow("115 with 90") << 115 << QByteArray("90") << ""
                                 << "StatusError" << false;
    // With no status the text is cut to "42Z", which leaves no room for two status characters. It
    // has to end as a length error, not as a status error.
    QTest::newRow("3 characters") << 3 << QByteArray("") << ""
                                  << "CommandLengthError" << false;
}

void TestReplyJudges::versionReply()
{
    QFETCH(int, length);
    QFETCH(QByteArray, status);
    QFETCH(QString, result);
    QFETCH(QString, error);
    QFETCH(bool, handled);
    Probe probe(0, S::VN);
    const QByteArray fields = "ZEB-05VN,02.04.01r,,0";
    // Header, status and fields come to 25 characters. leftJustified pads them with blanks, to 111
    // for example, and with its last argument true it also cuts them when length is smaller, as
    // for 3.
    const QByteArray body = ("42" + status + fields).leftJustified(length, ' ', true);
    QCOMPARE(probe.judgeReply("VR", body), handled);
    QCOMPARE(probe.results(), result.isEmpty() ? QStringList() : QStringList { result });
    QCOMPARE(probe.error(), error);
    if (result == "versionReadCommandDone") {
        const QByteArrayList parts = probe.first(result).value<QByteArrayList>();
        // The two commas in a row must give an empty third part and not be skipped. The fourth
        // part is left out of the comparison because the blanks of the padding follow its 0.
        QCOMPARE(parts.mid(0, 3), (QByteArrayList { "ZEB-05VN", "02.04.01r", "" }));
    }
}

void TestReplyJudges::versionSignalsComeBeforeTheList()
{
    Probe probe(0, S::VN);
    // The recorder lists signals in declaration order, so the order of emission is gathered by
    // hand. The lambdas run directly inside the emit, and the list goes on growing over the four
    // replies.
    QStringList order;
    connect(probe.judge.data(), &SafetyProtocolCommand::flashUpdateIncompleted,
            [&] { order << "flash"; });
    connect(probe.judge.data(), &SafetyProtocolCommand::passwordCorruptionError,
            [&] { order << "password"; });
    connect(probe.judge.data(), &SafetyProtocolCommand::versionReadCommandDone,
            [&] { order << "list"; });
    // 115 lies between the accepted lengths 111 and 119; the commas that fill it up make empty
    // fields.
    for (const QByteArray status : { "66", "67", "61", "00" })
        QVERIFY(probe.judgeReply("VR", ("42" + status).leftJustified(115, ',')));
    // 66 and 67 each give flash and then the list, 61 gives password and then the list, 00 gives
    // the list alone: 2 + 2 + 2 + 1 = 7 entries.
    QCOMPARE(order, (QStringList { "flash", "list", "flash", "list", "password", "list", "list" }));
}

void TestReplyJudges::readBackRequests_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("readCommand");
    QTest::addColumn<QByteArray>("readBody");
    // The W of the command becomes R, and 00 is put in behind the header, where a read reply has
    // its status. The length of the header depends on model and command; here it is two
    // characters.
    QTest::newRow("SW") << 0 << S::VN << QByteArray("SW") << QByteArray("0300") << QByteArray("SR")
                        << QByteArray("030000");
    QTest::newRow("PW t05") << 5 << S::VN << QByteArray("PW") << QByteArray("005AB")
                            << QByteArray("PR") << QByteArray("00500AB");
    // The header has four characters here, against three in the row above, so 00 goes in after
    // 0051. A cut after three would give 005001AB.
    QTest::newRow("PW VN 2.4") << 7 << S::VN << QByteArray("PW") << QByteArray("0051AB")
                               << QByteArray("PR") << QByteArray("005100AB");
    QTest::newRow("WW VNQ") << 5 << S::VNQ << QByteArray("WW") << QByteArray("1050AB")
                            << QByteArray("WR") << QByteArray("105000AB");
    // MW keeps the header of three characters in version 7, although PW of that version has four.
    QTest::newRow("MW VN 2.4") << 7 << S::VN << QByteArray("MW") << QByteArray("005AB")
                               << QByteArray("MR") << QByteArray("00500AB");
    QTest::newRow("RW") << 7 << S::VN << QByteArray("RW") << QByteArray("01AB") << QByteArray("RR")
                        << QByteArray("0100AB");
    QTest::newRow("MW RTV") << 1 << S::RTV << QByteArray("MW") << QByteArray("0050AB")
                            << QByteArray("MR") << QByteArray("005000AB");
    QTest::newRow("WW RTV") << 1 << S::RTV << QByteArray("WW") << QByteArray("0050AB")
                            << QByteArray("WR") << QByteArray("005000AB");
    // The RTVQ header is the two index characters alone, where RTV has four.
    QTest::newRow("MW RTVQ") << 1 << S::RTVQ << QByteArray("MW") << QByteArray("05AB")
                             << QByteArray("MR") << QByteArray("0500AB");
    QTest::newRow("PW RTVQ") << 1 << S::RTVQ << QByteArray("PW") << QByteArray("05AB")
                             << QByteArray("PR") << QByteArray("0500AB");
    // NM has nothing to read back and comes out unchanged.
    QTest::newRow("not a write") << 7 << S::VN << QByteArray("NM") << QByteArray("00")
                                 << QByteArray("NM") << QByteArray("00");
}

void TestReplyJudges::readBackRequests()
{
    QFETCH(int, version);
    QFETCH(S::SensorModel, model);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, readCommand);
    QFETCH(QByteArray, readBody);
    Probe probe(version, model);
    QCOMPARE(probe.judge->readBackRequest(ReceivedEventArgs(command, body)),
             ReceivedEventArgs(readCommand, readBody));
}

void TestReplyJudges::requests()
{
    // The password field is eight characters: shorter text is filled with 0 at the end, longer
    // text is cut. In the third check the control character is dropped before the filling, so 12
    // and 34 join to 12340000. Its literal is written in two parts because the hexadecimal escape
    // would otherwise take in the digits 34.
    QCOMPARE(makeSettingModeCommand("1234"), QByteArray("SM12340000"));
    QCOMPARE(makeSettingModeCommand("1234567890"), QByteArray("SM12345678"));
    // No password can end the frame early.
    QCOMPARE(makeSettingModeCommand(QStringLiteral("12\x03"
                                                   "34")),
             QByteArray("SM12340000"));
    QCOMPARE(makePasswordChangeCommand("87654321"), QByteArray("UW0087654321"));
    // Discard is sent as 02, in the same two-digit numbering in which shortReplies expects 03 to
    // come back as Abort.
    QCOMPARE(makeFlashEndCommand(SafetyProtocolCommand::Discard), QByteArray("FE02"));
    QCOMPARE(makeDefaultParameterCommand("00"), QByteArray("DS00"));
    QCOMPARE(makeAppVersionReadCommand(), QByteArray("VR42"));
    QCOMPARE(makeVersionReadCommand(), QByteArray("VR00"));
    QCOMPARE(makeSensorInformationCommand(), QByteArray("SI00"));
    QCOMPARE(makeFlashStartCommand(), QByteArray("FS00"));
}

void TestReplyJudges::areaRecords_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    // Of a read: secondZone, warningIndex, resolutionType, steps data characters.
    QTest::addColumn<QList<int>>("record");

    // 1081 steps of four characters each, 4324 in all: the data of a record at full resolution.
    const QByteArray full = text(1081 * 4);
    // A record is given only for reads that succeed; areaRecords stops early when it is empty.
    auto row = [](const char *name, int version, S::SensorModel model, const char *command,
                  const QByteArray &body, const char *result, const char *error,
                  const QList<int> &record = {}) {
        QTest::newRow(name) << version << model << QByteArray(command) << body << QString(result)
                            << QString(error) << record;
    };
    // 11F00 reads as zone digit 1, area number 1F and status 00; the steps follow.
    row("t05 PR second zone", 0, S::VN, "PR", "11F00" + full, "protAreaReadCommandDone", "",
        { 1, 0, 0, 4324 });
    row("t05 PR first zone", 0, S::VN, "PR", "01F00" + full, "protAreaReadCommandDone", "",
        { 0, 0, 0, 4324 });
    // For WR the leading digit selects the warning area: 2 gives warningIndex 1 and leaves
    // secondZone unset.
    row("t05 WR second warning", 0, S::VN, "WR", "21F00" + full, "warnAreaReadCommandDone", "",
        { 0, 1, 0, 4324 });
    row("t05 MR", 0, S::VN, "MR", "11F00" + full, "mutAreaReadCommandDone", "", { 1, 0, 0, 4324 });
    row("t05 PR refused", 0, S::VN, "PR", "11F01" + full, "", "StatusError");
    // Version 7 has a resolution digit between area number and status: 07F, 1, 00. Resolution 1
    // comes with 1080 / 2 + 1 = 541 steps in place of 1081.
    row("VN 2.4 PR half", 7, S::VN, "PR", "07F100" + text(541 * 4), "protAreaReadCommandDone", "",
        { 0, 0, 1, 541 * 4 });
    // Full-length data under resolution 1, 6 + 4324 = 4330 characters, is refused: the digit and
    // the length must match.
    row("VN 2.4 PR half of 4330", 7, S::VN, "PR", "07F100" + text(4324), "", "CommandLengthError");
    // A resolution without a record length is never taken, not even as a bare header.
    row("VN 2.4 PR resolution 5", 7, S::VN, "PR", "07F500", "", "CommandLengthError");
    // Resolution 2 has 1080 / 4 + 1 = 271 steps, hence 1084 characters. In a write reply the
    // status stands at the end, not behind the header.
    row("VN 2.4 PW quarter", 8, S::VN, "PW", "07F2" + text(1084) + "00", "protAreaWriteCommandDone",
        "");
    // A failed write is told twice, by areaWriteCommanderrorDetected among the results and by
    // errorDetected with the kind of error. The failed reads in this table give only the second.
    row("VN 2.4 WW resolution 5", 8, S::VN, "WW", "17F500", "areaWriteCommanderrorDetected",
        "CommandLengthError");
    // MW has no resolution digit: the steps follow 07F at once.
    row("VN 2.4 MW keeps t05", 7, S::VN, "MW", "07F" + full + "00", "mutAreaWriteCommandDone", "");
    row("VN 2.4 RW", 7, S::VN, "RW", "02" + full + "00", "refAreaWriteCommandDone", "");
    row("VN 2.4 PW refused", 7, S::VN, "PW", "07F0" + full + "02", "areaWriteCommanderrorDetected",
        "StatusError");
    // VNQ puts seven characters before the steps, 7 + 4324 = 4331; vnqZoneHeader takes them apart.
    row("VNQ PW", 1, S::VNQ, "PW", "07F0" + text(4331) + "00", "protAreaWriteCommandDone", "");
    // 5 + 4324 = 4329 characters, eight fewer than the 4337 that vnqZoneHeader sends: the seven of
    // the zone header and the resolution digit are absent.
    row("VNQ PR of t05 length", 1, S::VNQ, "PR", "07F00" + full, "", "CommandLengthError");
}

void TestReplyJudges::areaRecords()
{
    QFETCH(int, version);
    QFETCH(S::SensorModel, model);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(QString, error);
    QFETCH(QList<int>, record);
    Probe probe(version, model);
    // In this table an error always goes with the verdict false, so no column is needed for it. In
    // shortReplies some errors return true, hence the separate column there.
    QCOMPARE(probe.judgeReply(command, body), error.isEmpty());
    QCOMPARE(probe.results(), result.isEmpty() ? QStringList() : QStringList { result });
    QCOMPARE(probe.error(), error);
    if (record.isEmpty())
        return;
    const auto args = probe.first(result).value<RegionDataArgs>();
    // Rows with a record carry area 1F below version 7 and 7F from there on: 0x1F + 0x60 = 0x7F.
    QCOMPARE(args.areaNumber, 0x1F + (version >= 7 ? 0x60 : 0));
    QCOMPARE(
        QList<int>({ args.secondZone, args.warningIndex, args.resolutionType, args.data.size() }),
        record);
    // Nothing stands between status and steps in these replies, so the raw data equals the steps
    // and headerValue stays at -1.
    QCOMPARE(args.rawData, args.data);
    QCOMPARE(args.headerValue, -1);
}

void TestReplyJudges::vnqZoneHeader()
{
    Probe probe(1, S::VNQ);
    // Zone digit 2, area 7F, resolution 0 and status 00, then on delay, off delay and header value
    // with two characters each, and the flag: 6 + 6 + 1 + 4324 = 4337.
    QByteArray body = "27F" + QByteArray("0") + "00" + "050A03" + "1" + text(4324, '7');
    QCOMPARE(body.size(), 4337);
    QVERIFY(probe.judgeReply("WR", body));
    const auto args = probe.first("warnAreaReadCommandDone").value<RegionDataArgs>();
    QCOMPARE(args.warningIndex, 1);
    QCOMPARE(args.areaNumber, 0x7F);
    QCOMPARE(args.onDelay, 5);
    // The delay is hexadecimal: 0A is 10.
    QCOMPARE(args.offDelay, 10);
    QCOMPARE(args.headerValue, 3);
    QVERIFY(args.headerFlag);
    QCOMPARE(args.resolutionType, 0);
    QCOMPARE(args.data, text(4324, '7'));
    // The raw data begins right behind the status and so still holds the seven header characters,
    // 4331 in all.
    QCOMPARE(args.rawData, body.mid(6));
    // Offset 12 is the flag, behind six characters of header and status and six of values. The
    // changed body then goes through PR, where the zone digit 2 shows in secondZone.
    body[12] = '0';
    QVERIFY(probe.judgeReply("PR", body));
    QVERIFY(!probe.first("protAreaReadCommandDone").value<RegionDataArgs>().headerFlag);
    QVERIFY(probe.first("protAreaReadCommandDone").value<RegionDataArgs>().secondZone);
}

void TestReplyJudges::etherCatZones_data()
{
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QVariant>("record"); // ZoneDataArgs of a read, SendData of a write

    // Filled with 7 because the characters next to the steps in these bodies are others, so a cut
    // that is off by one shows up in the comparison.
    const QByteArray steps = text(4324, '7');
    auto zone = [](quint32 number, int type, quint32 value, const QByteArray &header,
                   const QByteArray &steps, const QByteArray &content) {
        ZoneDataArgs args;
        args.number = number;
        args.regionType = type;
        args.value = value;
        args.header = header;
        args.steps = steps;
        args.content = content;
        return QVariant::fromValue(args);
    };
    // The expected echo of an accepted write. The status at the end of the body belongs to none of
    // the three parts.
    auto echo = [](const QByteArray &header, const QByteArray &data, const QByteArray &tail) {
        SendData out;
        out.header = header;
        out.data = data;
        out.tail = tail;
        return QVariant::fromValue(out);
    };
    auto row
        = [](const char *name, S::SensorModel model, const char *command, const QByteArray &body,
             const char *result, const char *error, const QVariant &record = {}) {
              QTest::newRow(name) << model << QByteArray(command) << body << QString(result)
                                  << QString(error) << record;
          };

    // RTV: "0", index, "0", status, totals of protection and warning zones, off and on delay.
    const QByteArray rtvValues = "03070209";
    // 4 + 2 + 8 + 4324 = 4338 characters; the row of 4337 below is this body without its last one.
    const QByteArray rtvRead = "0050" + QByteArray("00") + rtvValues + steps;
    // Index 05 becomes number 5, and the value is the first total, 03.
    row("RTV PR", S::RTV, "PR", rtvRead, "protectionZoneReadDone", "",
        zone(5, 3, 3, rtvValues, steps, rtvValues + steps));
    // From the same body WR takes the second total, 07, where PR and MR take the first.
    row("RTV WR: the warning total", S::RTV, "WR", rtvRead, "warningZoneReadDone", "",
        zone(5, 4, 7, rtvValues, steps, rtvValues + steps));
    row("RTV MR", S::RTV, "MR", rtvRead, "mutingZoneReadDone", "",
        zone(5, 19, 3, rtvValues, steps, rtvValues + steps));
    row("RTV PR refused", S::RTV, "PR", "0050" + QByteArray("01") + rtvValues + steps, "",
        "StatusError");
    row("RTV PR of 4337", S::RTV, "PR", rtvRead.left(4337), "", "CommandLengthError");
    // In the echo of a zone write the values count as part of the header, and the tail repeats
    // them together with the steps.
    row("RTV PW", S::RTV, "PW", "0050" + rtvValues + steps + "00", "protAreaWriteCommandDone", "",
        echo("0050" + rtvValues, steps, rtvValues + steps));
    row("RTV MW refused", S::RTV, "MW", "0050" + rtvValues + steps + "01",
        "areaWriteCommanderrorDetected", "StatusError");
    // The reference Center carries tolerance and response time before its steps.
    row("RTV RR Center", S::RTV, "RR", "0000" + QByteArray("006403") + steps,
        "referenceZoneReadDone", "", zone(0, 2, 3, "006403", steps, "006403" + steps));
    // Min has no tolerance and response time in front. The value is still expected as 3, and the
    // header is the first six characters of the steps, which themselves stay whole.
    row("RTV RR Min", S::RTV, "RR", "0100" + steps, "referenceZoneReadDone", "",
        zone(1, 2, 3, steps.left(6), steps, steps));
    // Sub-header 00 goes with 4 + 6 + 4324 = 4334 characters and 01 with 4328, so the six extra
    // ones are refused.
    row("RTV RR Min of the Center length", S::RTV, "RR", "0100" + QByteArray("006403") + steps, "",
        "CommandLengthError");
    // Unlike in the zone writes, the six characters stay with the data, and the header is the
    // sub-header alone.
    row("RTV RW Center", S::RTV, "RW", "00" + QByteArray("006403") + steps + "00",
        "refAreaWriteCommandDone", "", echo("00", "006403" + steps, "006403" + steps));
    row("RTV RW Max", S::RTV, "RW", "02" + steps + "00", "refAreaWriteCommandDone", "",
        echo("02", steps, steps));
    row("RTV RW Max of the Center length", S::RTV, "RW", "02" + QByteArray("006403") + steps + "00",
        "areaWriteCommanderrorDetected", "CommandLengthError");

    // RTVQ: index, status, totals, on delay, off delay, minimum detection width.
    const QByteArray rtvqValues = "0307020003";
    // 2 + 2 + 10 + 4324 = 4338 characters, as many as for RTV though divided differently, so the
    // length alone cannot tell the two layouts apart.
    const QByteArray rtvqRead = "05" + QByteArray("00") + rtvqValues + steps;
    row("RTVQ PR", S::RTVQ, "PR", rtvqRead, "protectionZoneReadDone", "",
        zone(5, 3, 3, rtvqValues, steps, rtvqValues + steps));
    row("RTVQ WR", S::RTVQ, "WR", rtvqRead, "warningZoneReadDone", "",
        zone(5, 4, 7, rtvqValues, steps, rtvqValues + steps));
    // The value is 0 under MR, where RTV reports the first total.
    row("RTVQ MR: no total", S::RTVQ, "MR", rtvqRead, "mutingZoneReadDone", "",
        zone(5, 19, 0, rtvqValues, steps, rtvqValues + steps));
    row("RTVQ WR refused", S::RTVQ, "WR", "05" + QByteArray("02") + rtvqValues + steps, "",
        "StatusError");
    row("RTVQ WW", S::RTVQ, "WW", "05" + rtvqValues + steps + "00", "warnAreaWriteCommandDone", "",
        echo("05" + rtvqValues, steps, rtvqValues + steps));
    // Nine of the ten value characters: 4337 in all where 2 + 10 + 4324 + 2 = 4338 are due.
    row("RTVQ MW a character short", S::RTVQ, "MW", "05" + rtvqValues.left(9) + steps + "00",
        "areaWriteCommanderrorDetected", "CommandLengthError");
    // There are no six characters before the steps, and the tail stays empty, unlike in the RTV
    // writes above.
    row("RTVQ RW Center keeps the t05 layout", S::RTVQ, "RW", "00" + steps + "00",
        "refAreaWriteCommandDone", "", echo("00", steps, QByteArray()));
}

void TestReplyJudges::etherCatZones()
{
    QFETCH(S::SensorModel, model);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(QString, error);
    QFETCH(QVariant, record);
    Probe probe(1, model);
    QCOMPARE(probe.judgeReply(command, body), error.isEmpty());
    QCOMPARE(probe.results(), result.isEmpty() ? QStringList() : QStringList { result });
    QCOMPARE(probe.error(), error);
    // The stored type tells reads from writes, and each is compared as its own struct. Refused
    // rows hold an invalid variant, which matches neither branch.
    if (record.userType() == qMetaTypeId<ZoneDataArgs>())
        QCOMPARE(probe.first(result).value<ZoneDataArgs>(), record.value<ZoneDataArgs>());
    else if (record.userType() == qMetaTypeId<SendData>())
        QCOMPARE(probe.first(result).value<SendData>(), record.value<SendData>());
}

void TestReplyJudges::dataReplies_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("handled");

    // Empty arguments switch their comparison off; they do not say that the signal has none. The
    // settingWriteCommandDone rows name none, although that signal carries a SendData.
    auto row = [](const char *name, int version, S::SensorModel model, const char *command,
                  const QByteArray &body, const char *result, const QVariantList &arguments,
                  const char *error, bool handled) {
        QTest::newRow(name) << version << model << QByteArray(command) << body << QString(result)
                            << arguments << QString(error) << handled;
    };
    // The number in such row names is the whole body: sub-header, status and 12 characters of data
    // make 16.
    row("SR03 of 16", 0, S::VN, "SR", "0300" + text(12), "edmReadCommandDone", { text(12) }, "",
        true);
    row("SR03 of 17", 0, S::VN, "SR", "0300" + text(13), "", {}, "CommandLengthError", false);
    // The status is judged before the sub-header.
    row("SR 01 of an unknown group", 0, S::VN, "SR", "7F01", "", {}, "StatusError", false);
    row("v01 SR0A", 1, S::VN, "SR", "0A00" + text(84), "", {}, "UnknownSubHeader", false);
    // Version 2 reads sub-header 0A, which version 1 does not know.
    row("v02 SR0A", 2, S::VN, "SR", "0A00" + text(84), "nanoSegLaserOffReadCommandDone",
        { text(84) }, "", true);
    // Neither a result nor an error is expected, only the verdict false. The same holds for SR02
    // of version 7 below.
    row("v02 SR0C", 2, S::VN, "SR", "0C00" + text(4), "", {}, "", false);
    // Which group takes 12 characters depends on the version: 04 in version 0, 03 in versions 2
    // and 7. In version 7 the same length under 04 is an error.
    row("v01 SW04 of 12", 0, S::VN, "SW", "04" + text(12) + "00", "settingWriteCommandDone", {}, "",
        true);
    row("v02 SW03 of 12", 2, S::VN, "SW", "03" + text(12) + "00", "settingWriteCommandDone", {}, "",
        true);
    row("VN 2.4 SW03 of 12", 7, S::VN, "SW", "03" + text(12) + "00", "settingWriteCommandDone", {},
        "", true);
    row("VN 2.4 SW04 of 12", 7, S::VN, "SW", "04" + text(12) + "00",
        "settingWriteCommanderrorDetected", {}, "CommandLengthError", false);
    // An unknown group gives no settingWriteCommanderrorDetected, unlike a wrong length.
    row("SW of an unknown group", 7, S::VN, "SW", "7F" + text(8) + "00", "", {}, "UnknownSubHeader",
        false);
    row("VN 2.4 SR02", 7, S::VN, "SR", "0200" + text(2050), "", {}, "", false);
    row("VNQ SR02", 1, S::VNQ, "SR", "0200" + text(2050), "", {}, "UnknownSubHeader", false);
    row("VNQ SR1C", 1, S::VNQ, "SR", "1C00" + text(2560), "encoder2InputSettingCommandDone",
        { text(2560), 2 }, "", true);
    row("VNQ SR21", 1, S::VNQ, "SR", "2100" + text(4984), "encoder4InputSettingCommandDone",
        { text(4984), 2 }, "", true);
    // The same 4 + 38 = 42 characters are refused by version 1 and taken by version 2, so the
    // length of group 09 belongs to the version.
    row("VNQ 1.0 SR09 of 42", 1, S::VNQ, "SR", "0900" + text(38), "", {}, "CommandLengthError",
        false);
    row("VNQ 1.1 SR09 of 42", 2, S::VNQ, "SR", "0900" + text(38), "addressReadCommandDone",
        { text(38) }, "", true);
    row("VN OW", 7, S::VN, "OW", "01" + text(1024) + "00", "respTimeWriteCommandDone", {}, "",
        true);
    row("VN OR", 0, S::VN, "OR", "0000" + text(256), "respTimeReadCommandDone", { text(256) }, "",
        true);
    // 05 is not refused as a status here: the last two characters go out as the argument of the
    // done signal.
    row("VNQ SB with 05", 1, S::VNQ, "SB", "0005", "rebootCommandDone", { QByteArray("05") }, "",
        true);
    row("VN SB", 7, S::VN, "SB", "0000", "", {}, "UnknownCommand", false);
    // CV and SB are both unknown to the VN judge, yet CV returns true and SB false.
    row("VN CV, not asked again", 7, S::VN, "CV", "00000102", "", {}, "UnknownCommand", true);
    row("VNQ CV", 1, S::VNQ, "CV", "00000102", "contamiVersionDataReadCommandDone",
        { QByteArray("0102") }, "", true);
    row("VN PD", 0, S::VN, "PD", "0000" + text(4456), "", {}, "UnknownCommand", false);
    row("VNQ 1.2 PD", 3, S::VNQ, "PD", "0000" + text(4456), "", {}, "UnknownCommand", false);
    // VNQ knows PD in version 4 but not in 3, in step with judgeChoice, where the measurement
    // command changes from AR00 to PD00 at the same version.
    row("VNQ 1.3 PD", 4, S::VNQ, "PD", "0000" + text(4456), "PDCommandDone", { text(4456) }, "",
        true);
    row("VNQ SI", 5, S::VNQ, "SI", "0000" + text(91), "sensorInformationDataReadCommandDone",
        { text(91) }, "", true);
    row("VN AR", 0, S::VN, "AR", "0000" + text(4363), "sensorDataReadCommandDone", { text(4363) },
        "", true);
    // The AR length belongs to the model: 4363 data characters for VN, 4383 for RTV and 4443 for
    // RTVQ. VNQ refuses the VN length.
    row("VNQ AR of the VN length", 1, S::VNQ, "AR", "0000" + text(4363), "", {},
        "CommandLengthError", false);
    row("AR 01", 7, S::VN, "AR", "0100" + text(4363), "", {}, "UnknownSubHeader", false);
    row("DL01", 7, S::VN, "DL", "0100" + text(1920), "", {}, "UnknownSubHeader", false);
    // Four characters make one value, so 4096 give 1024. FFFF has to come out as 65535 and not as
    // -1: these values have no sign.
    row("VN CR FFFF", 7, S::VN, "CR", "1000" + QByteArray("FFFF").repeated(1024),
        "collectionDataReadCommandDone", { QVariant::fromValue(QVector<int>(1024, 65535)) }, "",
        true);
    row("VNQ CR10", 1, S::VNQ, "CR", "1000" + text(4096), "", {}, "UnknownSubHeader", false);
    // The signal hands on the whole body, sub-header and status included, not just the data
    // between them.
    row("VNQ CW", 1, S::VNQ, "CW", "14" + text(4096) + "00", "correctionDataWriteCommandDone",
        { "14" + text(4096) + "00" }, "", true);
    // The EtherCAT models number their groups their own way.
    row("RTV SR19", 1, S::RTV, "SR", "1900" + text(528), "encoderReadCommandDone", { text(528), 0 },
        "", true);
    // Group 29 has a length of its own, 2816 against the 528 of group 19. The second argument
    // tells them apart: 0 for 19 and 16 for 29, which is also 0x29 - 0x19.
    row("RTV SR29", 1, S::RTV, "SR", "2900" + text(2816), "encoderReadCommandDone",
        { text(2816), 16 }, "", true);
    row("RTV SR29 of the basics' length", 1, S::RTV, "SR", "2900" + text(528), "", {},
        "CommandLengthError", false);
    row("RTV SW19", 1, S::RTV, "SW", "19" + text(528) + "00", "settingWriteCommandDone", {}, "",
        true);
    row("RTV SR0D", 1, S::RTV, "SR", "0D00" + text(4096), "commentReadCommandDone",
        { text(4096), 160 }, "", true);
    row("RTV SR07", 1, S::RTV, "SR", "0700" + text(384), "projInfoReadCommandDone",
        { text(384), 0 }, "", true);
    row("RTV SR01", 1, S::RTV, "SR", "0100" + text(1056), "areaCountReadCommandDone",
        { text(1056) }, "", true);
    row("RTV SR03", 1, S::RTV, "SR", "0300" + text(4), "slaveAddressCommandDone", { text(4) }, "",
        true);
    // RTV does not know group 05, while RTVQ below reads it with the same eight characters.
    row("RTV SR05", 1, S::RTV, "SR", "0500" + text(8), "", {}, "UnknownSubHeader", false);
    row("RTV SW02 of 33", 1, S::RTV, "SW", "02" + text(33) + "00",
        "settingWriteCommanderrorDetected", {}, "CommandLengthError", false);
    row("RTV AR", 1, S::RTV, "AR", "0000" + text(4383), "sensorDataReadCommandDone", { text(4383) },
        "", true);
    row("RTV DL", 1, S::RTV, "DL", "0000" + text(2280), "detectionLogReadCommandDone",
        { text(2280) }, "", true);
    row("RTV CV, not asked again", 1, S::RTV, "CV", "00000102", "", {}, "UnknownCommand", true);
    row("RTV SB", 1, S::RTV, "SB", "0000", "", {}, "UnknownCommand", false);
    // The filler is read as hexadecimal: each 1111 becomes 0x1111, which is 4369.
    row("RTV CR10", 1, S::RTV, "CR", "1000" + text(4096), "collectionDataReadCommandDone",
        { QVariant::fromValue(QVector<int>(1024, 0x1111)) }, "", true);
    row("RTVQ SR05", 1, S::RTVQ, "SR", "0500" + text(8), "refMoniReadCommandDone", { text(8) }, "",
        true);
    row("RTVQ SR02", 1, S::RTVQ, "SR", "0200" + text(33), "udpReadCommandDone", { text(33) }, "",
        true);
    // RTVQ answers 1C with another signal and length than VNQ does above: 5632 characters against
    // 2560.
    row("RTVQ SR1C", 1, S::RTVQ, "SR", "1C00" + text(5632), "encoder1234VelocityCommandDone",
        { text(5632), 1 }, "", true);
    row("RTVQ SR23", 1, S::RTVQ, "SR", "2300" + text(3840), "encoderAngularVelocityCommandDone",
        { text(3840) }, "", true);
    row("RTVQ SR25", 1, S::RTVQ, "SR", "2500" + text(5632), "_2encoderVelocityCommandDone",
        { text(5632), 1 }, "", true);
    row("RTVQ SR45", 1, S::RTVQ, "SR", "4500" + text(5280), "_4encoderVelocityCommandDone",
        { text(5280), 31 }, "", true);
    row("RTVQ SR46", 1, S::RTVQ, "SR", "4600" + text(5280), "", {}, "UnknownSubHeader", false);
    // RTV answers this group number with encoderReadCommandDone and 528 characters, so a number
    // means nothing without its model.
    row("RTVQ SR19", 1, S::RTVQ, "SR", "1900" + text(4096), "encoderPatternCommentCommandDone",
        { text(4096) }, "", true);
    row("RTVQ SW25", 1, S::RTVQ, "SW", "25" + text(5632) + "00", "settingWriteCommandDone", {}, "",
        true);
    // 5632 characters fit group 25 but not 23, whose read above has 3840.
    row("RTVQ SW23 of 5632", 1, S::RTVQ, "SW", "23" + text(5632) + "00",
        "settingWriteCommanderrorDetected", {}, "CommandLengthError", false);
    row("RTVQ PD", 1, S::RTVQ, "PD", "0000" + text(4538), "PDCommandDone", { text(4538) }, "",
        true);
    row("RTVQ AR", 1, S::RTVQ, "AR", "0000" + text(4443), "sensorDataReadCommandDone",
        { text(4443) }, "", true);
    row("RTVQ DL of the VN length", 1, S::RTVQ, "DL", "0000" + text(1920), "", {},
        "CommandLengthError", false);
    row("RTVQ SI", 1, S::RTVQ, "SI", "0000" + text(91), "", {}, "UnknownCommand", false);
    row("RTVQ OR", 1, S::RTVQ, "OR", "0000" + text(256), "respTimeReadCommandDone", { text(256) },
        "", true);
    // RTVQ reports the reference read through refAreaReadCommandDone with the sub-header as a
    // number, where RTV gives referenceZoneReadDone.
    row("RTVQ RR", 1, S::RTVQ, "RR", "0200" + text(4324), "refAreaReadCommandDone",
        { 2, text(4324) }, "", true);
}

void TestReplyJudges::dataReplies()
{
    QFETCH(int, version);
    QFETCH(S::SensorModel, model);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    QFETCH(bool, handled);
    Probe probe(version, model);
    QCOMPARE(probe.judgeReply(command, body), handled);
    QCOMPARE(probe.results(), result.isEmpty() ? QStringList() : QStringList { result });
    QCOMPARE(probe.error(), error);
    // For a write, errorDetected must carry the closing two characters of the body even when the
    // sub-header is unknown.
    if (error == "UnknownSubHeader" && command.endsWith('W'))
        QCOMPARE(probe.errorStatus(), body.right(2));
    if (arguments.isEmpty())
        return;
    const QVariantList actual = probe.recorder.arguments(result);
    // The sizes come first because a failed QCOMPARE leaves the function, so the loop does not
    // read past the expected list.
    QCOMPARE(actual.size(), arguments.size());
    for (int i = 0; i < actual.size(); ++i) {
        // Lists of numbers are compared as typed vectors; the other arguments go through the
        // variant's own comparison.
        if (arguments.at(i).userType() == qMetaTypeId<QVector<int>>())
            QCOMPARE(actual.at(i).value<QVector<int>>(), arguments.at(i).value<QVector<int>>());
        else
            QCOMPARE(actual.at(i), arguments.at(i));
    }
}

void TestReplyJudges::recordsTravelQueued()
{
    // A new record is blank, with headerValue at -1, the value areaRecords expects when a reply
    // has no zone header.
    const RegionDataArgs blank;
    QCOMPARE(blank, RegionDataArgs(0, 0, {}, {}, 0, 0, 0, false, -1, {}));
    QCOMPARE(blank.secondZone, false);
    const ZoneDataArgs zone;
    QVERIFY(zone.number == 0 && zone.regionType == 0 && zone.value == 0);
    QVERIFY(zone.header.isEmpty() && zone.steps.isEmpty() && zone.content.isEmpty());

    Probe probe(7, S::VN);
    QObject receiver;
    QList<RegionDataArgs> received;
    SendData written;
    // A queued connection copies the arguments into an event, which Qt can do only for types its
    // metatype system knows. For an unknown record type nothing would arrive.
    connect(
        probe.judge.data(), &SafetyProtocolCommand::protAreaReadCommandDone, &receiver,
        [&](const RegionDataArgs &args) { received.append(args); }, Qt::QueuedConnection);
    connect(
        probe.judge.data(), &SafetyProtocolCommand::settingWriteCommandDone, &receiver,
        [&](const SendData &data) { written = data; }, Qt::QueuedConnection);
    QVERIFY(probe.judgeReply("PR", "17F100" + text(541 * 4)));
    // Copied now, because the next judgeReply clears the recorder.
    const auto sent = probe.first("protAreaReadCommandDone").value<RegionDataArgs>();
    QVERIFY(probe.judgeReply("SW", "00" + text(8) + "00"));
    // No event loop has run since the emits, so both calls must still be waiting. Without this
    // check a direct delivery would pass unnoticed.
    QVERIFY(received.isEmpty());
    // The wait runs the event loop. Both calls are queued for the same receiver, the area record
    // first, and are delivered in one pass, so written needs no wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, HangGuardMs);
    QCOMPARE(received.first(), sent);
    QCOMPARE(received.first().resolutionType, 1);
    QVERIFY(received.first().secondZone);
    QCOMPARE(written.header, QByteArray("00"));
    QCOMPARE(written.data, text(8));
}

void TestReplyJudges::judgeChoice_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QString>("judge"); // empty: none
    QTest::addColumn<QByteArray>("measurement");
    // The rows sit at the edges of the version ranges: VN has judges from 0 to 8, VNQ from 1 to 5,
    // RTV and RTVQ for 1 alone, and the numbers just outside give none. Versions 3 and 6 of VN
    // share one class, 7 and 8 another.
    const QList<std::tuple<int, S::SensorModel, const char *, const char *>> choices = {
        { 0, S::VN, "SafetyProtocolCommand_t05_v01", "AR00" },
        { 1, S::VN, "SafetyProtocolCommand_t05_v01", "AR00" },
        { 2, S::VN, "SafetyProtocolCommand_t05_v02", "AR00" },
        { 3, S::VN, "SafetyProtocolCommand_t05_Ver2_3_X", "AR00" },
        { 6, S::VN, "SafetyProtocolCommand_t05_Ver2_3_X", "AR00" },
        { 7, S::VN, "SafetyProtocolCommand_t05_Ver2_4_X", "AR00" },
        { 8, S::VN, "SafetyProtocolCommand_t05_Ver2_4_X", "AR00" },
        { 1, S::VNQ, "SafetyVexProtocolCommand_t05_Ver1_0_X", "AR00" },
        { 2, S::VNQ, "SafetyVexProtocolCommand_t05_Ver1_1_X", "AR00" },
        { 3, S::VNQ, "SafetyVexProtocolCommand_t05_Ver1_2_X", "AR00" },
        { 4, S::VNQ, "SafetyVexProtocolCommand_t05_Ver1_3_X", "PD00" },
        { 5, S::VNQ, "SafetyVexProtocolCommand_t05_Ver1_4_X", "PD00" },
        { 1, S::RTV, "SafetyCatProtocolCommand", "AR00" },
        { 1, S::RTVQ, "SafetyProtocolCommand_RTVQ_Ver1_0_X", "PD00" },
        { 9, S::VN, "", "" },
        { 0, S::RTV, "", "" },
        { 2, S::RTV, "", "" },
        { 0, S::RTVQ, "", "" },
        { 2, S::RTVQ, "", "" },
        { -1, S::VN, "", "" },
        { 0, S::VNQ, "", "" },
        { 6, S::VNQ, "", "" },
    };
    for (const auto &choice : choices)
        QTest::addRow("%d %d", std::get<0>(choice), int(std::get<1>(choice)))
            << std::get<0>(choice) << std::get<1>(choice) << QString(std::get<2>(choice))
            << QByteArray(std::get<3>(choice));
}

void TestReplyJudges::judgeChoice()
{
    QFETCH(int, version);
    QFETCH(S::SensorModel, model);
    QFETCH(QString, judge);
    QFETCH(QByteArray, measurement);
    QObject parent;
    // The judge belongs to the parent and goes when that leaves scope, so it needs no scoped
    // pointer as in Probe, which passes no parent.
    SafetyProtocolCommand *made = SafetyProtocolCommandFactory::create(version, model, &parent);
    // className() names the most derived class that has Q_OBJECT, so a judge class without the
    // macro would show up here under the name of its base. A null judge compares as an empty
    // string.
    QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), judge);
    if (made) {
        QCOMPARE(made->parent(), &parent);
        QCOMPARE(made->measurementCommand(), measurement);
    }
}

VAROLAN_TEST(TestReplyJudges)
#include "tst_replyjudges.moc"
