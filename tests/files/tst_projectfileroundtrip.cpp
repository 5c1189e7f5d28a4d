/*
 * Writes a configuration to a file, reads it into fresh objects, writes what was read to a second
 * file and demands the same bytes in both. The two fill functions choose values that differ from
 * the defaults and mostly from each other, so a field that is written but not read back, or is
 * read into the wrong place, changes the second file. Areas travel from the local copies of one
 * table to the remote copies of another, which is why the second save takes the remote side. The
 * current pair of the catalogue is shared by the whole process and is set back at the end.
 */
#include "../areas/areatabletesting.h"
#include "projectfiletesting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using namespace AreaTableTesting;
using SafetyData::SafetySensorSettings;

// A whole configuration saved and opened again, for every model, scrambled and plain.
class TestProjectFileRoundTrip : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase();
    void configurationComesBackAsSaved_data();
    void configurationComesBackAsSaved();
};

namespace {

// The numbers depend on the index, so patterns that are swapped or repeated on the way don't
// compare equal. Pattern 1, for example, is a static input with static area 2 and speed rows
// ending in 2 and 3.
EncoderPatternSetting pattern(int index)
{
    EncoderPatternSetting p;
    p.setType(index % 2 ? StaticInput : EncoderInput);
    p.setPatternComment(QStringLiteral("pattern %1").arg(index));
    p.setStaticArea(index + 1);
    p.setCheckIndepend(true);
    p.setIndepend2_FromSpeed_2Input(-100 * index);
    p.setFSoEIndepend_Encoder2_To(40 + index);
    p.setSpeeds(
        { EncoderSpeedArgs(-2000, -10, index + 1), EncoderSpeedArgs(-10, 2000, index + 2) });
    p.setSpeeds4Input({ EncoderSpeedArgs(2000, 50, 0), EncoderSpeedArgs(50, -2000, 0) });
    p.setAngularSpeeds4Input({ EncoderSpeedArgs(-360, 30, 0), EncoderSpeedArgs(30, 360, 0) });
    // The four cells end in 3, 4, 5 and 6, so a grid read back with rows and columns exchanged is
    // noticed.
    p.setSelectAreas4InputList(EncoderPatternSetting::AreaGrid {
        { EncoderSpeedArgs(-2000, 2000, 3), EncoderSpeedArgs(-2000, 2000, 4) },
        { EncoderSpeedArgs(-2000, 2000, 5), EncoderSpeedArgs(-2000, 2000, 6) } });
    return p;
}

// Every stored field away from its default.
void fill(SafetySensorSettings &s)
{
    GeneralSetting *general = s.generalSetting();
    // This text is not what the file's Sensor Model line holds. The line carries the model number
    // of the profile, as the test checks further down.
    general->setSensorModel(QStringLiteral("ZEB-X"));
    general->setUserName(QStringLiteral("Engineer"));
    general->setAppVersion(QStringLiteral("Ver_4.2.0:Rev_3787"));
    general->setProductID(QStringLiteral("PID-9"));
    general->setDate(QStringLiteral("2026/12/01"));
    general->setPassword(QStringLiteral("87654321"));
    general->setConfigurationID(QStringLiteral("CFG1"));
    general->setConfigurationIDNotFull(QStringLiteral("CFG"));
    general->setSlaveAddress(5);
    for (int i = 0; i < 2; ++i) {
        s.edmSetting(i)->setEnabled(true);
        // On delays become 4 and 5, off delays 1 and 3. No value occurs twice, so a mixed-up index
        // or key shows.
        s.edmSetting(i)->setOnDelay(4 + i);
        s.edmSetting(i)->setOffDelay(1 + 2 * i);
    }
    SensingSetting *sensing = s.sensingSetting();
    sensing->setMinimumDetectionWidth(3);
    sensing->setActiveAreas(8);
    sensing->setAreaInputDelay(2);
    sensing->setNFilter(1);
    sensing->setAuxOutput1(3);
    sensing->setAuxOutput2(4);
    sensing->setContamiWarningValue(2);
    sensing->setInputModeType(SensingSetting::FixedInputMode);
    // Interlock and muting get opposite flags, so neither a reversed order nor an exchange of the
    // two lists goes unnoticed.
    sensing->setInterlockHardwareInputUsed({ true, false });
    sensing->setMutingHardwareInputUsed({ false, true });
    s.ipAddressSetting()->setIpAddress(QStringLiteral("10.0.0.5"));
    s.ipAddressSetting()->setDefaultGateway(QStringLiteral("10.0.0.1"));
    s.ipAddressSetting()->setSubnetMask(QStringLiteral("255.0.0.0"));
    s.ipAddressSetting()->setTCPReTransmissonTime(150);
    UdpCommunicationSetting *udp = s.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::CommunicationDataType(3));
    udp->setPortNumber(20000);
    udp->setIpAddress(QStringLiteral("10.0.0.9"));
    udp->setSubnetMask(QStringLiteral("255.255.0.0"));
    udp->setGateway(QStringLiteral("10.0.0.2"));
    udp->setInterval(40);
    s.nanoSegDisplaySetting()->setEnabled(true);
    s.laserOffModeSetting()->setEnabled(true);
    s.laserOffModeSetting()->setAreaNumber(3);
    AuxiliarySetting *auxiliary = s.auxiliarySetting();
    auxiliary->setDualProtectionEnabled(true);
    auxiliary->setWarning1Enabled(true);
    auxiliary->setWarning2Enabled(true);
    auxiliary->setErrorEnabled(true);
    auxiliary->setMutingEnabled(true);
    // Indices 0 to 4 are the ones written for every configuration. The settings tests cover 5 to
    // 7, which are written only when they differ from the defaults.
    for (int i = 0; i < 5; ++i) {
        InterlockSetting *interlock = s.interlockSetting(i);
        interlock->setEnabled(true);
        interlock->setStartRestartMode(InterlockSetting::SRMode(1 + i % 2));
        interlock->setDelay(i + 1);
        interlock->setCommunicationError(true);
        interlock->setCommErrRestartMode(1);
        MutingSetting *muting = s.mutingSetting(i);
        muting->setEnabled(true);
        // The four numbers of one muting follow each other, 1, 2, 3 and 4 for muting 0, so a value
        // stored under a neighbouring key is off by at least one.
        muting->setInputSequence(i + 1);
        muting->setInputTimeDifference(i + 2);
        muting->setMaximumMutingPeriod(i + 3);
        muting->setMaximumOverridePeriod(i + 4);
    }
    s.referenceMonitorSetting()->setEnabled(true);
    s.referenceMonitorSetting()->setTolerance(150);
    s.referenceMonitorSetting()->setResponseTime(ReferenceMonitorSetting::ActiveResponseTime);
    MasterSlaveSetting *masterSlave = s.masterSlaveSetting();
    masterSlave->setEnabled(true);
    masterSlave->setCurrentDevice(1);
    masterSlave->setSlaveCount(2);
    masterSlave->setSlaveOutputsUsed(false);
    masterSlave->setSendSlaveOssd(true);
    masterSlave->setVNCompatibleModeEnabled(true);
    AreaSequenceSetting *sequence = s.areaSequenceSetting();
    sequence->setEnabled(true);
    // The third row has no destinations, the case in which the line ends right after its =.
    sequence->setDestination({ AreaSequenceDestination(nullptr, 1, { 2, 3 }),
                               AreaSequenceDestination(nullptr, 2, { 1 }),
                               AreaSequenceDestination(nullptr, 3, {}) });
    EncoderInputSetting *encoder = s.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    encoder->setEncoderPulse(QList<int> { 60, 70, 80, 90 });
    encoder->setErrorTolerance(20);
    // This count and the list of patterns set below are kept separately in the file. Here both are
    // three.
    encoder->setInputPattern(3);
    encoder->setEncoder34Use(true);
    encoder->setErrorTolerance34(30);
    encoder->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    encoder->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
    // The unused terminal is stored as -1, so a negative number has to survive the way through the
    // file.
    encoder->setEncoder4Tarminal(EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED);
    encoder->setBaseLine(120);
    encoder->setAreaSwitchType(EncoderInputSetting::FSoEEncoderVelocity);
    encoder->setFSoEErrorTolerance12(4);
    encoder->setFSoEErrorTolerance34(6);
    encoder->setPatterns({ pattern(0), pattern(1), pattern(2) });
}

