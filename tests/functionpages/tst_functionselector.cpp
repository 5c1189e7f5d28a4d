/*
 * Runs the whole function page, as a rule on a shipped firmware profile, and checks that its
 * boxes, wire table, texts and prompts agree. Table rows describe a configuration as flags and
 * step names: runSelectorSteps applies the flags, runSelectorStep turns each name into a click, a
 * setter call or a change on a sub-page, and the outcome is read back as one short string. The
 * order of the steps matters, since a function that is already on decides what a later one may do.
 * The remaining tests drive the selector directly.
 */
#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/pluginsmanager.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionpages/edmsettingwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/interlocksettingwidget.h"
#include "functionpages/masterslavesettingwidget.h"
#include "functionpages/mutingsettingwidget.h"
#include "functionpages/sensingsettingwidget.h"
#include "functionpagesfixture.h"
#include "scriptedprompter.h"
#include "settingfields/widgetmanager.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "wiring/hardwiredcable.h"

#include <QCheckBox>
#include <QFrame>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {

// The shipped catalogue's newest firmware of a model.
FirmwareProfile selectorProfile(int model)
{
    // The model code is the index, so it must lie between 0 and 3; model 2, for instance, gets
    // firmware 5. profile() takes the version first and the model second.
    const int versions[4] = { 7, 1, 5, 1 };
    return PluginsManager::instance()->profile(versions[model], model);
}

QCheckBox *selectorBox(const FunctionSelector &selector, const char *name)
{
    // A name that matches no box gives null, and the callers use the result at once, so the names
    // in the tests must be the object names of the page.
    return selector.findChild<QCheckBox *>(QLatin1String(name));
}

// The state of every box and choice the combination rules set. A letter a control: T ticked,
// E enabled and unticked, D disabled (! disabled yet ticked). Boxes in the order muting,
// interlock, master slave, encoder input, EDM; then dual protection (1/0) with the letter of its
// choice, the fixed input mode choice, the compatibility mode box and the auxiliary outputs.
QString selectorBoxStates(const FunctionSelector &selector)
{
    const auto letter = [](const QWidget *control, bool checked) {
        // Enabled is asked first, as a disabled box can still be ticked. isEnabled() also answers
        // false when a parent is disabled, so the letter holds for a control inside a disabled
        // page too.
        if (!control->isEnabled())
            return checked ? QStringLiteral("!") : QStringLiteral("D");
        return checked ? QStringLiteral("T") : QStringLiteral("E");
    };
    const auto boxLetter
        = [&letter](const QCheckBox *box) { return letter(box, box->isChecked()); };
    // "DETEE 0D E E E" reads: muting disabled, interlock free, master slave ticked, encoder input
    // and EDM free; dual protection off and its choice disabled; fixed mode, compatibility mode
    // and auxiliary outputs free.
    QString states;
    for (const char *name :
         { "mutingCheck", "interlockCheck", "masterSlaveCheck", "encoderInputCheck", "edmCheck" })
        states += boxLetter(selectorBox(selector, name));
    const SensingSettingWidget *sensing = selector.sensingPage();
    const auto *dual = sensing->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"));
    const auto *fixed = sensing->findChild<QRadioButton *>(QStringLiteral("InputFixedRadioButton"));
    states += selector.isDualProtectionChecked() ? QStringLiteral(" 1") : QStringLiteral(" 0");
    states += letter(dual, false) + QLatin1Char(' ') + letter(fixed, false) + QLatin1Char(' ');
    const QList<QCheckBox *> boxes = selector.masterSlavePage()->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        // Matched by a part of the object name. Each match adds a letter, so the expected strings
        // hold for one such box on the page.
        if (box->objectName().contains(QLatin1String("ompatib"), Qt::CaseInsensitive))
            states += boxLetter(box);
    }
    const auto *aux = sensing->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"));
    states += QLatin1Char(' ') + letter(aux, false);
    return states;
}

