/*
 * Drives AreaReportWidget through the steps of its owning page and compares the texts, selection,
 * buttons and plot items it then shows. Tests mostly build their areas with SheetAreas, hand them
 * over through showAreas and call resetAreaView before they read the tables with the SheetTesting
 * helpers. The tests own the areas and settings and pass them by pointer, so these are declared
 * before the sheet that uses them. The plugin catalogue is shared by the whole run: it is set up
 * before the first test and restored after the last. Two tests take a pair of sheets through the
 * same visits to show that copying rows late gives the same result as copying them at once.
 */
#include "areaedit/plotareaform.h"
#include "areaedit/plotframe.h"
#include "areaedit/qgraphicsselectablepathitem.h"
#include "areaedit/scene.h"
#include "areas/areaactionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "areasheettesting.h"
#include "scriptedprompter.h"
#include "settings/laseroffmodesetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "sheets/areareportwidget.h"
#include "sheettesting.h"
#include "testregistry.h"
#include "translatedinterface.h"
#include "waituntil.h"

#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

using namespace AreaSheetTesting;
using namespace SheetTesting;

namespace {

// A sheet of the model showing the given areas, as the owning page sets it up (the region
// count stands for the sensor's geometry).
void showAreas(AreaReportWidget &sheet, const SheetAreas &areas, int model)
{
    // The region count equals the one SheetAreas gives its own table. The model is asked for here
    // before the areas are handed over; the tests of late copying ask for it afterwards when they
    // want the rows copied at once.
    sheet.setVersionType(shippedVersion(model), SensorTypeInformation::SensorModel(model));
    sheet.areaModel()->setRegionCount(3);
    sheet.setAllAreas(areas.areas());
}

// An empty VN sheet, shown large enough for several cells of the strip.
bool showVnSheet(AreaReportWidget &sheet)
{
    sheet.resize(900, 700);
    sheet.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    sheet.show();
    // Painting needs an exposed window, and painting is one of the ways a row gets read. The
    // result is false when the window does not appear in time, so callers check it.
    return QTest::qWaitForWindowExposed(&sheet);
}

// The first row holds the column titles, so the first zone of the selected area is at index 1. For
// the reference area the list is empty, without even the titles.
QList<QStringList> zoneTexts(const AreaReportWidget &sheet)
{
    return tableTexts(sheet.zoneTable());
}

// A zone as a sensor read leaves it: ranges after its last vertex, which a copy clears.
void keepRangesAfterLastVertex(AreaObject &area)
{
    for (int i = 0; i < area.regionCount(); ++i) {
        auto *zone = qobject_cast<RegionObject *>(area.regionAt(i));
        // A zone without vertices has no last index to start from.
        if (!zone || zone->vertexCount() == 0)
            continue;
        // Each point after the last vertex keeps its angle and gets a range of 900. When the last
        // vertex is also the last point, the loop does nothing.
        for (int step = zone->vertexIndexes().last() + 1; step < zone->pointCount(); ++step)
            zone->pointRef(step).setPolar(900, zone->pointAt(step).angle);
        // The points were written directly through references, so the vertex indexes are brought
        // up to date afterwards.
        zone->updateVertexIndexes();
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestAreaReportWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase()
    {
        // Restored before the check, because a failing QCOMPARE leaves the function at once and
        // would skip the clean-up.
        restoreCatalogue();
        // Showing areas builds the hidden editor's zone parameters: no setting may be refused.
        QCOMPARE(m_prompter.askedTexts(), QStringList());
    }
    void layoutFollowsTheStrip();
    void stripShowsThreeAreasInEachLanguage_data();
    void stripShowsThreeAreasInEachLanguage();
    void plainZoneTable();
    void responseTimesByModel_data();
    void responseTimesByModel();
    void flagsAddColumnsAndRows();
    void legendListsTheWarningZones_data();
    void legendListsTheWarningZones();
    void areaTableWrapsTheComment();
    void eachAreaKeepsItsRow();
    void widthTexts_data();
    void widthTexts();
    void mutingNote_data();
    void mutingNote();
    void verificationNeedsEveryAreaShown();
    void referenceMonitorOffHidesTheReferenceCell();
    void referenceAreaShowsItsTolerance();
    void rowsCopiedWhenReadMatchRowsCopiedAtOnce();
    void mutingFlagsOfLaterVisitsReachRowsCopiedWhenRead_data();
    void mutingFlagsOfLaterVisitsReachRowsCopiedWhenRead();
    void protectionZoneKeepsItsColourInsideTheWarningZones();

private:
    // A member, so that it lasts through all the tests and cleanupTestCase can see whether one of
    // them led to a question.
    ScriptedPrompter m_prompter;
};

void TestAreaReportWidget::layoutFollowsTheStrip()
{
    // The arrow buttons stand as high as the strip's cells, which its model decides; the left
    // column leaves room for the strip between the buttons at their first width.
    AreaReportWidget sheet;
    const int stripHeight = sheet.areaView()->maximumHeight();
    // QWIDGETSIZE_MAX is the maximum of a widget that was never limited. Without this check the
    // two comparisons below would also pass if neither the strip nor the buttons had a height set.
    QVERIFY(stripHeight < QWIDGETSIZE_MAX);
    QCOMPARE(sheet.backButton()->maximumHeight(), stripHeight);
    QCOMPARE(sheet.nextButton()->maximumHeight(), stripHeight);
    // Found by its object name, so renaming the widget in the sheet makes this test fail.
    auto *column = sheet.findChild<QWidget *>(QStringLiteral("areaColumn"));
    QVERIFY(column);
    QCOMPARE(column->maximumWidth(), 487);
    QVERIFY(column->isAncestorOf(sheet.zoneTable()));
    QVERIFY(!column->isAncestorOf(sheet.plot()));
}

void TestAreaReportWidget::stripShowsThreeAreasInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "ja", "zh", "de" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The column keeps its width whatever the length of its texts: three areas show in the strip
// without a scroll bar, as wide a window as the report page leaves it.
void TestAreaReportWidget::stripShowsThreeAreasInEachLanguage()
{
    QFETCH(QString, language);
    // Loaded before the sheet is built, so that its texts are created in the language under test,
    // and destroyed after the sheet.
    const TranslatedInterface translated(language);
    QVERIFY(translated.isLoaded());
    SheetAreas areas(4, 0);
    AreaReportWidget sheet;
    showAreas(sheet, areas, 0);
    sheet.resize(1100, 700);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.resetAreaView();
    // Layout changes wait in the event queue. Delivering them now gives the strip its final
    // geometry before the cells are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const AreaTableView *strip = sheet.areaView();
    int shown = 0;
    for (int column = 0; column < strip->model()->columnCount(); ++column) {
        const QRect cell = strip->visualRect(strip->model()->index(0, column));
        // A cell counts when its column is not hidden and its whole rectangle lies inside the
        // viewport; one cut off at the edge adds 0.
        shown += !strip->isColumnHidden(column) && strip->viewport()->rect().contains(cell);
    }
    QCOMPARE(shown, 3);
}

void TestAreaReportWidget::plainZoneTable()
{
    SheetAreas areas(3, 0, 2, 1);
    AreaReportWidget sheet;
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    const QList<QStringList> zones = zoneTexts(sheet);
    // The titles and two protection zones. The area also has a warning zone, which gets no row
    // because isWarningResponseVisible has not been set.
    QCOMPARE(zones.size(), 3);
    QCOMPARE(zones.at(0),
             QStringList({ QStringLiteral("Zone"), QStringLiteral("On"), QStringLiteral("Off"),
                           QString() }));
    QCOMPARE(zones.at(1).at(0), QStringLiteral("Protection1"));
    QCOMPARE(zones.at(2).at(0), QStringLiteral("Protection2"));
    QCOMPARE(sheet.shownProtectionCount(), 2);
    QCOMPARE(sheet.legend()->currentIndex(), 1);
}

void TestAreaReportWidget::responseTimesByModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("master");
    // The areas are set to 3 scans on and 2 scans off. Models 0 and 2 show 30 ms a scan, so 90 and
    // 60; models 1 and 3 show 20 ms more, so 110 and 80. The master time lies 60 ms above the on
    // time: 90 + 60 = 150 and 110 + 60 = 170.
    QTest::newRow("VN") << 0 << "90 [ms]"
                        << "60 [ms]"
                        << "150 [ms]";
    QTest::newRow("RTV") << 1 << "110 [ms]"
                         << "80 [ms]"
                         << "170 [ms]";
    QTest::newRow("VNQ") << 2 << "90 [ms]"
                         << "60 [ms]"
                         << "150 [ms]";
    QTest::newRow("RTVQ") << 3 << "110 [ms]"
                          << "80 [ms]"
                          << "170 [ms]";
}

void TestAreaReportWidget::responseTimesByModel()
{
    QFETCH(int, model);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(QString, master);
    SheetAreas areas(2, model);
    areas.area(1)->setOnDelay(3);
    areas.area(1)->setOffDelay(2);
    AreaReportWidget sheet;
    showAreas(sheet, areas, model);
    sheet.resetAreaView();
    QCOMPARE(zoneTexts(sheet).at(1),
             QStringList({ QStringLiteral("Protection1"), on, off, QString() }));
    // No scans (a count the zone parameters never hold) read 0 ms.
    QCOMPARE(AreaReportWidget::responseTimeText(0, model), QStringLiteral("0 [ms]"));
    QCOMPARE(AreaReportWidget::responseTimeText(-2, model), QStringLiteral("0 [ms]"));

    // The flag replaces the two time columns by four, so the view is reset before the table is
    // read again.
    sheet.setTransmitSlaveOSSD(true);
    sheet.resetAreaView();
    const QList<QStringList> zones = zoneTexts(sheet);
    QCOMPARE(zones.at(0).mid(1, 4),
             QStringList({ QStringLiteral("Slave On"), QStringLiteral("Slave Off"),
                           QStringLiteral("Master On"), QStringLiteral("Master Off") }));
    QCOMPARE(zones.at(1).at(1), on);
    // With the zone name in column 0 and the slave times in 1 and 2, column 3 is Master On.
    QCOMPARE(zones.at(1).at(3), master);
    // Models 1 and 3 use legend page 0, models 0 and 2 use page 1.
    QCOMPARE(sheet.legend()->currentIndex(), model == 1 || model == 3 ? 0 : 1);
}

void TestAreaReportWidget::legendListsTheWarningZones_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<QStringList>("texts");
    // A single warning zone is listed without a number; two are numbered from 1.
    const QStringList one { "Protection", "Muting", "Warning", "Reference area" };
    const QStringList two { "Protection", "Muting", "Warning 1", "Warning 2", "Reference area" };
    QTest::newRow("VN") << 0 << 2 << two;
    QTest::newRow("RTV") << 1 << 1 << one;
    QTest::newRow("VNQ") << 2 << 2 << two;
    QTest::newRow("RTVQ") << 3 << 1 << one;
}