// Areas with zones, comments that need escaping, muting, dual protection where the model has
// it, and a disabled area.
void fill(AreaTableModel &table, int model)
{
    // Row 0 stays as setUpTable left it, but it is compared after reading like the others.
    for (int row = 1; row < table.rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = table.localArea(row);
        table.setEnabled(row, row != 4);
        // An area line separates its fields with | and =, so this comment comes back whole only if
        // they are escaped. The last letter lies outside ASCII but within Latin-1. arg replaces %1
        // and leaves the later %, which no digit follows.
        area->setComment(QStringLiteral("Bay %1 | dock=2 %\u00e9").arg(row));
        if (row == 1)
            area->setMutingEnabled(true);
        // Only models 0 and 2 get the flag, and the test expects it on area 2 for just these two.
        if (row == 2 && (model == 0 || model == 2))
            area->setDualProtectionEnabled(true);
        // Zone 1 of row 2 is drawn at 800 + 300 + 100 = 1200. Up to row 5 the row adds at most
        // 250, less than the 300 between zones, so no two zones share a distance.
        for (int z = 0; z < area->regionCount(); ++z)
            drawEdge(area, z, 800 + 300 * z + 50 * row);
    }
}

} // namespace

// The test leaves the catalogue at another model, and whatever runs later in the same process
// would start from that.
void TestProjectFileRoundTrip::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestProjectFileRoundTrip::configurationComesBackAsSaved_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("scrambled");
    for (int model = 0; model < 4; ++model) {
        QTest::addRow("model %d scrambled", model) << model << true;
        QTest::addRow("model %d plain", model) << model << false;
    }
}

