/*
 * Checks two action menus against a real AreaTableModel and a fake file registry. The enabled
 * actions of the area menu are read back as a seven-character string, so a test changes the table
 * or the current row and compares the whole set at once; other tests trigger the actions and
 * compare what the table then holds. The selector menu gets its registry from a factory registered
 * before the first test, so a menu built here owns a FakeRegistry whose call list shows what it
 * was asked and in what order. Factory, catalogue and current folder outlive a single test and are
 * put back at the end.
 */
#include "areas/areaactionmenu.h"
#include "areas/areaselectoractionmenu.h"
#include "areatabletesting.h"
#include "platform/currentfolder.h"
#include "regiontesting.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace AreaTableTesting;

namespace {
// The file registry as the menus see it; it records what it was asked to do.
class FakeRegistry : public IAreaFileRegistry
{
public:
    using IAreaFileRegistry::IAreaFileRegistry;
    // The model is logged as its enum number, so type 4 with VNQ gives "version 4 2".
    void setVersionType(int type, SensorTypeInformation::SensorModel model) override
    {
        calls << QStringLiteral("version %1 %2").arg(type).arg(int(model));
    }
    void setAreaModel(AreaTableModel *model) override
    {
        areas = model;
        calls << QStringLiteral("areas");
    }
    // The bool is formatted as a number: remoteAreas false ends the entry with 0. The result is
    // success although no file is written, so a test can check the log but not the folder for an
    // exported file.
    bool exportFile(const QString &fileName, bool remoteAreas) override
    {
        calls << QStringLiteral("export %1 %2").arg(fileName).arg(remoteAreas);
        return true;
    }
    // Logs the flags as they are on entry and leaves them unchanged; the pointer is read without a
    // check, so callers must pass a valid one.
    bool importFile(const QString &fileName, int *flags) override
    {
        calls << QStringLiteral("import %1 %2").arg(fileName).arg(*flags);
        return true;
    }
    // Grows in call order; a test that looks at a second action on the same menu clears it first.
    QStringList calls;
    // The table handed over last; it belongs to the test.
    AreaTableModel *areas = nullptr;
};

// "UuCxPDA": the enabled actions of the menu in order, a dot for a disabled one.
QString states(const AreaActionMenu &menu)
{
    // A letter's position is the number of its AreaAction, so the order here must follow the enum.
    // Position 4 is paste, which notificationsOfOtherRows() reads alone with at(4).
    const QString letters = QStringLiteral("URCXPDA");
    QString result;
    for (int i = 0; i < letters.size(); ++i)
        result += menu.action(AreaActionMenu::AreaAction(i))->isEnabled() ? letters.at(i)
                                                                          : QLatin1Char('.');
    return result;
}
} // namespace

class TestAreaMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void actionStatesFollowTable();
    void notificationsOfOtherRows();
    void actionsCallTable();
    void languageChangeRetranslates();
    void selectorMenuEnabling();
    void exportAndImportThroughRegistry();
    void cancelledDialogChangesNothing();
    void registryOutcomeForwarded();

private:
    // Export and import move the current folder, so the value from before the tests is kept to go
    // back to.
    QString m_startFolder;
};

void TestAreaMenus::initTestCase()
{
    RegionTesting::useFixtureCatalogue();
    m_startFolder = CurrentFolder::path();
    // Has to be registered before a selector menu is built, because tests cast fileRegistry() to
    // FakeRegistry. Passing the parent on makes the menu the owner, which deletes the fake along
    // with itself.
    IAreaFileRegistry::setFactory([](QObject *parent) { return new FakeRegistry(parent); });
}

void TestAreaMenus::cleanupTestCase()
{
    // An empty factory unregisters the fake; a menu built after this has a null registry.
    IAreaFileRegistry::setFactory(IAreaFileRegistry::Factory());
    CurrentFolder::set(m_startFolder);
    RegionTesting::restoreCatalogue();
}

