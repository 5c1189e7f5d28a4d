/*
 * Exercises the interlock page through its public setters, its child widgets found by object name,
 * and the signals it emits. Two definition sources feed it: a ready profile, or a JSON definition
 * that a test edits before applying it. Page calls count protections from 0, while widget names
 * and titles count from 1, so index 1 belongs to "groupInterlock2". Where emissions matter, the
 * recorder is attached after the setup steps, so setup noise stays out of the expectations. The
 * pages are not shown, which is why hiding is checked with isHidden() and not isVisible().
 */
#include "functionpages/interlocksettingwidget.h"
#include "functionpagesfixture.h"
#include "settingfields/functionexecutionsupport.h"
#include "signalcounter.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

namespace {
// Takes the one-based number used in object names, not the page's zero-based index: protection 2
// here is index 1 in isChecked() or setDelay(). The result is null for a number without a group,
// and the callers dereference it at once.
QGroupBox *interlockGroup(const InterlockSettingWidget &page, int protection)
{
    return page.findChild<QGroupBox *>(QStringLiteral("groupInterlock%1").arg(protection));
}

// Entries read "enabled(index, state)" and are kept in order of emission, so comparing the list
// checks order as well as content. Emissions from before this call are not recorded.
void watchInterlockEnabled(EmissionLog &log, InterlockSettingWidget &page)
{
    log.watch(&page, &InterlockSettingWidget::interlockEnabled, QStringLiteral("enabled"));
}
} // namespace

class TestInterlockSettingWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Titles given per language follow the default locale, so a test that reads English captions
    // must not depend on the machine's locale.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }
    // Runs even after a failed check has left a test early, so a test that switched to German
    // cannot affect the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void freshPageShowsProtectionOne();
    void protectionCountChecksAndHidesGroups_data();
    void protectionCountChecksAndHidesGroups();
    void lastCheckedGroupChecksItsPartner();
    void selectorsAreBuiltOncePerProtection();
    void communicationErrorSectionsFollowMasterSlave();
    void definitionForAMasterSlaveStateJudgesOnce();
    void hardwareInputRows();
    void unknownEditorTypeLeavesTheRowEmpty();
    void languageChangeKeepsDelaysAndRelabels();
};

void TestInterlockSettingWidget::freshPageShowsProtectionOne()
{
    InterlockSettingWidget page;
    // A lone protection is shown without a check box and counts as checked; hidden ones count as
    // unchecked.
    QVERIFY(!interlockGroup(page, 1)->isHidden());
    QVERIFY(!interlockGroup(page, 1)->isCheckable());
    for (int protection = 2; protection <= 5; ++protection)
        QVERIFY(interlockGroup(page, protection)->isHidden());
    QVERIFY(page.isChecked(0));
    QVERIFY(!page.isChecked(1));
    QCOMPARE(page.startRestartMode(0), 0);
    QCOMPARE(page.commErrRestartMode(0), 0);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("commError1Widget"))->isHidden());
    // With one protection there is nothing to switch, so setting the state it already has must
    // stay silent.
    QSignalSpy enabled(&page, &InterlockSettingWidget::interlockEnabled);
    page.setChecked(true);
    QCOMPARE(enabled.count(), 0);
}

void TestInterlockSettingWidget::protectionCountChecksAndHidesGroups_data()
{
    // "counts" is applied in order and just the last step is recorded; "shown" is how many groups
    // must then be visible. The emitted indexes count from 0.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<int>("shown");
    // The count is the first and last step at once, so recording starts on a page that has one
    // protection. Index 0 is already on and says nothing; index 1 announces itself.
    QTest::newRow("fresh to 2") << QList<int> { 2 } << QStringList { "enabled(1, true)" } << 2;
    // Newly shown protections announce themselves from the highest index down, 4 to 1. A change to
    // that order breaks this row even if the final states are the same.
    QTest::newRow("1 to 5") << QList<int> { 1, 5 }
                            << QStringList { "enabled(4, true)", "enabled(3, true)",
                                             "enabled(2, true)", "enabled(1, true)" }
                            << 5;
    // Going back to one protection first reports index 0 as on, although it already was, and then
    // index 1 as off. A listener following the signals never sees both off.
    QTest::newRow("2 to 1, group 2 checked")
        << QList<int> { 2, 1 } << QStringList { "enabled(0, true)", "enabled(1, false)" } << 1;
    QTest::newRow("same count twice") << QList<int> { 2, 2 } << QStringList {} << 2;
    // A count beyond the five groups behaves as 5: asking for 9 gives the same emissions and the
    // same visible groups as the row "1 to 5".
    QTest::newRow("above 5") << QList<int> { 1, 9 }
                             << QStringList { "enabled(4, true)", "enabled(3, true)",
                                              "enabled(2, true)", "enabled(1, true)" }
                             << 5;
}

