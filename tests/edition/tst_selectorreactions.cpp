/*
 * Drives the controls of a configuration page's function page and checks what the area page then
 * holds. Each data row is one list of strings in which actions and expected facts alternate
 * freely, so a row reads as a scenario whose order matters. The test loop hands an action to the
 * step runner, which finds the real widget and works it, and compares a fact with a snapshot taken
 * at that moment from the area model and its widgets. Every row builds its own page and sensor,
 * while the plugins manager and the default locale are shared by the whole process.
 */
#include "scriptedprompter.h"
#include "testregistry.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/regionview.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"
#include "functionpages/masterslavesettingwidget.h"
#include "functionpages/mutingsettingwidget.h"
#include "functionpages/sensingsettingwidget.h"
#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settingfields/referencemonitorsettingwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

// The configuration page hands each edit on its function page to the area page at once: the
// user changes a control of the real function page and the area table follows.
class TestSelectorReactions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The catalogue's choices show in the page's language.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Qt Test runs this after each data row, as it runs init before each. The C locale is what
    // remains set, whatever the default was before init.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void areaPageFollowsTheFunctionPage_data();
    void areaPageFollowsTheFunctionPage();
};

namespace {
// The configuration page of the newest VNQ firmware, whose function page offers every function
// the area page depends on.
struct ReactionPage
{
    // The manager is set first because the profile is then read from it. The page receives the
    // same model and version again by its own call, so the two pairs must be changed together.
    ReactionPage()
    {
        PluginsManager::instance()->setModelAndVersion(SensorTypeInformation::VNQ, 5);
        const FirmwareProfile profile = PluginsManager::instance()->currentProfile();
        page.setSensor(&sensor);
        page.setProfile(profile);
        page.setVersionType(5, SensorTypeInformation::VNQ);
        page.updateSensorSettingsModel(profile.settingEditionModel());
        page.initSensorSettings();
        page.show();
        // Taken last, once the settings are in place and the page is shown, so that the style left
        // by the set-up counts as unmarked.
        unmarkedStyle = functionButton()->styleSheet();
    }
    FunctionSelector *selector() const { return page.functionSelector(); }
    QPushButton *functionButton() const
    {
        return page.stepBar()->findChild<QPushButton *>(QStringLiteral("functionButton"));
    }
    // Members are destroyed in reverse order: the page goes first, then the sensor whose address
    // it was given, then the prompter. Keep the page declared after both.
    ScriptedPrompter prompter;
    SafetySensor sensor;
    SensorEditionWidget page;
    QString unmarkedStyle;
};

// Picks by the text shown, matched exactly and with case, which is why the locale is fixed in
// init. A failed check returns only from this helper; the test learns of it through
// QTest::currentTestFailed().
void chooseText(QComboBox *box, const QString &text)
{
    QVERIFY2(box && box->findText(text) >= 0, qPrintable(text));
    box->setCurrentIndex(box->findText(text));
}

// One user action on the function page.
void runReactionStep(ReactionPage &fixture, const QString &step)
{
    FunctionSelector *selector = fixture.selector();
    // All after the first space, so "device Slave 1" gives "Slave 1" and "width 40 mm" gives "40
    // mm". A step of one word gives an empty argument.
    const QString argument = step.section(QLatin1Char(' '), 1);
    if (step.startsWith(QLatin1String("areas "))) {
        auto *count
            = selector->sensingPage()->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount"));
        count->setValue(argument.toInt());
        // Return makes the spin box emit editingFinished, which setValue() alone does not.
        QTest::keyClick(count, Qt::Key_Return);
    } else if (step == QLatin1String("dual")) {
        // A radio button: unlike the check box steps, repeating this one does not switch the
        // choice back.
        selector->sensingPage()
            ->findChild<QRadioButton *>(QStringLiteral("dualProtect_output"))
            ->click();
    } else if (step.startsWith(QLatin1String("width "))) {
        chooseText(selector->sensingPage()
                       ->findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))
                       ->findChild<QComboBox *>(),
                   argument);
    } else if (step == QLatin1String("fixed input")) {
        selector->sensingPage()
            ->findChild<QRadioButton *>(QStringLiteral("InputFixedRadioButton"))
            ->click();
    } else if (step == QLatin1String("area step")) {
        fixture.page.stepBar()->setFunctionChecked(true, false);
        fixture.page.stepBar()->setAreaChecked(true, false);
        // Fails at the step itself if the page did not move, rather than at a later fact.
        QVERIFY(fixture.page.isAreaEditionPage());
    } else if (step == QLatin1String("laser off")) {
        // A click toggles, so the same step given twice switches the function on and then off
        // again.
        selector->sensingPage()
            ->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"))
            ->click();
    } else if (step.startsWith(QLatin1String("untick muting "))) {
        // The entries share one object name and are told apart by their order. "untick muting 2"
        // has "2" as its third word, which becomes index 1; the number must lie between 1 and the
        // count of entries.
        const QList<QGroupBox *> entries
            = selector->mutingPage()->findChildren<QGroupBox *>(QStringLiteral("groupMuting"));
        entries.at(step.section(QLatin1Char(' '), 2).toInt() - 1)->setChecked(false);
    } else if (step.startsWith(QLatin1String("tolerance "))) {
        // setValue() clamps to the range of the spin box, so a tolerance outside it would show up
        // as a mismatch in the next "tolerance=" fact.
        selector->referencePage()->findChild<QSpinBox *>()->setValue(argument.toInt());
    } else if (step.startsWith(QLatin1String("device "))) {
        chooseText(selector->masterSlavePage()
                       ->findChild<QWidget *>(QStringLiteral("currentDeviceWidget"))
                       ->findChild<QComboBox *>(),
                   argument);
    } else if (step == QLatin1String("own outputs")) {
        selector->masterSlavePage()
            ->findChild<QWidget *>(QStringLiteral("slaveOssdWidget"))
            ->findChild<QCheckBox *>()
            ->click();
    } else if (step == QLatin1String("send ossd")) {
        selector->masterSlavePage()
            ->findChild<QCheckBox *>(QStringLiteral("SendSlaveOssdCheckBox"))
            ->click();
    } else if (step == QLatin1String("protection region")) {
        // Set on the area model directly, not through the function page: the delay note is looked
        // up in the editor of region 0, so the area needs a region first. updateAreas() then
        // brings the area page in line with the model.
        fixture.page.areaTableModel()->localArea(1)->setRegionsCount(
            RegionType::ProtectionRegionType, 1);
        fixture.page.areaPage()->updateAreas();
    } else if (step == QLatin1String("compatible")) {
        selector->masterSlavePage()
            ->findChild<QCheckBox *>(QStringLiteral("VNCompatibleModeCheckBox"))
            ->click();
    } else if (step.startsWith(QLatin1String("aux1 "))) {
        auto *aux = selector->sensingPage()
                        ->findChild<QWidget *>(QStringLiteral("auxOutput1Widget"))
                        ->findChild<QComboBox *>();
        // Chosen by index, not by text: "aux1 1" takes the second entry of the list.
        aux->setCurrentIndex(argument.toInt());
    } else {
        // Any other step names a check box by its prefix: "muting" clicks "mutingCheck". A
        // misspelt step finds no box and fails here under its own name.
        auto *box = selector->findChild<QCheckBox *>(step + QStringLiteral("Check"));
        QVERIFY2(box, qPrintable(step));
        box->click();
    }
}

