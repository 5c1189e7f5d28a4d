/*
 * Pins the settings sections of a project file line by line: the text a save produces, and what
 * reading makes of complete, damaged, repeated and missing lines. Two helpers carry nearly all of
 * it: one turns a list of lines into a plain file and opens it, the other saves settings and
 * returns the decoded lines. Several tests join them by cutting a save at [CRC] and reading it
 * again. The latest reader stays in a member until the next read replaces it. Each test starts
 * with a new directory and the catalogue at its first pair, which the default profile arguments
 * pick up.
 */
#include "catalogue/pluginsmanager.h"
#include "files/heldrecordkeys.h"
#include "projectfiletesting.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QMetaEnum>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProjectFileTesting;
using SafetyData::SafetySensorSettings;

// The setting and encoder-input sections: what each line holds and how the reader takes it.
class TestProjectFileSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanupTestCase();
    void headerFoundWhateverItsCase();
    void generalAndPasswordLines();
    void sensingAndNetworkLines();
    void indexedFunctionLines();
    void hardwareInputsComeFromTheFunctionSections();
    void missingHardwareInputsAreWrittenOff();
    void areaSequenceLines();
    void encoderInputLines();
    void encoderHeldRecordLines();
    void heldRecordKeysAreTheFormats();
    void plainTextIsLatin1();

private:
    // Reads settings from a plain kzx file made of the lines.
    SafetySensorSettings *read(const QStringList &lines,
                               const FirmwareProfile &profile = FirmwareProfile::current());
    // The decoded lines a save of the settings writes.
    QStringList written(SafetySensorSettings *settings, bool scrambled = false,
                        const FirmwareProfile &profile = FirmwareProfile::current());

    QScopedPointer<QTemporaryDir> m_dir;
    // Holds the reader of the latest read, whose settings are used through a bare pointer after
    // the helper has returned. Take what is needed from one read before starting the next, as the
    // tests here do.
    QScopedPointer<SafetyProjectFile05> m_reader;
};

// Qt Test calls this before each test function. The helpers use the same file names every time, so
// a new directory keeps the files of one test from being taken for those of the next. The pair 0,
// 0 matters because the default profile is looked up at each call.
void TestProjectFileSettings::init()
{
    m_dir.reset(new QTemporaryDir);
    m_reader.reset();
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

void TestProjectFileSettings::cleanupTestCase()
{
    PluginsManager::instance()->setModelAndVersion(0, 0);
}

// Every call overwrites the same file. Null means that the file could not be written or opened, so
// the pointer is worth checking before it is used.
SafetySensorSettings *TestProjectFileSettings::read(const QStringList &lines,
                                                    const FirmwareProfile &profile)
{
    const QString name = m_dir->filePath(QStringLiteral("read.kzx"));
    if (!writeAll(name, withCrLf(projectText(lines, false))))
        return nullptr;
    // The reader is built anew for each file, since its profile is fixed at construction and
    // decides the defaults for values the file lacks.
    m_reader.reset(new SafetyProjectFile05(SafetyProjectFile05::ReadMode, nullptr, profile));
    if (!m_reader->open(name, false))
        return nullptr;
    return m_reader->readSettings();
}

// Saves the settings alone, without areas. If the file can't be opened the list is empty, and the
// test then fails on the line it looks for.
QStringList TestProjectFileSettings::written(SafetySensorSettings *settings, bool scrambled,
                                             const FirmwareProfile &profile)
{
    const QString name = m_dir->filePath(QStringLiteral("written.ksx"));
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode, nullptr, profile);
    if (!writer.open(name, scrambled))
        return {};
    writer.writeSettings(settings);
    // The file is read back by name in the next step, so everything has to be on disk by then.
    writer.close();
    return decodedLines(name, scrambled);
}