void TestProjectFileRoundTrip::configurationComesBackAsSaved()
{
    QFETCH(int, model);
    QFETCH(bool, scrambled);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.kzx"));
    const QString second = dir.filePath(QStringLiteral("second.kzx"));
    AreaTableModel source;
    setUpTable(source, 5, model);
    fill(source, model);
    // The target begins with a single area against five in the source, so reading has to bring the
    // table to the right number of rows.
    AreaTableModel target;
    setUpTable(target, 1, model);
    // Taken before the catalogue moves on to the next model, 3 going round to 0. Code that asked
    // the catalogue in place of this profile would then work for the wrong model and fail the
    // comparisons.
    const FirmwareProfile profile = source.profile();
    SafetySensorSettings settings(nullptr, profile);
    fill(settings);
    // Files and tables work for their own pair, not the catalogue's current one.
    PluginsManager::instance()->setModelAndVersion((model + 1) % 4, 0);

    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode, nullptr, profile);
    QVERIFY(writer.open(first, scrambled));
    writer.writeSettings(&settings);
    // The flag picks the copies to save: false stands for the local areas filled above, true in
    // the second save for the remote ones that reading has filled.
    writer.writeAreas(&source, false);
    QVERIFY(writer.close());

    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode, nullptr, profile);
    // Attached before open, so that errors reported while opening are collected as well.
    ErrorCodes errors(&reader);
    QVERIFY(reader.open(first, scrambled));
    // The pointer is used past close, up to the second save.
    SafetySensorSettings *read = reader.readSettings();
    QVERIFY(read);
    // The table has to be in place before readAreas, which stores the areas there.
    reader.setAreaTableModel(&target);
    QCOMPARE(reader.readAreas().size(), 5);
    QVERIFY(reader.close());
    QCOMPARE(errors.codes(), QList<int>());

    // The areas come back into the sensor copies, text for text.
    QCOMPARE(target.rowCount(), source.rowCount());
    for (int row = 0; row < source.rowCount(); ++row)
        QCOMPARE(target.remoteContent(row), source.localContent(row));
    QCOMPARE(target.remoteArea(1)->isMutingEnabled(), true);
    QCOMPARE(target.remoteArea(2)->isDualProtectionEnabled(), model == 0 || model == 2);
    QVERIFY(!zone(target.remoteArea(2), 0)->isEmpty());
    QVERIFY(!target.remoteArea(4)->isEnabled());
    QCOMPARE(target.remoteArea(3)->comment(), source.localArea(3)->comment());
    // The password only where the file is scrambled.
    QCOMPARE(read->generalSetting()->password(),
             scrambled ? QStringLiteral("87654321") : QString());
    QCOMPARE(read->encoderInputSetting()->patterns(), settings.encoderInputSetting()->patterns());

    // Saved again, the configuration read gives the same file: every stored field came back.
    QVERIFY(decodedLines(first, scrambled).contains(QStringLiteral("Sensor Model=%1").arg(model)));
    SafetyProjectFile05 again(SafetyProjectFile05::WriteMode, nullptr, profile);
    QVERIFY(again.open(second, scrambled));
    again.writeSettings(read);
    again.writeAreas(&target, true);
    QVERIFY(again.close());
    // A field that was not read back would be written with its default here and differ. The
    // password missing in the plain rows makes no difference, since neither plain file holds it.
    QCOMPARE(readAll(second), readAll(first));
}

VAROLAN_TEST(TestProjectFileRoundTrip)
#include "tst_projectfileroundtrip.moc"