void runSelectorStep(FunctionSelector &selector, const QString &step)
{
    // A word without a branch of its own is the start of a box's object name, so "muting" clicks
    // mutingCheck. A click on a disabled box does nothing, as for a user.
    EncoderInputSettingWidget *encoder = selector.encoderPage();
    if (step == QLatin1String("dual")) {
        selector.sensingPage()->resetDualProtection(true);
    } else if (step == QLatin1String("fixed")) {
        selector.setAreaSwitchingInputModeType(SensingSetting::FixedInputMode);
    } else if (step == QLatin1String("slave")) {
        selector.masterSlavePage()->setCurrentDevice(1);
    } else if (step == QLatin1String("noOwn")) {
        selector.masterSlavePage()->setUseOssdOutputs(false);
    } else if (step == QLatin1String("vnc")) {
        selector.masterSlavePage()->setVNCompatibleModeChecked(true);
    } else if (step == QLatin1String("aux")) {
        selector.setAuxiliaryOutput1(1);
    } else if (step == QLatin1String("loadMasterSlave")) {
        // A setter reaches the box even when the rules have disabled it, which a click cannot do.
        // The rows with a load step depend on that.
        selector.setMasterSlaveChecked(true);
    } else if (step == QLatin1String("loadEncoder")) {
        EncoderInputSetting setting(SensorTypeInformation::VN);
        setting.setEnabled(true);
        selector.setEncoderInputSetting(&setting);
    } else if (step == QLatin1String("inputE") || step == QLatin1String("encoders34")
               || step == QLatin1String("resetInputs")) {
        // The encoder page announces a change of its inputs; the selector applies the rules.
        if (step == QLatin1String("inputE")) {
            encoder->setInputEChecked(true);
        } else {
            encoder->setEncoderInput34Checked(true);
            // Encoder 3 on the reset inputs, encoder 4 on the B inputs: none on input E.
            if (step == QLatin1String("resetInputs")) {
                // Encoder 4 moves away first, so the two encoders are not both on the reset inputs
                // in between.
                encoder->setInputCombination4(0);
                encoder->setInputCombination3(2);
            }
        }
        // The step asks for the rules itself, once all its inputs are set, so the result does not
        // depend on a state halfway.
        selector.updateFunctionCombination();
    } else if (step.startsWith(QLatin1String("areas "))) {
        // The number follows the word and its blank: mid(6) of "areas 71" gives 71. Text that is
        // no number becomes 0.
        selector.setDefinedArea(step.mid(6).toInt());
    } else if (step.startsWith(QLatin1String("aux1 "))) {
        selector.setAuxiliaryOutput1(step.mid(5).toInt());
    } else if (step.startsWith(QLatin1String("patterns "))) {
        EncoderInputSetting setting(SensorTypeInformation::VN);
        setting.setEnabled(true);
        setting.setInputPattern(step.mid(9).toInt());
        selector.setEncoderInputSetting(&setting);
        encoder->setPatternCount(step.mid(9).toInt());
        selector.updateFunctionCombination();
    } else if (step == QLatin1String("edmGroups")) {
        selector.changeEDM1Enabled(true);
        selector.changeEDM2Enabled(true);
    } else {
        selectorBox(selector, qPrintable(step + QStringLiteral("Check")))->click();
    }
}

// The combination flags given as the object's JSON text, then the steps in order.
void runSelectorSteps(FunctionSelector &selector, const QString &flags, const QStringList &steps)
{
    // The flags go in before the first step, so each step is judged by them. The text must be a
    // JSON object, "{}" for no flags; text that does not parse arrives as an empty object.
    selector.applyInvalidCombinationModel(
        QJsonDocument::fromJson(
            (QStringLiteral(R"({"isCheckInvalidCombinationSetting": )") + flags + "}").toUtf8())
            .object());
    for (const QString &step : steps)
        runSelectorStep(selector, step);
}