void TestAreaMenus::actionStatesFollowTable()
{
    AreaActionMenu menu;
    // No table is set yet, so nothing can be enabled.
    menu.initActionStates();
    QCOMPARE(states(menu), QStringLiteral("......."));

    AreaTableModel table;
    setUpTable(table, 5);
    table.deleteLocalAreas();
    drawEdge(table.localArea(2), 0, 1000);
    menu.setModel(&table);
    // Row -1 means no current row. Delete-all remains because it looks at the whole table, where
    // area 2 has an edge.
    menu.setCurrentRow(-1);
    QCOMPARE(states(menu), QStringLiteral("......A"));

    // Row 2 has content, so paste alone is missing: nothing has been copied so far.
    menu.setCurrentRow(2);
    QCOMPARE(states(menu), QStringLiteral("URCX.DA"));
    table.copyArea(2); // the table's notification refreshes the menu
    QCOMPARE(states(menu), QStringLiteral("URCXPDA"));
    menu.setCurrentRow(1);
    QCOMPARE(states(menu), QStringLiteral("URCXP.A")); // nothing to delete in an empty area

    // Row 3 becomes the laser-off area. Its row actions go, even paste with a filled copy buffer,
    // while delete-all still finds the content of area 2.
    table.setNoLaserAreaNumber(3);
    menu.setCurrentRow(3);
    QCOMPARE(states(menu), QStringLiteral("......A"));

    // The general switch wins over the row. Row 2 is chosen while the menu is off and still
    // remembered, so switching on gives the full set without another setCurrentRow().
    menu.setActionsEnabled(false);
    menu.setCurrentRow(2);
    QCOMPARE(states(menu), QStringLiteral("......."));
    menu.setActionsEnabled(true);
    QCOMPARE(states(menu), QStringLiteral("URCXPDA"));

    // The table's own notification refreshes the menu again. Both delete actions need content and
    // go; undo, redo, copy, cut and paste stay enabled on an empty area.
    table.deleteLocalAreas();
    QCOMPARE(states(menu), QStringLiteral("URCXP.."));
}

// The table announces a range of rows, and the menu refreshes its states when the current row lies
// inside that range.
void TestAreaMenus::notificationsOfOtherRows()
{
    AreaTableModel table;
    setUpTable(table, 6);
    AreaActionMenu menu;
    menu.setModel(&table);
    menu.setCurrentRow(5);
    QCOMPARE(states(menu).at(4), QLatin1Char('.'));
    // Fills the copy buffer but announces row 3, so paste for row 5 keeps its earlier state.
    table.copyArea(3);
    QCOMPARE(states(menu).at(4), QLatin1Char('.')); // rows 3 to 3: not the current row
    // Nothing in the table changes here; the signal merely makes the menu look again and find the
    // buffer filled by the copy of row 3.
    emit table.actionStateChanged(table.index(5, 0), table.index(5, 0));
    QCOMPARE(states(menu).at(4), QLatin1Char('P'));

    // A deleted table leaves no active row and no working handler.
    AreaTableModel *gone = new AreaTableModel;
    setUpTable(*gone, 3);
    menu.setModel(gone);
    delete gone;
    menu.setCurrentRow(1);
    QCOMPARE(states(menu), QStringLiteral("......."));
    menu.action(AreaActionMenu::DeleteAllAction)->trigger();
}

