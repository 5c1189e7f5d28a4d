/*
 * Builds SD-card settings images from a sensor configuration, loads them back through the project
 * managers and checks that nothing is lost on the way. Configuration supplies settings and areas,
 * imageOf turns them into the bytes of a dump, and Announced logs the signals a manager sends
 * while it loads. The round trip ends by building a second image from the loaded data and
 * comparing it with the first, frame by frame. Damaged dumps must fail to load without a signal.
 * The signal order depends on the model set in the shared PluginsManager instance, so the class
 * resets it at the end.
 */
#include "../areas/areatabletesting.h"
#include "files/fileanalyzermanager.h"
#include "files/foeprojectmanager.h"
#include "files/sdprojectmanager.h"
#include "projectfiletesting.h"
#include "protocol/safetyprotocol_t05.h"
#include "protocol/sensorprotocoltable.h"
#include "protocol/settingsimage.h"
#include "protocol/settingsimagekey.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <memory>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;
using S = SensorTypeInformation;

// SD-card settings files read back into the configuration they were built from.
class TestSettingsDumps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void imagesReadBackAsTheirFirmware_data();
    void imagesReadBackAsTheirFirmware();
    void etherCatModelsTakeTheAreasFirst();
    void damagedDumpsAnnounceNothing_data();
    void damagedDumpsAnnounceNothing();
};

namespace {

// Adjacent literals join, so the list holds two records of 15 characters (7 + 8), not four
// entries.
const QByteArrayList ShortRecords = { "1234567"
                                      "87654321",
                                      "7654321"
                                      "12345678" };
// Names are padded to 16 characters, which makes these records 24 long and gives the round trip a
// second record length.
const QByteArrayList ProductRecords
    = { QByteArray("ZEB-05VN-A").leftJustified(16, ' ') + "11112222",
        QByteArray("ZEB-05VN-B").leftJustified(16, ' ') + "33334444" };

// The settings image of a configuration, as the transmission page writes it.
QByteArray imageOf(int versionType, S::SensorModel model, SafetySensorSettings *settings,
                   AreaTableModel *table, const QByteArrayList &records)
{
    std::unique_ptr<SafetyProtocol> made(
        SensorProtocolTable::standard().create(versionType, model, nullptr));
    // Null both when create returned nothing and when the protocol is of another class. The caller
    // then gets an empty image, which the round trip rejects before it writes a file.
    auto *protocol = qobject_cast<SafetyProtocol_t05 *>(made.get());
    if (!protocol)
        return QByteArray();
    protocol->createCommandGenerator();
    protocol->setSensorSettings(settings);
    protocol->setAreaModel(table);
    protocol->setSdCardInfo(records);
    return protocol->buildSettingsImage(SettingsImage::recordCrcJoin(),
                                        SettingsImage::frameJoin(protocol), false);
}

// A configuration away from the defaults: zones drawn in the project copies of areas 1 to 3.
struct Configuration
{
    // The profile passed here replaces the VN default written at the member, so the settings match
    // the firmware pair the image is built for.
    Configuration(int versionType, S::SensorModel model)
        : settings(nullptr, FirmwareProfile::of(versionType, model))
    {
        setUpTable(table, 4, model, versionType);
        // Row 0 is left alone. With four rows the last argument is 900, 1100 and 1300, so the
        // areas differ and two swapped ones would show in the comparison.
        for (int row = 1; row < table.rowCount(); ++row) {
            table.setEnabled(row, true);
            drawEdge(table.localArea(row), 0, 700 + 200 * row);
        }
        settings.sensingSetting()->setActiveAreas(3);
        // Zones carry the width of the configuration, as the area page keeps them.
        table.setMinDetectionWidth(settings.sensingSetting()->minimumDetectionWidth());
        settings.edmSetting(0)->setEnabled(true);
        settings.interlockSetting(0)->setEnabled(true);
    }
    AreaTableModel table;
    SafetySensorSettings settings { nullptr, SensorTypeInformation::VN };
};

// The dump bytes with the body replaced: scrambled again and given its trailer.
QByteArray withBody(const QByteArray &plainBody)
{
    // XOR with the same key undoes itself, so one loop scrambles here and unscrambles in
    // plainBody. The checksum is taken over the scrambled bytes, so it has to come after the loop.
    QByteArray scrambled = plainBody;
    for (char &byte : scrambled)
        byte = char(quint8(byte) ^ settingsImageKey());
    return scrambled + SettingsImage::crcText(scrambled);
}

// The four checksum characters at the end are not scrambled and are cut off first. The dump must
// hold at least four bytes, since chopped may not cut more than there is.
QByteArray plainBody(const QByteArray &dump)
{
    QByteArray body = dump.chopped(4);
    for (char &byte : body)
        byte = char(quint8(byte) ^ settingsImageKey());
    return body;
}

// The records of a dump body, one per request frame and one for the device records, so that
// a difference shows the group it is in.
QByteArrayList framesOf(const QByteArray &dump)
{
    // A body that closes with ETX yields one empty last entry. STX is unprintable and is spelled
    // out to keep a failed comparison readable.
    QByteArrayList frames = plainBody(dump).split('\x03');
    for (QByteArray &frame : frames)
        frame.replace('\x02', "<STX>");
    return frames;
}

// Logs the signals in the order they arrive. The lambdas keep a pointer to this object, so it must
// exist before the load and stay at its address while the manager can emit.
struct Announced
{
    explicit Announced(ProjectManager *manager)
    {
        QObject::connect(manager, &ProjectManager::sensorSettingsChanged,
                         [this] { order.append(QStringLiteral("settings")); });
        QObject::connect(manager, &ProjectManager::allAreasChanged,
                         [this] { order.append(QStringLiteral("areas")); });
        QObject::connect(manager, &ProjectManager::readSdCardInfoChanged,
                         [this](const SDCardSettings &dump) {
                             order.append(QStringLiteral("records"));
                             // A second announcement replaces the records, while the order list
                             // keeps both entries and so reveals the repetition.
                             records.clear();
                             for (const auto &pair : dump.records)
                                 records.append(pair.first + pair.second);
                         });
    }
    QStringList order;
    QByteArrayList records;
};

} // namespace