// Marks the texts of the function page's own translation context, so that a test sees which
// texts are translated there and set again on a language change.
class SelectorContextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // Texts translated under another context stay unmarked, so a text that moved to another
        // class shows up as a missing pair of brackets.
        if (QByteArray(context) != "FunctionSelector")
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
};

} // namespace

class TestFunctionSelector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test and each data row, ahead of the selector: a default locale reaches
    // only the QLocale objects made after it. The clean-up sets the C locale, whatever was the
    // default before.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void combinationRules_data();
    void combinationRules();
    void functionRefusedAsItIsTickedLeavesNoTrace();
    void masterSlaveKeepsItsValuesAndAdvises();
    void reviewMarksAndAreaSequence();
    void wireTableFollowsTheControls();
    void liveWireTable_data();
    void liveWireTable();
    void textsFollowTheLanguage();
    void wireTableShowsEachWireColour();
};

void TestFunctionSelector::combinationRules_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("warnings");
    // Boxes: muting, interlock, master slave, encoder input, EDM; dual protection and its
    // choice; fixed mode choice; compatibility mode; auxiliary outputs.
    const QStringList none;
    QTest::newRow("nothing ticked") << "{}" << none << "EEEEE 0E E E E" << none;
    QTest::newRow("master slave disables muting and dual protection")
        << "{}" << QStringList { "masterSlave" } << "DETEE 0D E E E" << none;
    // Unticking muting lifts its own restrictions again.
    QTest::newRow("master slave loaded over muting unticks it")
        << "{}" << QStringList { "muting", "loadMasterSlave" } << "DETEE 0D E E E" << none;
    QTest::newRow("muting excludes master slave, interlock, encoder")
        << "{}" << QStringList { "muting" } << "TDDDE 0E E E E" << none;
    QTest::newRow("interlock excludes muting")
        << "{}" << QStringList { "interlock" } << "DTEEE 0E E E E" << none;
    // The flags lift muting's own pairs alone. Dual protection and the fixed mode stay disabled,
    // because master slave and the encoder input rule them out.
    QTest::newRow("muting with everything lifted")
        << R"({"muting_MasterSlave": true, "muting_Encoder": true, "muting_Inerlock": true})"
        << QStringList { "muting", "interlock", "masterSlave", "encoderInput" } << "TTTTE 0D D E E"
        << none;
    // Dual protection disables the encoder box, so the encoder is switched on through the setter.
    // The encoder input wins whichever of the two comes first: the digit falls back to 0.
    QTest::newRow("encoder ends dual protection")
        << "{}" << QStringList { "dual", "loadEncoder" } << "DEETE 0D D E E" << none;
    // The flag covers this pair only: the digit stays 1 and a click is enough, but master slave is
    // still disabled.
    QTest::newRow("dual protection with the encoder allowed")
        << R"({"dualProtection_Encoder": true})" << QStringList { "dual", "encoderInput" }
        << "DEDTE 1E D E E" << none;
    QTest::newRow("dual protection excludes master slave and encoder")
        << "{}" << QStringList { "dual" } << "EEDDE 1E E E E" << none;
    // The fixed mode is set by a call, although the compatibility mode excludes it; it ends that
    // mode, whose letter changes from T to D.
    QTest::newRow("fixed mode: no encoder, no compatibility mode")
        << "{}" << QStringList { "masterSlave", "vnc", "fixed" } << "DETDE 0D E D E" << none;
    QTest::newRow("compatibility mode excludes the fixed mode")
        << "{}" << QStringList { "masterSlave", "vnc" } << "DETEE 0D D T E" << none;
    // Encoders 3/4 start on the reset inputs and input E.
    QTest::newRow("encoders 3/4 end the compatibility mode, interlock and EDM")
        << "{}" << QStringList { "masterSlave", "vnc", "encoderInput", "encoders34" }
        << "DDTTD 0D D D E" << none;
    QTest::newRow("input E excludes EDM")
        << "{}" << QStringList { "encoderInput", "inputE" } << "DEETD 0D D E E" << none;
    QTest::newRow("input E with EDM allowed")
        << R"({"encoderEEnable_EDM": true})" << QStringList { "encoderInput", "inputE" }
        << "DEETE 0D D E E" << none;
    // Encoder 3 now holds the reset inputs and interlock goes; EDM stays free because neither
    // encoder is on input E.
    QTest::newRow("reset inputs exclude interlock")
        << "{}" << QStringList { "encoderInput", "resetInputs" } << "DDETE 0D D D E" << none;
    QTest::newRow("reset inputs with interlock allowed")
        << R"({"encoderResetEnable_Interlock": true})"
        << QStringList { "encoderInput", "resetInputs" } << "DEETE 0D D D E" << none;
    // Both input steps run, yet interlock and EDM stay at E for a slave.
    QTest::newRow("a slave's encoders 3/4 take no inputs")
        << "{}" << QStringList { "masterSlave", "slave", "encoderInput", "inputE", "resetInputs" }
        << "DETTE 0D D D E" << none;
    QTest::newRow("slave without own outputs")
        << "{}" << QStringList { "aux", "masterSlave", "slave", "noOwn" } << "DDTED 0D E E E"
        << none;
    QTest::newRow("slave without own outputs, outputs flags")
        << R"({"slaveOutputDisable_EDM": true, "slaveOutputDisable_Interlock": true,
               "interlock_MasterSlave_SlaveOutputNotUse": true})"
        << QStringList { "masterSlave", "slave", "noOwn" } << "DETEE 0D E E E" << none;
    // Output 1 is in use when the flag disables the outputs: one warning is expected, and the test
    // body then wants the output back at 0.
    QTest::newRow("slave without own outputs, auxiliary rule")
        << R"({"slaveOutputDisable_AuxiliaryOutoput": true})"
        << QStringList { "aux", "masterSlave", "slave", "noOwn" } << "DDTED 0D E E D"
        << QStringList { "The connected sensor does not support the current setting.\n"
                         "  - Auxiliary output function is disabled." };
}