void TestAreaMenus::actionsCallTable()
{
    AreaTableModel table;
    setUpTable(table, 5);
    AreaActionMenu menu;
    menu.setModel(&table);
    menu.setRestRegions(3);
    QCOMPARE(table.restRegions(), 3);

    // Two edges give two steps of history, with the text after the first kept in drawn. Undo has
    // to return exactly that text, and redo has to leave it again.
    drawEdge(table.localArea(2), 0, 1000);
    const QString drawn = table.localContent(2);
    drawEdge(table.localArea(2), 0, 1500);
    menu.setCurrentRow(2);
    menu.action(AreaActionMenu::UndoAction)->trigger();
    QCOMPARE(table.localContent(2), drawn);
    menu.action(AreaActionMenu::RedoAction)->trigger();
    QVERIFY(table.localContent(2) != drawn);

    menu.action(AreaActionMenu::CopyAction)->trigger();
    QCOMPARE(table.copyBuffer(), table.localContent(2));
    menu.setCurrentRow(4);
    menu.action(AreaActionMenu::PasteAction)->trigger();
    QCOMPARE(zone(table.localArea(4), 0)->steps(), zone(table.localArea(2), 0)->steps());
    menu.action(AreaActionMenu::DeleteAction)->trigger();
    QVERIFY(table.isEmptyArea(4));
    menu.setCurrentRow(2);
    menu.action(AreaActionMenu::CutAction)->trigger();
    QVERIFY(table.isEmptyArea(2));
    // Gives delete-all something to remove, since the action is disabled while the whole table is
    // empty.
    drawEdge(table.localArea(1), 0, 1000);
    menu.action(AreaActionMenu::DeleteAllAction)->trigger();
    QVERIFY(table.isAllEmpty());
}

void TestAreaMenus::languageChangeRetranslates()
{
    AreaActionMenu menu;
    QAction *copy = menu.action(AreaActionMenu::CopyAction);
    QCOMPARE(copy->text(), QStringLiteral("Copy"));
    QCOMPARE(copy->toolTip(), QStringLiteral("Copy the current Area"));
    QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(menu.action(AreaActionMenu::DeleteAllAction)->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Del")));
    copy->setText(QStringLiteral("stale"));
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack, serve both menus, and be followed directly by the comparison.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&menu, &change);
    QCOMPARE(copy->text(), QStringLiteral("Copy"));

    AreaSelectorActionMenu selector;
    selector.action(AreaSelectorActionMenu::ExportAction)->setText(QStringLiteral("stale"));
    QCoreApplication::sendEvent(&selector, &change);
    QCOMPARE(selector.action(AreaSelectorActionMenu::ExportAction)->text(),
             QStringLiteral("Export"));
}

void TestAreaMenus::selectorMenuEnabling()
{
    AreaSelectorActionMenu menu;
    QAction *importAction = menu.action(AreaSelectorActionMenu::ImportAction);
    QAction *exportAction = menu.action(AreaSelectorActionMenu::ExportAction);
    QVERIFY(!importAction->isEnabled() && !exportAction->isEnabled());
    // Both actions start disabled; disabling them once more must not toggle them.
    menu.setEnabled(false);
    QVERIFY(!importAction->isEnabled());
    menu.setEnabled(true);
    QVERIFY(importAction->isEnabled() && exportAction->isEnabled());
    QCOMPARE(menu.fileRegistry()->parent(), &menu);
}

void TestAreaMenus::exportAndImportThroughRegistry()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    AreaTableModel table;
    // The menu of a page inside a window: the dialogs stand over the window, not over the
    // menu, which is a pop-up of its own at the screen's corner once closed.
    QWidget window;
    auto *page = new QWidget(&window);
    AreaSelectorActionMenu menu(page);
    menu.setEnabled(true);
    menu.setAllAreas(&table);
    menu.setVersionType(4, SensorTypeInformation::VNQ);
    // The cast holds because initTestCase() registered a factory that makes FakeRegistry objects.
    auto *registry = static_cast<FakeRegistry *>(menu.fileRegistry());

    ScriptedPrompter prompter;
    const QString exported = folder.filePath(QStringLiteral("areas.xml"));
    // The answer has to be given before the trigger, because the dialog is run and answered inside
    // it.
    prompter.answerFile(exported);
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    // The table was set before the version, yet the log has the version first: the menu hands both
    // over when the action runs, not when they are set.
    QCOMPARE(registry->calls,
             QStringList({ "version 4 2", "areas", QStringLiteral("export %1 0").arg(exported) }));
    QCOMPARE(registry->areas, &table);
    QCOMPARE(CurrentFolder::path(), QDir(folder.path()).absolutePath());

    // With the log cleared and the folder reset, the checks below can be met by the import alone.
    // The file lies in a subfolder so that its folder differs from the one the export chose.
    registry->calls.clear();
    CurrentFolder::set(m_startFolder);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("in")));
    const QString imported = folder.filePath(QStringLiteral("in/areas.xml"));
    prompter.answerFile(imported);
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    QCOMPARE(registry->calls,
             QStringList({ "version 4 2", "areas", QStringLiteral("import %1 0").arg(imported) }));
    QCOMPARE(CurrentFolder::path(), QDir(folder.filePath(QStringLiteral("in"))).absolutePath());
    QCOMPARE(prompter.fileDialogs(), 2);
    QCOMPARE(prompter.savesAsked().value(0).parent, static_cast<const QWidget *>(&window));
    QCOMPARE(prompter.opensAsked().value(0).parent, static_cast<const QWidget *>(&window));
    // The temporary folder is removed when the test returns, so the current folder must not stay
    // inside it.
    CurrentFolder::set(m_startFolder);
}

