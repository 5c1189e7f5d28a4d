/*
 * Pins the message tables of four error catalogues, each a map from error code to text. One test
 * checks the range of codes and how many fall back to the default entry, a second compares chosen
 * codes with texts written out here, and a third installs marking translators to see in which
 * class context a line is looked up. The last checks which class the factory makes for a model
 * number. The expected texts are the untranslated ones, so a translator must not stay installed
 * after the test that uses it.
 */
#include "catalogue/errordetail_rtv.h"
#include "catalogue/errordetail_rtvq.h"
#include "catalogue/errordetail_vn.h"
#include "catalogue/errordetail_vnq.h"
#include "catalogue/errordetailfactory.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <algorithm>
#include <memory>
#include <QTranslator>
#include <QtTest>

namespace {

// Makes the classes directly, so the table tests do not depend on the factory. The callers use the
// result without a null check, so a catalogue name added to the data rows needs a branch here.
std::unique_ptr<AbstractErrorDetail> createCatalogue(const QString &name)
{
    if (name == "VN")
        return std::make_unique<ErrorDetail_VN>();
    if (name == "VNQ")
        return std::make_unique<ErrorDetail_VNQ>();
    if (name == "RTV")
        return std::make_unique<ErrorDetail_RTV>();
    if (name == "RTVQ")
        return std::make_unique<ErrorDetail_RTVQ>();
    return nullptr;
}

// Marks every text of one translation context, so a test sees which context a line used.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator(const char *context, const QString &mark) : m_context(context), m_mark(mark)
    { }
    // QTranslator counts as empty while no file is loaded, and installTranslator() returns false
    // for an empty translator, which would fail the QVERIFY around it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means "not found": Qt then asks the next installed translator and in the
        // end takes the source text. Any non-null string, even an empty one, would stop that
        // search, and two translators could not work side by side.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return m_mark + QString::fromUtf8(sourceText);
    }

private:
    QByteArray m_context;
    QString m_mark;
};

// The constants must match the catalogue texts character by character, as QCOMPARE is exact. Where
// there is a line break, it parts the fault from the advice, and the catalogues translate the two
// lines as separate texts.
const QString Default = "Internal system error.\nManufacturer intervention needed.";
const QString ConfigIncomplete = "Sensor configuration is incomplete.\nReconfigure the sensor.";
const QString InputAreaRange
    = "Input area is out of range.\nCheck the active area count settings or the area input "
      "signals.";
const QString AreaInputMismatch
    = "Normal and inverted area input signals mismatch.\nCheck the area input signals.";
const QString AreaSwitchingInputs = "Error in area switching inputs.\nCheck the area switching "
                                    "inputs supplied from the master is correct.";
const QString PatternSwitchingInputs = "Error in pattern switching inputs.\nCheck the pattern "
                                       "switching inputs supplied from the master is correct.";
// The space at the end is part of the expected text. Trimming it would fail the rows for code 91
// of VN and RTVQ and for code 149 of RTVQ.
const QString EncoderVelocity
    = "Error detected in encoder velocity.\nCheck the encoder input velocity. ";
const QString Encoder12 = "Velocity difference between encoder 1 and 2 exceeds the preset "
                          "tolerance.\nCheck the encoder input velocity.";
const QString Encoder34 = "Velocity difference between encoder 3 and 4 exceeds the preset "
                          "tolerance.\nCheck the encoder input velocity.";
const QString EncoderUnstable = "Encoder is unstable, please check the noise or the connection "
                                "state of the encoder.";
const QString AngularLimit
    = "Encoder angular velocity exceeds the preset limit.\nCheck the encoder input velocity.";
const QString MonitoringLimit = "Encoder velocity exceeds the preset monitoring limit.\nCheck the "
                                "encoder input velocity.";
const QString PatternInvalid
    = "Selected pattern number is invalid.\nCheck the pattern input signals.";
// Expected for RTVQ 94, where VN and RTV have the shorter PatternInvalid. The first lines are
// equal, so only the advice tells them apart.
const QString PatternInvalidMaster = "Selected pattern number is invalid.\nCheck the pattern input "
                                     "signals supplied from the master is correct.";
const QString MotorUnstable = "Motor is unstable.\nSecure the device such that vibration and "
                              "shock does not exceeds the product specification.";
const QString MasterSlave = "Communication error between the master and slave units.\nCheck the "
                            "master/slave connection.";
