/*
 * Checks what the detection log report shows once it has a sensor, settings and log entries. Where
 * a sensor is needed, a test hands its own report widget the shared m_sensor, whose information
 * initTestCase fills beforehand. Entries made by reportEntry go in through setDetectionDataLogs,
 * and showFirstEntry or showEntry then selects one. The outcome is read back from the plotter's
 * markers, the area model and the table view. Setting entries alone shows nothing on the plot, so
 * the order is sensor, options, entries, selection.
 */
#include "areaedit/plotareaform.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "link/kconnection.h"
#include "platform/userinifile.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "reportmode/abstractdetectionlogmodel.h"
#include "reportmode/detectionlogreportwidget.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "sheets/areareportwidget.h"
#include "testregistry.h"

#include <QGraphicsPathItem>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QtTest>

namespace {
// Outputs 0 to 4 with the given states (true = ON), each at step 540 and distance 1000 + 100 i.
DetectionLogData reportEntry(int area, const QList<bool> &on)
{
    // The length of the list decides how many outputs the entry holds. An index past it has no
    // state, distance or step at all, so { false } describes output 0 alone.
    DetectionLogData entry;
    entry.detail.areaNumber = area;
    for (int i = 0; i < on.size(); ++i) {
        entry.detail.outputStates.insert(i, on.at(i));
        entry.detail.minimumDistances.insert(i, 1000 + 100 * i);
        entry.detail.detectionSteps.insert(i, 540);
    }
    entry.readTime = QDateTime(QDate(2026, 12, 13), QTime(12, 0, 0));
    return entry;
}

// The centre of a marker's circle (its first subpath).
QPointF circleCentre(const QGraphicsPathItem *marker)
{
    // value(0) yields an empty polygon for a path without subpaths, so a marker that was never
    // plotted gives the point (0, 0) instead of an out-of-range access.
    return marker->path().toSubpathPolygons().value(0).boundingRect().center();
}

// Collects the flags of the whole marker range, so comparing with a list of five also pins the
// number of markers.
QList<bool> visibleMarkers(const DetectionItemPlotter &plotter)
{
    QList<bool> visible;
    for (int i = 0; i < DetectionItemPlotter::MarkerCount; ++i)
        visible << plotter.marker(i)->isVisible();
    return visible;
}
} // namespace

// The detection log report: markers, the protection count, zoom, the reference area held back
// while an area-0 entry shows, the area ranges and enabled rows from the settings.
class TestDetectionLogReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void markerSizeAndRay();
    void markersFollowTheEntry();
    void referenceAreaHeldBackForAreaZero();
    void areasCopiedWhenAnEntryShowsThem();
    void settingsChooseRangesAndEnabledAreas_data();
    void settingsChooseRangesAndEnabledAreas();
    void etherCatModelHasFiveColumns();
    void tableShowsEveryColumnWhole();
    void plotsOpenAtTheZoomOfSettingsIni();

private:
    SafetySensor m_sensor;
};

void TestDetectionLogReport::initTestCase()
{
    // A sensor of eight areas as identification leaves it.
    KltInformation *information = m_sensor.information();
    // The slots share this sensor, and Qt Test runs initTestCase before them. The area_max_range
    // of 5300 returns as the 150 mm range in the settings test, and max_areas gives the area model
    // the rows that other tests index.
    const QList<QPair<const char *, const char *>> values
        = { { "max_areas", "8" },         { "max_regions", "4" }, { "max_range", "20000" },
            { "area_max_range", "5300" }, { "min_range", "100" }, { "field_of_view", "270" } };
    for (const auto &value : values)
        information->setValue(QLatin1String(value.first), QLatin1String(value.second));
}