// The legend names every warning zone an area of the model can have, in the zone's own colour;
// also where the sheet shows the configuration page's table, which hands it no areas.
void TestAreaReportWidget::legendListsTheWarningZones()
{
    QFETCH(int, model);
    QFETCH(int, warnings);
    QFETCH(QStringList, texts);
    SheetAreas areas(2, model, 1, warnings);
    const QSharedPointer<AreaObject> area = areas.area(1);
    // Makes sure the area really has the zones asked for, since the loop below looks each of them
    // up by its id.
    QCOMPARE(area->regionCount(RegionType::WarningRegionType), warnings);
    for (bool shared : { true, false }) {
        // A new sheet for each way of handing over, so that the second pass cannot lean on what
        // the first one left. Model 3 is preceded by model 0 and the other models by model 3, so
        // the earlier model always differs from the one under test.
        AreaReportWidget sheet;
        // Another model's areas first, as a project of another model leaves the sheet.
        showAreas(sheet, SheetAreas(2, model == 3 ? 0 : 3), model == 3 ? 0 : 3);
        sheet.setVersionType(shippedVersion(model), SensorTypeInformation::SensorModel(model));
        // The shared table belongs to the areas declared outside the loop, so it outlives the
        // sheet that shows it.
        if (shared)
            sheet.showAreaModel(&areas.table);
        else
            sheet.setAllAreas(areas.areas());
        const QLayout *entries = sheet.legend()->currentWidget()->layout();
        QStringList shown;
        QList<QRgb> colours;
        // The layout alternates colour swatch and text: items 0 and 1 form the first entry, 2 and
        // 3 the second. A last item without a partner is left out.
        for (int i = 0; i + 1 < entries->count(); i += 2) {
            const auto *swatch = qobject_cast<QLabel *>(entries->itemAt(i)->widget());
            colours << swatch->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10).rgb();
            shown << qobject_cast<QLabel *>(entries->itemAt(i + 1)->widget())->text();
        }
        QCOMPARE(shown, texts);
        // Both expected lists have the first warning entry at index 2, so zone 0 is compared with
        // colour 2 and zone 1 with colour 3.
        const int first = texts.indexOf(warnings == 1 ? "Warning" : "Warning 1");
        for (int id = 0; id < warnings; ++id) {
            const QColor zone = area->region(RegionType::WarningRegionType, id)->color();
            // QColor::rgb() gives the colour at full opacity, so a translucent zone is compared by
            // its red, green and blue alone.
            QCOMPARE(QColor(colours.at(first + id)), QColor(zone.rgb()));
        }
    }
}