const QString LaserError = "Laser error.\nManufacturer intervention needed.";
const QString TemperatureAtPowerOn = "Operating temperature error at power-on. \nCheck the "
                                     "product specification related to operating temperature.";
const QString PowerSupply = "Power supply errror.\nCheck the power supply is within the product "
                            "specification.";
const QString VoltageCurrent
    = "Voltage and current supply error.\nCheck the power supply specification.";
const QString OverCurrent = "Over current error.\nCheck the load on OSSD signals.";
const QString Slave2 = "Slave unit 2 is reporting error.\nCheck the error code on slave unit 2.";
const QString MasterUnit = "Master unit is reporting error.\nCheck the error code on master unit.";
// Code 126 has this text in RTV and the next one in RTVQ; in VN the same code reports slave unit
// 2.
const QString RestartInputRtv = "Sensor restart input error.\nCheck the reset input signal.";
const QString RestartInputRtvq
    = "Sensor restart input error.\nCheck the ON duration of restart input is not over 30sec.";
const QString CommunicationReset
    = "Communication reset input error.\nCheck the reset input signal.";
const QString CloseRangeVn = "Object is in the close range or contamination is present on the "
                             "optical window .\nRemove the object or clean the optical window.";
// Differs from CloseRangeVn in wording only, and both stand at code 132, so the two constants
// cannot be merged.
const QString CloseRangeRt = "Object is in close range or contamination on the optical window is "
                             "present.\nRemove the object or clean the optical window.";
const QString SdDetection = "SD card detection error.\nRemove the card and try again.";
const QString Ossd1 = "OSSD1 diagnostic error.\nCheck the OSSD1 connection.";
const QString Ossd2 = "OSSD2 diagnostic error.\nCheck the OSSD2 connection.";
const QString Ossd4 = "OSSD4 diagnostic error.\nCheck the OSSD4 connection.";
const QString Edm1 = "EDM1 error.\nCheck the controlled machine and signal connection.";
const QString OssdS = "OSSD(s) diagnostic error.\nCheck the OSSD(s) connection.";
const QString ResetSignal = "Error detected in the reset input signal.\nCheck the ON duration of "
                            "reset signal is not over 30sec.";
const QString ResetActivation = "Reset Input activation exceeds the limit.\nCheck the controller.";
const QString Communication
    = "Communication error.\nCheck the connection line with the master controller.";
const QString Alignment = "Check for any misalignment of ZEB installation or shift in the "
                          "position of reference object.";
// Also taken apart at its line break by the translator test, which marks both halves.
const QString Contaminated = "Optical window is contaminated.\nClean the optical window.";
const QString Calibration = "Optical window calibration is incomplete after replacement.";
const QString Configuration = "Error related to the device configuration.\nReconfigure the device.";
const QString MultipleMasters = "Multuple masters are detected in the system, please check the "
                                "configuration of all devices.";
const QString PatternCount = "Encoder patttern count setting in master and slave units "
                             "mismatch.\nReconfigure the device to match the setting.";
const QString Password = "Password has been corrupted and restored to its default setting.";
const QString SdInit = "SD card initialization error.\nRemove the card and try again.";
const QString SdContent = "SD card file content error.\nCheck the setting file in the SD card.";

} // namespace

class TestErrorDetail : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersExactlyCodes65To255_data();
    void answersExactlyCodes65To255();
    void characteristicCodes_data();
    void characteristicCodes();
    void translatesEachLineInItsClassContext();
    void factoryMakesTheModelsCatalogue_data();
    void factoryMakesTheModelsCatalogue();
};

// The model column is the number that model() must return. The codes 65 to 255 are 191 entries, so
// a default count of 112 leaves VN 79 entries with another text. Giving one default code a text of
// its own lowers the count by one, and the number here has to follow.
void TestErrorDetail::answersExactlyCodes65To255_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("model");
    // How many codes fall back to the default entry: catches a missing or stray entry.
    QTest::addColumn<int>("defaultCount");
    QTest::newRow("VN") << "VN" << 0 << 112;
    QTest::newRow("RTV") << "RTV" << 1 << 110;
    QTest::newRow("VNQ") << "VNQ" << 2 << 106;
    QTest::newRow("RTVQ") << "RTVQ" << 3 << 123;
}