// PluginsManager is one shared instance, so a model chosen by these tests would otherwise stay set
// for whatever runs next in the process.
void TestSettingsDumps::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// Fourteen firmware pairs with two record lists each, plus four EtherCAT rows, make 32 cases. The
// version found may differ from the one built: VN 2 reads back as 3, VN 6 as 5 and VN 8 as 7.
void TestSettingsDumps::imagesReadBackAsTheirFirmware_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("foundVersion");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QByteArray>("guard"); // the model's write-guard code in the environment
    struct Row
    {
        const char *name;
        int versionType;
        S::SensorModel model;
        int found;
    };
    // v01 and 1.0 carry no record; v02 images read as 2.1.x; low-cost ones as their
    // generation.
    const Row rows[] = {
        { "VN v01", 0, S::VN, 1 },          { "VN 1.0", 1, S::VN, 1 },
        { "VN v02", 2, S::VN, 3 },          { "VN 2.1", 3, S::VN, 3 },
        { "VN 2.2", 4, S::VN, 4 },          { "VN 2.3", 5, S::VN, 5 },
        { "VN 2.3 low-cost", 6, S::VN, 5 }, { "VN 2.4", 7, S::VN, 7 },
        { "VN 2.4 low-cost", 8, S::VN, 7 }, { "VNQ 1.0", 1, S::VNQ, 1 },
        { "VNQ 1.1", 2, S::VNQ, 2 },        { "VNQ 1.2", 3, S::VNQ, 3 },
        { "VNQ 1.3", 4, S::VNQ, 4 },        { "VNQ 1.4", 5, S::VNQ, 5 },
    };
    for (const Row &row : rows) {
        QTest::addRow("%s, serials", row.name)
            << row.versionType << int(row.model) << row.found << ShortRecords << QByteArray();
        QTest::addRow("%s, product serials", row.name)
            << row.versionType << int(row.model) << row.found << ProductRecords << QByteArray();
    }
    // EtherCAT file transfer, with and without a write guard.
    QTest::newRow("RTV") << 1 << int(S::RTV) << 1 << ShortRecords << QByteArray();
    QTest::newRow("RTVQ") << 1 << int(S::RTVQ) << 1 << ProductRecords << QByteArray();
    QTest::newRow("RTV guarded") << 1 << int(S::RTV) << 1 << ShortRecords << QByteArray("20260314");
    QTest::newRow("RTVQ guarded") << 1 << int(S::RTVQ) << 1 << ProductRecords
                                  << QByteArray("00420017");
}