void TestProjectFileSettings::headerFoundWhateverItsCase()
{
    SafetySensorSettings *settings
        = read({ QStringLiteral("  [general]  "), QStringLiteral("User Name=Blanks") });
    QVERIFY(settings);
    QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Blanks"));
    // Forty blanks in front and a tab behind: the header has to be recognised far into its line
    // too.
    settings = read({ QString(40, QLatin1Char(' ')) + QStringLiteral("[GENERAL]\t"),
                      QStringLiteral("User Name=Far") });
    QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Far"));
    // Keys keep their case; an empty line or any "[" line ends the section.
    settings = read({ QStringLiteral("[General]"), QStringLiteral("user name=x"),
                      QStringLiteral("ProductID=P1"), QStringLiteral("[Other"),
                      QStringLiteral("Date=2020/01/01"), QStringLiteral("[EDM]"),
                      QStringLiteral("EDM0=1"), QString(), QStringLiteral("EDM1=1") });
    // user name is a different key, so the name keeps its default. The line [Other lacks its
    // closing bracket and still ends the section, so the Date line behind it is passed by and the
    // date stays at today's.
    QCOMPARE(settings->generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(settings->generalSetting()->productID(), QStringLiteral("P1"));
    QCOMPARE(settings->generalSetting()->date(), GeneralSetting::todayText());
    // The empty line after EDM0=1 ends the section. EDM1=1 then belongs to none and changes
    // nothing.
    QVERIFY(settings->edmSetting(0)->enabled());
    QVERIFY(!settings->edmSetting(1)->enabled());
}

void TestProjectFileSettings::generalAndPasswordLines()
{
    // The lines under [FRAM] have no key: the whole line is the password. User Name= and the
    // address x test an empty text and a number that can't be read.
    SafetySensorSettings *settings = read({
        QStringLiteral("[General]"),
        QStringLiteral("User Name="),
        QStringLiteral("FsoeSlaveAddress=x"),
        QStringLiteral("Sensor Model=3"),
        QStringLiteral("ConfigurationId=C1"),
        QStringLiteral("[FRAM]"),
        QStringLiteral("11111111"),
        QStringLiteral(" 2222222 "),
    });
    QVERIFY(settings);
    const GeneralSetting *general = settings->generalSetting();
    // An empty text reads back empty, as it was saved from a sensor that holds none.
    QCOMPARE(general->userName(), QString());
    // A number that can't be read becomes 0 and doesn't stop the lines after it from being taken.
    QCOMPARE(general->slaveAddress(), 0);
    QCOMPARE(general->configurationID(), QStringLiteral("C1"));
    // The last password line wins, as it stands.
    QCOMPARE(general->password(), QStringLiteral(" 2222222 "));
    QCOMPARE(read({ QStringLiteral("[General]") })->generalSetting()->password(), QString());

    // The password is written only where the line is scrambled.
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    // Saving cuts the blanks around the password, while reading, as checked above, keeps them. The
    // eight digits are therefore expected without blanks in the scrambled save.
    source.generalSetting()->setPassword(QStringLiteral(" 87654321 "));
    // The plain save still has the [FRAM] header, with an empty line behind it. The second check
    // makes sure that the digits don't turn up in any other line.
    QStringList plain = written(&source, false);
    QCOMPARE(plain.at(plain.indexOf(QStringLiteral("[FRAM]")) + 1), QString());
    QVERIFY(!plain.join(QLatin1Char('\n')).contains(QStringLiteral("87654321")));
    QStringList scrambled = written(&source, true);
    QCOMPARE(scrambled.at(scrambled.indexOf(QStringLiteral("[FRAM]")) + 1),
             QStringLiteral("87654321"));
    // The pair the file object works for goes into the general section, whatever the
    // catalogue's current pair.
    const FirmwareProfile rtvq = PluginsManager::instance()->profile(-1, 3);
    // profile takes the model as its second argument, whereas setModelAndVersion takes it first.
    // This check makes sure that the lines below are judged for model 3.
    QCOMPARE(rtvq.model(), 3);
    const QStringList lines = written(&source, false, rtvq);
    QVERIFY(lines.contains(QStringLiteral("Sensor Model=3")));
    QVERIFY(lines.contains(QStringLiteral("Sensor Version=%1").arg(rtvq.version())));
}

void TestProjectFileSettings::sensingAndNetworkLines()
{
    // The sections follow each other without empty lines, since the next header is enough to end
    // the one before.
    SafetySensorSettings *settings = read({
        QStringLiteral("[Sensing]"),
        QStringLiteral("ActiveAreas=12"),
        QStringLiteral("AreaSwitchingInputModeType=1"),
        QStringLiteral("[Address]"),
        QStringLiteral("IPAddress= 10.0.0.1 "),
        QStringLiteral("[UdpCommunication]"),
        QStringLiteral("UdpIpAddress= 10.0.0.2 "),
        QStringLiteral("CommunicationModeType=1"),
        QStringLiteral("[LaserOffMode]"),
        QStringLiteral("LaserOffModeAreaNumber=4"),
        QStringLiteral("[Auxiliary]"),
        QStringLiteral("MutingEnable=TRUE"),
    });
    QVERIFY(settings);
    QCOMPARE(settings->sensingSetting()->activeAreas(), 12);
    QCOMPARE(settings->sensingSetting()->inputModeType(), SensingSetting::FixedInputMode);
    // Blanks stay part of the sensor's address, not of the UDP one.
    QCOMPARE(settings->ipAddressSetting()->ipAddress(), QStringLiteral(" 10.0.0.1 "));
    // The same kind of value is trimmed in this section, so the two address lines can't be read by
    // one common rule.
    QCOMPARE(settings->udpCommunicationSetting()->ipAddress(), QStringLiteral("10.0.0.2"));
    QCOMPARE(settings->udpCommunicationSetting()->communicationMode(),
             UdpCommunicationSetting::TargetMode);
    QCOMPARE(settings->laserOffModeSetting()->areaNumber(), 4);
    QVERIFY(settings->auxiliarySetting()->mutingEnabled());

    // Only the fixed input mode is kept.
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    // The value 2 is neither 0 nor the fixed mode, and it is saved as 0. A mode set in the program
    // may therefore read back as another one.
    source.sensingSetting()->setInputModeType(SensingSetting::InputModeType(2));
    QVERIFY(written(&source).contains(QStringLiteral("AreaSwitchingInputModeType=0")));
}

void TestProjectFileSettings::indexedFunctionLines()
{
    // The index is the last character of the first word. INTERLOCK12 therefore means interlock 2,
    // while in EDM 0 Off Delay the blank parts the digit from the name and the line has no index.
    SafetySensorSettings *settings = read({
        QStringLiteral("[EDM]"),
        QStringLiteral("EDM0 On Delay=7"),
        QStringLiteral("EDM 0 Off Delay=7"),
        QStringLiteral("EDM1 Off Delay=3"),
        QStringLiteral("[Interlock]"),
        QStringLiteral("INTERLOCK12=1"),
        QStringLiteral("INTERLOCK7=1"),
        QStringLiteral("INTERLOCK4 Delay=5"),
        QStringLiteral("INTERLOCK1 StartRestartMode=2"),
        QStringLiteral("[Muting]"),
        QStringLiteral("MUTING5=1"),
        QStringLiteral("MUTING3=1"),
        QStringLiteral("MUTING3 MaximumOverridePeriod=6"),
    });
    QVERIFY(settings);
    QCOMPARE(settings->edmSetting(0)->onDelay(), 7);
    // The line with the detached digit was passed by, so the off delay is still 0 and the 7 went
    // nowhere.
    QCOMPARE(settings->edmSetting(0)->offDelay(), 0);
    QCOMPARE(settings->edmSetting(1)->offDelay(), 3);
    QVERIFY(settings->interlockSetting(2)->enabled());
    // Reading accepts the indices above 4, for interlocks as well as mutings, although a save
    // writes those only when they are needed.
    QVERIFY(settings->interlockSetting(7)->enabled());
    QCOMPARE(settings->interlockSetting(4)->delay(), 5);
    QCOMPARE(settings->interlockSetting(1)->startRestartMode(), InterlockSetting::SRMode(2));
    QVERIFY(settings->mutingSetting(5)->enabled());
    QVERIFY(settings->mutingSetting(3)->enabled());
    QCOMPARE(settings->mutingSetting(3)->maximumOverridePeriod(), 6);

    // Interlocks and mutings 0 to 4 always; 5 to 7 where they hold anything but the defaults
    // (earlier versions skip those lines), without hardware-input lines.
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    // Interlock 6 stays disabled and differs in its restart mode alone, which is enough to have it
    // written, INTERLOCK6=0 included. Muting 7 differs in its flag alone and still gets its other
    // keys, with their defaults.
    source.interlockSetting(6)->setStartRestartMode(InterlockSetting::StartAutoRestartAuto);
    source.mutingSetting(7)->setEnabled(true);
    const QStringList lines = written(&source);
    QVERIFY(lines.contains(QStringLiteral("INTERLOCK4 CommunicationErrorStartRestartMode=0")));
    QVERIFY(lines.contains(QStringLiteral("MUTING4 MaximumOverridePeriod=0")));
    const QString text = lines.join(QLatin1Char('\n'));
    // Absent names are searched for in the joined text, because any line that contains one would
    // be wrong. The expected lines further down have to match in full.
    for (const char *absent : { "INTERLOCK5", "INTERLOCK7", "MUTING6", "INTERLOCK6 UseHardware" })
        QVERIFY2(!text.contains(QLatin1String(absent)), absent);
    for (const char *present : { "INTERLOCK6=0", "INTERLOCK6 StartRestartMode=2", "MUTING7=1",
                                 "MUTING7 MaximumOverridePeriod=0" })
        QVERIFY2(lines.contains(QLatin1String(present)), present);
    // Cut in front of [CRC], since the trailer belongs to the saved bytes and these lines go into
    // a new file text.
    SafetySensorSettings *back = read(lines.mid(0, lines.indexOf(QStringLiteral("[CRC]"))));
    QVERIFY(back);
    QCOMPARE(back->interlockSetting(6)->startRestartMode(), InterlockSetting::StartAutoRestartAuto);
    QVERIFY(back->mutingSetting(7)->enabled());
    // The count stays at two although interlock 6 was read as well: the lines of the higher
    // interlocks bring no hardware flag with them.
    QCOMPARE(back->sensingSetting()->interlockHardwareInputUsed().size(), 2);
}

void TestProjectFileSettings::hardwareInputsComeFromTheFunctionSections()
{
    // Flags are appended in line order; the "[Sensing]" keys are replaced by these.
    SafetySensorSettings *settings = read({
        QStringLiteral("[Sensing]"),
        QStringLiteral("InterlockHardwareUsed1=1"),
        QStringLiteral("InterlockHardwareUsed2=1"),
        QStringLiteral("MutingHardwareUsed1=1"),
        QStringLiteral("[Interlock]"),
        QStringLiteral("INTERLOCK1 UseHardwareInput=0"),
        QStringLiteral("INTERLOCK0 UseHardwareInput=1"),
    });
    QVERIFY(settings);
    // INTERLOCK1 stands first with 0 and INTERLOCK0 second with 1, which gives false and then
    // true. Sorted by index it would be the other way round, so the order of the lines in the file
    // matters.
    QCOMPARE(settings->sensingSetting()->interlockHardwareInputUsed(),
             (QList<bool> { false, true }));
    // MutingHardwareUsed1=1 does not make an entry of its own. Without a [Muting] section the list
    // is empty.
    QCOMPARE(settings->sensingSetting()->mutingHardwareInputUsed(), QList<bool>());
}

void TestProjectFileSettings::missingHardwareInputsAreWrittenOff()
{
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    // One flag is missing for interlock and both for muting, and the save fills them up with 0.
    // Each flag is written twice, counted from 1 under [Sensing] and from 0 in the function
    // section, so InterlockHardwareUsed1 and INTERLOCK0 UseHardwareInput have to agree.
    source.sensingSetting()->setInterlockHardwareInputUsed({ true });
    source.sensingSetting()->setMutingHardwareInputUsed({});
    const QStringList lines = written(&source);
    for (const char *line : { "InterlockHardwareUsed1=1", "InterlockHardwareUsed2=0",
                              "MutingHardwareUsed1=0", "MutingHardwareUsed2=0",
                              "INTERLOCK0 UseHardwareInput=1", "INTERLOCK1 UseHardwareInput=0",
                              "MUTING0 UseHardwareInput=0", "MUTING1 UseHardwareInput=0" })
        QVERIFY2(lines.contains(QLatin1String(line)), line);
}

void TestProjectFileSettings::areaSequenceLines()
{
    SafetySensorSettings *settings
        = read({ QStringLiteral("[AreaSequence]"), QStringLiteral("AREASEQUENCE=1"),
                 QStringLiteral("AreaSequenceId=2:AreaSequenceTable=3|x|5") });
    QVERIFY(settings);
    QVERIFY(settings->areaSequenceSetting()->isEnabled());
    const QVector<AreaSequenceDestination> destinations
        = settings->areaSequenceSetting()->destination();
    // The one line read replaces all the default rows and is not added to them. Its x is left out
    // of the destinations.
    QCOMPARE(destinations.size(), 1);
    QCOMPARE(destinations.first().areaId(), 2);
    QCOMPARE(destinations.first().destination(), (QVector<int> { 3, 5 }));
    // The one line AREASEQUENCE=1 enables the sequence and clears the destinations.
    settings = read({ QStringLiteral("[AreaSequence]"), QStringLiteral("AREASEQUENCE=1") });
    QVERIFY(settings->areaSequenceSetting()->isEnabled());
    QVERIFY(settings->areaSequenceSetting()->destination().isEmpty());
    // Without the section the defaults stay: a row for each area of the model the file is
    // read for.
    settings = read({ QStringLiteral("[General]") });
    // The file is read for the pair set in init here and for model 1 below. The number of default
    // rows follows the profile handed to the reader.
    QCOMPARE(settings->areaSequenceSetting()->destination().size(),
             int(SafetySensorSettings::WiredSequenceAreas));
    const FirmwareProfile rtv = PluginsManager::instance()->profile(-1, 1);
    QCOMPARE(
        read({ QStringLiteral("[General]") }, rtv)->areaSequenceSetting()->destination().size(),
        int(AreaSequenceSetting::DefaultAreaCount));
}

void TestProjectFileSettings::encoderInputLines()
{
    // Each line tests a special case: a pulse list with a word and an empty part, a flag that is
    // neither 0 nor 1, and a number without a value.
    QStringList lines = { QStringLiteral("[EncoderInput]"),        QStringLiteral("ENCODERINPUT=1"),
                          QStringLiteral("EncoderPulse=10,x,,30"), QStringLiteral("InputPattern=2"),
                          QStringLiteral("Encoder34Use=2"),        QStringLiteral("BaseLine=") };
    // Ids fall from 7 to 4 while static areas rise from 1 to 4, so sorting by id would turn the
    // expected order round.
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("PatternId=%1:StaticArea=%2").arg(7 - i).arg(i + 1);
    SafetySensorSettings *settings = read(lines);
    QVERIFY(settings);
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    QVERIFY(encoder->enabled());
    // The word becomes 0 and keeps its place, while the empty part disappears, so four parts give
    // three pulses. The area sequence differs here and drops a word altogether.
    QCOMPARE(encoder->encoderPulse(), (QList<int> { 10, 0, 30 }));
    // A 2 switches this flag on, although toBool would read it as off. The key follows a rule of
    // its own.
    QVERIFY(encoder->encoder34Use());
    // An empty value doesn't count as 0, so the base line stays at 100. Further down a written 0
    // is taken as 0.
    QCOMPARE(encoder->baseLine(), 100);
    // Four pattern lines give four patterns in line order, whatever the pattern count says.
    QCOMPARE(encoder->patternCount(), 2);
    QCOMPARE(encoder->patterns().size(), 4);
    QCOMPARE(encoder->patterns().at(0).staticArea(), 1);
    QCOMPARE(encoder->patterns().at(3).staticArea(), 4);
    // Without the section the pattern list is empty.
    QVERIFY(read({ QStringLiteral("[General]") })->encoderInputSetting()->patterns().isEmpty());
    // A value the file lacks keeps the default of the pair the file is read for: 32 patterns
    // for RTV, 4 for VN.
    const FirmwareProfile rtv = PluginsManager::instance()->profile(-1, 1);
    QCOMPARE(read({ QStringLiteral("[EncoderInput]") }, rtv)->encoderInputSetting()->patternCount(),
             32);
    QCOMPARE(read({ QStringLiteral("[EncoderInput]") })->encoderInputSetting()->patternCount(), 4);

    // More than four patterns need input E. Encoders 3 and 4 off keep their tolerance and
    // wiring, right after the flag as with the encoders on.
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    EncoderInputSetting *held = source.encoderInputSetting();
    held->setEnabled(true);
    // Five patterns, one above the limit of four, are enough to get InputEEnabled=1 into the file.
    // The test sets that flag nowhere itself.
    held->setPatterns(QVector<EncoderPatternSetting>(5));
    held->setErrorTolerance34(6);
    held->setRightSide(EncoderInputSetting::ENCODER_34_ARE_RIGHT);
    held->setEncoder3Tarminal(EncoderInputSetting::USE_INPUT_B);
    held->setEncoder4Tarminal(EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED);
    // Zero is a real value here and must not be mistaken for a missing one, which would come back
    // as 100.
    held->setBaseLine(0);
    const QStringList saved = written(&source);
    QVERIFY(saved.contains(QStringLiteral("InputEEnabled=1")));
    // Seven lines starting at the flag are compared as one block, which fixes their order and
    // leaves no room for another line between them.
    const int flag = saved.indexOf(QStringLiteral("Encoder34Use=0"));
    QCOMPARE(
        saved.mid(flag, 7),
        (QStringList { QStringLiteral("Encoder34Use=0"), QStringLiteral("Input34ErrorTolerance=6"),
                       QStringLiteral("RightSide=2"), QStringLiteral("Encoder3Tarminal=0"),
                       QStringLiteral("Encoder4Tarminal=-1"), QStringLiteral("BaseLine=0"),
                       QStringLiteral("AreaSwitchType=0") }));
    // Encoder34Use=0 switches the encoders off and nothing more. Their tolerance and wiring have
    // to come back with the values set above, so that switching the encoders on later finds them
    // again.
    const EncoderInputSetting *back
        = read(saved.mid(0, saved.indexOf(QStringLiteral("[CRC]"))))->encoderInputSetting();
    QVERIFY(!back->encoder34Use());
    QCOMPARE(back->errorTolerance34(), 6);
    QCOMPARE(back->rightSide(), int(EncoderInputSetting::ENCODER_34_ARE_RIGHT));
    QCOMPARE(back->encoder3Tarminal(), int(EncoderInputSetting::USE_INPUT_B));
    QCOMPARE(back->encoder4Tarminal(), int(EncoderInputSetting::ENCODER_INPUT_TERMINAL_NOT_USED));
    QCOMPARE(back->baseLine(), 0);
}

// The encoder records a read held go into a section of their own after the encoder section,
// which stays as it was for the readers of earlier versions; a file without them opens with
// none, and a line no sensor could have sent is passed by.
void TestProjectFileSettings::encoderHeldRecordLines()
{
    using G = SafetyCommandGenerator;
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    source.encoderInputSetting()->setEnabled(true);
    // Saved before any record is set, as the measure for the encoder section of the second save.
    const QStringList withoutRecords = written(&source);
    const EncoderInputSetting::HeldRecords held
        = { { G::GeneralVexEncoderInput, "0040120000003200" },
            { G::RTVQ_EncoderAngularVelocity, "7FFFFFA6" } };
    source.encoderInputSetting()->setHeldRecords(held);
    const QStringList saved = written(&source);
    const auto section = [](const QStringList &lines, const QString &header) {
        const int at = lines.indexOf(header);
        QStringList body;
        // Collects the lines up to the next one that starts with a bracket. indexOf gives -1 for a
        // missing header, and the test of at then keeps the loop from starting at the first line
        // of the file.
        for (int i = at + 1; at >= 0 && i < lines.size() && !lines.at(i).startsWith('['); ++i)
            body << lines.at(i);
        return body;
    };
    const QString encoderHeader = QStringLiteral("[EncoderInput]");
    const QString heldHeader = QStringLiteral("[EncoderHeldRecords]");
    QCOMPARE(section(saved, encoderHeader), section(withoutRecords, encoderHeader));
    // With no records held even the header is left out, so such a file looks just as it did before
    // the section existed.
    QVERIFY(!withoutRecords.contains(heldHeader));
    QCOMPARE(section(saved, heldHeader),
             (QStringList { QStringLiteral("GeneralVexEncoderInput=0040120000003200"),
                            QStringLiteral("RTVQ_EncoderAngularVelocity=7FFFFFA6") }));
    const QStringList body = saved.mid(0, saved.indexOf(QStringLiteral("[CRC]")));
    QCOMPARE(read(body)->encoderInputSetting()->heldRecords(), held);
    QVERIFY(read(withoutRecords.mid(0, withoutRecords.indexOf(QStringLiteral("[CRC]"))))
                ->encoderInputSetting()
                ->heldRecords()
                .isEmpty());

    // Each record is taken as the file holds it: the pair's range rule checks its length,
    // characters and values when the file is opened. A line the section cannot hold (no key
    // of the format, no record, a second line of a group) is passed by and named.
    const QStringList damaged = { encoderHeader,
                                  heldHeader,
                                  QStringLiteral("NoSuchGroup=0040"),
                                  QStringLiteral("GeneralVexEncoderInput=00 40"),
                                  QStringLiteral("RTVQ_EncoderAngularVelocity=7fff"),
                                  QStringLiteral("Vex4EncoderInputSetting1="),
                                  QStringLiteral("EncoderPatternComment"),
                                  QStringLiteral("RTVQ_2EncoderDynamicArea1=01FF"),
                                  QStringLiteral("RTVQ_2EncoderDynamicArea1=0202") };
    // Three of the seven lines are kept. The blank in 00 40 and the small letters in 7fff are no
    // reason to refuse a line at this stage. Of the two lines for one group the first counts,
    // unlike the password, where the last one does.
    QCOMPARE(read(damaged)->encoderInputSetting()->heldRecords(),
             (EncoderInputSetting::HeldRecords { { G::GeneralVexEncoderInput, "00 40" },
                                                 { G::RTVQ_EncoderAngularVelocity, "7fff" },
                                                 { G::RTVQ_2EncoderDynamicArea1, "01FF" } }));
    // Asks the reader that the call just above left in the member. Another read in between would
    // replace it, and its list with it.
    QStringList passedBy;
    for (const FieldCorrection &line : m_reader->passedByLines())
        passedBy << line.field + QLatin1Char(' ') + line.found;
    QCOMPARE(
        passedBy,
        (QStringList { QStringLiteral("Kept encoder records, line 1 \"NoSuchGroup=0040\""),
                       QStringLiteral("Kept encoder records, line 4 "
                                      "\"Vex4EncoderInputSetting1=\""),
                       QStringLiteral("Kept encoder records, line 5 \"EncoderPatternComment\""),
                       QStringLiteral("Kept encoder records, line 7 "
                                      "\"RTVQ_2EncoderDynamicArea1=0202\"") }));
}

// The section's keys are the file format's own: the names every file written so far carries,
// one for each group a sensor's encoder records are held under, whatever the program calls
// the groups later.
void TestProjectFileSettings::heldRecordKeysAreTheFormats()
{
    // The names of the enumerators are read at run time, so renaming one makes the comparison
    // below fail. The key has to keep its text then, since files already written contain it.
    const QMetaEnum names = QMetaEnum::fromType<SafetyCommandGenerator::SensorParamType>();
    const QVector<int> groups = HeldRecordKeys::groups();
    // The fixed number makes a group that is added or dropped show up here, which the loop alone
    // would not notice.
    QCOMPARE(groups.size(), 73);
    // Both directions are checked for each group. If two groups shared a key, groupOf could return
    // only one of them and the other would fail.
    for (const int group : groups) {
        const QString key = HeldRecordKeys::keyOf(group);
        QCOMPARE(key, QLatin1String(names.valueToKey(group)));
        QCOMPARE(HeldRecordKeys::groupOf(key), group);
    }
    // Near misses that must not be taken for a key: a group that is no encoder record, numbers
    // outside the dynamic areas, a leading zero, an added +1 and another letter case. 01 shows
    // that the number is not simply parsed, as it would then pass for 1.
    for (const char *other :
         { "Sensing", "RTVQ_4EncoderDynamicArea0", "RTVQ_4EncoderDynamicArea33",
           "RTVQ_4EncoderDynamicArea01", "EncoderSpeedLow+1", "encoderinput", "" })
        QCOMPARE(HeldRecordKeys::groupOf(QLatin1String(other)), -1);
    // The opposite direction answers with an empty key for a group that is not among those held.
    QVERIFY(HeldRecordKeys::keyOf(SafetyCommandGenerator::Sensing).isEmpty());
}

void TestProjectFileSettings::plainTextIsLatin1()
{
    SafetySensorSettings source(nullptr, SensorTypeInformation::VN);
    // Both accented letters lie in Latin-1, where each takes one byte. UTF-8 would take two and
    // fail the byte comparison below.
    source.generalSetting()->setUserName(QStringLiteral("M\u00fcller \u00e9t\u00e9"));
    SafetyProjectFile05 writer(SafetyProjectFile05::WriteMode);
    const QString name = m_dir->filePath(QStringLiteral("latin1.kzx"));
    QVERIFY(writer.open(name, false));
    writer.writeSettings(&source);
    QVERIFY(writer.close());
    // The search runs over the raw bytes, which pins the encoding and the CR LF line end together.
    // A hex escape takes in every hex digit that follows it. Here l, t and a backslash end each
    // one, but with another name a letter from a to f behind it would be swallowed.
    QVERIFY(readAll(name).contains("User Name=M\xfcller \xe9t\xe9\r\n"));
    SafetyProjectFile05 reader(SafetyProjectFile05::ReadMode);
    QVERIFY(reader.open(name, false));
    QCOMPARE(reader.readSettings()->generalSetting()->userName(),
             source.generalSetting()->userName());
}

VAROLAN_TEST(TestProjectFileSettings)
#include "tst_projectfilesettings.moc"