void TestAreaMenus::cancelledDialogChangesNothing()
{
    AreaSelectorActionMenu menu;
    menu.setEnabled(true);
    auto *registry = static_cast<FakeRegistry *>(menu.fileRegistry());
    ScriptedPrompter prompter; // no answer: the dialog is cancelled
    const QString before = CurrentFolder::path();
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    QCOMPARE(prompter.fileDialogs(), 2);
    // Not even the version and the table are passed on before a file has been chosen.
    QVERIFY(registry->calls.isEmpty());
    QCOMPARE(CurrentFolder::path(), before);

    // Without a registered registry the menu still stands and asks nothing.
    IAreaFileRegistry::setFactory(IAreaFileRegistry::Factory());
    AreaSelectorActionMenu bare;
    QVERIFY(!bare.fileRegistry());
    bare.setEnabled(true);
    bare.action(AreaSelectorActionMenu::ExportAction)->trigger();
    bare.action(AreaSelectorActionMenu::ImportAction)->trigger();
    // Still the two cancelled dialogs from above: the menu without a registry opened none.
    QCOMPARE(prompter.fileDialogs(), 2);
    // Registered again for registryOutcomeForwarded(), which emits signals on the menu's registry.
    IAreaFileRegistry::setFactory([](QObject *parent) { return new FakeRegistry(parent); });
}

// Emits the registry's signals by hand and expects the menu to repeat each one with its argument,
// so that listeners need to know the menu alone.
void TestAreaMenus::registryOutcomeForwarded()
{
    AreaSelectorActionMenu menu;
    IAreaFileRegistry *registry = menu.fileRegistry();
    QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
    QSignalSpy errors(&menu, &AreaSelectorActionMenu::xmlFileImportErrors);
    QSignalSpy unsupported(&menu, &AreaSelectorActionMenu::currentAreasUnsupported);
    QSignalSpy areas(&menu, &AreaSelectorActionMenu::allAreasChanged);
    QSignalSpy failed(&menu, &AreaSelectorActionMenu::xmlFileExportFailed);
    emit registry->xmlFileImported();
    emit registry->xmlFileImportErrors(4);
    emit registry->currentAreasUnsupported(16);
    emit registry->allAreasChanged(
        { QSharedPointer<AreaObject>(new AreaObject(nullptr, nullptr)) });
    emit registry->xmlFileExportFailed();
    QCOMPARE(imported.count(), 1);
    // The first value(0) picks the emission and the second its argument. If nothing was emitted,
    // this gives an empty QVariant, which reads as 0 and fails the comparison instead of reading
    // out of range.
    QCOMPARE(errors.value(0).value(0).toInt(), 4);
    QCOMPARE(unsupported.value(0).value(0).toInt(), 16);
    QCOMPARE(areas.value(0).value(0).value<QVector<QSharedPointer<AreaObject>>>().size(), 1);
    QCOMPARE(failed.count(), 1);
}

VAROLAN_TEST(TestAreaMenus)
#include "tst_areamenus.moc"