// Checks the shape of a whole table. Two codes with exchanged texts would pass here, which is why
// characteristicCodes() looks at single entries.
void TestErrorDetail::answersExactlyCodes65To255()
{
    QFETCH(QString, catalogue);
    QFETCH(int, model);
    QFETCH(int, defaultCount);
    const auto detail = createCatalogue(catalogue);
    QCOMPARE(detail->model(), model);
    QCOMPARE(detail->versionType(), -1);

    const QHash<int, QString> table = detail->errorDetails();
    QList<int> codes = table.keys();
    // QHash keeps no order, so the keys are sorted before they are compared with the ascending
    // list.
    std::sort(codes.begin(), codes.end());
    QList<int> expected;
    for (int code = 65; code <= 255; ++code)
        expected.append(code);
    QCOMPARE(codes, expected);
    // A code outside the table gives an empty string, not the default text; 64 is the nearest one
    // below the range.
    QCOMPARE(table.value(64), QString());
    // Iterating a QHash yields its values, so this counts texts. The cast is there because
    // std::count returns a wider type and QCOMPARE wants both sides alike.
    QCOMPARE(int(std::count(table.cbegin(), table.cend(), Default)), defaultCount);
    // Allows one or two lines per text. A break at either end would mean that one of the two lines
    // is empty.
    for (const QString &text : table)
        QVERIFY2(text.count('\n') <= 1 && !text.startsWith('\n') && !text.endsWith('\n'),
                 qPrintable(text));
}