// The note on a region's parameters that a master answers later when its slaves send their
// outputs, in the editor of the shown area's first zone (made when asked for on a hidden page).
bool masterDelayNoteShown(const ReactionPage &fixture)
{
    // Without an editor the answer is the same as for a hidden note, so a row expecting "0" should
    // first make sure that the region exists.
    const RegionView *editor = fixture.page.areaPage()->areaView()->regionView(0);
    if (!editor)
        return false;
    const QList<QLabel *> labels = editor->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // isHidden() looks at the label's own state. isVisible() would be false for every label
        // while the page around it is not shown.
        if (label->text().startsWith(QLatin1String("The master's response is delayed"))
            && !label->isHidden())
            return true;
    }
    return false;
}

// What the area page holds of the functions, one "key=value" entry a fact.
QMap<QString, QString> areaPageFacts(const ReactionPage &fixture)
{
    // Row 0 is the reference monitor's area and the numbered areas start at row 1, hence the count
    // of areas is the row count less one. Values are compared as text, and QString::number()
    // ignores the locale, so 5300 stays "5300" without a group separator.
    const AreaTableModel *model = fixture.page.areaTableModel();
    const QSharedPointer<AreaObject> reference = model->localArea(0);
    const QSharedPointer<AreaObject> first = model->localArea(1);
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        { QStringLiteral("areas"), QString::number(model->rowCount() - 1) },
        { QStringLiteral("dual"), flag(model->isDualProtectionEnabled()) },
        { QStringLiteral("width"), QString::number(model->minDetectionWidth()) },
        { QStringLiteral("range"), QString::number(model->protectionRange()) },
        { QStringLiteral("laserOff"), QString::number(model->noLaserAreaNumber()) },
        { QStringLiteral("area1"), flag(model->isEnabled(1)) },
        { QStringLiteral("muting"), flag(model->isMutingEnabled()) },
        { QStringLiteral("muting1"), flag(first->isMutingItemEnabled(0)) },
        { QStringLiteral("muting2"), flag(first->isMutingItemEnabled(1)) },
        { QStringLiteral("reference"), flag(model->isEnabled(0)) },
        { QStringLiteral("tolerance"), QString::number(reference->tolerance()) },
        { QStringLiteral("masterSlave"), flag(first->isMasterSlaveEnabled()) },
        { QStringLiteral("slave"), QString::number(first->currentDevice()) },
        { QStringLiteral("slaveOutputs"), flag(first->isSlaveOutputsUsed()) },
        { QStringLiteral("compatible"), flag(model->getMasterSlave_VNCompatibleModeEnabled()) },
        // The area input table's second column: "B" for paired inputs, "A(Inv)" for fixed.
        { QStringLiteral("inputColumn2"),
          fixture.page.areaPage()
              ->findChild<QTableWidget *>(QStringLiteral("AreaInputTableWidget"))
              ->horizontalHeaderItem(1)
              ->text() },
        { QStringLiteral("masterDelayNote"), flag(masterDelayNoteShown(fixture)) },
        { QStringLiteral("functionMarked"),
          flag(fixture.functionButton()->styleSheet() != fixture.unmarkedStyle) },
    };
}
} // namespace