void TestFunctionSelector::combinationRules()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, steps);
    QFETCH(QString, states);
    QFETCH(QStringList, warnings);
    // Declared before the selector, so it is destroyed after it and outlives every prompt the page
    // may raise.
    ScriptedPrompter prompter;
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    runSelectorSteps(selector, flags, steps);
    QCOMPARE(selectorBoxStates(selector), states);
    QStringList shown;
    for (const ScriptedPrompter::Asked &asked : prompter.asked()) {
        // Prompts of other kinds are passed over, so advice shown on ticking a box does not count
        // as a warning.
        if (asked.kind == IPrompter::Warning)
            shown << asked.text;
    }
    QCOMPARE(shown, warnings);
    if (!warnings.isEmpty())
        QCOMPARE(selector.auxiliaryOutput1(), 0);
}

// A configuration loaded over another ticks a function the rules refuse beside what the page
// still holds (muting beside interlock, dual protection beside the encoder input): the rules
// untick it at once, and nothing of the page may go on as if it were on. The sensing page kept
// muting as "in use" and offered only the areas a muting configuration can switch (4 of 32),
// which cut the next configuration's count and the encoder areas with it; the interlock and
// muting pages kept the entries of a second protection.
void TestFunctionSelector::functionRefusedAsItIsTickedLeavesNoTrace()
{
    ScriptedPrompter prompter;
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    runSelectorSteps(selector, QStringLiteral("{}"), { QStringLiteral("interlock") });
    // The setter ticks muting although interlock has disabled its box. The state must end as if
    // only interlock had been ticked.
    selector.setMutingChecked(true, false);
    QCOMPARE(selectorBoxStates(selector), QStringLiteral("DTEEE 0E E E E"));
    QVERIFY(!selector.isMutingChecked());
    selector.setDefinedArea(32);
    QCOMPARE(selector.definedArea(), 32);

    FunctionSelector encoder;
    encoder.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    // The steps come in the reverse order of the table row where the encoder ends dual protection,
    // with the same final string. The two pages must also be back to one protection each, which
    // the string does not show.
    runSelectorSteps(encoder, QStringLiteral("{}"),
                     { QStringLiteral("loadEncoder"), QStringLiteral("dual") });
    QCOMPARE(selectorBoxStates(encoder), QStringLiteral("DEETE 0D D E E"));
    QCOMPARE(encoder.interlockPage()->protectionCount(), 1);
    QCOMPARE(encoder.mutingPage()->protectionCount(), 1);
}

