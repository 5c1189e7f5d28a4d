#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/pluginsmanager.h"
#include "functionpages/edmsettingwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/interlocksettingwidget.h"
#include "functionpages/masterslavesettingwidget.h"
#include "functionpages/mutingsettingwidget.h"
#include "functionpages/sensingsettingwidget.h"
#include "scriptedprompter.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QFrame>
#include <QJsonDocument>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {

// The shipped catalogue's newest firmware of a model.
FirmwareProfile selectorProfile(int model)
{
    const int versions[4] = { 7, 1, 5, 1 };
    return PluginsManager::instance()->profile(versions[model], model);
}

QCheckBox *selectorBox(const FunctionSelector &selector, const char *name)
{
    return selector.findChild<QCheckBox *>(QLatin1String(name));
}

// A letter a box: T ticked, E enabled and unticked, D disabled; then dual protection (1/0)
// and the compatibility mode box in the same letters.
QString selectorBoxStates(const FunctionSelector &selector)
{
    const auto letter = [](const QCheckBox *box) {
        if (!box->isEnabled())
            return box->isChecked() ? QStringLiteral("!") : QStringLiteral("D");
        return box->isChecked() ? QStringLiteral("T") : QStringLiteral("E");
    };
    QString states;
    for (const char *name :
         { "mutingCheck", "interlockCheck", "masterSlaveCheck", "encoderInputCheck", "edmCheck" })
        states += letter(selectorBox(selector, name));
    states += selector.isDualProtectionChecked() ? QStringLiteral(" 1 ") : QStringLiteral(" 0 ");
    const QList<QCheckBox *> boxes = selector.masterSlavePage()->findChildren<QCheckBox *>();
    for (QCheckBox *box : boxes) {
        if (box->objectName().contains(QLatin1String("ompatib"), Qt::CaseInsensitive))
            states += letter(box);
    }
    return states;
}

void runSelectorStep(FunctionSelector &selector, const QString &step)
{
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
    } else if (step == QLatin1String("loadEncoder")) {
        EncoderInputSetting encoder;
        encoder.setEnabled(true);
        selector.setEncoderInputSetting(&encoder);
    } else {
        selectorBox(selector, qPrintable(step + QStringLiteral("Check")))->click();
    }
}

} // namespace

class TestFunctionSelector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void combinationRules_data();
    void combinationRules();
    void masterSlaveKeepsItsValuesAndAdvises();
    void reviewMarksAndAreaSequence();
    void wireTableFollowsTheControls();
};

void TestFunctionSelector::combinationRules_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QStringList>("warnings");
    // Boxes: muting, interlock, master slave, encoder input, EDM; dual; compatibility mode.
    QTest::newRow("master slave unticks muting")
        << "{}" << QStringList { "masterSlave" } << "DETEE 0 E" << QStringList {};
    QTest::newRow("muting excludes master slave, interlock, encoder")
        << "{}" << QStringList { "muting" } << "TDDDE 0 E" << QStringList {};
    QTest::newRow("encoder ends dual protection")
        << "{}" << QStringList { "dual", "loadEncoder" } << "DEETE 0 E" << QStringList {};
    QTest::newRow("dual protection with the encoder allowed")
        << R"({"dualProtection_Encoder": true})" << QStringList { "dual", "encoderInput" }
        << "DEDTE 1 E" << QStringList {};
    QTest::newRow("fixed mode: no encoder, no compatibility mode")
        << "{}" << QStringList { "masterSlave", "vnc", "fixed" } << "DETDE 0 D" << QStringList {};
    QTest::newRow("slave without own outputs")
        << "{}" << QStringList { "aux", "masterSlave", "slave", "noOwn" } << "DDTED 0 E"
        << QStringList {};
    QTest::newRow("slave without own outputs, auxiliary rule")
        << R"({"slaveOutputDisable_AuxiliaryOutoput": true})"
        << QStringList { "aux", "masterSlave", "slave", "noOwn" } << "DDTED 0 E"
        << QStringList { "The connected sensor does not support the current setting.\n"
                         "  - Auxiliary output function is disabled." };
}

