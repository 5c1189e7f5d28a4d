/*
 * Exercises the area edition page as a user or a loading configuration would: through its setters,
 * its table selection, its actions and the signals of its menu and plot. Each test builds a page
 * of its own for the same profile, brings it to a known area count and selection, and then reads
 * the result back from the area objects, the child widgets or the signals the page emitted.
 * Messages the page raises are read from a prompter that records them. The tests depend on the
 * catalogue set up before the first of them and handed back after the last.
 */
#include "areaedit/areaeditgeometry.h"
#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areaedit/plotareaform.h"
#include "areas/areaobject.h"
#include "areas/areaselectoractionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "regionediting.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QLabel>
#include <QLineF>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

using namespace RegionEditing;

namespace {

// The object comes back by value, so a test can insert or replace keys in its copy, as the budget
// tests do, without changing what the next caller gets.
QJsonObject areaEditionModel()
{
    return FirmwareProfile::of(0, 0)
        .settingEditionModel()
        .value(QStringLiteral("area_edition"))
        .toObject();
}

// The page's area input row as "cell cell ...".
QString inputRow(const AreaEditionWidget &page)
{
    QStringList cells;
    for (int column = 0; column < page.areaInputTable()->columnCount(); ++column)
        cells.append(page.areaInputTable()->item(0, column)->text());
    return cells.join(QLatin1Char(' '));
}

// Every column must have a header item, since its text is read without a null check. The texts are
// joined by single spaces, so an expected header is written exactly as "A B C ...".
QString inputHeader(const AreaEditionWidget &page)
{
    QStringList texts;
    for (int column = 0; column < page.areaInputTable()->columnCount(); ++column)
        texts.append(page.areaInputTable()->horizontalHeaderItem(column)->text());
    return texts.join(QLatin1Char(' '));
}

} // namespace

// A slot whose name ends in _data fills the table of rows for the slot of the same name, which
// QtTest then runs once per row. Pages are local to each test, so no area count, selection or undo
// state carries over from one to the next.
class TestAreaEditionWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void regionBudget_data();
    void regionBudget();
    void heldAreaChangesCountTheBudgetOnce();
    void areasLoadedPastTheShownCountStay();
    void resolutionFollowsTheScript();
    void sameAreaCountTellsNothing();
    void areaInputPattern_data();
    void areaInputPattern();
    void importReports_data();
    void importReports();
    void fewerImportedAreasThanRowsLoadNothing();
    void refusedImportTellsItsReason();
    void mouseReadout();
    void undoWaitsForTeaching();
    void drawingFollowsEditionAndLaserOffArea();
    void referenceMonitorSelectsTheReferenceAreaOnce();
    void protectionZoneAddedByTheUser_data();
    void protectionZoneAddedByTheUser();

private:
    // Lives as long as the test object, so tests that make no prompter of their own have one too.
    // Tests that check messages create a local one before the page; the page is never handed it,
    // so it has to exist by the time the page asks.
    ScriptedPrompter m_prompter;
};