void TestFunctionSelector::masterSlaveKeepsItsValuesAndAdvises()
{
    ScriptedPrompter prompter;
    PluginsManager *catalogue = PluginsManager::instance();
    FunctionSelector selector;
    // The catalogue is one object for the whole process, and this test alone hands it to its
    // selector, so the role can be read back from masterSlave() on the far side.
    selector.setCatalogue(catalogue);
    selector.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    QCheckBox *masterSlave = selectorBox(selector, "masterSlaveCheck");
    masterSlave->click();
    QCOMPARE(prompter.askedTexts(),
             QStringList { "It is necessary to use the Interlock function with Master slave "
                           "function.\nRefer to user's manual for detail." });
    QVERIFY(masterSlave->isChecked());
    QVERIFY(catalogue->masterSlave().enabled);
    selector.masterSlavePage()->setCurrentDevice(2);
    // The response times follow the role: the catalogue hears it through the selector's page.
    QCOMPARE(catalogue->masterSlave().currentDevice, 2);
    selector.masterSlavePage()->setUseOssdOutputs(false);
    selector.masterSlavePage()->setSendSlaveOssdChecked(true);
    selector.masterSlavePage()->setVNCompatibleModeChecked(true);
    // Read back after the compatibility mode is set and not assumed, as what matters is that the
    // same value returns later.
    const bool sendOssd = selector.isSendSlaveOssdChecked();
    QVERIFY(selector.isVNCompatibleModeChecked());
    // Unticked, the getters answer the defaults (device 0, own outputs in use, the rest false),
    // and the catalogue hears of it too. The page must still remember its values: the second tick
    // below brings device 2 and the other choices back without setting them again.
    masterSlave->click();
    QVERIFY(!catalogue->masterSlave().enabled);
    QCOMPARE(catalogue->masterSlave().currentDevice, 0);
    QCOMPARE(selector.currentDevice(), 0);
    QVERIFY(selector.isUseOssdOutputs());
    QVERIFY(!selector.isSendSlaveOssdChecked());
    QVERIFY(!selector.isVNCompatibleModeChecked());
    QVERIFY(!selector.isSlave());
    masterSlave->click();
    QCOMPARE(selector.currentDevice(), 2);
    QVERIFY(!selector.isUseOssdOutputs());
    QCOMPARE(selector.isSendSlaveOssdChecked(), sendOssd);
    QVERIFY(selector.isVNCompatibleModeChecked());
    QVERIFY(selector.isSlave());

    // Loading shows nothing; ticking the reference monitor advises.
    const int before = prompter.asked().size();
    selector.setMasterSlaveChecked(false);
    selector.setMasterSlaveChecked(true);
    selector.setReferenceMonitorChecked(true);
    QCOMPARE(prompter.asked().size(), before);
    QVERIFY(selector.isReferenceMonitorChecked());
    // The setter has left the box ticked, so the first click unticks it without a prompt and the
    // second ticks it and advises. Two clicks therefore add one prompt.
    selectorBox(selector, "referenceMonitorCheck")->click();
    selectorBox(selector, "referenceMonitorCheck")->click();
    QCOMPARE(prompter.asked().size(), before + 1);
    QCOMPARE(prompter.asked().last().text, ReferenceMonitorSetting::applicationNoteText());
}