void TestDetectionLogReport::markerSizeAndRay()
{
    // A plotter on its own, without a report around it, starts at its default zoom.
    DetectionItemPlotter plotter;
    QCOMPARE(plotter.zoomLevel(), 50);
    // r = 160 at zoom 50: a detection within it has no ray.
    const QPainterPath near = plotter.markerPath(QPointF(100, 0));
    // One subpath means the circle alone: the point at 100 mm lies inside the radius of 160. The
    // width of 320 is the diameter.
    QCOMPARE(near.toSubpathPolygons().size(), 1);
    QCOMPARE(near.boundingRect().width(), 320.0);
    const QPainterPath far = plotter.markerPath(QPointF(1000, 0));
    QCOMPARE(far.toSubpathPolygons().size(), 2);
    // The ray starts at the sensor and stops at the circle's rim, not at its centre: 1000 - 160 =
    // 840.
    QCOMPARE(far.toSubpathPolygons().at(1),
             QPolygonF(QVector<QPointF> { QPointF(0, 0), QPointF(840, 0) }));
    // Zero and negative levels leave the current zoom in place; they are not clamped to a minimum.
    for (int ignored : { 0, -5 }) {
        plotter.setZoomLevel(ignored);
        QCOMPARE(plotter.zoomLevel(), 50);
    }
    // Too high a level is clamped to 8000. The radius follows 8000 / zoom, which gives 160 at zoom
    // 50, 80 at 100 and 1 here, hence the width of 2.
    plotter.setZoomLevel(9000);
    QCOMPARE(plotter.zoomLevel(), 8000);
    QCOMPARE(plotter.markerPath(QPointF(100, 0)).toSubpathPolygons().at(0).boundingRect().width(),
             2.0);
    // A point within rounding error of the origin counts as no detection, so its marker stays
    // hidden.
    plotter.plotItem(QPointF(1e-13, 0), 0);
    QVERIFY(!plotter.marker(0)->isVisible());
    // Nothing is compared afterwards; the call just has to return for an index past the last
    // marker.
    plotter.plotItem(QPointF(5, 5), 7); // no such marker
}

void TestDetectionLogReport::markersFollowTheEntry()
{
    DetectionLogReportWidget report;
    report.setSensor(&m_sensor);
    report.setProtectionCount(5);
    // An output that is OFF has detected something, so the expected markers are the inverse of
    // these states: OFF, ON, OFF, ON, OFF shows markers 0, 2 and 4.
    report.setDetectionDataLogs({ reportEntry(1, { false, true, false, true, false }),
                                  reportEntry(1, { true, true, true, true, true }),
                                  reportEntry(1, { false, false, false, false, false }) });
    report.showFirstEntry();
    const DetectionItemPlotter &plotter = report.plotter();
    QCOMPARE(visibleMarkers(plotter), (QList<bool> { true, false, true, false, true }));
    // The front step at 1000 mm lies on the plot's x axis.
    const QPointF centre = circleCentre(plotter.marker(0));
    QVERIFY2(qAbs(centre.x() - 1000) < 0.5 && qAbs(centre.y()) < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y())));
    // At 1000 mm the centre lies outside the circle's radius, so the path has the ray as its
    // second subpath.
    QCOMPARE(plotter.marker(0)->path().toSubpathPolygons().size(), 2);

    report.view()->showEntry(1);
    // With the five outputs ON no marker may remain from the entry shown before.
    QCOMPARE(visibleMarkers(plotter), (QList<bool> { false, false, false, false, false }));
    // The third entry has five outputs OFF, but a count of 2 limits the plot to markers 0 and 1.
    report.setProtectionCount(2);
    report.view()->showEntry(2);
    QCOMPARE(visibleMarkers(plotter), (QList<bool> { true, true, false, false, false }));
    // A changed zoom re-sizes the markers at once.
    report.plot()->setZoomLevel(100);
    QCOMPARE(plotter.zoomLevel(), 100);
    QCOMPARE(plotter.marker(0)->path().toSubpathPolygons().at(0).boundingRect().width(), 160.0);
}

void TestDetectionLogReport::referenceAreaHeldBackForAreaZero()
{
    DetectionLogReportWidget report;
    report.setSensor(&m_sensor);
    AreaTableModel *areas = report.areaModel();
    QVERIFY(areas->rowCount() > 3);
    // A reference area of its own, told apart by its comment.
    QString reference = areas->localContent(0);
    QVERIFY(reference.contains(QStringLiteral("Comment=|")));
    // The bar is part of the pattern so that just an empty comment field is replaced. The check
    // after setLocalContent proves that the model took the text over; without it the later "not
    // there" check could pass for the wrong reason.
    reference.replace(QStringLiteral("Comment=|"), QStringLiteral("Comment=Wall|"));
    areas->setLocalContent(0, reference);
    QVERIFY(areas->localContent(0).contains(QStringLiteral("Comment=Wall|")));
    report.setReferenceMonitorEnabled(true);
    // Two area-0 entries come in a row, then one of area 3, so that the test can step within area
    // 0 before leaving it.
    report.setDetectionDataLogs(
        { reportEntry(0, { false }), reportEntry(0, { false }), reportEntry(3, { false }) });
    report.showFirstEntry();
    QVERIFY(!areas->localContent(0).contains(QStringLiteral("Wall")));
    // A second area-0 entry holds nothing back again.
    report.view()->showEntry(1);
    report.view()->showEntry(2);
    QVERIFY(areas->localContent(0).contains(QStringLiteral("Comment=Wall|")));
    // Without reference monitoring nothing is held back.
    report.setReferenceMonitorEnabled(false);
    // This is the same area-0 entry that took the content away before, so the monitoring flag is
    // the one difference.
    report.view()->showEntry(0);
    QVERIFY(areas->localContent(0).contains(QStringLiteral("Comment=Wall|")));
}

