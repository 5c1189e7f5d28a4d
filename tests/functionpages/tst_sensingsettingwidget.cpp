/*
 * Drives a sensing page that is never shown on screen. The tests feed it a profile or a JSON
 * definition, call its setters, and read the outcome from getters, from child widgets found by
 * object name and from recorded signals. Where a profile is used it goes in before the choices
 * under test, because applying one can reset them. The default locale and an installed translator
 * outlive a page, so they are put back after use.
 */
#include "functionpages/sensingsettingwidget.h"
#include "functionpagesfixture.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

// Qt Test runs the private slots as tests and takes a slot's rows from the slot of the same name
// plus _data. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class TestSensingSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Also runs after a failed check, so the German locale of languageChangeKeepsSelections does
    // not reach the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void activeAreaMaximum_data();
    void activeAreaMaximum();
    void lowerMaximumClampsTheCount();
    void fixedModeInputCounts_data();
    void fixedModeInputCounts();
    void checkBoxAndOperationModeSignals();
    void auxiliaryChoicesFollowTheFunctions();
    void disablingAuxiliaryOutputsResetsThem();
    void definitionHidesAndForcesControls();
    void unknownEditorTypeLeavesTheRowEmpty();
    void languageChangeKeepsSelections();
    void sharedGroupsSpeakTheCatalogueLanguage();
};

// The expected limits read as code counts. In pair mode without the encoder they are powers of
// two: 32, 16, 4 and 2. In fixed mode 70, 20, 6 and 2 are the ways to set half of 8, 6, 4 or 2
// inputs high. 128 is the largest limit in either mode.
void TestSensingSettingWidget::activeAreaMaximum_data()
{
    QTest::addColumn<bool>("fixedMode");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("edm");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("maximum");
    QTest::newRow("pair, encoder overrides all") << false << true << true << true << true << 128;
    QTest::newRow("pair, muting and dual, EDM ignored")
        << false << false << true << true << true << 2;
    QTest::newRow("pair, muting and EDM") << false << false << true << true << false << 4;
    QTest::newRow("pair, EDM and dual") << false << false << true << false << true << 16;
    // Dual protection is on here and the limit is still 32, so the drop to 16 in the row before is
    // due to EDM.
    QTest::newRow("pair, nothing") << false << false << false << false << true << 32;
    QTest::newRow("fixed, nothing, encoder ignored")
        << true << true << false << false << false << 128;
    QTest::newRow("fixed, EDM and dual") << true << false << true << false << true << 70;
    QTest::newRow("fixed, muting") << true << false << false << true << false << 20;
    QTest::newRow("fixed, muting and dual") << true << false << false << true << true << 6;
    QTest::newRow("fixed, muting and EDM") << true << false << true << true << false << 6;
    QTest::newRow("fixed, everything") << true << false << true << true << true << 2;
}