void TestFunctionSelector::reviewMarksAndAreaSequence()
{
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VN));
    auto *frame = selector.findChild<QFrame *>(QStringLiteral("sensingFrame"));
    auto *sensingButton = selector.findChild<QToolButton *>(QStringLiteral("sensingButton"));
    // Compared as an exact string, so a change of the page's style text needs the same change
    // here. The not-equal checks accept any other style as unmarked.
    const QString yellow = QStringLiteral("QFrame{background-color: yellow;}");
    // Muting changes something on the sensing page, which is not open, so its frame is marked
    // until the page is opened by its button.
    selectorBox(selector, "mutingCheck")->click();
    QVERIFY(!sensingButton->isChecked());
    QCOMPARE(frame->styleSheet(), yellow);
    sensingButton->click();
    QVERIFY(frame->styleSheet() != yellow);
    // Unticks and ticks muting again to get a second mark, which resetHighlightColors() must clear
    // without the page being opened.
    selectorBox(selector, "mutingCheck")->click();
    selectorBox(selector, "mutingCheck")->click();
    QCOMPARE(frame->styleSheet(), yellow);
    selector.resetHighlightColors();
    QVERIFY(frame->styleSheet() != yellow);
    selectorBox(selector, "mutingCheck")->click();

    // Without auxiliary outputs muting leaves nothing on the sensing page to review.
    FunctionSelector plain;
    // Firmware 0 of the same model. The check that follows proves the premise, so a catalogue
    // change shows up there and not as a puzzling colour.
    plain.applyProfile(PluginsManager::instance()->profile(0, SensorTypeInformation::VN));
    QVERIFY(!plain.sensingPage()->hasAuxiliaryOutput());
    selectorBox(plain, "mutingCheck")->click();
    QVERIFY(plain.isMutingChecked());
    QVERIFY(plain.findChild<QFrame *>(QStringLiteral("sensingFrame"))->styleSheet() != yellow);

    // One active area offers no area sequence; two do.
    QCheckBox *sequence = selectorBox(selector, "areaSequenceCheck");
    selector.setDefinedArea(1);
    QVERIFY(!sequence->isEnabled());
    selector.setDefinedArea(3);
    QVERIFY(sequence->isEnabled());
    // With the encoder the sequence needs two distinct areas among the patterns.
    const auto loadPatternAreas = [&selector](const QList<int> &areas) {
        EncoderInputSetting setting(SensorTypeInformation::VN);
        setting.setEnabled(true);
        setting.setInputPattern(areas.size());
        QVector<EncoderPatternSetting> patterns(areas.size());
        for (int index = 0; index < areas.size(); ++index) {
            patterns[index].setType(StaticInput);
            patterns[index].setStaticArea(areas.at(index));
        }
        setting.setPatterns(patterns);
        selector.setEncoderInputSetting(&setting);
    };
    loadPatternAreas({ 1, 1, 1, 1 });
    // Makes sure the encoder is on; four patterns with area 1 are one distinct area, so the
    // sequence stays disabled.
    QVERIFY(selector.isEncoderInputChecked());
    QVERIFY(!sequence->isEnabled());
    loadPatternAreas({ 1, 2, 2, 1 });
    QVERIFY(sequence->isEnabled());
    // Four patterns, two areas: the repeated 1 and 2 are listed once.
    QCOMPARE(selector.areaSequencePage()->staticAreas(), QList<int>({ 1, 2 }));
}

void TestFunctionSelector::wireTableFollowsTheControls()
{
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VN));
    selector.setDefinedArea(5);
    QStringList texts = selector.pinTexts();
    QCOMPARE(texts.mid(4, 5), QStringList({ "IN_A", "IN_B", "IN_C", "NC", "NC" }));
    selectorBox(selector, "mutingCheck")->click();
    texts = selector.pinTexts();
    // The indexes are wires: 7 is IN_D, 12 its inverted wire and 16 the first reset request wire,
    // which muting takes over for its output.
    QCOMPARE(texts.at(7), QStringLiteral("MUTING1"));
    QCOMPARE(texts.at(12), QStringLiteral("MUTING2"));
    QCOMPARE(texts.at(16), QStringLiteral("Muting Output1"));
}