void TestAreaReportWidget::flagsAddColumnsAndRows()
{
    SheetAreas areas(2, 0, 1, 1);
    areas.area(1)->setScanSkipCount(2);
    AreaReportWidget sheet;
    sheet.setWidgetModel({ { QStringLiteral("isWarningResponseVisible"), true },
                           { QStringLiteral("isScanSkipCountVisible"), true },
                           { QStringLiteral("isMinDetectionWidthVisible"), true },
                           { QStringLiteral("RainFilterVisible"), true } });
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    const QList<QStringList> zones = zoneTexts(sheet);
    // The scan skip count adds no column here although its flag is set; it appears as a row of the
    // area table, checked further down.
    QCOMPARE(
        zones.at(0),
        QStringList({ QStringLiteral("Zone"), QStringLiteral("Rain filter"), QStringLiteral("On"),
                      QStringLiteral("Off"), QStringLiteral("Min detection width"), QString() }));
    QCOMPARE(zones.size(), 3);
    QCOMPARE(zones.at(1).at(1), QStringLiteral("Disabled"));
    QCOMPARE(zones.at(1).at(4), QStringLiteral("30 [mm]"));
    QCOMPARE(zones.at(2).at(0), QStringLiteral("Warning1"));
    // The warning zone has a row of its own but no value for the rain filter or the width, which
    // is shown as two dashes rather than an empty cell.
    QCOMPARE(zones.at(2).at(1), QStringLiteral("--"));
    QCOMPARE(zones.at(2).at(4), QStringLiteral("--"));
    const QList<QStringList> rows = tableTexts(sheet.areaTable());
    // Area number and comment are there without any flag; the scan skip count comes third.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(2).mid(0, 2),
             QStringList({ QStringLiteral("Scan skip count"), QStringLiteral("2") }));

    // A new set replaces the earlier one instead of adding to it. The rain filter is left out, so
    // its column goes and the width moves from column 4 to column 3, where the warning zone now
    // has a value too.
    sheet.setWidgetModel({ { QStringLiteral("isWarningResponseVisible"), true },
                           { QStringLiteral("isMinDetectionWidthVisible"), true },
                           { QStringLiteral("isMinDetectionWidthWarningVisible"), true } });
    sheet.resetAreaView();
    QCOMPARE(zoneTexts(sheet).at(2).at(3), QStringLiteral("30 [mm]"));
}