void TestSensingSettingWidget::activeAreaMaximum()
{
    QFETCH(bool, fixedMode);
    QFETCH(bool, encoder);
    QFETCH(bool, edm);
    QFETCH(bool, muting);
    QFETCH(bool, dual);
    QFETCH(int, maximum);
    SensingSettingWidget page;
    // The profile comes before the input mode because a definition can force the page back to pair
    // mode, as definitionHidesAndForcesControls shows.
    page.applyProfile(functionPagesProfile());
    page.setInputModeType(fixedMode ? SensingSetting::FixedInputMode
                                    : SensingSetting::PairInputMode);
    page.setEncoderInput(encoder);
    page.applyEdmUse(edm);
    page.applyMutingUse(muting);
    page.resetDualProtection(dual);
    QCOMPARE(page.isDualProtection(), dual);
    QCOMPARE(page.findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"))->maximum(), maximum);
}

// The page starts with 20 areas. Switching EDM on lowers the limit to 16, so the count must follow
// and be announced like an edit: first as editing, then as finished.
void TestSensingSettingWidget::lowerMaximumClampsTheCount()
{
    SensingSettingWidget page;
    page.setDefinedArea(20);
    // The log starts after the count is set, so the signals for 20 are not in it and the last
    // check can demand their absence.
    EmissionLog log;
    log.watch(&page, &SensingSettingWidget::activeAreaCountEditing, QStringLiteral("editing"));
    log.watch(&page, &SensingSettingWidget::activeAreaCountEditFinished,
              QStringLiteral("finished"));
    page.applyEdmUse(true);
    QCOMPARE(page.definedArea(), 16);
    QVERIFY(log.entries.size() >= 2);
    QCOMPARE(log.entries.mid(log.entries.size() - 2),
             QStringList({ QStringLiteral("editing(16)"), QStringLiteral("finished(16)") }));
    QVERIFY(!log.entries.contains(QStringLiteral("editing(20)")));
}

// With half of the inputs high, n inputs give as many codes as there are ways to pick n/2 of them:
// 4 inputs give 6, 6 give 20, 8 give 70 and 10 give 252. The smallest n that covers the areas is
// expected, so 7 areas need 6 inputs and 21 need 8.
void TestSensingSettingWidget::fixedModeInputCounts_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("high");
    QTest::newRow("1") << 1 << "0"
                       << "0";
    QTest::newRow("2") << 2 << "2"
                       << "1";
    QTest::newRow("7") << 7 << "6"
                       << "3";
    QTest::newRow("20") << 20 << "6"
                        << "3";
    QTest::newRow("21") << 21 << "8"
                        << "4";
    QTest::newRow("128") << 128 << "10"
                         << "5";
}

void TestSensingSettingWidget::fixedModeInputCounts()
{
    QFETCH(int, areas);
    QFETCH(QString, valid);
    QFETCH(QString, high);
    SensingSettingWidget page;
    page.applyProfile(functionPagesProfile());
    // The mode has to be set before the count. Fixed mode with no other function goes up to 128,
    // while pair mode without the encoder ends at 32 and would clamp the last row.
    page.setInputModeType(SensingSetting::FixedInputMode);
    // The page is never shown, so isVisible would be false for its children. isHidden tells
    // whether the widget itself was hidden.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("InputFixedDetailWidget"))->isHidden());
    page.setDefinedArea(areas);
    QCOMPARE(page.definedArea(), areas);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("InputFixed_InputCount"))->text(), valid);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("InputFixed_HighCount"))->text(), high);
}

void TestSensingSettingWidget::checkBoxAndOperationModeSignals()
{
    SensingSettingWidget page;
    page.applyProfile(functionPagesProfile());
    QSignalSpy laserOff(&page, &SensingSettingWidget::laserOffCheckToggled);
    // A change is announced twice and a repeat once, which gives 2 and then 3 signals. Listeners
    // have to cope with repeated values.
    page.setLaserOffMode(true);
    QCOMPARE(laserOff.count(), 2);
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"))->text(),
             QStringLiteral("Laser off mode (Enabled)"));
    page.setLaserOffMode(true);
    QCOMPARE(laserOff.count(), 3);
    for (const QList<QVariant> &arguments : laserOff)
        QCOMPARE(arguments.first().toBool(), true);

    QSignalSpy dual(&page, &SensingSettingWidget::actualDualProtectSelected);
    page.resetDualProtection(true);
    QCOMPARE(dual.count(), 1);
    page.resetDualProtection(false);
    QCOMPARE(dual.count(), 3);
    QCOMPARE(dual.at(1).first().toBool(), false);
    QCOMPARE(dual.at(2).first().toBool(), false);

    // The function selector ends dual protection before the button is disabled.
    page.resetDualProtection(true);
    page.setDualProtectionEnabled(false);
    QVERIFY(!page.isDualProtectionChecked());
    QCOMPARE(dual.last().first().toBool(), false);

    page.setMinDetectWidth(4);
    QCOMPARE(page.minDetectWidth(), 4);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("maxProtectDist"))->text(),
             QStringLiteral("Max protection distance: 2.8 m"));
}