void TestSettingsDumps::imagesReadBackAsTheirFirmware()
{
    QFETCH(int, versionType);
    QFETCH(int, model);
    QFETCH(int, foundVersion);
    QFETCH(QByteArrayList, records);
    QFETCH(QByteArray, guard);
    const S::SensorModel sensorModel = S::SensorModel(model);
    const bool etherCat = sensorModel == S::RTV || sensorModel == S::RTVQ;
    if (!SensorProtocolTable::standard().contains(versionType, sensorModel))
        QSKIP("this build has no protocol class of the pair");
    const char *guardVariable
        = sensorModel == S::RTV ? "VAROLAN_WRITE_GUARD_RTV" : "VAROLAN_WRITE_GUARD_RTVQ";
    // QVERIFY and QCOMPARE return from the slot when they fail, so the variable is removed in a
    // destructor, which runs on every way out.
    struct Restore
    {
        const char *variable;
        ~Restore() { qunsetenv(variable); }
    } restore { guardVariable };
    // Has to precede imageOf, since the guard frame checked below carries this value. For VN and
    // VNQ the value is empty.
    qputenv(guardVariable, guard);
    Configuration source(versionType, sensorModel);
    const QByteArray image
        = imageOf(versionType, sensorModel, &source.settings, &source.table, records);
    QVERIFY(!image.isEmpty());
    // The write guard of an EtherCAT image, when there is one, is the frame right before the
    // flash start.
    if (etherCat) {
        const QByteArray body = plainBody(image);
        // The literal is split because a hex escape takes in all hex digits after it: unsplit, the
        // digits 000EF would become part of the escape.
        const int flashStart = body.indexOf("\x02"
                                            "000EFS00");
        QVERIFY(flashStart > 0);
        // Steps back to the STX that opens the frame before. A guarded frame has 20 bytes: STX and
        // four characters, which are skipped, then SX, eight digits, four CRC characters and ETX.
        // With previous at 100 and flashStart at 120 the slice is mid(105, 15), and cutting five
        // leaves SX20260314.
        const int previous = body.lastIndexOf('\x02', flashStart - 1);
        const QByteArray before
            = previous < 0 ? QByteArray() : body.mid(previous + 5, flashStart - previous - 5);
        QCOMPARE(before.startsWith("SX"), !guard.isEmpty());
        if (!guard.isEmpty())
            QCOMPARE(before.chopped(5), "SX" + guard); // CRC and ETX cut off
    }
    QTemporaryDir dir;
    const QString path
        = dir.filePath(etherCat ? QStringLiteral("settings.foe") : QStringLiteral("settings.zeb"));
    QVERIFY(writeAll(path, image));

    FileAnalyzerManager analyzers;
    QVERIFY(analyzers.analyze(path));
    QCOMPARE(analyzers.sensorModel(), model);
    QCOMPARE(analyzers.versionType(), foundVersion);
    QCOMPARE(analyzers.fileType(), 1);

    // The target starts with a single row, so the load has to add rows for the areas in the file;
    // the check of area 2 at the end relies on it.
    AreaTableModel target;
    setUpTable(target, 1, model, versionType);
    SafetySensorSettings loaded(nullptr, FirmwareProfile::of(versionType, sensorModel));
    std::unique_ptr<SdProjectManager> manager(etherCat ? new FoEProjectManager
                                                       : new SdProjectManager);
    manager->setAreaModel(&target);
    manager->setSensorSettings(&loaded);
    Announced seen(manager.get());
    int flags = 0;
    QCOMPARE(manager->load(path, &flags), int(ProjectManager::NoError));
    QCOMPARE(manager->fileModel(), model);
    QCOMPARE(manager->fileVersionType(), foundVersion);
    // The catalogue is on the file's model: the EtherCAT models take the areas first.
    QCOMPARE(seen.order,
             etherCat ? QStringList({ "areas", "settings", "records" })
                      : QStringList({ "settings", "areas", "records" }));
    QCOMPARE(seen.records, records);

    // Every group the image holds came back: the loaded configuration gives the same image.
    AreaTableModel rebuilt;
    // The load fills the remote copies, while the source was drawn in local ones. The remote
    // content therefore goes to the local side of a fresh table, and the second image is built the
    // same way as the first.
    setUpTable(rebuilt, target.rowCount(), model, versionType);
    for (int row = 0; row < target.rowCount(); ++row)
        rebuilt.setLocalContent(row, target.remoteContent(row));
    QCOMPARE(framesOf(imageOf(versionType, sensorModel, &loaded, &rebuilt, records)),
             framesOf(image));
    QVERIFY(target.remoteArea(2)->isEnabled());
}