// Of the configuration's areas, the reference area is copied at once and any other when an
// entry first shows it.
void TestDetectionLogReport::areasCopiedWhenAnEntryShowsThem()
{
    DetectionLogReportWidget report;
    report.setSensor(&m_sensor);
    QVector<QSharedPointer<AreaObject>> configuration;
    AreaTableModel source;
    source.setProfile(FirmwareProfile::of(0, 7));
    source.setItemCount(4);
    // The comments mark the rows and have to be set before setAllAreas hands the areas over, since
    // the copies are recognised by them.
    for (int row = 0; row < 4; ++row) {
        source.localArea(row)->setComment(QStringLiteral("Area %1").arg(row));
        configuration << source.localArea(row);
    }
    report.setAllAreas(configuration);
    AreaTableModel *areas = report.areaModel();
    QCOMPARE(areas->rowCount(), 4);
    // The closing bar makes the whole comment match, so that "Area 1" could not be found within a
    // longer number.
    const auto copied = [areas](int row) {
        return areas->localContent(row).contains(QStringLiteral("Comment=Area %1|").arg(row));
    };
    QVERIFY(copied(0));
    QVERIFY(!copied(2));
    // Entry index and area number differ here: entry 0 belongs to area 2 and entry 1 to area 3.
    report.setDetectionDataLogs({ reportEntry(2, { false }), reportEntry(3, { false }) });
    report.showFirstEntry();
    QVERIFY(copied(2));
    // The log already holds an entry of area 3, but it has not been shown yet. Being listed is not
    // enough to copy an area.
    QVERIFY(!copied(3));
    report.view()->showEntry(1);
    QVERIFY(copied(3));
    // No entry names area 1, so it is still not copied at the end.
    QVERIFY(!copied(1));
}

void TestDetectionLogReport::settingsChooseRangesAndEnabledAreas_data()
{
    // The setting takes an index, not millimetres, and the indices do not rise with the width: 40
    // mm is index 4, after 150 mm at index 3.
    QTest::addColumn<int>("widthIndex");
    QTest::addColumn<double>("range");
    QTest::addRow("30 mm") << 0 << 2100.0;
    QTest::addRow("50 mm") << 1 << 3300.0;
    QTest::addRow("150 mm") << 3 << 5300.0;
    QTest::addRow("40 mm") << 4 << 2800.0;
}

void TestDetectionLogReport::settingsChooseRangesAndEnabledAreas()
{
    QFETCH(int, widthIndex);
    QFETCH(double, range);
    DetectionLogReportWidget report;
    report.setSensor(&m_sensor);
    AreaTableModel *areas = report.areaModel();
    QVERIFY(areas->rowCount() > 5);
    // Area 2 is switched off before the settings arrive. It lies among the three active areas, so
    // a plain "enable 1 to 3" would turn it on and be noticed.
    areas->setNoLaserAreaNumber(2);
    areas->setEnabled(2, false);
    SafetyData::SafetySensorSettings settings(nullptr, FirmwareProfile());
    settings.sensingSetting()->setMinimumDetectionWidth(widthIndex);
    settings.sensingSetting()->setActiveAreas(3);
    // Row 0 is the reference area and is not among the active ones counted above. With monitoring
    // on it is expected to be enabled as well.
    settings.referenceMonitorSetting()->setEnabled(true);
    report.setSensorSettings(&settings);
    QCOMPARE(areas->protectionRange(), range);
    QVERIFY(areas->isEnabled(0));
    QVERIFY(areas->isEnabled(1));
    QVERIFY(!areas->isEnabled(2)); // the laser-off area keeps its state
    QVERIFY(areas->isEnabled(3));
    // Three active areas cover rows 1 to 3, so row 4 is the first one past them.
    QVERIFY(!areas->isEnabled(4));
    QVERIFY(!areas->isEnabled(5));
}