void TestSensingSettingWidget::auxiliaryChoicesFollowTheFunctions()
{
    SensingSettingWidget page;
    // Without a definition there is no width editor, which the getter reports as -1, while an
    // auxiliary output reads 0.
    QCOMPARE(page.auxOutput1(), 0);
    QCOMPARE(page.minDetectWidth(), -1);
    page.applyProfile(functionPagesProfile());
    // The width editor starts on the definition's default.
    QCOMPARE(page.minDetectWidth(), 2);
    page.setAuxOutput1(3);
    QSignalSpy changed(&page, &SensingSettingWidget::auxOutput1Changed);
    // The flags choose the list, the first two standing for interlock and muting. Code 3 is in the
    // interlock list as well, so the selection survives the change.
    page.updateAuxOutput1Choices(true, false, false);
    QCOMPARE(page.auxOutput1(), 3);
    auto *box
        = page.findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))->findChild<QComboBox *>();
    QCOMPARE(comboTexts(box), QStringList({ "Reset Request1", "Dirt warning" }));
    // The muting list lacks code 3; code 0 now means the muting output.
    page.setAuxOutput1(0);
    page.updateAuxOutput1Choices(false, true, false);
    QCOMPARE(page.auxOutput1CurrentText(), QStringLiteral("Muting Output1"));
    QVERIFY(changed.count() > 0);
    const int before = changed.count();
    // The code stays 0 and only its meaning changes, from the muting output to None, so no further
    // signal is due.
    page.updateAuxOutput1Choices(false, false, true);
    QCOMPARE(changed.count(), before);
    QCOMPARE(page.auxOutput1CurrentText(), QStringLiteral("None"));
}

void TestSensingSettingWidget::disablingAuxiliaryOutputsResetsThem()
{
    SensingSettingWidget page;
    page.applyProfile(functionPagesProfile());
    QSignalSpy reset(&page, &SensingSettingWidget::auxSettingReseted);
    page.setAuxiliaryOutputEnabled(false);
    QCOMPARE(reset.count(), 0);
    page.setAuxiliaryOutputEnabled(true);
    // One output now differs from 0, unlike at the first disabling, which had nothing to reset and
    // stayed silent. Disabling clears both outputs but announces it once, not once per output.
    page.setAuxOutput1(2);
    page.setAuxiliaryOutputEnabled(false);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(page.auxOutput1(), 0);
    QCOMPARE(page.auxOutput2(), 0);
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))->isEnabled());
}

void TestSensingSettingWidget::definitionHidesAndForcesControls()
{
    SensingSettingWidget page;
    page.applyProfile(functionPagesProfile());
    // Both choices are moved away from the values expected below. Otherwise the checks that hiding
    // a control resets it would pass without the page doing anything.
    page.setContamiWarningValue(2);
    page.setInputModeType(SensingSetting::FixedInputMode);
    QJsonObject sensing = functionPagesDefinition("sensing");
    for (const char *key : { "contamiWarningVisible", "InputFixedModeVisible", "auxiliary_output2",
                             "nano_segment_display" })
        sensing.remove(QLatin1String(key));
    QSignalSpy inputMode(&page, &SensingSettingWidget::actualInputModeTypeChanged);
    page.applyDefinition(sensing);
    // The return to pair mode is silent, so code that follows this signal has to read the mode
    // again after a definition is applied.
    QCOMPARE(inputMode.count(), 0);
    QCOMPARE(page.inputModeType(), SensingSetting::PairInputMode);
    QVERIFY(page.findChild<QRadioButton *>(QStringLiteral("InputPairRadioButton"))->isChecked());
    QCOMPARE(page.contamiWarningIndex(), 0);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("contamiWarningGroupBox"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("nanoSegGroupBox"))->isHidden());
    // Output 1 alone still shows the group; the missing keys default to shown.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("auxOutputGroupBox"))->isHidden());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("auxOutput2Widget"))->isHidden());
    QVERIFY(page.hasAuxiliaryOutput());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("operationModeGroupBox"))->isHidden());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("activeAreaWidget"))->isHidden());

    sensing.remove(QStringLiteral("auxiliary_output1"));
    page.applyDefinition(sensing);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("auxOutputGroupBox"))->isHidden());
    QVERIFY(!page.hasAuxiliaryOutput());
}