void TestAreaReportWidget::areaTableWrapsTheComment()
{
    SheetAreas areas(2, 0);
    const QString comment = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
    // 26 letters and 5 digits: two full lines of 15 and a last line of one character, so the
    // wrapping is tested at both breaks and on a short rest.
    QCOMPARE(comment.size(), 31);
    areas.area(1)->setComment(comment);
    AreaReportWidget sheet;
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    const QList<QStringList> rows = tableTexts(sheet.areaTable());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).mid(0, 2),
             QStringList({ QStringLiteral("Area number"), QStringLiteral("1") }));
    QCOMPARE(rows.at(1).at(1).split(QLatin1Char('\n')),
             QStringList({ comment.left(15), comment.mid(15, 15), comment.right(1) }));
    // 0x81 is Qt::AlignLeft (0x01) together with Qt::AlignVCenter (0x80).
    QCOMPARE(sheet.areaTable()->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(sheet.areaTable()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(),
             QColor(QStringLiteral("#eeeeee")));
}

// A missing area leaves its own row empty, and a second hand-over shows what changed since the
// first, while the rows that did not change keep their copies.
void TestAreaReportWidget::eachAreaKeepsItsRow()
{
    SheetAreas areas(4, 0);
    for (int row = 1; row < 4; ++row)
        areas.area(row)->setComment(QStringLiteral("area %1").arg(row));
    // Clearing the pointer in this list leaves the area itself in place, so the second hand-over
    // can supply row 2 after all.
    QVector<QSharedPointer<AreaObject>> handed = areas.areas();
    handed[2].clear();
    AreaReportWidget sheet;
    sheet.setVersionType(shippedVersion(0), SensorTypeInformation::VN);
    // Laid out for the same sensor as the areas' own table.
    sheet.areaModel()->setMaxRange(20000);
    sheet.areaModel()->setProtectionRange(5300);
    sheet.areaModel()->setRegionCount(3);
    sheet.setAllAreas(handed);
    AreaTableModel *shown = sheet.areaModel();
    QCOMPARE(shown->rowCount(), 4);
    QCOMPARE(shown->localArea(1)->comment(), QStringLiteral("area 1"));
    // Row 2 was handed over as null. It must stay empty and must not take the comment of area 3,
    // which would mean that the rows had moved up.
    QCOMPARE(shown->localArea(2)->comment(), QString());
    QCOMPARE(shown->localArea(3)->comment(), QStringLiteral("area 3"));

    areas.area(3)->setComment(QStringLiteral("changed"));
    areas.area(3)->setOnDelay(5);
    // Watches the sheet's own copy of row 1, whose source does not change between the hand-overs.
    // A signal from it would mean that the row had been written again without need.
    QSignalSpy unchanged(shown->localArea(1).data(), &AreaObject::areaChanged);
    sheet.setAllAreas(areas.areas());
    // Covers all three cases of the second hand-over: row 1 unchanged, row 2 given for the first
    // time, row 3 changed.
    for (int row = 1; row < 4; ++row)
        QCOMPARE(shown->localContent(row), areas.area(row)->content());
    QCOMPARE(unchanged.count(), 0);
    sheet.resetAreaView();
    sheet.areaView()->setCurrentSelectedIndex(3);
    QCOMPARE(tableTexts(sheet.areaTable()).at(1).at(1), QStringLiteral("changed"));
}