void TestSelectorReactions::areaPageFollowsTheFunctionPage_data()
{
    // User actions in order; "=" entries are facts the area page holds at that point.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("active area count") << QStringList { "areas=1", "areas 3", "areas=3" };
    QTest::newRow("dual protection") << QStringList { "dual=0", "dual", "dual=1" };
    // The list shows 40 mm second but stores it as index 4: the index, not the row, counts.
    QTest::newRow("detection width to range")
        << QStringList { "width=2",    "range=5300",   "width 40 mm", "width=4",
                         "range=2800", "width 150 mm", "width=3",     "range=5300" };
    // -1 means that no area has the laser off. Choosing area 1 for it also takes that area out of
    // use, and the second click restores both facts.
    QTest::newRow("laser off on the first area")
        << QStringList { "areas 2", "laserOff=-1", "area1=1",     "laser off", "laserOff=1",
                         "area1=0", "laser off",   "laserOff=-1", "area1=1" };
    // Switching muting on enables both entries. Unticking the second leaves the first alone, and
    // switching the function off clears that one too.
    QTest::newRow("muting per entry")
        << QStringList { "muting=0",  "dual",      "muting",          "muting=1",
                         "muting1=1", "muting2=1", "untick muting 2", "muting2=0",
                         "muting1=1", "muting",    "muting=0",        "muting1=0" };
    QTest::newRow("reference monitor and tolerance")
        << QStringList { "reference=0",   "referenceMonitor", "reference=1", "tolerance 350",
                         "tolerance=350", "referenceMonitor", "reference=0" };
    // The slave's outputs count as used from the start, even with master/slave off, so the one
    // click on "own outputs" takes the fact from 1 to 0.
    QTest::newRow("master slave as a slave")
        << QStringList { "masterSlave=0", "slave=0",       "slaveOutputs=1",
                         "masterSlave",   "masterSlave=1", "device Slave 1",
                         "slave=1",       "own outputs",   "slaveOutputs=0" };
    // The first fact is checked once the region exists, so its "0" speaks of the note and not of a
    // missing editor.
    QTest::newRow("slave outputs sent to the master")
        << QStringList { "protection region", "masterDelayNote=0", "masterSlave",
                         "device Slave 1",    "send ossd",         "masterDelayNote=1",
                         "send ossd",         "masterDelayNote=0" };
    QTest::newRow("master slave compatibility")
        << QStringList { "compatible=0", "masterSlave", "compatible", "compatible=1" };
    // The Area step hands on the sensing values being edited.
    QTest::newRow("area step takes the input mode")
        << QStringList { "fixed input", "inputColumn2=B", "area step", "inputColumn2=A(Inv)" };
    QTest::newRow("auxiliary output marks the function step")
        << QStringList { "functionMarked=0", "aux1 1", "functionMarked=1" };
}

void TestSelectorReactions::areaPageFollowsTheFunctionPage()
{
    QFETCH(QStringList, steps);
    ReactionPage fixture;
    for (const QString &step : steps) {
        // The equals sign alone tells a fact from an action, so no action may contain one.
        if (step.contains(QLatin1Char('='))) {
            const QMap<QString, QString> facts = areaPageFacts(fixture);
            const QString key = step.section(QLatin1Char('='), 0, 0);
            // An unknown key would otherwise read as an empty value and be reported as a wrong
            // one.
            QVERIFY2(facts.contains(key), qPrintable(key));
            // A mismatch reads, for example, "2 where width=4 is expected".
            QVERIFY2(
                facts.value(key) == step.section(QLatin1Char('='), 1),
                qPrintable(QStringLiteral("%1 where %2 is expected").arg(facts.value(key), step)));
            continue;
        }
        runReactionStep(fixture, step);
        // A failed check in the step runner returns only from that function. Without this test the
        // loop would go on and compare facts on a page where the action never took place.
        if (QTest::currentTestFailed())
            return;
    }
}

VAROLAN_TEST(TestSelectorReactions)
#include "tst_selectorreactions.moc"