// The expected numbers follow from 176 zones in total. What remains is 176 less the zones kept in
// all areas, and the maximum is the present area count plus the further areas that fit into the
// rest, at one zone each with muting off and two with muting on.
void TestAreaEditionWidget::regionBudget_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("mutings");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QVector<int>>("kept"); // protection, muting, warning zones of area 1
    // With the count not editable the nine zones of the three areas are not taken off: the rest
    // stays at 176 and the spin box at its own maximum of 128.
    QTest::newRow("count not editable")
        << false << false << 3 << 1 << 0 << 2 << 176 << 128 << QVector<int> { 1, 0, 2 };
    // Three areas of three zones take 9, so 176 - 9 = 167 remain. A further area needs one zone,
    // which gives 3 + 167 = 170.
    QTest::newRow("muting off, three areas of three zones")
        << true << false << 3 << 1 << 0 << 2 << 167 << 170 << QVector<int> { 1, 0, 2 };
    // Two areas of two zones take 4 and leave 172. A further area now costs two zones, so 172 / 2
    // = 86 more fit and the maximum is 2 + 86 = 88.
    QTest::newRow("muting on, two areas of a protection and a muting zone")
        << true << true << 2 << 1 << 1 << 0 << 172 << 88 << QVector<int> { 1, 1, 0 };
    // A further area takes a protection and a muting zone: 40 more fit into the 80 left.
    QTest::newRow("muting on, 32 areas of three zones")
        << true << true << 32 << 1 << 1 << 1 << 80 << 72 << QVector<int> { 1, 1, 1 };
    // Seven zones are asked for and five are kept, so the budget counts five: 176 - 5 = 171, and
    // the maximum is 1 + 171 = 172.
    QTest::newRow("seven protection zones")
        << true << false << 1 << 7 << 0 << 0 << 171 << 172 << QVector<int> { 5, 0, 0 };
    // Muting zones do not use up the five places: five protection zones keep five muting zones
    // beside them. The ten zones leave 166, room for 83 more areas beside the one there.
    QTest::newRow("seven protection and muting zones")
        << true << true << 1 << 7 << 7 << 0 << 166 << 84 << QVector<int> { 5, 5, 0 };
    // Protection and warning zones share the five places of an area. One protection zone leaves
    // four, so two of the six warning zones asked for are dropped.
    QTest::newRow("six warning zones")
        << true << false << 1 << 1 << 0 << 6 << 171 << 172 << QVector<int> { 1, 0, 4 };
}

void TestAreaEditionWidget::regionBudget()
{
    QFETCH(bool, editable);
    QFETCH(bool, muting);
    QFETCH(int, areas);
    QFETCH(int, protections);
    QFETCH(int, mutings);
    QFETCH(int, warnings);
    QFETCH(int, remaining);
    QFETCH(int, maximum);
    QFETCH(QVector<int>, kept);
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    QJsonObject model = areaEditionModel();
    // This key decides whether the zones are counted against the budget at all, so it has to be in
    // the model before the model is applied.
    model.insert(QStringLiteral("areaCountComboBoxVisible"), editable);
    page.applySettingsModel(model);
    page.setMutingEnabled(muting);
    page.setActiveArea(areas);
    for (int row = 1; row <= areas; ++row) {
        const auto area = page.areaTableModel()->localArea(row);
        area->setRegionsCount(RegionType::ProtectionRegionType, protections);
        area->setRegionsCount(RegionType::MutingRegionType, mutings);
        area->setRegionsCount(RegionType::WarningRegionType, warnings);
    }
    // The zones were set on the area objects directly, so the budget is brought up to date here
    // before the counts, the rest and the maximum are read.
    page.updateRestRegions();

    const auto area = page.areaTableModel()->localArea(1);
    QCOMPARE((QVector<int> { area->regionCount(RegionType::ProtectionRegionType),
                             area->regionCount(RegionType::MutingRegionType),
                             area->regionCount(RegionType::WarningRegionType) }),
             kept);
    QCOMPARE(page.areaView()->restRegions(), remaining);
    if (maximum > 0)
        QCOMPARE(page.activeAreasBox()->maximum(), maximum);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("activeAreasUpper"))->text(),
             QStringLiteral("Max: %1").arg(page.activeAreasBox()->maximum()));
    // These counts are per area, not totals for the page: three areas of two warning zones each
    // give 2, not 6.
    QCOMPARE(page.protectionCount(), kept.at(0));
    QCOMPARE(page.warningCount(), kept.at(2));
}