void TestAreaReportWidget::widthTexts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("rain");
    // With rain, indexes 2 and 3 alone have a text, the same as without. Indexes 5 and -1 lie
    // outside the known widths and give an empty text both ways.
    QTest::newRow("0") << 0 << "30 [mm]"
                       << "";
    QTest::newRow("1") << 1 << "50 [mm]"
                       << "";
    QTest::newRow("2") << 2 << "70 [mm]"
                       << "70 [mm]";
    QTest::newRow("3") << 3 << "150 [mm]"
                       << "150 [mm]";
    QTest::newRow("4") << 4 << "40 [mm]"
                       << "";
    QTest::newRow("5") << 5 << ""
                       << "";
    QTest::newRow("-1") << -1 << ""
                        << "";
}

void TestAreaReportWidget::widthTexts()
{
    QFETCH(int, index);
    QFETCH(QString, plain);
    QFETCH(QString, rain);
    QCOMPARE(AreaReportWidget::minDetectionWidthText(index, false), plain);
    QCOMPARE(AreaReportWidget::minDetectionWidthText(index, true), rain);
}

void TestAreaReportWidget::mutingNote_data()
{
    QTest::addColumn<int>("zones");
    QTest::addColumn<QList<bool>>("muting");
    QTest::addColumn<QString>("note");
    // The flags belong to protections 1 to 4 in order, and only the second is on. Protection 1
    // stands alone, 3 and 4 follow each other and are joined as 3-4; the fifth flag has no zone
    // and is ignored.
    QTest::newRow("protection 2 only") << 4 << QList<bool> { false, true, false, false, false }
                                       << " Muting not used: Protection1, 3-4";
    QTest::newRow("no muting at all") << 4 << QList<bool> { false, false, false, false } << "";
    // The area has two zones, both with muting. The third flag is off but belongs to no zone, so
    // it must not bring up the note.
    QTest::newRow("every zone") << 2 << QList<bool> { true, true, false } << "";
    // A null setting stays in its place: protection 2 counts as without muting.
    QTest::newRow("null in the list")
        << 3 << QList<bool> { true, false, true } << " Muting not used: Protection2";
}

void TestAreaReportWidget::mutingNote()
{
    QFETCH(int, zones);
    QFETCH(QList<bool>, muting);
    QFETCH(QString, note);
    QList<MutingSetting *> settings;
    QObject owner;
    for (int i = 0; i < muting.size(); ++i) {
        // The flag column cannot carry a null pointer, so the row's name decides that its second
        // entry becomes one.
        const bool nullEntry
            = QString::fromLatin1(QTest::currentDataTag()) == "null in the list" && i == 1;
        auto *setting = nullEntry ? nullptr : new MutingSetting(&owner);
        if (setting)
            setting->setEnabled(muting.at(i));
        // Nulls are added as well, because the place in the list says which protection a setting
        // belongs to.
        settings << setting;
    }
    SheetAreas areas(2, 0, zones);
    AreaReportWidget sheet;
    // The settings are handed over first and applied once the areas are in; the reset then comes
    // before the note is read. The visits in the tests of late copying keep the same order.
    sheet.setMutingSettings(settings);
    showAreas(sheet, areas, 0);
    sheet.applyMutingSettings();
    sheet.resetAreaView();
    // The sheet is never shown here, so isVisible() would be false for the note in any case.
    // isHidden() tells whether the note itself was hidden.
    QCOMPARE(sheet.mutingNote()->isHidden(), note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(sheet.mutingNote()->text(), note);
}

void TestAreaReportWidget::verificationNeedsEveryAreaShown()
{
    SheetAreas areas(5, 0);
    // Area 3 is disabled but lies between enabled ones, so the arrow still stops there: the
    // selection goes 1, 2, 3, 4.
    areas.area(3)->setEnabled(false);
    QVERIFY(areas.area(1)->isValid());
    AreaReportWidget sheet;
    showAreas(sheet, areas, 0);

    // Areas shown before the reset do not count.
    sheet.nextButton()->click();
    sheet.nextButton()->click();
    sheet.nextButton()->click();
    // Created after the clicks, so that it counts the signals of this reset alone.
    QSignalSpy reset(&sheet, &AreaReportWidget::selectReset);
    sheet.resetAreaView();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(sheet.areaView()->currentSelectedIndex(), 1);
    // Area 1 is the first stop: no reference monitor was given, so there is no way back to row 0.
    QVERIFY(!sheet.backButton()->isEnabled());
    QVERIFY(!sheet.allAreasVerified());
    sheet.nextButton()->click();
    QVERIFY(!sheet.allAreasVerified());
    sheet.nextButton()->click();
    QCOMPARE(sheet.areaView()->currentSelectedIndex(), 3);
    QVERIFY(!sheet.allAreasVerified());
    sheet.nextButton()->click();
    QCOMPARE(sheet.areaView()->currentSelectedIndex(), 4);
    // The sheet counts as verified when the last area comes up, not one step earlier at area 3.
    QVERIFY(sheet.allAreasVerified());
    QVERIFY(!sheet.nextButton()->isEnabled());
    QVERIFY(sheet.backButton()->isEnabled());

    // A further reset forgets what was shown, although every area had been visited.
    sheet.resetAreaView();
    QVERIFY(!sheet.allAreasVerified());
}

void TestAreaReportWidget::referenceMonitorOffHidesTheReferenceCell()
{
    SheetAreas areas(3, 0);
    // With the reference cell hidden and area 1 disabled, the selection has to start at area 2.
    areas.area(1)->setEnabled(false);
    ReferenceMonitorSetting reference;
    reference.setEnabled(false);
    AreaReportWidget sheet;
    sheet.setReferenceMonitor(&reference);
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    QVERIFY(sheet.areaView()->isItemHidden(0));
    QCOMPARE(sheet.areaView()->currentSelectedIndex(), 2);
    QCOMPARE(tableTexts(sheet.areaTable()).at(0).at(1), QStringLiteral("2"));

    // The sheet keeps the pointer to the setting, so the change takes effect at the next reset
    // without handing it over again. The reference cell returns and is selected first.
    reference.setEnabled(true);
    sheet.resetAreaView();
    QVERIFY(!sheet.areaView()->isItemHidden(0));
    QCOMPARE(sheet.areaView()->currentSelectedIndex(), 0);
}

void TestAreaReportWidget::referenceAreaShowsItsTolerance()
{
    SheetAreas areas(2, 0);
    ReferenceMonitorSetting reference;
    reference.setEnabled(true);
    reference.setTolerance(150);
    AreaReportWidget sheet;
    sheet.setReferenceMonitor(&reference);
    sheet.setWidgetModel({ { QStringLiteral("isReferenceResponseVisible"), true } });
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    // With the reference monitor on, the reset selects row 0, so the area table describes the
    // reference area instead of a number and a comment.
    const QList<QStringList> rows = tableTexts(sheet.areaTable());
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0),
             QStringList({ QStringLiteral("Tolerance"), QStringLiteral("150 [mm]"), QString() }));
    QCOMPARE(rows.at(1).at(0), QStringLiteral("Response time"));
    QCOMPARE(rows.at(1).at(1), QStringLiteral("1 sec"));
    // The reference area has no zones to list, so the zone table is empty down to its titles.
    QVERIFY(zoneTexts(sheet).isEmpty());
    QCOMPARE(sheet.shownProtectionCount(), 0);
}

