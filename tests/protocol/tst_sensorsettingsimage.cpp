/*
 * Checks the settings image that a sensor object builds and saves, and the pair of checksums it
 * computes for a local configuration. The image tests fill a rig with a configuration, give the
 * sensor its device records, then read the result back through the active protocol or from disk.
 * The checksum tests change one value at a time and compare, and one compares the local result
 * with what a read returns after a write to the simulated sensor. Building, framing and checksums
 * all need an active protocol, which depends on the model and version set on the sensor
 * beforehand.
 */
#include "buildertesting.h"
#include "generationconfiguration.h"
#include "sensorsession.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simcrc.h"
#include "simframing.h"

#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settings/generalsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace BuilderTesting;

namespace {
using Records = QVector<QPair<QByteArray, QByteArray>>;

// The literal is split because a hex escape takes in every hex digit that follows: "\x020" would
// no longer be the single byte 2. The digits 000E agree with the length of the whole frame, 1 + 4
// + 4 + 4 + 1 = 14 bytes.
const QByteArray FlashStartFrame = "\x02"
                                   "000EFS00ADEF\x03";

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// something only against contents that are not empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The mask drops the file type and keeps the permission bits: a regular file with st_mode 0100600
// gives 0600. A failed stat gives -1, which no real mode can equal.
int modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// Replaces any earlier contents. A short write counts as failure, and the file is closed when the
// local object goes out of scope, before the caller looks at it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A sensor object whose active protocol holds a configuration far from the defaults.
struct ImageRig
{
    // The model and version go to the plugins manager and the table before the configuration is
    // primed, and to the sensor as well, since they decide which protocol is active.
    explicit ImageRig(const SensorPair &pair)
        : settings(nullptr, pair.model), sensor(nullptr, nullptr, SensorProtocolTable::standard())
    {
        PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
        table.setVersionType(pair.version, pair.model);
        // One row more than the active areas, because row 0 comes on top of them; the 32-area test
        // likewise uses 33 rows.
        table.setItemCount(GenerationConfiguration::ActiveAreas + 1);
        GenerationConfiguration::prime(pair, settings, table);
        sensor.setVersionType(pair.version, pair.model);
        sensor.setSensorSettings(&settings);
        sensor.setAreaModel(&table);
    }

    // The sensor is given the addresses of the table and the settings. Members are destroyed in
    // reverse order, so the sensor has to stay last here to go before the objects it was pointed
    // to.
    AreaTableModel table;
    SafetyData::SafetySensorSettings settings;
    SafetySensor sensor;
};

// 32 areas, each with one protection and two warning regions: the area write list and the
// area read list of the first generation then visit the regions in the same order.
SafetySensor::AreaList protectionAndTwoWarnings()
{
    using R = RegionType;
    // Row 0 has no regions but must be in the list: it makes the list index equal the row number,
    // so that at(5) is area 5.
    SafetySensor::AreaList areas { makeZonedArea(0, {}) };
    for (int row = 1; row <= 32; ++row)
        areas << makeZonedArea(row,
                               { { R::ProtectionRegionType, 0 },
                                 { R::WarningRegionType, 0 },
                                 { R::WarningRegionType, 1 } });
    return areas;
}
} // namespace

// Settings images and the checksum of a local configuration, as the sensor object makes them.
class TestSensorSettingsImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the rows of a test by its name with _data added and runs the test once for
    // each row, so the two names must change together.
    void imageReadsBack_data();
    void imageReadsBack();
    void savedImageReplacesTheFileWhole();
    void failedSaveKeepsTheFile();
    void imageWithoutItsWriteGuardIsAnnounced_data();
    void imageWithoutItsWriteGuardIsAnnounced();
    void withoutActiveProtocolNothingIsMade();
    void recordJoiners();
    void localChecksumIsTheChecksumOfTheRead();
    void checksumFollowsChangesOfTheSameConfiguration();
};