// Changes of many areas at once count the zone budget when the last hold ends; each change
// outside a hold counts at once.
void TestAreaEditionWidget::heldAreaChangesCountTheBudgetOnce()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    QJsonObject model = areaEditionModel();
    model.insert(QStringLiteral("areaCountComboBoxVisible"), true);
    page.applySettingsModel(model);
    page.setActiveArea(3);
    const int before = page.areaView()->restRegions();
    // An area's text with a protection zone and two warning zones, loaded into each area.
    AreaObject source(nullptr, page.areaTableModel()->regionFactory());
    source.setRegionsCount(RegionType::ProtectionRegionType, 1);
    source.setRegionsCount(RegionType::WarningRegionType, 2);
    // The source area is not a row of the table, so its own zones never enter the budget. Only its
    // text is carried into the rows.
    const QString twoWarnings = source.content();
    {
        // The hold lasts as long as the object, so the braces set where it ends. It needs a name:
        // an unnamed temporary would be gone at the end of the statement and hold nothing.
        const AreaEditionWidget::AreaChangesHeld outer(&page);
        {
            const AreaEditionWidget::AreaChangesHeld inner(&page);
            for (int row = 1; row <= 3; ++row)
                page.areaTableModel()->localArea(row)->setContent(twoWarnings);
        }
        // The inner hold has ended here but the outer one has not, so the rest must still be the
        // old one although all three areas have changed.
        QCOMPARE(page.areaView()->restRegions(), before);
    }
    // Three areas of one protection and two warning zones take 9 of 176, which leaves 167 and a
    // maximum of 3 + 167 = 170. The fourth zone of area 1 further down is loaded outside a hold
    // and brings the rest to 166 at once.
    QCOMPARE(page.areaView()->restRegions(), 167);
    QCOMPARE(page.warningCount(), 2);
    QCOMPARE(page.activeAreasBox()->maximum(), 170);

    source.setRegionsCount(RegionType::WarningRegionType, 3);
    page.areaTableModel()->localArea(1)->setContent(source.content());
    QCOMPARE(page.areaView()->restRegions(), 166);
    QCOMPARE(page.warningCount(), 3);
}

// A load held from the budget sizes the table past the count its spin box shows: the maximum
// the budget gives is that of the areas the table holds, so a step entered next keeps them all.
void TestAreaEditionWidget::areasLoadedPastTheShownCountStay()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    QJsonObject model = areaEditionModel();
    model.insert(QStringLiteral("areaCountComboBoxVisible"), true);
    page.applySettingsModel(model);
    page.setMutingEnabled(true);
    page.setActiveArea(1);
    {
        const AreaEditionWidget::AreaChangesHeld held(&page);
        // The table now holds 32 areas while the spin box still shows 1. The 160 zones loaded
        // below leave 16, room for 8 more areas at two zones each: counted from the table that
        // allows 40, but counted from the spin box only 9, and the loaded areas above that would
        // be lost.
        page.setAreaCount(32, false);
        // Two protection zones with their muting zones and a warning zone: 160 zones of 176.
        for (int row = 1; row <= 32; ++row) {
            const auto area = page.areaTableModel()->localArea(row);
            area->setRegionsCount(RegionType::ProtectionRegionType, 2);
            area->setRegionsCount(RegionType::MutingRegionType, 2);
            area->setRegionsCount(RegionType::WarningRegionType, 1);
        }
        page.updateRestRegions();
    }
    page.updateAreas();
    QCOMPARE(page.areaCount(), 32);
    QCOMPARE(page.activeAreasBox()->value(), 32);
    QVERIFY(page.activeAreasBox()->maximum() >= 32);
}

// A step entered again hands the page the area count it has: in the function-window form each
// telling loads the configuration into the pages anew.
void TestAreaEditionWidget::sameAreaCountTellsNothing()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    QJsonObject model = areaEditionModel();
    model.insert(QStringLiteral("areaCountComboBoxVisible"), true);
    page.applySettingsModel(model);
    page.setActiveArea(3);
    // Created after the first count is set, so that change is not among the signals counted.
    QSignalSpy told(&page, &AreaEditionWidget::areaSettingsChanged);
    page.setAreaCount(3, true);
    QCOMPARE(told.count(), 0);
    page.setAreaCount(4, true);
    QCOMPARE(told.count(), 1);
    QCOMPARE(page.areaCount(), 4);
    // The second argument says whether the change is told. With false the count still goes from 4
    // to 2, but the number of signals stays at 1.
    page.setAreaCount(2, false);
    QCOMPARE(told.count(), 1);
    QCOMPARE(page.areaCount(), 2);
}