// The sheet copies a row when it is first read (painted, shown, asked about); a sheet whose
// table is handed out after every hand-over copies each row at once. Through two visits, with
// areas disabled, changed and read with ranges after their last vertex, a muting flag turned
// off and a laser-off area, both sheets show, select and hold the same.
void TestAreaReportWidget::rowsCopiedWhenReadMatchRowsCopiedAtOnce()
{
    // More areas than the strip shows at once.
    const int rows = 40;
    SheetAreas areas(rows, 0, 2, 1);
    // Disabled areas at both ends move the limits of the selection: it starts at 3 and ends at
    // rows - 2, which is 38.
    areas.area(1)->setEnabled(false);
    areas.area(2)->setEnabled(false);
    areas.area(rows - 1)->setEnabled(false);
    for (int row = 3; row < rows; row += 2)
        keepRangesAfterLastVertex(*areas.area(row));
    areas.area(4)->setComment(QStringLiteral("first"));
    QObject owner;
    QList<MutingSetting *> muting { new MutingSetting(&owner), new MutingSetting(&owner) };
    muting.at(0)->setEnabled(true);
    muting.at(1)->setEnabled(true);
    LaserOffModeSetting laserOff(&owner, true, 5);

    AreaReportWidget whenRead;
    AreaReportWidget atOnce;
    QVERIFY(showVnSheet(whenRead));
    QVERIFY(showVnSheet(atOnce));
    // Captures by reference, so the second visit sees the changes made to the areas and muting
    // settings in between.
    const auto visit = [&](AreaReportWidget &sheet, bool handOut) {
        sheet.setMutingSettings(muting);
        sheet.setAllAreas(areas.areas());
        // Called for its effect alone: asking for the table makes the sheet copy each row now. It
        // has to follow setAllAreas, or there would be no new rows to copy.
        if (handOut)
            sheet.areaModel();
        sheet.applyMutingSettings();
        sheet.setLaserOffModeSetting(&laserOff);
        sheet.resetAreaView();
        // The strip paints the areas in view.
        QCoreApplication::processEvents();
    };
    // A failing QCOMPARE inside a lambda leaves just the lambda. The failure is recorded, but the
    // test goes on.
    const auto sameShown = [&] {
        QCOMPARE(whenRead.areaView()->currentSelectedIndex(),
                 atOnce.areaView()->currentSelectedIndex());
        QCOMPARE(whenRead.backButton()->isEnabled(), atOnce.backButton()->isEnabled());
        QCOMPARE(whenRead.nextButton()->isEnabled(), atOnce.nextButton()->isEnabled());
        QCOMPARE(tableTexts(whenRead.areaTable()), tableTexts(atOnce.areaTable()));
        QCOMPARE(zoneTexts(whenRead), zoneTexts(atOnce));
        QCOMPARE(whenRead.allAreasVerified(), atOnce.allAreasVerified());
    };

    visit(whenRead, false);
    visit(atOnce, true);
    sameShown();
    QCOMPARE(whenRead.areaView()->currentSelectedIndex(), 3);
    whenRead.areaView()->setCurrentSelectedIndex(rows - 2);
    atOnce.areaView()->setCurrentSelectedIndex(rows - 2);
    sameShown();
    // Area 39 is disabled, so 38 is the last stop.
    QVERIFY(!whenRead.nextButton()->isEnabled());

    // Between the visits one comment, one delay, one enabled state and one muting flag change, so
    // that both sheets have to bring rows they already hold up to date.
    areas.area(4)->setComment(QStringLiteral("second"));
    areas.area(5)->setOnDelay(4);
    areas.area(1)->setEnabled(true);
    muting.at(1)->setEnabled(false);
    visit(whenRead, false);
    visit(atOnce, true);
    sameShown();
    // Area 1 is enabled now, so the selection starts there instead of at area 3.
    QCOMPARE(whenRead.areaView()->currentSelectedIndex(), 1);

    // Asking whenRead for its table has its remaining rows copied as well, so this must not happen
    // before the last visit; otherwise both sheets would have worked the same way.
    const AreaTableModel *read = whenRead.areaModel();
    const AreaTableModel *copied = atOnce.areaModel();
    QCOMPARE(read->rowCount(), rows);
    // Guards against comparing two sets of empty areas, which would be equal without proving
    // anything.
    QVERIFY(copied->localArea(3)->regionCount() > 0);
    for (int row = 0; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = read->localArea(row);
        const QSharedPointer<AreaObject> expected = copied->localArea(row);
        QVERIFY(area->contentState() == expected->contentState());
        QCOMPARE(area->content(), expected->content());
        QCOMPARE(area->isEnabled(), expected->isEnabled());
        QCOMPARE(area->isValid(), expected->isValid());
        QCOMPARE(area->isNoLaserArea(), expected->isNoLaserArea());
        for (int zone = 0; zone < muting.size(); ++zone)
            QCOMPARE(area->isMutingItemEnabled(zone), expected->isMutingItemEnabled(zone));
        QCOMPARE(read->isForceValid(row), copied->isForceValid(row));
    }
}

