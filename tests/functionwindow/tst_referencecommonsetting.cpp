/*
 * Checks the reference monitor tab: the range of its tolerance, the prompt shown when it is
 * switched on by hand, and the response time row that depends on the catalogue. The tests load a
 * settings object, sometimes click the check box, and read the result from a saved settings object
 * or from the widgets. A definition has to be applied before the load where the response time
 * matters, since without a usable one the tab saves 0.
 */
#include "functionwindow/referencecommonsettingwidget.h"
#include "scriptedprompter.h"
#include "settingfields/referencemonitorsettingwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLabel>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {
// Text that fails to parse gives an empty object here, not an error.
QJsonObject referenceModel(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// The default is 1 and the other choice is 0, so the two can be told apart after a load. The
// titles carry two languages, of which the tests expect the English one.
const char responseTimeDefinition[] = R"({"reference_monitor": {
    "response_time": {"widget_type": "ComboBox", "title": {"en": "Response time", "de": "Ansprechzeit"},
                      "default_value": "1", "visible": true,
                      "values": [{"value": 0, "title": "1 s"}, {"value": 1, "title": "Active"}]},
    "warningText": true}})";
} // namespace

class TestReferenceCommonSetting : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The catalogue's texts are picked by the default locale's language.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void toleranceIsClampedOnLoad_data();
    void toleranceIsClampedOnLoad();
    void checkingByHandAsksEveryTime();
    void responseTimeWithoutManagerSavesZero();
    void responseTimeRowAndExplanation();
    void roundTrip();
};

// The accepted range is 100 to 10000: 50 is raised to 100, 20000 is cut to 10000, and 2500 passes
// unchanged.
void TestReferenceCommonSetting::toleranceIsClampedOnLoad_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("saved");
    QTest::newRow("below") << 50 << 100;
    QTest::newRow("above") << 20000 << 10000;
    QTest::newRow("inside") << 2500 << 2500;
}

// The clamped value is read from a second settings object, so it is what the tab would store and
// not just what it displays.
void TestReferenceCommonSetting::toleranceIsClampedOnLoad()
{
    QFETCH(int, stored);
    QFETCH(int, saved);
    ReferenceCommonSettingWidget tab;
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.referenceMonitorSetting()->setTolerance(stored);
    tab.load(&settings);
    SafetySensorSettings result(nullptr, SensorTypeInformation::VN);
    tab.save(&result);
    QCOMPARE(result.referenceMonitorSetting()->tolerance(), saved);
}

// Loading an enabled setting neither prompts nor reports a dependence change; only clicks do.
void TestReferenceCommonSetting::checkingByHandAsksEveryTime()
{
    ScriptedPrompter prompter;
    ReferenceCommonSettingWidget tab;
    QSignalSpy dependence(&tab, &ISensorSettingWidget::changeDependenceSettings);
    SafetySensorSettings enabled(nullptr, SensorTypeInformation::VN);
    enabled.referenceMonitorSetting()->setEnabled(true);
    tab.load(&enabled);
    QCOMPARE(prompter.asked().size(), 0);
    QCOMPARE(dependence.count(), 0);
    QVERIFY(tab.panel()->isEnabled());

    auto *box = tab.findChild<QCheckBox *>(QStringLiteral("referenceCheckBox"));
    QCOMPARE(box->text(), QStringLiteral("Reference monitor (Enable)"));
    // The box starts checked, so the four clicks go off, on, off, on. Only the two that switch it
    // on prompt, which gives 2 prompts, while each of the four reports a dependence change.
    box->click();
    QVERIFY(!tab.panel()->isEnabled());
    QCOMPARE(box->text(), QStringLiteral("Reference monitor (Disable)"));
    box->click();
    box->click();
    box->click();
    QCOMPARE(prompter.asked().size(), 2);
    QCOMPARE(prompter.asked().first().text, ReferenceMonitorSetting::applicationNoteText());
    QCOMPARE(dependence.count(), 4);
}

void TestReferenceCommonSetting::responseTimeWithoutManagerSavesZero()
{
    ReferenceCommonSettingWidget tab;
    // A definition without a "visible" hides the row; a manager never built saves 0.
    tab.applyDefinition(referenceModel(R"({"reference_monitor": {"response_time": {}}})"));
    SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The stored value is the active response time, so a save that left the field alone would not
    // end at OneSecond.
    settings.referenceMonitorSetting()->setResponseTime(
        ReferenceMonitorSetting::ActiveResponseTime);
    tab.load(&settings);
    tab.save(&settings);
    QCOMPARE(settings.referenceMonitorSetting()->responseTime(),
             ReferenceMonitorSetting::OneSecond);
    QCOMPARE(tab.panel()->responseTime(), 0);
}

// First checks a definition that shows both the row and the explanation, then one that hides them
// again in the same widget.
void TestReferenceCommonSetting::responseTimeRowAndExplanation()
{
    ReferenceCommonSettingWidget tab;
    auto *row = tab.findChild<QWidget *>(QStringLiteral("responseTimeWidget"));
    auto *warning = tab.findChild<QWidget *>(QStringLiteral("warningWidget"));
    QVERIFY(warning->isHidden());
    tab.applyDefinition(referenceModel(responseTimeDefinition));
    QVERIFY(!row->isHidden());
    QVERIFY(!warning->isHidden());
    QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("responseTimeLabel"))->text(),
             QStringLiteral("Response time"));
    // Nothing has been loaded yet, so this is the catalogue's default, the string "1" turned into
    // a number.
    QCOMPARE(tab.panel()->responseTime(), 1);

    const QString text = tab.findChild<QLabel *>(QStringLiteral("warningLabel"))->text();
    // The factor is the skip count plus one: skipping 0 scans gives x 1, skipping 3 gives x 4.
    for (int skip = 0; skip < 4; ++skip) {
        const QString line = QStringLiteral("Scan skip count %1: Response time setting x %2")
                                 .arg(skip)
                                 .arg(skip + 1);
        QVERIFY2(text.contains(line), qPrintable(line));
    }

    // The response time has no "visible" and the warning is the string "yes" where the first
    // definition had true, so both must hide.
    tab.applyDefinition(referenceModel(
        R"({"reference_monitor": {"response_time": {"values": []}, "warningText": "yes"}})"));
    QVERIFY(row->isHidden());
    QVERIFY(warning->isHidden());
}

void TestReferenceCommonSetting::roundTrip()
{
    ScriptedPrompter prompter;
    ReferenceCommonSettingWidget tab;
    tab.applyDefinition(referenceModel(responseTimeDefinition));
    SafetySensorSettings loaded(nullptr, SensorTypeInformation::VN);
    ReferenceMonitorSetting *reference = loaded.referenceMonitorSetting();
    reference->setEnabled(true);
    reference->setTolerance(345);
    // OneSecond differs from the definition's default of 1, so finding it after the save shows
    // that the load replaced the default.
    reference->setResponseTime(ReferenceMonitorSetting::OneSecond);
    tab.load(&loaded);
    SafetySensorSettings saved(nullptr, SensorTypeInformation::VN);
    tab.save(&saved);
    QCOMPARE(saved.referenceMonitorSetting()->enabled(), true);
    QCOMPARE(saved.referenceMonitorSetting()->tolerance(), 345);
    QCOMPARE(saved.referenceMonitorSetting()->responseTime(), ReferenceMonitorSetting::OneSecond);
}

VAROLAN_TEST(TestReferenceCommonSetting)
#include "tst_referencecommonsetting.moc"