void TestInterlockSettingWidget::protectionCountChecksAndHidesGroups()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, emitted);
    QFETCH(int, shown);
    InterlockSettingWidget page;
    page.applyProfile(functionPagesProfile());
    EmissionLog log;
    for (int step = 0; step < counts.size(); ++step) {
        // Attaching the log just before the last step keeps the earlier steps out of it. For
        // counts {2, 1} the step to 2 goes unrecorded and the step to 1 is what gets compared.
        if (step == counts.size() - 1)
            watchInterlockEnabled(log, page);
        page.setProtectionCount(counts.at(step));
    }
    QCOMPARE(log.entries, emitted);
    // With shown = 2, groups 1 and 2 must be visible and 3 to 5 hidden.
    for (int protection = 1; protection <= 5; ++protection)
        QCOMPARE(interlockGroup(page, protection)->isHidden(), protection > shown);
    // The check box on group 1 exists as long as there is a second protection to fall back on.
    QCOMPARE(interlockGroup(page, 1)->isCheckable(), shown > 1);
}

// At least one of two protections must stay enabled. Switching off the last one switches its
// partner back on, and the signals come in that order: the partner's true before the false of the
// group that was clicked.
void TestInterlockSettingWidget::lastCheckedGroupChecksItsPartner()
{
    InterlockSettingWidget page;
    page.applyProfile(functionPagesProfile());
    page.setProtectionCount(2);
    // Values other than 0, so that the zeros expected at the end differ from what was set here.
    page.setStartRestartMode(1, 2);
    page.setDelay(1, 3);
    EmissionLog log;
    watchInterlockEnabled(log, page);
    // Toggling the group box itself takes the path of a user's click, not that of the page's
    // setter.
    interlockGroup(page, 1)->setChecked(false);
    QCOMPARE(log.entries, QStringList { "enabled(0, false)" });
    interlockGroup(page, 2)->setChecked(false);
    // The log accumulates, so its first entry is the one already checked above. The parentheses
    // keep the macro from splitting the braced list at its commas.
    QCOMPARE(log.entries,
             QStringList({ "enabled(0, false)", "enabled(0, true)", "enabled(1, false)" }));
    QCOMPARE(interlockGroup(page, 1)->title(),
             QStringLiteral("Protection 1 - Interlock settings (Enabled)"));
    QCOMPARE(interlockGroup(page, 2)->title(),
             QStringLiteral("Protection 2 - Interlock settings (Disabled)"));

    // Leaving two protections resets the hidden one.
    page.setProtectionCount(1);
    QCOMPARE(page.startRestartMode(1), 0);
    QCOMPARE(page.delayBox(1)->currentIndex(), 0);
}

// Applying a definition a second time must add the selectors still lacking and leave the existing
// ones, with their values, alone. The first definition serves protections 0 to 2; raising the use
// count to 5 adds 3 and 4.
void TestInterlockSettingWidget::selectorsAreBuiltOncePerProtection()
{
    InterlockSettingWidget page;
    QJsonObject interlock = functionPagesDefinition("interlock");
    page.applyDefinition(interlock);
    page.setProtectionCount(5);
    // The definition's default is 1; protection 4 has no selector yet.
    QCOMPARE(page.startRestartMode(0), 1);
    // Protection 0 gets 2 and protection 2 gets 0, both different from the default 1, so a rebuilt
    // selector would show. The value for protection 3 is dropped because it has no selector, and
    // its getter answers 0.
    page.setStartRestartMode(0, 2);
    page.setStartRestartMode(2, 0);
    page.setStartRestartMode(3, 2);
    QCOMPARE(page.startRestartMode(3), 0);
    QSignalSpy restart(&page, &InterlockSettingWidget::restartChanged);

    interlock.insert(QStringLiteral("start_restart_use_count"), 5);
    page.applyDefinition(interlock);
    // The modes now read 2, 1, 0, 1, 1. The first three are kept, including the explicit 0, which
    // must not be mistaken for "unset"; the last two are new selectors at the default, and the 2
    // dropped earlier for protection 3 does not come back.
    QCOMPARE(page.startRestartMode(0), 2);
    QCOMPARE(page.startRestartMode(1), 1);
    QCOMPARE(page.startRestartMode(2), 0);
    QCOMPARE(page.startRestartMode(3), 1);
    QCOMPARE(page.startRestartMode(4), 1);
    for (int protection = 1; protection <= 5; ++protection) {
        auto *row = page.findChild<QWidget *>(QStringLiteral("restartWidget%1").arg(protection));
        // More than one box in a row would mean that the second definition had added a selector
        // beside the old one.
        QCOMPARE(row->findChildren<QComboBox *>().size(), 1);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel%1").arg(protection))->text(),
                 QStringLiteral("Start mode"));
    }
    // Protection 4 got its selector from the second definition, so this also proves that a late
    // selector is connected. The spy was already attached during that definition, hence the look
    // at just the last emission.
    page.setStartRestartMode(4, 0);
    QCOMPARE(restart.last(), QList<QVariant>({ 4, 0 }));
}