void TestDetectionLogReport::etherCatModelHasFiveColumns()
{
    DetectionLogReportWidget report;
    report.setProtectionCount(2);
    // Models 1 and 3 have the five-column layout, 0 and 2 the six-column one. The order changes
    // the layout once, between 1 and 2, and otherwise replaces a model by one of the same layout.
    for (const auto &row : { qMakePair(3, 5), qMakePair(1, 5), qMakePair(2, 6), qMakePair(0, 6) }) {
        report.updateDetectionLogModel(row.first);
        // The new model needs an entry before its columns are counted, because an empty log shows
        // a single placeholder column.
        report.setDetectionDataLogs({ reportEntry(1, { false }) });
        QCOMPARE(report.view()->logModel()->columnCount(), row.second);
        // The count was set once, before the loop, so each replacement model has to be given it by
        // the report.
        QCOMPARE(report.view()->logModel()->protectionCount(), 2);
    }
    report.setUpdateTimeText(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)));
    QCOMPARE(report.updateTimeText(), QStringLiteral("Update time: 2026/12/13 09:05:07"));

    // The model that replaced the first one goes with the view.
    auto *view = new DetectionLogView;
    view->updateDetectionLogModel(1);
    // QPointer turns null when its object is destroyed, which makes the ownership visible:
    // deleting the view must delete the model too.
    const QPointer<AbstractDetectionLogModel> model = view->logModel();
    delete view;
    QVERIFY(model.isNull());
}

void TestDetectionLogReport::tableShowsEveryColumnWhole()
{
    // The report tab's share of a 1280 x 900 window.
    DetectionLogReportWidget report;
    report.resize(1260, 560);
    report.setSensor(&m_sensor);
    // One model of each layout, with six and with five columns, goes through the same widget.
    for (int model : { 0, 3 }) {
        report.updateDetectionLogModel(model);
        report.setProtectionCount(5);
        // Five outputs give the cells their full number of lines, and area 12 adds a two-digit
        // number.
        report.setDetectionDataLogs({ reportEntry(1, { false, true, false, true, false }),
                                      reportEntry(12, { false, false, false, false, false }) });
        report.showFirstEntry();
        // Column widths are measured on a shown window, and pending events are processed first so
        // that the layout has settled.
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        QCoreApplication::processEvents();
        DetectionLogView *view = report.view();
        const QFontMetrics metrics = view->fontMetrics();
        // Item views keep the focus frame margin plus one pixel free on both sides of a text, so
        // the column must hold the text and twice that.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const int columns = view->logModel()->columnCount();
        for (int column = 0; column < columns; ++column) {
            const QString where = QStringLiteral("model %1, column %2").arg(model).arg(column);
            // Inside the view, no scrolling needed ...
            QVERIFY2(view->columnViewportPosition(column) + view->columnWidth(column)
                         <= view->viewport()->width(),
                     qPrintable(where));
            // ... and wide enough for every line of its texts, the area and protection
            // lines too.
            for (int row = 0; row < view->logModel()->rowCount(); ++row) {
                const QString text = view->logModel()->index(row, column).data().toString();
                // A cell is as wide as its longest line. Measuring the whole string at once would
                // not give that width.
                for (const QString &line : text.split(QLatin1Char('\n')))
                    QVERIFY2(metrics.horizontalAdvance(line) + margins <= view->columnWidth(column),
                             qPrintable(where + QStringLiteral(": ") + line));
            }
        }
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }
}

// The report plots take their zoom from the one file of the window's preferences; the
// per-user store, which nothing writes, holds none of their settings.
void TestDetectionLogReport::plotsOpenAtTheZoomOfSettingsIni()
{
    QWidget window;
    window.resize(1234, 876);
    // Without a path QSettings opens the per-user store of the application. It gets a different
    // zoom, 300, and a window geometry as decoys; a widget reading from there would fail the
    // checks for 200 or take the size 1234 x 876.
    QSettings native;
    native.setValue(QStringLiteral("confirmZoomLevel"), 300);
    native.setValue(QStringLiteral("MainWindowGeometry"), window.saveGeometry());
    native.sync();
    {
        // The inner scope ends the object's life, which writes the value to the file before the
        // widgets below are built and read it.
        QSettings ini(UserIniFile::path(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("confirmZoomLevel"), 200);
    }
    DetectionLogReportWidget report;
    AreaReportWidget sheet;
    QCOMPARE(report.plotter().zoomLevel(), 200);
    QCOMPARE(report.plot()->zoomLevel(), 200);
    QCOMPARE(sheet.plot()->zoomLevel(), 200);
    // The report is a part of its page, not a window with a size of its own.
    QVERIFY(report.size() != window.size());
    // Both stores are emptied again, so that plots built later do not open at the zoom written
    // here.
    native.clear();
    QFile::remove(UserIniFile::path());
}

VAROLAN_TEST(TestDetectionLogReport)
#include "tst_detectionlogreport.moc"