void TestSensorSettingsImage::imageReadsBack_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<QByteArrayList>("deviceRecords");
    QTest::addColumn<Records>("expected");

    // Adjacent literals join into one, so this list holds two records of 7 + 8 = 15 characters,
    // not four strings. The comma between the pairs is what separates the records.
    const QByteArrayList serials { "1234567"
                                   "87654321",
                                   "7654321"
                                   "12345678" };
    const Records serialRecords { { "1234567", "87654321" }, { "7654321", "12345678" } };
    // The name has 10 characters and is padded with 6 spaces to 16. With the 8 digits after it a
    // record has 24 characters, and the expected first half keeps its padding.
    const QByteArray product = QByteArray("ZEB-05RTVQ").leftJustified(16, ' ');
    QTest::newRow("first generation") << QByteArray("VN 0") << serials << serialRecords;
    QTest::newRow("VN 2.4") << QByteArray("VN 7") << serials << serialRecords;
    QTest::newRow("RTVQ, product serial numbers")
        << QByteArray("RTVQ 1") << QByteArrayList { product + "00001111" }
        << Records { { product, "00001111" } };
    // The same pair as in the second row but with the longer record, so the place where a record
    // is split cannot follow from the model alone.
    QTest::newRow("VN 2.4, product serial numbers")
        << QByteArray("VN 7") << QByteArrayList { product + "00001111" }
        << Records { { product, "00001111" } };
}

// A round trip: the image is built by the sensor, taken apart by its own protocol, and the
// resulting frames are cut once more by the simulator's framing, which gives a second opinion on
// their form. Damaged copies must then be rejected.
void TestSensorSettingsImage::imageReadsBack()
{
    QFETCH(QByteArray, pair);
    QFETCH(QByteArrayList, deviceRecords);
    QFETCH(Records, expected);
    ImageRig rig(sensorPair(pair.constData()));
    // The records must be set before the image is built, as they are expected back out of it.
    rig.sensor.setSdCardInfo(deviceRecords);
    const QByteArray image = rig.sensor.buildSettingsImage(0);
    SafetyProtocol *protocol = rig.sensor.currentProtocol();
    QVERIFY(protocol);

    const SDCardSettings dump = protocol->applySdCardSettings(image);
    QVERIFY(dump.valid);
    QCOMPARE(dump.records, expected);
    QVERIFY(dump.frames.size() > 10);
    QCOMPARE(dump.frames.first(), FlashStartFrame);

    // The frames are whole safety frames, back to back, as the sensor reads them.
    QByteArray frames;
    for (const QByteArray &frame : dump.frames)
        frames += frame;
    // The cut takes the frames it finds out of the buffer. Anything left in it would be a partial
    // frame or stray bytes between two frames, and a differing count would mean that a dump entry
    // was not exactly one frame.
    const QList<SimFraming::Request> requests = SimFraming::cut(frames);
    QVERIFY(frames.isEmpty());
    QCOMPARE(requests.size(), dump.frames.size());
    for (const SimFraming::Request &request : requests)
        QVERIFY2(request.valid, request.payload.constData());
    // Flash end: "FE00", on the EtherCAT models followed by "FE01".
    QVERIFY(requests.last().payload.startsWith("FE0"));

    // The start, an early byte, the middle and the last byte are tried in turn. XOR with 0x20
    // flips one bit, so the byte surely differs (0x41 becomes 0x61), and each round starts from a
    // fresh copy with a single change.
    for (const int at : { 0, 20, int(image.size()) / 2, int(image.size()) - 1 }) {
        QByteArray changed = image;
        changed[at] = char(changed.at(at) ^ 0x20);
        QVERIFY2(!protocol->applySdCardSettings(changed).valid, qPrintable(QString::number(at)));
    }
}

