#include "../files/projectfiletesting.h"
#include "editableconfigurations.h"
#include "monitorread.h"
#include "readpage.h"
#include "recorddifferences.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "areas/areatablemodel.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/pluginsmanager.h"
#include "edition/sensoreditionwidget.h"
#include "files/kzxprojectmanager.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/safetysensorsettings.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
using Settings = SafetyData::SafetySensorSettings;

// Characters of a record at a place, as the sensor keeps them.
struct RecordText
{
    const char *record;
    int at;
    QByteArray text;
};
using RecordTexts = QVector<RecordText>;
// A project line's key and the value put in its place.
using LineValues = QVector<QPair<QString, QString>>;

const SensorPair &pairOf(const QByteArray &name)
{
    return sensorPair(name.constData());
}

// A configuration of the pair the page takes as it is, the texts put in.
SimFixture fixtureOf(const SensorPair &pair, const RecordTexts &texts)
{
    using namespace EditableConfigurations;
    SimFixture fixture = withFunctionsTheEditorsTake(configurationOf(pair));
    for (const RecordText &text : texts) {
        QByteArray &record = fixture.records[text.record];
        if (record.size() >= text.at + text.text.size())
            record.replace(text.at, text.text.size(), text.text);
        else
            qWarning("%s holds no place %d", text.record, text.at);
    }
    return fixture;
}

// The sensor identified as the main window leaves it, opened over TCP and read as on entering
// Monitor mode, then in setting mode when asked: the records the read asked for, none when any
// of it failed.
QMap<QByteArray, QByteArray> readOnSensor(SensorSession &session, bool settingMode)
{
    QMap<QByteArray, QByteArray> records;
    MonitorRead::identify(session, session.pair());
    if (session.open())
        MonitorRead::readThenSettingMode(session, session.pair(), records, settingMode);
    return QTest::currentTestFailed() ? QMap<QByteArray, QByteArray>() : records;
}

// Writes the page's configuration into the sensor; false when the write failed.
bool writePage(SafetySensor &sensor, SensorEditionWidget &page)
{
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    return sensor.writeConfiguration(page.allAreas(), page.collectSettings()) && written.wait(60000)
        && writer->isSucceeded();
}

// The sensor's records as read, with the corrections named by the load put in: what the
// write must leave, but for the identifiers the write computes anew.
QString differencesFromExpected(QMap<QByteArray, QByteArray> expected,
                                QMap<QByteArray, QByteArray> written, const RecordTexts &corrected)
{
    for (const RecordText &text : corrected)
        expected[text.record].replace(text.at, text.text.size(), text.text);
    expected.remove("SR18");
    written.remove("SR18");
    return recordDifferences(expected, written).join(QLatin1Char('\n'));
}
} // namespace
Q_DECLARE_METATYPE(RecordTexts)
Q_DECLARE_METATYPE(LineValues)

// What a sensor or a project holds beyond what its fields' editors show, on its way from the
// load to the sensor: each such value is named by the warning after the load, and the write
// changes nothing else of what the sensor held.
class TestRangesOnTheWire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void readAndWrittenBack_data();
    void readAndWrittenBack();
    void openedAndWritten_data();
    void openedAndWritten();
};

void TestRangesOnTheWire::readAndWrittenBack_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<RecordTexts>("written");
    // The third block of the zone counts holds the areas' scan skip counts, from area 1.
    QTest::newRow("RTVQ scan skip count")
        << QByteArray("RTVQ 1") << RecordTexts { { "SR01", 704, "09" } }
        << QStringList { QStringLiteral("Area 1 scan skip count: 9 is modified to 3.") }
        << RecordTexts { { "SR01", 704, "03" } };
    // Encoders 3 and 4 not in use: their tolerance and pulse counts are hidden, but the sensor
    // keeps them and shows them when the encoders are taken into use.
    QTest::newRow("VNQ 1.4 encoders 3 and 4 hidden")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 18, "0005" }, { "SR1A", 28, "63" } }
        << QStringList { QStringLiteral("Encoder 3/4 tolerance: 99 is modified to 80."),
                         QStringLiteral("Encoder 3 pulse count: 5 is modified to 50.") }
        << RecordTexts { { "SR1A", 18, "0032" }, { "SR1A", 28, "50" } };
    // A master/slave coupling held off keeps its device and slave count: a slave's area input
    // delay (code 9) is its own while the coupling is off, and a sensor never coupled holds
    // zeros for all of it.
    for (const char *name : { "VN 7", "VNQ 4" }) {
        QTest::addRow("%s master/slave off as slave 1", name)
            << QByteArray(name) << RecordTexts { { "SR07", 0, "00010201" } } << QStringList()
            << RecordTexts();
        QTest::addRow("%s master/slave never coupled", name)
            << QByteArray(name) << RecordTexts { { "SR07", 0, "00000000" } } << QStringList()
            << RecordTexts();
    }
}