// Many rows sit at the borders of a run of codes with one text, where a range that is off by one
// shows up. For RTV, 101 and 107 expect LaserError while their neighbours 100 and 108 expect
// Default. Codes within a run are mostly not listed, so a change there may show only in the
// default count. Each row is tagged with catalogue and code, such as "RTV 101", which a failure
// then prints.
void TestErrorDetail::characteristicCodes_data()
{
    QTest::addColumn<QString>("catalogue");
    // A code means nothing without its catalogue: 149 is an OSSD1 fault in VN and VNQ, the default
    // entry in RTV and an encoder velocity fault in RTVQ. RTVQ also gives one text to codes far
    // apart, such as 92 and 154.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    // clang-format off
    const struct { const char *catalogue; int code; QString text; } rows[] = {
        // VN
        {"VN", 65, Default}, {"VN", 255, Default}, {"VN", 69, ConfigIncomplete},
        {"VN", 85, Default}, {"VN", 86, InputAreaRange}, {"VN", 87, AreaInputMismatch},
        {"VN", 91, EncoderVelocity}, {"VN", 92, Encoder12}, {"VN", 94, PatternInvalid},
        {"VN", 96, MotorUnstable}, {"VN", 99, MotorUnstable}, {"VN", 100, MasterSlave},
        {"VN", 101, Default}, {"VN", 110, Default}, {"VN", 116, PowerSupply}, {"VN", 117, Default},
        {"VN", 124, OverCurrent}, {"VN", 126, Slave2}, {"VN", 128, MasterUnit},
        {"VN", 132, CloseRangeVn}, {"VN", 133, CloseRangeVn}, {"VN", 143, SdDetection},
        {"VN", 149, Ossd1}, {"VN", 151, Ossd1}, {"VN", 152, Ossd2}, {"VN", 154, Ossd4},
        {"VN", 155, Default}, {"VN", 166, Edm1}, {"VN", 168, OssdS}, {"VN", 172, OssdS},
        {"VN", 169, ResetSignal}, {"VN", 170, Alignment}, {"VN", 171, Default},
        {"VN", 176, Default}, {"VN", 177, Contaminated}, {"VN", 192, Contaminated},
        {"VN", 206, Calibration}, {"VN", 211, Configuration}, {"VN", 230, Configuration},
        {"VN", 231, Default}, {"VN", 234, Default}, {"VN", 240, SdInit}, {"VN", 241, SdContent},
        // VNQ: the VN entries with the Q firmware's replaced or added
        {"VNQ", 69, ConfigIncomplete}, {"VNQ", 79, EncoderUnstable}, {"VNQ", 80, Encoder34},
        {"VNQ", 85, AngularLimit}, {"VNQ", 86, InputAreaRange}, {"VNQ", 100, MasterSlave},
        {"VNQ", 110, TemperatureAtPowerOn}, {"VNQ", 149, Ossd1}, {"VNQ", 168, OssdS},
        {"VNQ", 177, Default}, {"VNQ", 180, Default}, {"VNQ", 184, Default},
        {"VNQ", 185, Contaminated}, {"VNQ", 200, MultipleMasters}, {"VNQ", 205, PatternCount},
        {"VNQ", 231, Configuration}, {"VNQ", 232, Configuration}, {"VNQ", 233, Default},
        {"VNQ", 234, Password}, {"VNQ", 240, SdInit},
        // RTV
        {"RTV", 69, ConfigIncomplete}, {"RTV", 79, Default}, {"RTV", 85, AreaSwitchingInputs},
        {"RTV", 86, AreaSwitchingInputs}, {"RTV", 87, AreaInputMismatch},
        {"RTV", 94, PatternInvalid}, {"RTV", 100, Default}, {"RTV", 101, LaserError},
        {"RTV", 107, LaserError}, {"RTV", 108, Default}, {"RTV", 116, VoltageCurrent},
        {"RTV", 121, VoltageCurrent}, {"RTV", 122, Default}, {"RTV", 124, Default},
        {"RTV", 126, RestartInputRtv}, {"RTV", 127, CommunicationReset}, {"RTV", 128, Default},
        {"RTV", 132, CloseRangeRt}, {"RTV", 143, Default}, {"RTV", 149, Default},
        {"RTV", 155, Default}, {"RTV", 166, Communication}, {"RTV", 168, Communication},
        {"RTV", 169, ResetActivation}, {"RTV", 170, Alignment}, {"RTV", 171, Communication},
        {"RTV", 173, Communication}, {"RTV", 174, Default}, {"RTV", 177, Contaminated},
        {"RTV", 230, Configuration}, {"RTV", 231, Default}, {"RTV", 240, Default},
        // RTVQ
        {"RTVQ", 69, Default}, {"RTVQ", 79, EncoderUnstable}, {"RTVQ", 80, Encoder34},
        {"RTVQ", 155, Encoder34}, {"RTVQ", 85, AngularLimit}, {"RTVQ", 151, AngularLimit},
        {"RTVQ", 153, AngularLimit}, {"RTVQ", 86, AreaSwitchingInputs},
        {"RTVQ", 87, PatternSwitchingInputs}, {"RTVQ", 91, EncoderVelocity},
        {"RTVQ", 149, EncoderVelocity}, {"RTVQ", 92, Encoder12}, {"RTVQ", 154, Encoder12},
        {"RTVQ", 94, PatternInvalidMaster}, {"RTVQ", 95, MonitoringLimit},
        {"RTVQ", 150, MonitoringLimit}, {"RTVQ", 152, MonitoringLimit}, {"RTVQ", 100, Default},
        {"RTVQ", 101, Default}, {"RTVQ", 116, PowerSupply}, {"RTVQ", 117, Default},
        {"RTVQ", 126, RestartInputRtvq}, {"RTVQ", 127, Default}, {"RTVQ", 132, CloseRangeRt},
        {"RTVQ", 156, Default}, {"RTVQ", 166, Default}, {"RTVQ", 167, Communication},
        {"RTVQ", 168, Default}, {"RTVQ", 169, ResetSignal}, {"RTVQ", 170, Alignment},
        {"RTVQ", 172, Communication}, {"RTVQ", 184, Default}, {"RTVQ", 185, Contaminated},
        {"RTVQ", 232, Configuration}, {"RTVQ", 233, Default}, {"RTVQ", 234, Default},
        {"RTVQ", 240, Default},
    };
    // clang-format on
    for (const auto &row : rows)
        QTest::addRow("%s %d", row.catalogue, row.code)
            << QString(row.catalogue) << row.code << row.text;
}

// A code missing from the table would give an empty string here and fail against the expected
// text, so no separate check for the key is needed.
void TestErrorDetail::characteristicCodes()
{
    QFETCH(QString, catalogue);
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(createCatalogue(catalogue)->errorDetails().value(code), expected);
}