void TestAreaEditionWidget::resolutionFollowsTheScript()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    // Until a settings model is applied there is no script to ask, and the resolution is 0 for any
    // count tried here. With the model, 64 areas still give 0 and 100 give 1.
    QCOMPARE(page.resolutionForAreaCount(100), 0);
    page.applySettingsModel(areaEditionModel());
    QCOMPARE(page.resolutionForAreaCount(100), 1);
    QCOMPARE(page.resolutionForAreaCount(64), 0);
    QSignalSpy settings(&page, &AreaEditionWidget::areaSettingsChanged);
    page.setActiveArea(100);
    QCOMPARE(page.areaTableModel()->resolution(), 1);
    QCOMPARE(page.areaCount(), 100);
    // One call changes both the resolution and the area count, yet it is told once.
    QCOMPARE(settings.count(), 1);
    // Above the spin box's range the count is its maximum.
    page.setActiveArea(500);
    QCOMPARE(page.areaCount(), page.activeAreasBox()->maximum());
    // An empty model takes the script away again, so the same 100 areas that gave resolution 1
    // above now give 0.
    page.applySettingsModel(QJsonObject());
    page.setAreaCount(100);
    QCOMPARE(page.areaTableModel()->resolution(), 0);
}

void TestAreaEditionWidget::areaInputPattern_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("areas");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row");
    const QString pair = "A B C D E A(Inv) B(Inv) C(Inv) D(Inv) E(Inv)";
    const QString fixed = "A A(Inv) B B(Inv) C C(Inv) D D(Inv) E E(Inv)";
    // Three letters are enough to tell eight areas apart, so D and E stay "--". In this mode an
    // (Inv) cell is the opposite of its letter: A B C read 0 1 0 and their (Inv) cells 1 0 1.
    QTest::newRow("pair, 8 areas, area 6")
        << 0 << 8 << false << 6 << pair << "0 1 0 -- -- 1 0 1 -- --";
    QTest::newRow("fixed, 6 areas, area 3")
        << 1 << 6 << false << 3 << fixed << "1 0 0 1 -- -- -- -- -- --";
    // In the fixed mode a letter and its (Inv) cell need not be opposites: here A and A(Inv) are
    // both 0, and E and E(Inv) both 1. The two modes also order their columns differently, so a
    // row only makes sense with its header.
    QTest::newRow("fixed, muting, 20 areas, area 1")
        << 1 << 20 << true << 1 << fixed << "0 0 0 1 -- -- -- -- 1 1";
    QTest::newRow("fixed, reference area")
        << 1 << 8 << false << 0 << fixed << "-- -- -- -- -- -- -- -- -- --";
    QTest::newRow("pair, reference area")
        << 0 << 8 << false << 0 << pair << "-- -- -- -- -- -- -- -- -- --";
}

void TestAreaEditionWidget::areaInputPattern()
{
    QFETCH(int, mode);
    QFETCH(int, areas);
    QFETCH(bool, muting);
    QFETCH(int, area);
    QFETCH(QString, header);
    QFETCH(QString, row);
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.applySettingsModel(areaEditionModel());
    page.setAreaInputModeType(mode);
    page.setMutingEnabled(muting);
    page.setAreaCount(areas);
    // Selects another row first, so that selecting the tested area is a real change whichever row
    // the page starts on. For the reference area, row 0, that other row is 1.
    page.areaTable()->setCurrentSelectedIndex(area == 0 ? 1 : 0);
    page.areaTable()->setCurrentSelectedIndex(area);
    QCOMPARE(inputHeader(page), header);
    QCOMPARE(inputRow(page), row);
    QCOMPARE(page.areaInputTable()->columnWidth(0), 40);
    // The (Inv) columns are the wider ones. The first of them is column 1 in the fixed order and
    // column 5 in the pair order.
    QCOMPARE(page.areaInputTable()->columnWidth(mode == 1 ? 1 : 5), 60);
    QCOMPARE(page.areaInputTable()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));

    // Encoder input hides the group; the catalogue can hide it too.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("AreaInputGroupBox"))->isHidden());
    page.setEncoderInputEnabled(true);
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("AreaInputGroupBox"))->isHidden());
}