// Read from the sensor and handed to the configuration page as the main window hands a read
// over, then written back without an edit.
void TestRangesOnTheWire::readAndWrittenBack()
{
    QFETCH(QByteArray, pair);
    QFETCH(RecordTexts, held);
    QFETCH(QStringList, named);
    QFETCH(RecordTexts, written);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(),
                          fixtureOf(pairOf(pair), held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, false);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();

    ReadPage target(sensor, pairOf(pair));
    connect(&target.page, &SensorEditionWidget::loginPasswordRequired, &sensor,
            [&] { sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())); });
    QSignalSpy read(&target.page, &SensorEditionWidget::editionReadSettingFinished);
    target.page.startEditionMachine(
        sensor.allAreas(), sensor.currentReadMachine()->sensorSettings(), nullptr, true, false);
    QVERIFY(read.wait(30000));
    if (target.warnedLines() != named)
        qWarning("%s", qPrintable(target.warnedLines().join(QLatin1Char('\n'))));
    QCOMPARE(target.warnedLines(), named);

    QVERIFY(writePage(sensor, target.page));
    const QString changed = differencesFromExpected(
        before, MonitorRead::recordsRead(session, before.keys()), written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestRangesOnTheWire::openedAndWritten_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<RecordTexts>("held");
    QTest::addColumn<LineValues>("lines");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<RecordTexts>("written");
    // Values no record can hold, with the encoder input off: hidden, but not left open. The
    // pattern comments keep their Latin-1 letters ("Vorw\xE4rts") all the same.
    QTest::newRow("VNQ 1.4 encoder off")
        << QByteArray("VNQ 5") << RecordTexts { { "SR1A", 0, "0" } }
        << LineValues { { "ErrorTolerance", "99999" }, { "EncoderPulse", "-7,200,300,400" } }
        << QStringList { QStringLiteral("Encoder 1/2 tolerance: 99999 is modified to 80."),
                         QStringLiteral("Encoder 1 pulse count: -7 is modified to 50.") }
        << RecordTexts { { "SR1A", 10, "0032" }, { "SR1A", 26, "50" } };
    // A count no record can hold, with the coupling off as a sensor never coupled holds it.
    QTest::newRow("VN 2.4 master/slave never coupled")
        << QByteArray("VN 7") << RecordTexts { { "SR07", 0, "00000000" } }
        << LineValues { { "SlaveCount", "300" } }
        << QStringList { QStringLiteral("Slave count: 300 is modified to 3.") }
        << RecordTexts { { "SR07", 4, "03" } };
    // What the sensor holds, saved and opened as it is: every zone keeps its own detection
    // width (a VNQ fixture's warning zones 70 mm, its protection zones 50 mm).
    for (const char *name : { "VN 7", "VNQ 1", "VNQ 5" })
        QTest::addRow("%s as saved", name)
            << QByteArray(name) << RecordTexts() << LineValues() << QStringList() << RecordTexts();
}

// A project saved from what the sensor holds, changed line by line, opened as the main window
// opens it into the configuration page, and written into the sensor: the fields the warning
// named reach it as named, and nothing else changes.
void TestRangesOnTheWire::openedAndWritten()
{
    QFETCH(QByteArray, pair);
    QFETCH(RecordTexts, held);
    QFETCH(LineValues, lines);
    QFETCH(QStringList, named);
    QFETCH(RecordTexts, written);
    SensorSession session(pairOf(pair), SimLink::Tcp, protocolTableForTests(),
                          fixtureOf(pairOf(pair), held));
    const QMap<QByteArray, QByteArray> before = readOnSensor(session, true);
    QVERIFY2(!before.isEmpty(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.kzx"));
    {
        KzxProjectManager saver;
        saver.setSensorSettings(sensor.currentReadMachine()->sensorSettings());
        saver.setAreaModel(sensor.areaModel());
        QCOMPARE(saver.save(path, true), int(ProjectManager::NoError));
    }
    const bool scrambled
        = !ProjectFileTesting::decodedLines(path, false).contains(QStringLiteral("[General]"));
    QStringList text = ProjectFileTesting::decodedLines(path, scrambled);
    text = text.mid(0, text.indexOf(QStringLiteral("[CRC]")));
    for (const auto &line : lines) {
        const auto found = std::find_if(text.begin(), text.end(), [&line](const QString &held) {
            return held.startsWith(line.first + QLatin1Char('='));
        });
        QVERIFY2(found != text.end(), qPrintable(line.first));
        *found = line.first + QLatin1Char('=') + line.second;
    }
    QVERIFY(ProjectFileTesting::writeAll(path, ProjectFileTesting::projectText(text, scrambled)));

    ReadPage target(sensor, pairOf(pair));
    KzxProjectManager opener;
    opener.setAreaModel(target.page.areaTableModel());
    connect(&opener, &ProjectManager::sensorSettingsChanged, &target.page,
            &SensorEditionWidget::loadSettings);
    connect(&opener, &ProjectManager::allAreasChanged, &target.page,
            &SensorEditionWidget::setAllAreas);
    int flags = 0;
    QCOMPARE(opener.load(path, &flags), int(ProjectManager::NoError));
    QStringList told;
    for (const QString &line : target.profile.unSupportChecker()->messages(flags))
        told << line.mid(4);
    if (told != named)
        qWarning("%s", qPrintable(told.join(QLatin1Char('\n'))));
    QCOMPARE(told, named);

    QVERIFY(writePage(sensor, target.page));
    // The sensor holds each value as the warning named it, and every other as it was.
    const QString changed = differencesFromExpected(
        before, MonitorRead::recordsRead(session, before.keys()), written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

VAROLAN_TEST(TestRangesOnTheWire)
#include "tst_rangesonthewire.moc"