void TestAreaReportWidget::mutingFlagsOfLaterVisitsReachRowsCopiedWhenRead_data()
{
    // The muting flag of each protection at every visit of the owning page, in order.
    QTest::addColumn<QVector<QVector<bool>>>("visits");
    using Visits = QVector<QVector<bool>>;
    QTest::newRow("one visit") << Visits { { true, false } };
    QTest::newRow("turned off") << Visits { { true, true }, { true, false } };
    // The last visit has the same flags as the first, so a row copied at the end must not keep the
    // "off" of the visit between.
    QTest::newRow("off and on again") << Visits { { true, true }, { true, false }, { true, true } };
    QTest::newRow("on, then off twice")
        << Visits { { false, false }, { true, true }, { false, true }, { false, true } };
    // The second visit brings one setting for two protections, so protection 2 has none in that
    // visit.
    QTest::newRow("fewer settings") << Visits { { true, true }, { false } };
}

// Rows no one looked at over several visits, their areas with muting zones, equal rows copied
// at every visit: the muting flags of each visit reach them as they reached the others.
void TestAreaReportWidget::mutingFlagsOfLaterVisitsReachRowsCopiedWhenRead()
{
    QFETCH(QVector<QVector<bool>>, visits);
    const int rows = 40;
    SheetAreas areas(rows, 0, 2, 1);
    for (int row = 1; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = areas.area(row);
        // Muting is switched on before the muting zones are counted and drawn.
        area->setMutingEnabled(true);
        // Zone 0 gets a line from -800 to 800 and zone 1 from -900 to 900, both at 400, so that
        // the zones are not alike.
        for (int i = 0; i < area->regionCount(RegionType::MutingRegionType); ++i) {
            if (auto *zone
                = qobject_cast<RegionObject *>(area->region(RegionType::MutingRegionType, i)))
                zone->addLine(QLineF(400, -800 - 100 * i, 400, 800 + 100 * i));
        }
    }
    // Owns the settings of all visits. It is declared before the sheets and so destroyed after
    // them, which keeps settings of an earlier visit alive for as long as a sheet may point to
    // them.
    QObject owner;
    AreaReportWidget whenRead;
    AreaReportWidget atOnce;
    QVERIFY(showVnSheet(whenRead));
    QVERIFY(showVnSheet(atOnce));
    for (const QVector<bool> &flags : visits) {
        QList<MutingSetting *> muting;
        for (bool enabled : flags) {
            muting << new MutingSetting(&owner);
            muting.last()->setEnabled(enabled);
        }
        // Both sheets get the same settings and areas in the same order; asking atOnce for its
        // table is the one difference.
        for (AreaReportWidget *sheet : { &whenRead, &atOnce }) {
            sheet->setMutingSettings(muting);
            sheet->setAllAreas(areas.areas());
            if (sheet == &atOnce)
                sheet->areaModel();
            sheet->applyMutingSettings();
            sheet->resetAreaView();
            QCoreApplication::processEvents();
        }
    }
    const AreaTableModel *read = whenRead.areaModel();
    const AreaTableModel *copied = atOnce.areaModel();
    QCOMPARE(read->rowCount(), rows);
    for (int row = 0; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = read->localArea(row);
        const QSharedPointer<AreaObject> expected = copied->localArea(row);
        // The message names the row, since a bare failure in a loop over 40 rows would not tell
        // which one differs.
        QVERIFY2(area->contentState() == expected->contentState(),
                 qPrintable(QString::number(row)));
        // Runs over both protections and not over the flags of the last visit, so that the
        // protection left without a setting is compared too.
        for (int zone = 0; zone < 2; ++zone)
            QCOMPARE(area->isMutingItemEnabled(zone), expected->isMutingItemEnabled(zone));
    }
}