void TestAreaEditionWidget::importReports_data()
{
    // The numbers in "errors" are bit sets, and the two reports read them differently: 4 | 1 as
    // import errors gives a single critical message, while as corrections it gives a warning with
    // two lines. A kind of -1 means that nothing may be asked.
    QTest::addColumn<bool>("corrections");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("three reasons in order")
        << false << (1 | 2 | 8) << int(IPrompter::Warning)
        << "XML file could not be imported.\nPlease check the content of the file.\n"
           "  - Active area count is insufficient.\n  - Area configuration is invalid.\n"
           "  - Total zones exceeds the maximum.";
    // The format error stands alone: bit 1, which adds a line of its own in the row above, adds
    // none here.
    QTest::newRow("unsupported format alone")
        << false << (4 | 1) << int(IPrompter::Critical) << "XML file format is not supported.";
    QTest::newRow("no error") << false << 0 << -1 << QString();
    QTest::newRow("comment line first")
        << true << (1 | 4) << int(IPrompter::Warning)
        << "The connected sensor does not support the current setting.\n"
           "Refer to user's manual for detail.\n"
           "  - Unsupported characters from the area comment is removed.\n"
           "  - Scan skip count function is disabled.";
    QTest::newRow("no correction") << true << 0 << -1 << QString();
}

void TestAreaEditionWidget::importReports()
{
    QFETCH(bool, corrections);
    QFETCH(int, errors);
    QFETCH(int, kind);
    QFETCH(QString, text);
    ScriptedPrompter prompter;
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    if (corrections)
        page.reportUnsupportedAreas(errors);
    else
        page.reportImportErrors(errors);
    if (kind < 0) {
        QCOMPARE(prompter.asked().size(), 0);
        return;
    }
    QCOMPARE(prompter.asked().size(), 1);
    QCOMPARE(int(prompter.asked().first().kind), kind);
    QCOMPARE(prompter.asked().first().text, text);
}

void TestAreaEditionWidget::fewerImportedAreasThanRowsLoadNothing()
{
    ScriptedPrompter prompter;
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.setAreaCount(2);
    page.areaTableModel()->localArea(1)->setComment(QStringLiteral("kept"));
    QSignalSpy settings(&page, &AreaEditionWidget::areaSettingsChanged);

    // The list has one entry per table row, the reference area first: two areas make three rows.
    // The copies take the rows' present content, so the comment set on entry 1 is the only
    // difference the load can show.
    QVector<QSharedPointer<AreaObject>> imported;
    for (int row = 0; row < 3; ++row) {
        QSharedPointer<AreaObject> area(
            new AreaObject(nullptr, page.areaTableModel()->regionFactory()));
        area->setContent(page.areaTableModel()->localArea(row)->content());
        imported.append(area);
    }
    imported[1]->setComment(QStringLiteral("imported"));
    // Two areas for three rows: the whole import is refused, not loaded as far as it goes.
    // Emitting the menu's signal stands in for a file having been read.
    emit page.xmlMenu()->allAreasChanged(imported.mid(0, 2));
    QCOMPARE(page.areaTableModel()->localArea(1)->comment(), QStringLiteral("kept"));
    QCOMPARE(settings.count(), 0);
    QCOMPARE(prompter.askedTexts(), QStringList { "XML file could not be imported." });

    emit page.xmlMenu()->allAreasChanged(imported);
    QCOMPARE(page.areaTableModel()->localArea(1)->comment(), QStringLiteral("imported"));
    QCOMPARE(settings.count(), 1);
}

void TestAreaEditionWidget::refusedImportTellsItsReason()
{
    ScriptedPrompter prompter;
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    // A malformed file has no reason of its own; a file too large names itself and the bound.
    const QString reason = QStringLiteral("/tmp/a.xml was not opened: it takes 20.0 MiB, and XML "
                                          "area files take at most 16.0 MiB.");
    emit page.xmlMenu()->xmlFileImportFailed(QString());
    emit page.xmlMenu()->xmlFileImportFailed(reason);
    QCOMPARE(prompter.askedTexts(),
             QStringList({ "XML file could not be imported.",
                           "XML file could not be imported.\n" + reason }));
}