// The translators work on one context each, so the mark on a line names the class that supplied
// it. Unmarked text comes from a context without a translator.
void TestErrorDetail::translatesEachLineInItsClassContext()
{
    // Both objects exist before a translator is installed and are asked again after each change.
    // They pass only if the texts are looked up in errorDetails() and not stored at construction.
    const ErrorDetail_VNQ vnq;
    const ErrorDetail_RTVQ rtvq;
    MarkingTranslator vnqTranslator("ErrorDetail_VNQ", "[q] ");
    MarkingTranslator vnTranslator("ErrorDetail_VN", "[v] ");
    QVERIFY(QCoreApplication::installTranslator(&vnqTranslator));

    // Entries of the Q firmware translate in their own context, inherited ones do not.
    QHash<int, QString> table = vnq.errorDetails();
    QCOMPARE(table.value(234), QString("[q] " + Password));
    // Both lines carry the mark, so each was looked up by itself; a lookup of the whole text would
    // mark just the start.
    QCOMPARE(table.value(80),
             QString("[q] Velocity difference between encoder 3 and 4 exceeds "
                     "the preset tolerance.\n[q] Check the encoder input "
                     "velocity."));
    // Code 180 is "Contaminated" in VN, as checked further down, and VNQ replaces it with the
    // default text. The mark proves that this default comes from the VNQ context.
    QCOMPARE(table.value(180),
             QString("[q] Internal system error.\n[q] Manufacturer intervention "
                     "needed."));
    QCOMPARE(table.value(69), ConfigIncomplete);
    // Same words as code 180 but unmarked: this default entry is inherited, so the translator for
    // VNQ does not reach it.
    QCOMPARE(table.value(65), Default);
    // RTVQ has a context of its own, and a translator for VNQ leaves its texts alone.
    QCOMPARE(rtvq.errorDetails().value(69), Default);

    // The inherited entries follow a translator of their own class, looked up at each call.
    QVERIFY(QCoreApplication::installTranslator(&vnTranslator));
    table = vnq.errorDetails();
    QCOMPARE(table.value(69),
             QString("[v] Sensor configuration is incomplete.\n[v] Reconfigure "
                     "the sensor."));
    QCOMPARE(table.value(170), QString("[v] " + Alignment));
    // With both translators installed, the entry that belongs to VNQ keeps its own mark.
    QCOMPARE(table.value(234), QString("[q] " + Password));
    // Split and join put a mark before each line: "[v] Optical window is contaminated.\n[v] Clean
    // the optical window."
    QCOMPARE(ErrorDetail_VN().errorDetails().value(180),
             "[v] " + Contaminated.split('\n').join("\n[v] "));

    // Without the translators the same object must return the plain source text again. Should a
    // comparison above fail and return early, the QTranslator destructor takes them out as well,
    // so later tests are not affected.
    QCoreApplication::removeTranslator(&vnqTranslator);
    QCoreApplication::removeTranslator(&vnTranslator);
    QCOMPARE(vnq.errorDetails().value(234), Password);
}

// The model codes come from SensorTypeInformation and are cast because the column holds plain int,
// which also lets the last two rows pass numbers that are no model.
void TestErrorDetail::factoryMakesTheModelsCatalogue_data()
{
    using S = SensorTypeInformation;
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("className");
    QTest::newRow("VN") << int(S::VN) << "ErrorDetail_VN";
    QTest::newRow("VNQ") << int(S::VNQ) << "ErrorDetail_VNQ";
    QTest::newRow("RTV") << int(S::RTV) << "ErrorDetail_RTV";
    QTest::newRow("RTVQ") << int(S::RTVQ) << "ErrorDetail_RTVQ";
    // A model code no catalogue is for gets the VN texts rather than none.
    QTest::newRow("unknown") << 42 << "ErrorDetail_VN";
    // A negative number must end in the same fallback as an unknown positive one.
    QTest::newRow("none") << -1 << "ErrorDetail_VN";
}

// metaObject() reports the class of the object itself, though the pointer is to the base class.
// This needs Q_OBJECT in every catalogue class; without it the name of the base class would come
// back.
void TestErrorDetail::factoryMakesTheModelsCatalogue()
{
    QFETCH(int, model);
    QFETCH(QString, className);
    QObject parent;
    AbstractErrorDetail *detail = ErrorDetailFactory::create(model, &parent);
    QCOMPARE(QString(detail->metaObject()->className()), className);
    // The parent owns the catalogue and deletes it when the function ends, so the test must not
    // delete it.
    QCOMPARE(detail->parent(), &parent);
}

// The class with Q_OBJECT is declared in this source file, so its moc code has to be included at
// the end of the same file.
VAROLAN_TEST(TestErrorDetail)
#include "tst_errordetail.moc"