// Three conditions decide whether a section shows: the master-slave state, the number of sections
// in use and the protection it belongs to. Hiding a section also unticks it, so no hidden setting
// stays active.
void TestInterlockSettingWidget::communicationErrorSectionsFollowMasterSlave()
{
    InterlockSettingWidget page;
    page.applyProfile(functionPagesProfile());
    page.setProtectionCount(2);
    auto *section1 = page.findChild<QGroupBox *>(QStringLiteral("commError1Widget"));
    auto *section2 = page.findChild<QGroupBox *>(QStringLiteral("commError2Widget"));
    QVERIFY(page.isCommunicationErrorUsed());
    QVERIFY(section1->isHidden() && section2->isHidden());

    page.applyCommunicationErrorVisible(true);
    QVERIFY(!section1->isHidden() && !section2->isHidden());
    QCOMPARE(section1->title(), QStringLiteral("After a link error"));
    // Index 1 is section 2. It is ticked before its mode is set, and the mode is read back to
    // prove that the later 0 comes from a reset.
    page.setCommunicationErrorChecked(1, true);
    page.setCommErrRestartMode(1, 1);
    QCOMPARE(page.commErrRestartMode(1), 1);
    // Counts the page's signals from here on: unticking a section resets its restart mode from 1
    // to 0 without announcing anything.
    SignalCounter pageSignals(&page);
    section2->setChecked(false);
    QCOMPARE(page.commErrRestartMode(1), 0);
    QCOMPARE(pageSignals.count, 0);

    page.setCommunicationErrorChecked(0, true);
    page.applyCommunicationErrorVisible(false);
    QVERIFY(section1->isHidden());
    QVERIFY(!page.isCommunicationErrorChecked(0));

    // One section in use: protection 2's stays hidden whatever the script says.
    QJsonObject interlock = functionPagesDefinition("interlock");
    // The use count lies in a copy of the definition, so the change reaches the page through
    // applyDefinition() and leaves other tests alone.
    interlock.insert(QStringLiteral("communication_error_use_count"), 1);
    page.applyDefinition(interlock);
    page.applyCommunicationErrorVisible(true);
    QVERIFY(!section1->isHidden());
    QVERIFY(section2->isHidden());
}

// The definition given with the master-slave state shows the sections for it; the catalogue's
// script runs again only for a state the page did not judge while applying the definition.
void TestInterlockSettingWidget::definitionForAMasterSlaveStateJudgesOnce()
{
    FunctionExecutionSupport *scripts = FunctionExecutionSupport::instance();
    // The counter is a global in the script engine, which a single shared instance owns, so it
    // lives on between calls. It is set to 0 below before the page can run the script.
    const auto judged = [scripts] {
        return scripts->execute(QStringLiteral("function(){ return interlockJudged; }"), 0, {})
            .toInt();
    };
    scripts->execute(QStringLiteral("function(){ interlockJudged = 0; }"), 0, {});
    QJsonObject interlock = functionPagesDefinition("interlock");
    QJsonObject model = interlock.value(QStringLiteral("comm_error_model")).toObject();
    // The script returns the master-slave state it is given, so visibility follows that state
    // directly while each run adds 1 to the counter.
    model.insert(QStringLiteral("visible"),
                 QStringLiteral("function(ms){ interlockJudged += 1; return ms; }"));
    interlock.insert(QStringLiteral("comm_error_model"), model);
    InterlockSettingWidget page;
    page.setProtectionCount(2);
    auto *section1 = page.findChild<QGroupBox *>(QStringLiteral("commError1Widget"));
    auto *section2 = page.findChild<QGroupBox *>(QStringLiteral("commError2Widget"));

    page.applyDefinition(interlock, false);
    QVERIFY(section1->isHidden() && section2->isHidden());
    // One run: the state judged while applying was already false, so the given state needs no
    // second one.
    QCOMPARE(judged(), 1);
    page.applyDefinition(interlock, true);
    QVERIFY(!section1->isHidden() && !section2->isHidden());
    // The counter goes from 1 to 3: applying judges the old state, false, and the new state, true,
    // then needs a run of its own.
    QCOMPARE(judged(), 3);
    page.setCommunicationErrorChecked(0, true);
    page.applyDefinition(interlock, true);
    // The state stays true, so one run is enough and the counter ends at 4. The tick survives
    // because the section is not hidden on the way; an interim judgement with false would have
    // cleared it.
    QVERIFY(!section1->isHidden() && page.isCommunicationErrorChecked(0));
    QCOMPARE(judged(), 4);

    // Without the sections' model nothing is judged: they go, unticked.
    interlock.remove(QStringLiteral("comm_error_model"));
    page.applyDefinition(interlock, true);
    QVERIFY(section1->isHidden() && section2->isHidden());
    QVERIFY(!page.isCommunicationErrorChecked(0));
    QCOMPARE(judged(), 4);
}