// The image carries every device's password: the file is its owner's alone, new or replacing
// one that others could read, and a second name of the old file keeps the old contents.
void TestSensorSettingsImage::savedImageReplacesTheFileWhole()
{
    QTemporaryDir folder;
    ImageRig rig(sensorPair("VN 7"));
    rig.sensor.setSdCardInfo({ "1234567"
                               "87654321" });
    for (const QString name : { "settings.zeb", "foe_config.foe" }) {
        const QString path = folder.filePath(name);
        // Nothing has this name yet, so the mode checked next is the one the save itself gives to
        // a new file.
        QVERIFY(rig.sensor.saveSettingsImage(path, false));
        QCOMPARE(modeOf(path), 0600);
        QVERIFY(QFile::remove(path));

        // Filler with known contents: if the image is shorter, writing over it in place without
        // truncating would leave a tail of x behind the image and fail the comparison below.
        QVERIFY(writeFile(path, QByteArray(100000, 'x')));
        // These flags make 0644, so a save that took over the old file's mode would show up as
        // 0644 instead of 0600.
        QVERIFY(QFile::setPermissions(
            path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        const QString secondName = folder.filePath("old-" + name);
        // A hard link gives the old file a second name. Writing into the existing file would
        // change what both names show, while putting a new file under the first name leaves the
        // second one alone.
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(secondName).constData()),
            0);
        QVERIFY(rig.sensor.saveSettingsImage(path, false));
        // The image is built again for this comparison, so building must also give the same bytes
        // each time while the configuration is unchanged.
        QCOMPARE(readFile(path), rig.sensor.buildSettingsImage(0));
        QCOMPARE(modeOf(path), 0600);
        QCOMPARE(readFile(secondName), QByteArray(100000, 'x'));
        QVERIFY(QFile::remove(secondName));
    }
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed. The
    // expected names are in the sorted order that entryList gives.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList { "foe_config.foe", "settings.zeb" }));
}