void TestFunctionSelector::liveWireTable_data()
{
    // Nearly the rows of the wire text test, but here each state is reached through the page's own
    // controls, so a control that is not passed on to the wire texts shows up.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("texts");
    // The 18 wires in order: OSSD1, OSSD2, warning 1 and 2, IN_A to IN_E, their inverted
    // wires, reset 1 and 2, reset request 1 and 2.
    QTest::newRow("everything off") << "{}" << QStringList { "areas 1" }
                                    << "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
                                       "NC,NC,NC,NC,NC,NC,NC,NC,NC";
    QTest::newRow("pair mode, 5 areas") << R"({})" << QStringList { "areas 5" }
                                        << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,NC,NC,"
                                           "IN_A(Inv),IN_B(Inv),IN_C(Inv),NC,NC,NC,NC,NC,NC";
    QTest::newRow("fixed mode, 7 areas") << R"({})" << QStringList { "fixed", "areas 7" }
                                         << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,NC,NC,"
                                            "IN_A(Inv),IN_B(Inv),IN_C(Inv),NC,NC,NC,NC,NC,NC";
    QTest::newRow("fixed mode, 21 areas")
        << R"({})" << QStringList { "fixed", "areas 21" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,IN_D,NC,"
           "IN_A(Inv),IN_B(Inv),IN_C(Inv),IN_D(Inv),NC,NC,NC,NC,NC";
    QTest::newRow("fixed mode, 71 areas")
        << R"({})" << QStringList { "fixed", "areas 71" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,IN_C,IN_D,IN_E,"
           "IN_A(Inv),IN_B(Inv),IN_C(Inv),IN_D(Inv),IN_E(Inv),NC,NC,NC,NC";
    QTest::newRow("fixed mode, 7 areas, muting")
        << R"({})" << QStringList { "fixed", "areas 7", "muting" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,OVERRIDE1,MUTING1,IN_E,"
           "IN_A(Inv),IN_B(Inv),NC,MUTING2,IN_E(Inv),RESET1,NC,Muting Output1,NC";
    QTest::newRow("interlock 1") << R"({})" << QStringList { "interlock" }
                                 << "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
                                    "NC,NC,NC,NC,NC,RESET1,NC,Reset Request1,NC";
    // Without this flag interlock would leave the muting box disabled, and the muting click would
    // do nothing.
    QTest::newRow("interlock 1 and muting")
        << R"({"muting_Inerlock": true})" << QStringList { "interlock", "muting" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
           "NC,NC,NC,NC,NC,NC,NC,NC,NC";
    // The step gives only the number 2; the text on the wire has to come from the page.
    QTest::newRow("auxiliary output 1 at 2")
        << R"({})" << QStringList { "aux1 2" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,NC,NC,NC,"
           "NC,NC,NC,NC,NC,NC,NC,Window contamination error,NC";
    QTest::newRow("encoder, 8 patterns")
        << R"({})" << QStringList { "areas 32", "encoderInput", "patterns 8" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,IN_A,IN_B,ENC1_A,ENC1_B,IN_E,"
           "IN_A(Inv),IN_B(Inv),ENC2_A,ENC2_B,IN_E(Inv),NC,NC,NC,NC";
    // Twelve patterns take the A and B pairs away and leave IN_E, while eight keep all three.
    QTest::newRow("encoder, 12 patterns")
        << R"({})" << QStringList { "areas 32", "encoderInput", "patterns 12" }
        << "OSSD1,OSSD2,WARNING1,WARNING2,NC,NC,ENC1_A,ENC1_B,IN_E,"
           "NC,NC,ENC2_A,ENC2_B,IN_E(Inv),NC,NC,NC,NC";
    // The first flag lets dual protection and master slave stand together, the second keeps EDM
    // for a slave without own outputs. EDM can therefore be clicked after noOwn, with the box
    // still enabled, and the groups are switched on after it.
    QTest::newRow("slave without own outputs, both EDM groups")
        << R"({"dualProtection_MasterSlave": true, "slaveOutputDisable_EDM": true})"
        << QStringList { "areas 32", "dual", "masterSlave", "slave",
                         "noOwn",    "edm",  "edmGroups",   "aux1 1" }
        << "NC,NC,NC,NC,NC,NC,NC,NC,EDM1,"
           "NC,NC,NC,NC,EDM2,NC,NC,Error,NC";
}

void TestFunctionSelector::liveWireTable()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, steps);
    QFETCH(QString, texts);
    ScriptedPrompter prompter;
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VN));
    runSelectorSteps(selector, flags, steps);
    QCOMPARE(selector.pinTexts().join(QLatin1Char(',')), texts);
}

// Each wire's row starts with the swatch of its colour; the column is as wide as a swatch.
void TestFunctionSelector::wireTableShowsEachWireColour()
{
    FunctionSelector selector;
    // No profile is applied: the colours have to be there from construction on.
    const auto *table = selector.findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
    const QString swatches = QStringLiteral(":/WireConnectionDialog/");
    QCOMPARE(table->columnWidth(0), QPixmap(swatches + QStringLiteral("red")).width());
    // A swatch that cannot be loaded has width 0 and would agree with a column of width 0, so the
    // width must also be above 0.
    QVERIFY(table->columnWidth(0) > 0);
    for (int row = 0; row < HardwiredCable::WireCount; ++row) {
        const QString colour = QLatin1String(HardwiredCable::Wires[row].colour);
        const auto *label = qobject_cast<const QLabel *>(table->cellWidget(row, 0));
        QVERIFY2(label, qPrintable(colour));
        const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
        // Checked before the comparison, because two null images compare equal and a swatch
        // missing on both sides would pass.
        QVERIFY2(!shown.isNull(), qPrintable(colour));
        QVERIFY2(shown == QPixmap(swatches + colour).toImage(), qPrintable(colour));
    }
}

void TestFunctionSelector::textsFollowTheLanguage()
{
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VN));
    // With five areas entry 9, the inverted wire of IN_A, has a text to translate; unused it would
    // read NC.
    selector.setDefinedArea(5);
    const auto text = [&selector](const char *name) {
        // The text property serves labels, boxes and buttons alike. A widget that is not found
        // yields "missing", which then fails the comparison without a null access.
        const QObject *widget = selector.findChild<QObject *>(QLatin1String(name));
        return widget ? widget->property("text").toString() : QStringLiteral("missing");
    };
    const auto *table = selector.findChild<QTableWidget *>(QStringLiteral("pinAssignTable"));
    QCOMPARE(text("interlockCheck"), QStringLiteral("Interlock"));

    SelectorContextTranslator translator;
    installPageTranslator(&translator);
    const QStringList shown = { text("sensingLabel"),
                                text("edmCheck"),
                                text("interlockCheck"),
                                text("interlockLabel"),
                                text("mutingLabel"),
                                text("encoderInputCheck"),
                                text("encoderInputButton"),
                                text("noneLabel"),
                                table->horizontalHeaderItem(0)->text(),
                                table->horizontalHeaderItem(1)->text(),
                                selector.pinTexts().at(9) };
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(shown,
             QStringList({ "[Sensing]", "[EDM]", "[Interlock]", "[Interlock]", "[Muting]",
                           "[Encoder input]", "[Setting]", "[Select Setting]", "[Color]",
                           "[Pin assignment]", "[IN_A(Inv)]" }));
    // The second language change must bring the source texts back, in the boxes and in the wire
    // table.
    QCOMPARE(text("interlockCheck"), QStringLiteral("Interlock"));
    QCOMPARE(selector.pinTexts().at(9), QStringLiteral("IN_A(Inv)"));
}

VAROLAN_TEST(TestFunctionSelector)
#include "tst_functionselector.moc"
