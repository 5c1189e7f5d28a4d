#include "recorddifferences.h"
#include "sensorprojectrig.h"
#include "testregistry.h"

#include "simfullconfiguration.h"
#include "simwiredconfiguration.h"

#include "settings/masterslavesetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Records = SensorProjectRig::Records;
using S = SensorTypeInformation;

// The first line of the key in the lines, with its place.
int lineOf(const QStringList &lines, const QString &key)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(key + QLatin1Char('=')))
            return i;
    }
    return -1;
}

// The value of a line "key=value" replaced in its characters from `at` on.
QString withCharacters(const QString &line, int at, const QString &characters)
{
    const int value = line.indexOf(QLatin1Char('=')) + 1;
    QString changed = line;
    return changed.replace(value + at, characters.size(), characters);
}

// A line put first into the held records section.
void addHeldLine(QStringList &lines, const QString &line)
{
    const int section = lines.indexOf(QStringLiteral("[EncoderHeldRecords]"));
    if (section >= 0)
        lines.insert(section + 1, line);
}

// The pairs, as the read requests name their encoder records.
struct SensorOfPair
{
    const char *name;
    int model;
    int version;
    SimFixture (*fixture)();
};

// The wired configurations with the identity of their generation, which chooses the records
// the simulated sensor has.
SimFixture vn24Fixture()
{
    SimFixture fixture = SimWiredConfiguration::vn(7);
    fixture.firmware = "02.04.03";
    return fixture;
}
SimFixture vnq14Fixture()
{
    return SimWiredConfiguration::vnq(4);
}
SimFixture rtvFixture()
{
    return SimFullConfiguration::fixture(S::RTV, 1, true);
}
SimFixture rtvqFixture()
{
    return SimFullConfiguration::fixture(S::RTVQ, 1, true);
}
SimFixture vnq10Fixture()
{
    return SimWiredConfiguration::vnq(0);
}
SimFixture vn10Fixture()
{
    SimFixture fixture = SimWiredConfiguration::vn(1);
    fixture.firmware = "01.00.03";
    return fixture;
}

const SensorOfPair Vn24 = { "VN 2.4", S::VN, 7, vn24Fixture };
const SensorOfPair Vnq14 = { "VNQ 1.4", S::VNQ, 5, vnq14Fixture };
const SensorOfPair Rtv = { "RTV", S::RTV, 1, rtvFixture };
const SensorOfPair Rtvq = { "RTVQ", S::RTVQ, 1, rtvqFixture };
const SensorOfPair Vn10 = { "VN 1.0", S::VN, 1, vn10Fixture };
const SensorOfPair Vnq10 = { "VNQ 1.0", S::VNQ, 1, vnq10Fixture };

const SensorOfPair *pairNamed(const QByteArray &name)
{
    for (const SensorOfPair *pair : { &Vn24, &Vnq14, &Rtv, &Rtvq, &Vn10, &Vnq10 }) {
        if (name == pair->name)
            return pair;
    }
    return nullptr;
}
} // namespace

using LineEdit = std::function<void(QStringList &)>;
Q_DECLARE_METATYPE(LineEdit)

// What a sensor holds comes back through a project file, and what a file or a reply brings in
// reaches the sensor only in range: against the simulated sensor, over TCP, a configuration is
// read, saved, opened as the project managers open it and written.
class TestHeldRecordsOnSensor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allAssignedRowComesBackThroughAFile();
    void interlockFlagsComeBackThroughAFile();
    void allAssignedLinesTheModelCannotTakeAreNamed();
    void slaveAuxiliaryOutputsComeBackThroughAFile_data();
    void slaveAuxiliaryOutputsComeBackThroughAFile();
    void slaveAuxiliaryOutputsGoWithTheSlave();
    void heldRecordsOfAFileAreChecked_data();
    void heldRecordsOfAFileAreChecked();
    void heldRecordsOfAReplyAreChecked_data();
    void heldRecordsOfAReplyAreChecked();
    void openedValuesOfEveryGenerationAreBounded_data();
    void openedValuesOfEveryGenerationAreBounded();
    void sequenceRowsOfOtherAreasAreCut();
    void heldAreaRecordsComeBackThroughAFile_data();
    void heldAreaRecordsComeBackThroughAFile();
    void heldAreaRecordsOfAFileAreChecked_data();
    void heldAreaRecordsOfAFileAreChecked();

private:
    QTemporaryDir m_dir;
};