void TestSensorSettingsImage::failedSaveKeepsTheFile()
{
    QTemporaryDir folder;
    ImageRig rig(sensorPair("VN 7"));
    rig.sensor.setSdCardInfo({ "1234567"
                               "87654321" });
    // The folder in this path is never created, so the save has nowhere to put even a temporary
    // file and must return false.
    const QString missing = folder.filePath("missing/settings.zeb");
    QVERIFY(!rig.sensor.saveSettingsImage(missing, false));
    QVERIFY(!QFile::exists(missing));

    // The new image is written beside the old name first; where it cannot take the name (here
    // a folder holds it), what is there stays as it was and no temporary file is left.
    const QString path = folder.filePath(QStringLiteral("taken.zeb"));
    // The inner folder keeps "taken.zeb" from being empty, so a rename cannot replace it. The
    // listing at the end asks for files only and therefore does not show the folder itself.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("taken.zeb/inside")));
    QVERIFY(!rig.sensor.saveSettingsImage(path, false));
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestSensorSettingsImage::imageWithoutItsWriteGuardIsAnnounced_data()
{
    // A plain literal streamed into a row is stored by Qt Test as a QString, so this column has to
    // be QString for the bare "RTV 1" below to match its type.
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("announced");
    QTest::newRow("RTV without code") << "RTV 1" << QByteArray() << true;
    QTest::newRow("RTVQ without code") << "RTVQ 1" << QByteArray() << true;
    // Eight characters, like the codes that are accepted below, but two of them are letters: a
    // malformed code has to be announced just as an empty one is.
    QTest::newRow("RTVQ with a code that is none") << "RTVQ 1" << QByteArray("12ab5678") << true;
    QTest::newRow("RTV with code") << "RTV 1" << QByteArray("31415926") << false;
    QTest::newRow("RTVQ with code") << "RTVQ 1" << QByteArray("27182818") << false;
    QTest::newRow("VN needs none") << "VN 7" << QByteArray() << false;
}

// The image is saved either way; without its write guard the sensor will refuse it, and the
// save says so, naming the file and the setting.
void TestSensorSettingsImage::imageWithoutItsWriteGuardIsAnnounced()
{
    QFETCH(QString, pair);
    QFETCH(QByteArray, code);
    QFETCH(bool, announced);
    // The local variable hides the function of the same name from its own initializer on, so the
    // call needs the leading colons.
    const SensorPair &sensorPair = ::sensorPair(pair.toLatin1().constData());
    const char *variable = sensorPair.model == SensorTypeInformation::RTV
        ? "VAROLAN_WRITE_GUARD_RTV"
        : "VAROLAN_WRITE_GUARD_RTVQ";
    // A failed QVERIFY or QCOMPARE returns from the function at once. The destructor clears the
    // variable on that way out too, so one row's code cannot reach the next.
    struct Restore
    {
        const char *variable;
        ~Restore() { qunsetenv(variable); }
    } restore { variable };
    // Set before the rig exists, so the value is in place whether it is read when the sensor is
    // made or when the image is saved.
    qputenv(variable, code);
    ImageRig rig(sensorPair);
    QSignalSpy unguarded(&rig.sensor, &SafetySensor::settingsImageWithoutWriteGuard);
    QSignalSpy warnings(&rig.sensor, &SafetySensor::warning);
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.foe");

    QVERIFY(rig.sensor.saveSettingsImage(path, true));
    QCOMPARE(rig.sensor.isWriteGuardMissing(), announced);
    QCOMPARE(unguarded.count(), announced ? 1 : 0);
    QCOMPARE(warnings.count(), announced ? 1 : 0);
    if (announced) {
        QCOMPARE(unguarded.first().first().toString(), path);
        const QString text = warnings.first().at(1).toString();
        QVERIFY2(text.contains(path) && text.contains(QLatin1String(variable)), qPrintable(text));
    }
}

void TestSensorSettingsImage::withoutActiveProtocolNothingIsMade()
{
    SafetySensor sensor(nullptr, nullptr, SensorProtocolTable::standard());
    // The standard table gives no protocol for this version of VN. The settings and areas below
    // are real ones, so the empty results can only come from the lack of a protocol.
    sensor.setVersionType(9, SensorTypeInformation::VN);
    QVERIFY(!sensor.currentProtocol());
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QCOMPARE(sensor.calculateConfigurationCrc(&settings, protectionAndTwoWarnings()),
             (QPair<QString, QString>()));
    QVERIFY(sensor.buildSettingsImage(1).isEmpty());
    QVERIFY(sensor.joinAsFrames()({ "FS00" }).isEmpty());

    // Refused, not written as an empty file over the previous one.
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.foe");
    QVERIFY(writeFile(path, "previous image"));
    QVERIFY(!sensor.saveSettingsImage(path, true));
    QCOMPARE(readFile(path), QByteArray("previous image"));
}

void TestSensorSettingsImage::recordJoiners()
{
    QCOMPARE(SafetySensor::joinWithRecordCrc()({ "AB" }), QByteArray("AB") + SimCrc::text("AB"));
    // No records give no bytes at all, not the checksum of an empty text.
    QVERIFY(SafetySensor::joinWithRecordCrc()({}).isEmpty());

    SafetySensor sensor(nullptr, nullptr, SensorProtocolTable::standard());
    const QByteArray two = FlashStartFrame + SimFraming::build(SimFraming::Safety, "FE00");
    // The joiner is made while the sensor has no version and is kept through both changes below.
    // It gives nothing for version 9 and two frames for version 7, without being made again.
    const SafetySensor::RecordJoin late = sensor.joinAsFrames();
    sensor.setVersionType(9, SensorTypeInformation::VN);
    QVERIFY(late({ "FS00", "FE00" }).isEmpty());
    // The active protocol is looked up when the joiner runs.
    sensor.setVersionType(7, SensorTypeInformation::VN);
    QCOMPARE(late({ "FS00", "FE00" }), two);
    // This variant is tied to the protocol passed in instead of asking a sensor, and a null
    // protocol gives an empty result.
    QCOMPARE(SafetySensor::joinAsFramesOf(sensor.currentProtocol())({ "FS00", "FE00" }), two);
    QVERIFY(SafetySensor::joinAsFramesOf(nullptr)({ "FS00" }).isEmpty());
}

void TestSensorSettingsImage::localChecksumIsTheChecksumOfTheRead()
{
    const SensorPair &pair = sensorPair("VN 0");
    SensorSession session(pair, SimLink::Tcp, SensorProtocolTable::standard());
    QVERIFY2(session.open(), qPrintable(session.failure()));
    SafetySensor &sensor = session.sensor();
    // The sensor's table takes the regions the write reads back.
    PluginsManager::instance()->setModelAndVersion(pair.model, pair.version);
    // 33 rows are row 0 and the 32 areas; the three regions are the protection region and the two
    // warning regions of each area.
    sensor.areaModel()->setItemCount(33);
    sensor.areaModel()->setMaxRange(20000.0);
    sensor.areaModel()->setRegionCount(3);
    sensor.areaModel()->updateAreaTypes(true);
    SafetyData::SafetySensorSettings settings(nullptr, pair.model);
    settings.generalSetting()->setDate(QStringLiteral("2026/12/13"));
    settings.sensingSetting()->setActiveAreas(32);
    const SafetySensor::AreaList areas = protectionAndTwoWarnings();
    // Computed before anything is written, so these ids come from the local objects alone and can
    // be held against the read at the end.
    const QPair<QString, QString> ids = sensor.calculateConfigurationCrc(&settings, areas);
    QVERIFY(QRegularExpression("^0x[0-9A-F]{8}$").match(ids.first).hasMatch());
    QVERIFY(QRegularExpression("^0x[0-9A-F]{8}$").match(ids.second).hasMatch());
    // The two ids are compared with different fields after the read. If they were equal, a mix-up
    // of the two would pass unnoticed.
    QVERIFY(ids.first != ids.second);
    // Every region counts: one changed step changes both.
    SafetySensor::AreaList changed = protectionAndTwoWarnings();
    auto *warning
        = dynamic_cast<RegionObject *>(changed.at(5)->region(RegionType::WarningRegionType, 1));
    QVERIFY(warning);
    warning->pointRef(300).range += 10;
    const QPair<QString, QString> changedIds = sensor.calculateConfigurationCrc(&settings, changed);
    QVERIFY(changedIds.first != ids.first);
    QVERIFY(changedIds.second != ids.second);

    QSignalSpy written(&sensor, &SafetySensor::writingEnded);
    QVERIFY(sensor.writeConfiguration(areas, &settings));
    // The write is judged only after writingEnded has come twice; at the first signal the second
    // is still to come.
    QTRY_COMPARE_WITH_TIMEOUT(written.count(), 2, HangGuardMs);
    QVERIFY(sensor.currentWriteMachine()->isSucceeded());

    sensor.currentReadMachine()->setReCalculationConfigurationId(true);
    QString readId;
    QString readIdWithoutInformation;
    // The ids are copied out while the signal is being handled, so the test does not depend on how
    // long the settings object lives afterwards.
    connect(&sensor, &SafetySensor::sensorSettingsReady, this,
            [&](SafetyData::SafetySensorSettings *read) {
                readId = read->generalSetting()->configurationID();
                readIdWithoutInformation = read->generalSetting()->configurationIDNotFull();
            });
    QSignalSpy read(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(read.wait(60000));
    QVERIFY(sensor.currentReadMachine()->isSucceeded());
    QCOMPARE(readId, ids.first);
    QCOMPARE(readIdWithoutInformation, ids.second);
}

void TestSensorSettingsImage::checksumFollowsChangesOfTheSameConfiguration()
{
    // The same objects asked again: what was computed for them may be given only while
    // nothing they hold has changed.
    ImageRig rig(sensorPair("VN 7"));
    const SafetySensor::AreaList areas = protectionAndTwoWarnings();
    // Each call hands over the same settings and list objects, so a result kept by address alone
    // would be caught once their contents change.
    const auto ids = [&] { return rig.sensor.calculateConfigurationCrc(&rig.settings, areas); };
    const QPair<QString, QString> first = ids();
    QVERIFY(!first.first.isEmpty());
    QCOMPARE(ids(), first);

    auto *warning
        = dynamic_cast<RegionObject *>(areas.at(5)->region(RegionType::WarningRegionType, 1));
    QVERIFY(warning);
    warning->pointRef(300).range += 10;
    const QPair<QString, QString> stepChanged = ids();
    QVERIFY(stepChanged.first != first.first);
    QVERIFY(stepChanged.second != first.second);
    // Taking the 10 off again must bring back the first pair: the ids depend on the present
    // contents, not on how often they were changed.
    warning->pointRef(300).range -= 10;
    QCOMPARE(ids(), first);

    areas.at(7)->setEnabled(false);
    QVERIFY(ids().first != first.first);
    areas.at(7)->setEnabled(true);
    QCOMPARE(ids(), first);

    SensingSetting *sensing = rig.settings.sensingSetting();
    // A change in the settings instead of the areas; the list passed in stays the same, so this
    // shows that the settings are looked at as well.
    sensing->setActiveAreas(sensing->activeAreas() - 1);
    QVERIFY(ids().first != first.first);
    sensing->setActiveAreas(sensing->activeAreas() + 1);
    QCOMPARE(ids(), first);
}

VAROLAN_TEST(TestSensorSettingsImage)
#include "tst_sensorsettingsimage.moc"