void TestInterlockSettingWidget::hardwareInputRows()
{
    InterlockSettingWidget page;
    page.applyProfile(functionPagesProfile());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("signalWidget1"))->isHidden());
    page.setHWInputCheck(1, true);
    QVERIFY(page.isHWInputChecked(1));
    // The valid indexes are 0 to 4; one past the end answers false.
    QVERIFY(!page.isHWInputChecked(5));
    QSignalSpy hardware(&page, &InterlockSettingWidget::hardwareInputChanged);
    page.setSignalWidgetVisible(false);
    QCOMPARE(hardware.count(), 1);
    // Hiding the rows unticks them, and just the row that was ticked, index 1, reports a change.
    QCOMPARE(hardware.first(), QList<QVariant>({ 1, false }));
    QVERIFY(!page.isHWInputChecked(1));
}

void TestInterlockSettingWidget::unknownEditorTypeLeavesTheRowEmpty()
{
    InterlockSettingWidget page;
    QJsonObject interlock = functionPagesDefinition("interlock");
    QJsonObject model = interlock.value(QStringLiteral("start_restart_model")).toObject();
    model.insert(QStringLiteral("widget_type"), QStringLiteral("wheel"));
    interlock.insert(QStringLiteral("start_restart_model"), model);
    // Each call accepts one message, and Qt Test fails the function if an expected message does
    // not arrive. So this demands three warnings, one for each selector the definition asks for,
    // and must come before the definition is applied.
    for (int protection = 0; protection < 3; ++protection)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("start_restart_model.*wheel")));
    page.applyDefinition(interlock);
    page.setProtectionCount(2);
    // The row has no editor to take the value, so the setter does nothing and the getter answers
    // 0.
    page.setStartRestartMode(0, 2);
    QCOMPARE(page.startRestartMode(0), 0);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("restartWidget1"))
                ->findChildren<QComboBox *>()
                .isEmpty());
}

void TestInterlockSettingWidget::languageChangeKeepsDelaysAndRelabels()
{
    InterlockSettingWidget page;
    page.applyProfile(functionPagesProfile());
    page.setProtectionCount(3);
    page.applyCommunicationErrorVisible(true);
    page.setDelay(2, 4);
    page.setStartRestartMode(1, 2);
    interlockGroup(page, 2)->setChecked(false);
    QSignalSpy delay(&page, &InterlockSettingWidget::delayChanged);

    MarkingPageTranslator translator;
    // The locale must change before the translator goes in: installing it triggers the
    // relabelling, which picks the catalogue's titles by the default locale.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    installPageTranslator(&translator);
    // The delay set earlier is announced once, with the index it already had; the other
    // protections stay quiet.
    QCOMPARE(delay.count(), 1);
    QCOMPARE(delay.first(), QList<QVariant>({ 2, 4 }));
    // Index 4 reads 5 seconds. The brackets come from the marking translator and show that the
    // text was translated anew.
    QCOMPARE(page.delayBox(2)->currentText(), QStringLiteral("[%1 sec]").arg(5));
    QCOMPARE(page.startRestartMode(1), 2);
    // Each pair of brackets is one separately translated piece; the number and the dash are added
    // outside them.
    QCOMPARE(interlockGroup(page, 2)->title(),
             QStringLiteral("[Protection] 2 - [Interlock settings][ (Disabled)]"));
    // No brackets here: this title comes from the definition's own German text and does not pass
    // through the translator.
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text(),
             QStringLiteral("Anlaufart"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("commError1RestartLabel"))->text(),
             QStringLiteral("Neustart"));
    // A title the catalogue lacks in German shows in English, not as an empty frame.
    QCOMPARE(page.findChild<QGroupBox *>(QStringLiteral("commError1Widget"))->title(),
             QStringLiteral("After a link error"));
    QCoreApplication::removeTranslator(&translator);
    // Qt posts the language change to top-level windows after a translator is removed. Delivering
    // it here lets it reach the page while it still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Enters the class in the test registry. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file.
VAROLAN_TEST(TestInterlockSettingWidget)
#include "tst_interlocksettingwidget.moc"