void TestFunctionSelector::combinationRules()
{
    QFETCH(QString, flags);
    QFETCH(QStringList, steps);
    QFETCH(QString, states);
    QFETCH(QStringList, warnings);
    ScriptedPrompter prompter;
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    selector.applyInvalidCombinationModel(
        QJsonDocument::fromJson(
            (QStringLiteral(R"({"isCheckInvalidCombinationSetting": )") + flags + "}").toUtf8())
            .object());
    for (const QString &step : steps)
        runSelectorStep(selector, step);
    QCOMPARE(selectorBoxStates(selector), states);
    QStringList shown;
    for (const ScriptedPrompter::Asked &asked : prompter.asked()) {
        if (asked.kind == IPrompter::Warning)
            shown << asked.text;
    }
    QCOMPARE(shown, warnings);
    if (!warnings.isEmpty())
        QCOMPARE(selector.auxiliaryOutput1(), 0);
}

void TestFunctionSelector::masterSlaveKeepsItsValuesAndAdvises()
{
    ScriptedPrompter prompter;
    FunctionSelector selector;
    selector.applyProfile(selectorProfile(SensorTypeInformation::VNQ));
    QCheckBox *masterSlave = selectorBox(selector, "masterSlaveCheck");
    masterSlave->click();
    QCOMPARE(prompter.askedTexts(),
             QStringList { "It is necessary to use the Interlock function with Master slave "
                           "function.\nRefer to user's manual for detail." });
    QVERIFY(masterSlave->isChecked());
    selector.masterSlavePage()->setCurrentDevice(2);
    selector.masterSlavePage()->setUseOssdOutputs(false);
    selector.masterSlavePage()->setSendSlaveOssdChecked(true);
    const bool sendOssd = selector.isSendSlaveOssdChecked();
    masterSlave->click();
    QCOMPARE(selector.currentDevice(), 0);
    QVERIFY(selector.isUseOssdOutputs());
    QVERIFY(!selector.isSendSlaveOssdChecked());
    QVERIFY(!selector.isSlave());
    masterSlave->click();
    QCOMPARE(selector.currentDevice(), 2);
    QVERIFY(!selector.isUseOssdOutputs());
    QCOMPARE(selector.isSendSlaveOssdChecked(), sendOssd);
    QVERIFY(selector.isSlave());

    // Loading shows nothing; ticking the reference monitor advises.
    const int before = prompter.asked().size();
    selector.setMasterSlaveChecked(false);
    selector.setMasterSlaveChecked(true);
    selector.setReferenceMonitorChecked(true);
    QCOMPARE(prompter.asked().size(), before);
    QVERIFY(selector.isReferenceMonitorChecked());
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
    const QString yellow = QStringLiteral("QFrame{background-color: yellow;}");
    selectorBox(selector, "mutingCheck")->click();
    QVERIFY(!sensingButton->isChecked());
    QCOMPARE(frame->styleSheet(), yellow);
    sensingButton->click();
    QVERIFY(frame->styleSheet() != yellow);
    selectorBox(selector, "mutingCheck")->click();
    selectorBox(selector, "mutingCheck")->click();
    QCOMPARE(frame->styleSheet(), yellow);
    selector.resetHighlightColors();
    QVERIFY(frame->styleSheet() != yellow);
    selectorBox(selector, "mutingCheck")->click();

    // One active area offers no area sequence; two do.
    QCheckBox *sequence = selectorBox(selector, "areaSequenceCheck");
    selector.setDefinedArea(1);
    QVERIFY(!sequence->isEnabled());
    selector.setDefinedArea(3);
    QVERIFY(sequence->isEnabled());
    // With the encoder the sequence needs two distinct areas of the patterns.
    selectorBox(selector, "encoderInputCheck")->click();
    QVERIFY(selector.isEncoderInputChecked());
    QCOMPARE(sequence->isEnabled(), selector.areaSequencePage()->staticAreas().size() >= 2);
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
    QCOMPARE(texts.at(7), QStringLiteral("MUTING1"));
    QCOMPARE(texts.at(12), QStringLiteral("MUTING2"));
    QCOMPARE(texts.at(16), QStringLiteral("Muting Output1"));
}

VAROLAN_TEST(TestFunctionSelector)
#include "tst_functionselector.moc"