void TestAreaEditionWidget::mouseReadout()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    const auto readout = [&page](double angle) {
        // A scene point whose sensor angle is `angle`.
        const QPointF raw = QLineF::fromPolar(1000, 90 - angle).p2();
        emit page.plot()->plotMouseMoved(raw, raw);
        QStringList texts;
        for (const char *name : { "angle_deg", "step", "radius_mm" })
            texts.append(page.plot()->findChild<QLabel *>(QLatin1String(name))->text());
        return texts;
    };
    QVERIFY(std::abs(plotToPolar(QLineF::fromPolar(1000, 90 - 12.37).p2(), true).second - 12.37)
            < 1e-9);
    // The angle shown is rounded to the nearest quarter degree, with the border between 12.25 and
    // 12.50 at 12.375. 12.37 falls just below it and 12.38 just above.
    QCOMPARE(readout(12.37),
             (QStringList { "Angle :   12.25[deg]", "Step :   -1", "Radius :    1000[mm]" }));
    QCOMPARE(readout(12.38).first(), QStringLiteral("Angle :   12.50[deg]"));
}

void TestAreaEditionWidget::undoWaitsForTeaching()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.setAreaCount(1);
    page.areaTable()->setCurrentSelectedIndex(1);
    page.show();
    const auto area = page.areaTableModel()->localArea(1);
    area->resetUndoState();
    area->setComment(QStringLiteral("edited"));
    area->setRegionsCount(RegionType::WarningRegionType, 1);
    // Makes the state with the comment "edited" the one undo returns to, so the next change of the
    // comment is the only step to take back.
    page.areaTableModel()->resetUndoState();
    area->setComment(QStringLiteral("again"));
    QVERIFY(page.undoAction()->isEnabled());

    page.setTeachingEnabled(true);
    page.plot()->setTeachingButtonClicked(true);
    // Checked first, because the undo that follows has to be ignored on account of the button.
    // Were the button not down, the comment would go back to "edited" already here.
    QVERIFY(page.plot()->isTeachingButtonChecked());
    page.undo();
    QCOMPARE(area->comment(), QStringLiteral("again"));
    page.plot()->setTeachingButtonClicked(false);
    page.undo();
    // The area is asked of the table again, so the check holds even if undo puts another object
    // into the row.
    QCOMPARE(page.areaTableModel()->localArea(1)->comment(), QStringLiteral("edited"));
    page.redo();
    QCOMPARE(page.areaTableModel()->localArea(1)->comment(), QStringLiteral("again"));
}

void TestAreaEditionWidget::drawingFollowsEditionAndLaserOffArea()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.setAreaCount(3);
    page.areaTable()->setCurrentSelectedIndex(1);
    // Drawing counts as possible only when both the view and the tool frame are enabled, so a
    // negative check passes once either of them is off.
    const auto drawing = [&page] {
        return page.areaView()->isEnabled() && page.plot()->drawToolFrame()->isEnabled();
    };
    page.setLaserOffArea(true, 2);
    QCOMPARE(page.noLaserAreaNumber(), 2);
    QVERIFY(drawing());
    page.areaTable()->setCurrentSelectedIndex(2);
    QVERIFY(!drawing());
    page.areaTable()->setCurrentSelectedIndex(3);
    QVERIFY(drawing());

    page.setEditionEnabled(false);
    QVERIFY(!drawing());
    page.areaTable()->setCurrentSelectedIndex(1);
    QVERIFY(!drawing());
    // Edition and the laser off area block drawing independently. Lifting the laser off area must
    // not bring drawing back while edition is off; it returns only with edition, and the area
    // number is then -1 for none.
    page.setLaserOffArea(false, 2);
    QVERIFY(!drawing());
    page.setEditionEnabled(true);
    QVERIFY(drawing());
    QCOMPARE(page.noLaserAreaNumber(), -1);
}