void TestSensingSettingWidget::unknownEditorTypeLeavesTheRowEmpty()
{
    SensingSettingWidget page;
    QJsonObject sensing = functionPagesDefinition("sensing");
    QJsonObject width = sensing.value(QStringLiteral("minimum_detection_width")).toObject();
    width.insert(QStringLiteral("widget_type"), QStringLiteral("dial"));
    sensing.insert(QStringLiteral("minimum_detection_width"), width);
    // Has to be registered before the definition is applied. It also makes the warning mandatory:
    // the test fails if the message does not arrive.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("minimum_detection_width.*dial")));
    page.applyDefinition(sensing);
    QCOMPARE(page.minDetectWidth(), -1);
    page.setMinDetectWidth(1);
    QCOMPARE(page.minDetectWidth(), -1);
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))
                 ->findChild<QComboBox *>());
}

void TestSensingSettingWidget::languageChangeKeepsSelections()
{
    SensingSettingWidget page;
    page.applyProfile(functionPagesProfile());
    page.setInputDelay(3);
    page.setContamiWarningValue(1);
    page.setUpsideDownConfig(true);
    page.setMinDetectWidth(4);
    QSignalSpy delay(&page, &SensingSettingWidget::actualAreaInpDelayChanged);
    QSignalSpy width(&page, &SensingSettingWidget::actualMinDetWidthChanged);

    MarkingPageTranslator translator;
    // The locale changes before the translator goes in, so the page already finds German when the
    // change event makes it set its texts again.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    installPageTranslator(&translator);
    QCOMPARE(page.areaInputDelayIndex(), 3);
    QCOMPARE(page.contamiWarningIndex(), 1);
    // The delay list gets new texts without a signal, but the width is announced once more with
    // its old value 4: a repeat, not a change.
    QCOMPARE(delay.count(), 0);
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.last().first().toInt(), 4);
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("areaInputDelay"))->currentText(),
             QStringLiteral("[1 sec]"));
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("upsideDownCheckBox"))->text(),
             QStringLiteral("[Upside down configuration (Enabled)]"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("minDetectWidthLabel"))->text(),
             QStringLiteral("Breite"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("auxOutput1Label"))->text(),
             QStringLiteral("Ausgang eins"));
    // No German text: the English one.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("auxOutput2Label"))->text(),
             QStringLiteral("Output two"));
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("nanoSegGroupBox"))->title(),
             QStringLiteral("Anzeige"));
    // Removing a translator queues change events for the top-level widgets. They are delivered
    // here, while the page still exists.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The groups the page shares with the function setting window keep the page's catalogue
// context: each has its German text in the built catalogue.
void TestSensingSettingWidget::sharedGroupsSpeakTheCatalogueLanguage()
{
    // The page is built before the catalogue is loaded, so the German texts can only come from its
    // handling of the language change.
    SensingSettingWidget page;
    // Registers the compiled-in resources explicitly. From a static library they could otherwise
    // be missing, and the load below would fail.
    Q_INIT_RESOURCE(translations);
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("de"), QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QList<QPair<QString, QString>> titles
        = { { QStringLiteral("sensingGroupBox"), QStringLiteral("Erfassungseinstellungen") },
            { QStringLiteral("operationModeGroupBox"), QStringLiteral("Betriebsart") },
            { QStringLiteral("auxOutputGroupBox"), QStringLiteral("Hilfsausgänge") },
            { QStringLiteral("contamiWarningGroupBox"), QStringLiteral("Verschmutzungswarnung") } };
    for (const auto &title : titles)
        QCOMPARE(page.findChild<QGroupBox *>(title.first)->title(), title.second);
    // No definition has been applied, so the label carries the page's own text and not one from a
    // definition, such as Output two in the test before.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("auxOutput2Label"))->text(),
             QStringLiteral("Hilfsausgang 2"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("contamiWarningLabel"))->text(),
             QStringLiteral("Empfindlichkeit"));
    QCOMPARE(page.findChild<QRadioButton *>(QStringLiteral("InputPairRadioButton"))->text(),
             QStringLiteral("Paareingangsmodus"));
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

VAROLAN_TEST(TestSensingSettingWidget)
#include "tst_sensingsettingwidget.moc"