// In the round trip a VN file is announced with the settings first. With model 1 chosen in
// PluginsManager a VN file must give the areas first, so the order follows the chosen model and
// not the one in the file.
void TestSettingsDumps::etherCatModelsTakeTheAreasFirst()
{
    Configuration source(7, S::VN);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.zeb"));
    QVERIFY(writeAll(path, imageOf(7, S::VN, &source.settings, &source.table, ShortRecords)));
    AreaTableModel target;
    setUpTable(target, 1, 0, 7);
    SdProjectManager manager;
    manager.setAreaModel(&target);
    Announced seen(&manager);
    // Comes after setUpTable and right before load, so that this choice is the one in force.
    PluginsManager::instance()->setModelAndVersion(1, 0);
    int flags = 0;
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::NoError));
    QCOMPARE(seen.order, (QStringList { "areas", "settings", "records" }));
}

void TestSettingsDumps::damagedDumpsAnnounceNothing_data()
{
    QTest::addColumn<QByteArray>("dump");
    Configuration source(7, S::VN);
    const QByteArray image = imageOf(7, S::VN, &source.settings, &source.table, ShortRecords);
    QByteArray changed = image;
    // Flips one bit in the middle and leaves the checksum as it was, so the two no longer agree.
    changed[image.size() / 2] = char(changed.at(image.size() / 2) ^ 0x10);
    QByteArray unknown = plainBody(image);
    // If the marker were missing, the replace would do nothing and the row would hold an intact
    // image.
    QVERIFY(unknown.contains("VX24"));
    unknown.replace("VX24", "VX99");
    QTest::newRow("changed byte") << changed;
    QTest::newRow("three bytes") << image.left(3);
    QTest::newRow("no device records")
        << imageOf(7, S::VN, &source.settings, &source.table, QByteArrayList());
    // withBody computes a new checksum, which leaves the version record as the only thing wrong.
    QTest::newRow("unknown version record") << withBody(unknown);
}

void TestSettingsDumps::damagedDumpsAnnounceNothing()
{
    QFETCH(QByteArray, dump);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.zeb"));
    QVERIFY(writeAll(path, dump));
    AreaTableModel target;
    setUpTable(target, 1, 0, 7);
    SdProjectManager manager;
    manager.setAreaModel(&target);
    Announced seen(&manager);
    int flags = 0;
    QCOMPARE(manager.load(path, &flags), int(ProjectManager::ImportFailError));
    QVERIFY(seen.order.isEmpty());
    QCOMPARE(flags, 0);
    // No file of this name was written. A missing file is reported apart from one that cannot be
    // imported.
    QCOMPARE(manager.load(dir.filePath(QStringLiteral("missing.zeb")), &flags),
             int(ProjectManager::FileNotFoundError));
}

// The Q_OBJECT class is defined in this source file, so its moc output is included here, after the
// definition.
VAROLAN_TEST(TestSettingsDumps)
#include "tst_settingsdumps.moc"