void TestAreaEditionWidget::referenceMonitorSelectsTheReferenceAreaOnce()
{
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.setAreaCount(2);
    page.areaTable()->setCurrentSelectedIndex(2);
    page.setReferenceMonitorEnabled(true);
    QCOMPARE(page.areaTable()->currentSelectedIndex(), 0);
    QCOMPARE(page.areaView()->area(), page.areaTableModel()->localArea(0));
    QVERIFY(page.areaTableModel()->isEnabled(0));

    // Again: the row stays enabled and shown, the user's choice of area stays.
    page.areaTable()->setCurrentSelectedIndex(2);
    page.setReferenceMonitorEnabled(true);
    QCOMPARE(page.areaTable()->currentSelectedIndex(), 2);
    QVERIFY(!page.areaTable()->isItemHidden(0));

    // Switching the monitor off hides and disables row 0 and selects area 1, even though the user
    // had area 2 selected.
    page.setReferenceMonitorEnabled(false);
    QCOMPARE(page.areaTable()->currentSelectedIndex(), 1);
    QVERIFY(page.areaTable()->isItemHidden(0));
    QVERIFY(!page.areaTableModel()->isEnabled(0));
}

void TestAreaEditionWidget::protectionZoneAddedByTheUser_data()
{
    QTest::addColumn<bool>("emptied"); // the warning zones removed too
    QTest::newRow("beside the warning zones") << false;
    QTest::newRow("into an emptied area") << true;
}

// A protection zone the user adds reaches as far as the area's detection width lets it, with
// its muting zone, whatever zones the area holds; the zones the user did not touch stay.
void TestAreaEditionWidget::protectionZoneAddedByTheUser()
{
    QFETCH(bool, emptied);
    AreaEditionWidget page(FirmwareProfile::of(0, 0));
    page.setAreaCount(2);
    page.setMutingEnabled(true);
    page.setMutingItemEnabled(0, true);
    page.areaTable()->setCurrentSelectedIndex(1);
    const QSharedPointer<AreaObject> area = page.areaTableModel()->localArea(1);
    const QSharedPointer<AreaObject> other = page.areaTableModel()->localArea(2);
    page.areaView()->warningAction()->trigger();
    QCOMPARE(area->regionCount(RegionType::WarningRegionType), 1);
    // Removes the zone behind the first button until no protection zone is left, or, for the
    // emptied case, until the area holds no zone at all.
    while (area->regionCount(RegionType::ProtectionRegionType) > 0
           || (emptied && area->regionCount() > 0)) {
        page.areaView()->toolBox()->removeButton(0)->click();
        // Objects given to deleteLater() go only when their DeferredDelete event is delivered, and
        // no event loop runs between the clicks. Delivering it here keeps a button already removed
        // from being found and clicked again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Taken after the removals and just before the zone is added, so a difference later can only
    // come from the adding. In the emptied case only the other area is compared.
    QStringList untouched { other->content() };
    for (int id = 0; id < area->regionCount(RegionType::WarningRegionType); ++id)
        untouched << area->region(RegionType::WarningRegionType, id)->content();

    page.areaView()->protectionAction()->trigger();
    QCOMPARE(area->regionCount(RegionType::ProtectionRegionType), 1);
    // The expected range is derived from the area's own detection width, so the test does not
    // depend on a fixed number. The muting zone must reach exactly as far as its protection zone.
    const double reach = AbstractRegionObject::protectionRange(area->minDetectionWidth(), false);
    QCOMPARE(area->region(RegionType::ProtectionRegionType, 0)->maxRange(), reach);
    QCOMPARE(area->region(RegionType::MutingRegionType, 0)->maxRange(), reach);
    QStringList now { other->content() };
    for (int id = 0; id < area->regionCount(RegionType::WarningRegionType); ++id)
        now << area->region(RegionType::WarningRegionType, id)->content();
    QCOMPARE(now, untouched);
}

// The .moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file:
// without it the meta-object code would be missing at link time.
VAROLAN_TEST(TestAreaEditionWidget)
#include "tst_areaeditionwidget.moc"