// The warning zones enclose the protection zone: the plot fills each place with the topmost
// zone's colour only, so the protection zone is not a blend of its translucent red with the
// warning zones' orange and yellow under it. The outlines stay whole.
void TestAreaReportWidget::protectionZoneKeepsItsColourInsideTheWarningZones()
{
    // The zones are drawn at 1000, 1300 and 1600, the protection zone first, so each warning zone
    // encloses the one before it.
    SheetAreas areas(2, 0, 1, 2);
    AreaReportWidget sheet;
    showAreas(sheet, areas, 0);
    sheet.resize(1200, 700);
    sheet.show();
    sheet.resetAreaView();
    // Inside the protection zone (its edge at 1000 mm) and so inside both warning zones.
    const QPointF inside(500, 0);
    QList<QGraphicsSelectablePathItem *> protections;
    QList<QGraphicsSelectablePathItem *> warnings;
    // Collects the visible zones that contain the point and says whether they are all there with a
    // cover in place. It is called repeatedly while waiting, so the lists are emptied first;
    // otherwise items would pile up and the counts would never match.
    const auto covered = [&] {
        protections.clear();
        warnings.clear();
        for (QGraphicsItem *item : sheet.plot()->plotFrame()->plotScene()->items()) {
            // QGraphicsItem is not a QObject, so qobject_cast cannot be used here.
            auto *zone = dynamic_cast<QGraphicsSelectablePathItem *>(item);
            if (!zone || !zone->isVisible() || !zone->path().contains(inside))
                continue;
            (zone->zValue() > -4 ? protections : warnings) << zone;
        }
        // One covered warning zone is enough to end the wait; the loop further down checks both.
        return protections.size() == 1 && warnings.size() == 2
            && warnings.first()->fillCover().contains(inside);
    };
    QTRY_VERIFY_WITH_TIMEOUT(covered(), HangGuardMs);
    QVERIFY(protections.first()->zValue() > warnings.first()->zValue());
    // Nothing lies above the protection zone, so no part of its fill is left out.
    QVERIFY(protections.first()->fillCover().isEmpty());
    for (QGraphicsSelectablePathItem *warning : warnings) {
        QVERIFY(warning->fillCover().contains(inside));
        // The cover takes the point out of the fill, while the path still contains it and so keeps
        // its full outline.
        QVERIFY(warning->path().contains(inside));
    }

    // The same zones given again keep their covers; a zone that changes is covered anew.
    showAreas(sheet, areas, 0);
    sheet.resetAreaView();
    QCoreApplication::processEvents();
    // Checked once without waiting, because the covers should have stayed in place. The call also
    // fills the lists with the items now in the scene, which the lines below use.
    QVERIFY(covered());
    for (QGraphicsSelectablePathItem *warning : warnings)
        QVERIFY(warning->fillCover().contains(inside));
    // The upper of the two warning zones has just the protection zone above it, so it loses its
    // cover here when that zone goes; the lower one stays covered by the upper. The QPointer turns
    // null if the item is deleted during the wait.
    QPointer<QGraphicsSelectablePathItem> upper
        = warnings.first()->zValue() > warnings.last()->zValue() ? warnings.first()
                                                                 : warnings.last();
    // Clears the protection zone in the sheet's own copy of the area, so the change has to reach
    // the plot from there.
    qobject_cast<RegionObject *>(sheet.areaModel()->localArea(1)->regionAt(0))->clear();
    QTRY_VERIFY_WITH_TIMEOUT(upper && !upper->fillCover().contains(inside), HangGuardMs);
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, as the line below does.
VAROLAN_TEST(TestAreaReportWidget)
#include "tst_areareportwidget.moc"