// An EtherCAT area whose row holds FE ten times may be followed by any area. Through a file it
// came back as areas 1 to 10.
void TestHeldRecordsOnSensor::allAssignedRowComesBackThroughAFile()
{
    int model = -1;
    int version = -1;
    const SimFixture fixture
        = SensorProjectRig::recordsFixture(QStringLiteral("rtv-aseq-long.fix"), &model, &version);
    QCOMPARE(model, int(S::RTV));
    SensorProjectRig rig(fixture, version, model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QVERIFY(asked.value("SR10").contains(QByteArray("FE").repeated(10)));
    const QStringList saved = rig.save(rig.readSettings(), m_dir.filePath("sequence.kzx"));
    QVERIFY(!saved.isEmpty());
    // The rows themselves stay as earlier readers take them.
    QVERIFY(saved.contains(QStringLiteral("AreaSequenceId=11:AreaSequenceTable=0|1|2|3|4|5|6|7|8|"
                                          "9|10")));
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(saved, m_dir.filePath("sequence-opened.kzx"), &warning);
    QVERIFY(opened);
    QCOMPARE(warning, QStringList());
    Records written;
    QVERIFY(rig.write(opened, asked, &written));
    QCOMPARE(written.value("SR10"), asked.value("SR10"));
}

// An RTV interlock holding an automatic start with a manual restart (read as manual start,
// automatic restart) comes back through a file as the sensor held it, with nothing named.
void TestHeldRecordsOnSensor::interlockFlagsComeBackThroughAFile()
{
    int model = -1;
    int version = -1;
    SimFixture fixture = SensorProjectRig::recordsFixture(QStringLiteral("rtv-il13-mut2-48.fix"),
                                                          &model, &version);
    fixture.records["SR04"].replace(2, 4, "0001");
    SensorProjectRig rig(fixture, version, model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QVERIFY(asked.value("SR04").startsWith("01000122"));
    const QStringList saved = rig.save(rig.readSettings(), m_dir.filePath("interlock.kzx"));
    QVERIFY(saved.contains(QStringLiteral("INTERLOCK0=0,1")));
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(saved, m_dir.filePath("interlock-opened.kzx"), &warning);
    QVERIFY(opened);
    QCOMPARE(warning, QStringList());
    Records written;
    QVERIFY(rig.write(opened, asked, &written));
    QCOMPARE(written.value("SR04"), asked.value("SR04"));
}

// Lines of the rows "all assigned" that name no area, or an area the model does not have, are
// named by the open, each with what it held; the row the sensor held still goes back as read.
void TestHeldRecordsOnSensor::allAssignedLinesTheModelCannotTakeAreNamed()
{
    int model = -1;
    int version = -1;
    const SimFixture fixture
        = SensorProjectRig::recordsFixture(QStringLiteral("rtv-aseq-long.fix"), &model, &version);
    SensorProjectRig rig(fixture, version, model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QStringList lines = rig.save(rig.readSettings(), m_dir.filePath("assigned.kzx"));
    const int section = lines.indexOf(QStringLiteral("[AreaSequenceAllAssigned]"));
    QVERIFY(section >= 0);
    QCOMPARE(lines.value(section + 1), QStringLiteral("AreaSequenceId=11"));
    lines.insert(section + 2, QStringLiteral("AreaSequenceId=x3"));
    lines.insert(section + 3, QStringLiteral("AreaSequenceId=400"));
    lines.insert(section + 4, QStringLiteral("AreaSequenceId=\001"));
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(lines, m_dir.filePath("assigned-opened.kzx"), &warning);
    QVERIFY(opened);
    QCOMPARE(warning.join(QLatin1Char('\n')),
             QStringLiteral("  - Area sequence rows all assigned: 12, 401 is modified to 12.\n"
                            "  - Area sequence rows all assigned, line 2: \"AreaSequenceId=x3\" "
                            "is modified to nothing.\n"
                            "  - Area sequence rows all assigned, line 4: "
                            "\"AreaSequenceId=\uFFFD\" is modified to nothing."));
    Records written;
    QVERIFY(rig.write(opened, asked, &written));
    QCOMPARE(written.value("SR10"), asked.value("SR10"));
}

void TestHeldRecordsOnSensor::slaveAuxiliaryOutputsComeBackThroughAFile_data()
{
    QTest::addColumn<QByteArray>("pair");
    // Firmware whose pages offer a slave without outputs of its own no auxiliary output.
    QTest::newRow("VN 2.4") << QByteArray("VN 2.4");
    QTest::newRow("VNQ 1.0") << QByteArray("VNQ 1.0");
}

// A slave whose own outputs are unused, with auxiliary outputs 3 and 4: the read keeps them as
// held, and so does a file saved from it; a file without the mark (an earlier version's) opens
// as it always did, with the outputs cleared and the warning saying so.
void TestHeldRecordsOnSensor::slaveAuxiliaryOutputsComeBackThroughAFile()
{
    QFETCH(QByteArray, pair);
    const SensorOfPair *sensorPair = pairNamed(pair);
    QVERIFY(sensorPair);
    SimFixture fixture = sensorPair->fixture();
    QByteArray &masterSlave = fixture.records["SR07"];
    QVERIFY(masterSlave.size() >= 8);
    masterSlave.replace(0, 8, "01010100"); // on, slave 1, one slave, its outputs unused
    fixture.records.insert("SR0C", "0304");
    SensorProjectRig rig(fixture, sensorPair->version, sensorPair->model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QCOMPARE(asked.value("SR0C"), QByteArray("0304"));
    const QStringList saved = rig.save(rig.readSettings(), m_dir.filePath("slave.kzx"));
    QVERIFY(!saved.isEmpty());

    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(saved, m_dir.filePath("slave-opened.kzx"), &warning);
    QVERIFY(opened);
    // The slave's delay follows its master's, as at the read; the outputs are not named.
    const QString cleared = QStringLiteral("Auxiliary output function is disabled.");
    QVERIFY2(!warning.join(QLatin1Char('\n')).contains(cleared),
             qPrintable(warning.join(QLatin1Char('\n'))));
    Records written;
    QVERIFY(rig.write(opened, asked, &written));
    QCOMPARE(written.value("SR0C"), QByteArray("0304"));
    QCOMPARE(written.value("SR07"), asked.value("SR07"));

    QStringList older = saved;
    const int mark = older.indexOf(QStringLiteral("[SlaveAuxiliaryOutputsHeld]"));
    QVERIFY(mark >= 0);
    older.erase(older.begin() + mark, older.begin() + mark + 2);
    opened = rig.open(older, m_dir.filePath("slave-older.kzx"), &warning);
    QVERIFY(opened);
    QCOMPARE(opened->sensingSetting()->auxOutput1(), 0);
    QCOMPARE(opened->sensingSetting()->auxOutput2(), 0);
    QVERIFY2(warning.join(QLatin1Char('\n')).contains(cleared),
             qPrintable(warning.join(QLatin1Char('\n'))));
}

// The mark keeps the outputs of a slave as the sensor held them while the slave stays one. The
// RTV has no coupling: the open lets the slave go, and its outputs go with it, both named, as
// for a file without the mark; the sensor keeps what it held.
void TestHeldRecordsOnSensor::slaveAuxiliaryOutputsGoWithTheSlave()
{
    SimFixture fixture = Rtv.fixture();
    fixture.records["SR00"].replace(10, 4, "0000"); // no auxiliary output
    SensorProjectRig rig(fixture, Rtv.version, Rtv.model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    SafetyData::SafetySensorSettings slave(nullptr, S::RTV);
    slave.assignValues(*rig.readSettings());
    QCOMPARE(slave.sensingSetting()->auxOutput1(), 0);
    QCOMPARE(slave.sensingSetting()->auxOutput2(), 0);
    MasterSlaveSetting *masterSlave = slave.masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveOutputsUsed(false);
    slave.sensingSetting()->setAuxOutput1(1);
    slave.sensingSetting()->setAuxOutput2(2);
    const QStringList saved = rig.save(&slave, m_dir.filePath("rtv-slave.kzx"));
    QVERIFY(saved.contains(QStringLiteral("[SlaveAuxiliaryOutputsHeld]")));

    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(saved, m_dir.filePath("rtv-slave-opened.kzx"), &warning);
    QVERIFY(opened);
    Records written;
    QVERIFY(rig.write(opened, asked, &written));
    asked.remove("SR18");
    written.remove("SR18");
    QCOMPARE(recordDifferences(asked, written).join(QLatin1Char('\n')), QString());
    QCOMPARE(warning.join(QLatin1Char('\n')),
             QStringLiteral("  - Auxiliary output function is disabled.\n"
                            "  - Master-slave function is disabled."));
}

void TestHeldRecordsOnSensor::heldRecordsOfAFileAreChecked_data()
{
    QTest::addColumn<LineEdit>("edit");
    // The warning's line; for a line passed by, %1 its place in the section, the last of the
    // key given.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("passedKey");
    // The record and its characters from then on, as the sensor holds them after the write.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("written");

    // The VNQ's general record holds its pattern records beyond the pattern count (2 of 8)
    // as the sensor held them: pattern 8's static area at 52, its static lower speed at 106.
    const QString general = QStringLiteral("GeneralVexEncoderInput");
    const auto set = [general](int at, const QString &characters) {
        return LineEdit([general, at, characters](QStringList &lines) {
            const int line = lineOf(lines, general);
            if (line >= 0)
                lines[line] = withCharacters(lines.at(line), at, characters);
        });
    };
    QTest::newRow("speed 7FFE") << set(106, QStringLiteral("7FFE"))
                                << QStringLiteral(
                                       "Kept encoder record SR1A, field 55: 32766 is modified to "
                                       "2000.")
                                << QString() << QByteArray("SR1A") << 106 << QByteArray("07D0");
    QTest::newRow("speed 8000") << set(106, QStringLiteral("8000"))
                                << QStringLiteral(
                                       "Kept encoder record SR1A, field 55: -32768 is modified "
                                       "to -2000.")
                                << QString() << QByteArray("SR1A") << 106 << QByteArray("F830");
    QTest::newRow("static area FE")
        << set(52, QStringLiteral("FE"))
        << QStringLiteral("Kept encoder record SR1A, field 23: 254 is modified to "
                          "3.")
        << QString() << QByteArray("SR1A") << 52 << QByteArray("03");
    // Lower-case digits are the number they spell: a value in range is no correction, and goes
    // out in the digits the records use.
    QTest::newRow("lower-case digit") << set(106, QStringLiteral("7FfF")) << QString() << QString()
                                      << QByteArray("SR1A") << 106 << QByteArray("7FFF");
    QTest::newRow("other characters")
        << set(106, QStringLiteral(",#"))
        << QStringLiteral("Kept encoder record SR1A, field 55: \",#FF\" is modified "
                          "to 32767.")
        << QString() << QByteArray("SR1A") << 106 << QByteArray("7FFF");
    // A second line of a group is passed by: the first counts.
    QTest::newRow("repeated line") << LineEdit([general](QStringList &lines) {
        const int line = lineOf(lines, general);
        if (line >= 0)
            lines.insert(line + 1, withCharacters(lines.at(line), 106, QStringLiteral("8000")));
    })
                                   << QStringLiteral(
                                          "Kept encoder records, line %1: \"GeneralVexEncoderInput="
                                          "0020120000006400C...\" is modified to nothing.")
                                   << general << QByteArray("SR1A") << 106 << QByteArray("7FFF");
    // A record no write could use is named and dropped: the builder writes its own values.
    QTest::newRow("wrong length") << LineEdit([general](QStringList &lines) {
        const int line = lineOf(lines, general);
        if (line >= 0)
            lines[line] = withCharacters(lines.at(line), 106, QStringLiteral("8000")).chopped(1);
    })
                                  << QStringLiteral(
                                         "Kept encoder record SR1A: 461 characters is modified to "
                                         "nothing.")
                                  << QString() << QByteArray("SR1A") << 106 << QByteArray("7FFF");
    QTest::newRow("group of another model")
        << LineEdit([](QStringList &lines) {
               addHeldLine(lines,
                           QStringLiteral("RTVQ_EncoderAngularVelocity=") + QString(3840, 'F'));
           })
        << QStringLiteral("Kept encoder record of group 52: 3840 characters is "
                          "modified to nothing.")
        << QString() << QByteArray("SR1A") << 106 << QByteArray("7FFF");
    QTest::newRow("key of no group")
        << LineEdit(
               [](QStringList &lines) { addHeldLine(lines, QStringLiteral("NoSuchGroup=0040")); })
        << QStringLiteral("Kept encoder records, line %1: \"NoSuchGroup=0040\" is "
                          "modified to nothing.")
        << QStringLiteral("NoSuchGroup") << QByteArray("SR1A") << 106 << QByteArray("7FFF");
}

// A file's held records pass the range rule as every other value, each change named in the
// warning after the open; a line the section cannot take is named too. Before, they opened
// without a word and the write sent them.
void TestHeldRecordsOnSensor::heldRecordsOfAFileAreChecked()
{
    QFETCH(LineEdit, edit);
    QFETCH(QString, named);
    QFETCH(QString, passedKey);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(QByteArray, written);
    SensorProjectRig rig(SimFullConfiguration::vnqEncoderOff(5, 2), 5, S::VNQ);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QVERIFY(asked.contains(record));
    QStringList lines = rig.save(rig.readSettings(), m_dir.filePath("held.kzx"));
    QVERIFY(!lines.isEmpty());
    edit(lines);
    // A line passed by is named by its place in the section: the last line of its key.
    const int section = lines.indexOf(QStringLiteral("[EncoderHeldRecords]"));
    QVERIFY(section >= 0);
    int passed = -1;
    for (int i = section + 1; !passedKey.isEmpty() && i < lines.size(); ++i) {
        if (lines.at(i).startsWith(passedKey + QLatin1Char('=')))
            passed = i - section;
    }
    const QStringList expected = named.isEmpty()
        ? QStringList()
        : QStringList { QStringLiteral("  - ")
                        + (passedKey.isEmpty() ? named : named.arg(passed)) };
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(lines, m_dir.filePath("held-opened.kzx"), &warning);
    QVERIFY(opened);
    QCOMPARE(warning, expected);
    Records held;
    QVERIFY(rig.write(opened, asked, &held));
    QCOMPARE(held.value(record).mid(at, written.size()), written);
    // Nothing else of the record changed, unless it was dropped.
    if (named.contains(QStringLiteral("to nothing.")))
        return;
    QByteArray rest = held.value(record);
    rest.replace(at, written.size(), asked.value(record).mid(at, written.size()));
    QCOMPARE(rest, asked.value(record));
}

void TestHeldRecordsOnSensor::heldRecordsOfAReplyAreChecked_data()
{
    QTest::addColumn<QByteArray>("pair");
    // The record, where two of its fields the write does not take from the configuration lie
    // (the one at `at`, and the one before), and the name the warning gives the record.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("field");
    QTest::newRow("VN 2.4") << QByteArray("VN 2.4") << QByteArray("SR16") << 4092 << 1024;
    QTest::newRow("VNQ 1.4") << QByteArray("VNQ 1.4") << QByteArray("SR1E") << 1284 << 386;
    QTest::newRow("RTV") << QByteArray("RTV") << QByteArray("SR29") << 2812 << 704;
    QTest::newRow("RTVQ") << QByteArray("RTVQ") << QByteArray("SR23") << 3836 << 960;
}

// A reply whose unused fields hold other characters than the sensor's digits was kept as it
// came and written back so, the write reporting success. Now the read brings them into range
// and names each change; the write sends what the warning said.
void TestHeldRecordsOnSensor::heldRecordsOfAReplyAreChecked()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(int, field);
    const SensorOfPair *sensor = pairNamed(pair);
    QVERIFY(sensor);
    SimFixture fixture = sensor->fixture();
    SensorProjectRig plain(fixture, sensor->version, sensor->model);
    QVERIFY2(plain.open(), qPrintable(plain.failure()));
    Records asked;
    QVERIFY(plain.read(&asked));
    QByteArray malformed = asked.value(record);
    QCOMPARE(malformed.mid(at - 4, 8), QByteArray("7FFF7FFF"));
    malformed.replace(at - 4, 8, ",#FF7FfF");
    fixture.records.insert(record, malformed);

    SensorProjectRig rig(fixture, sensor->version, sensor->model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    QVERIFY(rig.read(&asked));
    QCOMPARE(asked.value(record), malformed);
    SafetyData::SafetySensorSettings *settings = rig.readSettings();
    const QString name
        = QStringLiteral("  - Kept encoder record %1, field %2: \"%3\" is modified to "
                         "32767.");
    // Lower-case digits are the number they spell: only the field that is no number is named.
    QCOMPARE(
        rig.checkRead(settings),
        QStringList { name.arg(QLatin1String(record)).arg(field - 1).arg(QStringLiteral(",#FF")) });
    Records held;
    QVERIFY(rig.write(settings, asked, &held));
    QByteArray expected = malformed;
    expected.replace(at - 4, 8, "7FFF7FFF");
    QCOMPARE(held.value(record), expected);
}

void TestHeldRecordsOnSensor::openedValuesOfEveryGenerationAreBounded_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<LineEdit>("edit");
    QTest::addColumn<QStringList>("named");
    // A record the write then holds, and its characters from `at` on.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("written");
    const auto setLine = [](const QString &key, const QString &value) {
        return LineEdit([key, value](QStringList &lines) {
            const int line = lineOf(lines, key);
            if (line >= 0)
                lines[line] = key + QLatin1Char('=') + value;
        });
    };
    // The record of VN 1.0 carries the counts; the catalogue describes no encoder input there.
    QTest::newRow("VN 1.0 pulse count")
        << QByteArray("VN 1.0") << setLine(QStringLiteral("EncoderPulse"), QStringLiteral("-7,50"))
        << QStringList { QStringLiteral("Encoder pattern 2 speed: -800 [cm/sec] is modified to "
                                        "-2000 [cm/sec]."),
                         QStringLiteral("Encoder pattern 2 speed: 1600 [cm/sec] is modified to "
                                        "2000 [cm/sec]."),
                         QStringLiteral(
                             "Encoder 1 pulse count: -7 [count/cm] is modified to 50 [count/cm].") }
        << QByteArray("SR08") << 2 << QByteArray("0032");
    // A pattern's static area one beyond the count is named; the second pattern is not static,
    // so its static area is no field the write takes and is left as held, unnamed.
    QTest::newRow("VNQ static areas beyond the count")
        << QByteArray("VNQ 1.4") << LineEdit([](QStringList &lines) {
               int changed = 0;
               for (QString &line : lines) {
                   if (!line.startsWith(QStringLiteral("PatternId=")) || changed == 2)
                       continue;
                   line.replace(QRegularExpression(QStringLiteral(":StaticArea=[0-9]+")),
                                QStringLiteral(":StaticArea=%1").arg(4 + changed++));
               }
           })
        << QStringList { QStringLiteral(
               "Encoder pattern 1 static area: Area 5 is modified to Area 4.") }
        << QByteArray() << 0 << QByteArray();
}

// Values the pages hide are bounded as the ones they show: opened, they come into range and
// the warning names them, on every generation.
void TestHeldRecordsOnSensor::openedValuesOfEveryGenerationAreBounded()
{
    QFETCH(QByteArray, pair);
    QFETCH(LineEdit, edit);
    QFETCH(QStringList, named);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(QByteArray, written);
    const SensorOfPair *sensor = pairNamed(pair);
    QVERIFY(sensor);
    SensorProjectRig rig(sensor->fixture(), sensor->version, sensor->model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QStringList lines = rig.save(rig.readSettings(), m_dir.filePath("bounded.kzx"));
    QVERIFY(!lines.isEmpty());
    edit(lines);
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(lines, m_dir.filePath("bounded-opened.kzx"), &warning);
    QVERIFY(opened);
    QStringList expected;
    for (const QString &line : named)
        expected << QStringLiteral("  - ") + line;
    QCOMPARE(warning.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
    if (record.isEmpty())
        return;
    Records held;
    QVERIFY(rig.write(opened, asked, &held));
    QCOMPARE(held.value(record).mid(at, written.size()), written);
}

// A new configuration holds a row for each area of the largest model (176), none leading
// anywhere. Opened for a VN (128 areas), the rows of areas it does not have stayed, as the
// open cut them only when it cut something else: what the page holds is what the model has.
void TestHeldRecordsOnSensor::sequenceRowsOfOtherAreasAreCut()
{
    SensorProjectRig rig(Vn24.fixture(), Vn24.version, Vn24.model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    QStringList lines = rig.save(rig.readSettings(), m_dir.filePath("rows.kzx"));
    const int section = lines.indexOf(QStringLiteral("[AreaSequence]"));
    QVERIFY(section >= 0);
    int end = section + 1;
    while (end < lines.size() && !lines.at(end).startsWith(QLatin1Char('[')))
        ++end;
    // The rows read, then one leading nowhere for each further area of the largest model.
    QStringList rows = lines.mid(section + 1, end - section - 1);
    const int listed = rows.filter(QStringLiteral("AreaSequenceId=")).size();
    for (int area = listed; area < int(AreaSequenceSetting::DefaultAreaCount); ++area)
        rows << QStringLiteral("AreaSequenceId=%1:AreaSequenceTable=").arg(area);
    lines = lines.mid(0, section + 1) + rows + lines.mid(end);
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(lines, m_dir.filePath("rows-opened.kzx"), &warning);
    QVERIFY(opened);
    // Rows that lead nowhere go without a word.
    QVERIFY(!warning.join(QLatin1Char('\n')).contains(QStringLiteral("Area sequence")));
    QCOMPARE(opened->areaSequenceSetting()->destination().size(), 128);
    Records held;
    QVERIFY(rig.write(opened, asked, &held));
    // The area sequence records as read (the warning names the detection width).
    Records sequence;
    for (const char *request : { "SR10", "SR11", "SR12", "SR13" }) {
        if (asked.contains(request))
            sequence.insert(request, asked.value(request));
    }
    QVERIFY(!sequence.isEmpty());
    QCOMPARE(recordDifferences(sequence, held).join(QLatin1Char('\n')), QString());
}

namespace {
QByteArray twoDigits(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// The sensor of a pair with delays and scan skip counts of its own for areas 5 to 8, beyond
// the four it uses, as a first read gave them, changed: the extended functions (flags and
// laser-off area, then a skip count an area) and, where the pair reads them apart from the
// zones (VN), the response times (4 blocks of 128 areas).
SimFixture withHeldAreaValues(const SensorOfPair &sensor, Records *changed)
{
    SimFixture fixture = sensor.fixture();
    SensorProjectRig plain(fixture, sensor.version, sensor.model);
    Records asked;
    if (!plain.open() || !plain.read(&asked))
        return SimFixture();
    QByteArray skips = asked.value("SR14");
    if (skips.size() < 260)
        return SimFixture();
    for (int area = 5; area <= 8; ++area)
        skips.replace(4 + (area - 1) * 2, 2, twoDigits(area % 4));
    fixture.records.insert("SR14", skips);
    changed->insert("SR14", skips);
    // The rig lists the setting records a read asks for; the response times come apart.
    if (!plain.sim()->requests().contains("OR01"))
        return fixture;
    QByteArray times = plain.sim()->record("OR01");
    if (times.size() != 1024)
        return SimFixture();
    for (int area = 5; area <= 8; ++area) {
        for (int block = 0; block < 4; ++block)
            times.replace(block * 256 + (area - 1) * 2, 2, twoDigits(10 * block + area + 3));
    }
    fixture.records.insert("OR01", times);
    changed->insert("OR01", times);
    return fixture;
}
} // namespace

void TestHeldRecordsOnSensor::heldAreaRecordsComeBackThroughAFile_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("VN 2.4") << QByteArray("VN 2.4");
    QTest::newRow("VNQ 1.4") << QByteArray("VNQ 1.4");
}

// The sensor keeps the delays and scan skip counts of the areas a configuration does not use;
// a write of what was read gives them back. Through a project file they were lost: the
// configuration opened held none, and the write sent the defaults.
void TestHeldRecordsOnSensor::heldAreaRecordsComeBackThroughAFile()
{
    QFETCH(QByteArray, pair);
    const SensorOfPair *sensor = pairNamed(pair);
    QVERIFY(sensor);
    Records changed;
    const SimFixture fixture = withHeldAreaValues(*sensor, &changed);
    QVERIFY(!changed.isEmpty());
    SensorProjectRig rig(fixture, sensor->version, sensor->model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    const QStringList saved = rig.save(rig.readSettings(), m_dir.filePath("areas.kzx"));
    QVERIFY(saved.contains(QStringLiteral("[HeldAreaRecords]")));
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(saved, m_dir.filePath("areas-opened.kzx"), &warning);
    QVERIFY(opened);
    // The firmware rules may name what they change (the VN 2.4 detection width); nothing kept.
    QVERIFY2(!warning.join(QLatin1Char('\n')).contains(QLatin1String("Kept")),
             qPrintable(warning.join(QLatin1Char('\n'))));
    Records held;
    QVERIFY(rig.write(opened, changed, &held));
    QCOMPARE(recordDifferences(changed, held).join(QLatin1Char('\n')), QString());
}

void TestHeldRecordsOnSensor::heldAreaRecordsOfAFileAreChecked_data()
{
    QTest::addColumn<LineEdit>("edit");
    // The warning's line; for a line passed by, %1 its place in the section and %2 the line
    // as shown.
    QTest::addColumn<QString>("named");
    // The record and its characters from `at` on, as the sensor holds them after the write.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("written");

    // Area 5's off delay of protection zone 1 at 8 of the response times, its scan skip count
    // at 12 of the extended functions.
    const auto set = [](const QString &key, int at, const QString &characters) {
        return LineEdit([key, at, characters](QStringList &lines) {
            const int line = lineOf(lines, key);
            if (line >= 0)
                lines[line] = withCharacters(lines.at(line), at, characters);
        });
    };
    const QString times = QStringLiteral("ResponseTimes");
    const QString skips = QStringLiteral("ScanSkipCounts");
    QTest::newRow("delay 0")
        << set(times, 8, QStringLiteral("00"))
        << QStringLiteral("Kept off delay of area 5 protection zone 1: 0 is modified to 1.")
        << QByteArray("OR01") << 8 << QByteArray("01");
    QTest::newRow("delay past the table")
        << set(times, 8, QStringLiteral("FF"))
        << QStringLiteral("Kept off delay of area 5 protection zone 1: 255 is modified to 60.")
        << QByteArray("OR01") << 8 << QByteArray("3C");
    QTest::newRow("scan skip count 7")
        << set(skips, 12, QStringLiteral("07"))
        << QStringLiteral("Kept scan skip count of area 5: 7 is modified to 3.")
        << QByteArray("SR14") << 12 << QByteArray("03");
    QTest::newRow("other characters")
        << set(skips, 12, QStringLiteral(",#"))
        << QStringLiteral("Kept scan skip count of area 5: \",#\" is modified to 0.")
        << QByteArray("SR14") << 12 << QByteArray("00");
    // A second line of a group is passed by: the first counts.
    QTest::newRow("repeated line") << LineEdit([times](QStringList &lines) {
        const int line = lineOf(lines, times);
        if (line >= 0)
            lines.insert(line + 1, withCharacters(lines.at(line), 8, QStringLiteral("3C")));
    }) << QStringLiteral("Kept area records, line %1: %2 is modified to nothing.")
                                   << QByteArray("OR01") << 8 << QByteArray("08");
    // A record no write could use is named and dropped: the areas it held get the defaults.
    QTest::newRow("wrong length")
        << LineEdit([times](QStringList &lines) {
               const int line = lineOf(lines, times);
               if (line >= 0)
                   lines[line].chop(1);
           })
        << QStringLiteral("Kept area record of group 13: 1023 characters is modified to "
                          "nothing.")
        << QByteArray("OR01") << 8 << QByteArray("02");
    QTest::newRow("key of no group") << LineEdit([](QStringList &lines) {
        const int section = lines.indexOf(QStringLiteral("[HeldAreaRecords]"));
        if (section >= 0)
            lines.insert(section + 1, QStringLiteral("ResponseTime=02"));
    }) << QStringLiteral("Kept area records, line %1: %2 is modified to nothing.")
                                     << QByteArray("OR01") << 8 << QByteArray("08");
}

// A file's kept delays and scan skip counts pass the range rule as every other value, each
// change named in the warning after the open; a line the section cannot take is named too.
void TestHeldRecordsOnSensor::heldAreaRecordsOfAFileAreChecked()
{
    QFETCH(LineEdit, edit);
    QFETCH(QString, named);
    QFETCH(QByteArray, record);
    QFETCH(int, at);
    QFETCH(QByteArray, written);
    Records changed;
    const SimFixture fixture = withHeldAreaValues(Vn24, &changed);
    QVERIFY(changed.contains("OR01"));
    SensorProjectRig rig(fixture, Vn24.version, Vn24.model);
    QVERIFY2(rig.open(), qPrintable(rig.failure()));
    Records asked;
    QVERIFY(rig.read(&asked));
    // The rig lists the setting records a read asks for; the response times come apart.
    asked.insert("OR01", rig.sim()->record("OR01"));
    QStringList lines = rig.save(rig.readSettings(), m_dir.filePath("areas.kzx"));
    const int section = lines.indexOf(QStringLiteral("[HeldAreaRecords]"));
    QVERIFY(section >= 0);
    const QStringList before = lines;
    edit(lines);
    // A line passed by is named by its place in the section: the first line changed.
    int passed = section + 1;
    while (passed < lines.size() && passed < before.size() && lines.at(passed) == before.at(passed))
        ++passed;
    QStringList warning;
    SafetyData::SafetySensorSettings *opened
        = rig.open(lines, m_dir.filePath("areas-opened.kzx"), &warning);
    QVERIFY(opened);
    if (named.contains(QLatin1String("%1"))) {
        const QString line = lines.value(passed);
        const QString shown = QLatin1Char('"') + line.left(40)
            + (line.size() > 40 ? QStringLiteral("...") : QString()) + QLatin1Char('"');
        named = named.arg(passed - section).arg(shown);
    }
    // The firmware rules name the detection width they change on this pair.
    QCOMPARE(warning.filter(QStringLiteral("Kept")),
             QStringList { QStringLiteral("  - ") + named });
    Records held;
    QVERIFY(rig.write(opened, asked, &held));
    QCOMPARE(held.value(record).mid(at, written.size()), written);
}

VAROLAN_TEST(TestHeldRecordsOnSensor)
#include "tst_heldrecordsonsensor.moc"
