#include "areaedit/graphicsview.h"
#include "areaedit/plotareaform.h"
#include "areaedit/plotframe.h"
#include "areaedit/scanpathitem.h"
#include "areas/areatablemodel.h"
#include "catalogue/pluginsmanager.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/displayratepacer.h"
#include "logs/logrecorderwidget.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/inputoutputwidget.h"
#include "monitor/monitortoolbox.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "monitorpagelink.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "settings/auxiliarysetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "scriptedprompter.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"
#include "waituntil.h"
#include "widgetface.h"
#include "widgets/operationprogress.h"

#include <QDockWidget>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace {
SafetyLogData monitorScan(int area, QList<int> protection, QList<int> warning)
{
    SafetyLogData log;
    log.status.setMonitorAreaNumber(area);
    log.status.setMonitorProtectionLamp(protection);
    log.status.setMonitorWarningLamp(warning);
    return log;
}

// Counts the times a widget is shown or hidden.
class VisibilityCounter : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++changes;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

// The monitor page: the handling of each scan's status, the docks and the mouse readout.
class TestSensorMonitorWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scansDriveThePanels();
    void scansAreDrawnWithTheirOwnConverter();
    void docksFollowTheProfile();
    void defaultsAreThoseOfThePagesPair();
    void settingsHandedOnAndMouseReadout();
    void mouseReadoutStepsOfALinkedSensor();
    void logTableShowsItsWholePage_data();
    void logTableShowsItsWholePage();
    void logTablePageStaysWholeAsThePageOrTheWindowChanges();
    void functionValuesStayInView_data();
    void functionValuesStayInView();
    void mouseReadoutKeepsItsColumnsApart();
    void sensorTableSizedWhenThePageShows();
    void sharedLampsFollowTheResetRequest();
    void clearedPageListsNoZoneOfTheLastConfiguration();
};

void TestSensorMonitorWidget::scansDriveThePanels()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QVERIFY(s.run(false, false));
    s.link.sensor()->pauseMeasurement();
    QMainWindow window;
    QMenu menu;
    s.page.createDocks(&window, &menu);

    s.page.measurementReady(monitorScan(1, { 1 }, { 0, 0 }));
    QCOMPARE(s.page.shownArea(), 1);
    for (int i = 0; i < 149; ++i)
        s.page.measurementReady(monitorScan(1, { i % 2 }, { 0, 1 }));
    QCOMPARE(s.page.detectionHistory(SensorMonitorWidget::OssdHistory, 0).size(), 100);
    QCOMPARE(s.page.detectionHistory(SensorMonitorWidget::WarningHistory, 1).size(), 100);
    QCOMPARE(s.page.detectionHistory(SensorMonitorWidget::OssdHistory, 0).last(), 0);
    // The detection table has one OSSD row per protection zone of the area, with its history.
    const QVector<DetectionStatusItem> rows = s.page.detectionModel()->detectionList();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().type, int(DetectionTableModel::OSSDStatusType));
    QCOMPARE(rows.first().history.size(), 100);

    // An area switch clears the histories.
    s.page.measurementReady(monitorScan(2, { 0 }, { 0, 0 }));
    QCOMPARE(s.page.shownArea(), 2);
    QCOMPARE(s.page.detectionHistory(SensorMonitorWidget::OssdHistory, 0).size(), 1);

    // A lockout with a contamination error shows its number and the picture.
    SafetyLogData lockout = monitorScan(2, { 1 }, {});
    lockout.status.setLockoutStatus(true);
    lockout.status.setMonitorErrorNumber(177);
    s.page.measurementReady(lockout);
    QCOMPARE(s.page.ioPanel()->findChild<QLabel *>(QStringLiteral("errorNumber"))->text(),
             QStringLiteral("B1"));
    QCOMPARE(s.page.detectionModel()->detectionList().last().type,
             int(DetectionTableModel::LockoutStatusType));

    // Contamination lists of another length than eight read as all zero.
    for (int count : { 7, 8, 9 }) {
        SafetyLogData scan = monitorScan(2, { 0 }, {});
        scan.status.setContaminationLevelStatus(QVector<int>(count, 2).toList());
        s.page.measurementReady(scan);
        QCOMPARE(s.page.contaminationPanel()->levels(), QVector<int>(8, count == 8 ? 2 : 0));
    }
}

void TestSensorMonitorWidget::scansAreDrawnWithTheirOwnConverter()
{
    // A live scan comes with its sensor's converter, a played one with its log file's: the
    // page draws each with its own, even when the file's sensor differs from the linked one.
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QVERIFY(s.run(false, false));
    s.link.sensor()->pauseMeasurement();
    const auto plotted = [&s] {
        for (QGraphicsItem *item : s.page.plotForm()->plotFrame()->view()->scene()->items()) {
            auto *path = dynamic_cast<ScanPathItem *>(item);
            // The ranges' polygon: the sensor, the three points, the sensor again.
            if (path && path->isVisible() && path->path().elementCount() == 5) {
                QVector<QPointF> points;
                for (int i = 1; i < 4; ++i)
                    points << QPointF(path->path().elementAt(i));
                return points;
            }
        }
        return QVector<QPointF>();
    };
    for (const bool live : { true, false }) {
        SafetyLogData scan = monitorScan(1, { 0 }, { 0, 0 });
        scan.response.setDistances({ 1000, 2000, 3000 });
        scan.response.setConverter(live ? s.link.sensor()->converter() : Converter(10, 40, 0, 3));
        if (live)
            s.page.measurementReady(scan);
        else
            s.page.logPlayerMeasurementReady(scan.response, scan.status);
        // What the plot shows once the display frame ends.
        s.page.plotPacer()->flush();
        // The page may pull points beyond the range in along their rays: their angles tell.
        const QVector<QPointF> shown = plotted();
        const QVector<QPointF> expected = scan.response.toPoints(0, 0, 0, 0, 0);
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < shown.size(); ++i) {
            const qreal turn
                = QLineF(QPointF(), shown.at(i)).angleTo(QLineF(QPointF(), expected.at(i)));
            QVERIFY2(qMin(turn, 360 - turn) < 0.01, qPrintable(QString::number(turn)));
        }
    }
}

// What the page shows after a read that did not succeed are the defaults of the pair the page
// was given, not of the pair in force when the page was made.
void TestSensorMonitorWidget::defaultsAreThoseOfThePagesPair()
{
    PluginsManager *catalogue = PluginsManager::instance();
    catalogue->setModelAndVersion(SensorTypeInformation::VN, 0);
    SensorMonitorWidget page;
    const struct
    {
        SensorTypeInformation::SensorModel model;
        int version;
        int patterns;
    } pairs[] = { { SensorTypeInformation::RTV, 1, 32 },
                  { SensorTypeInformation::RTVQ, 1, 1 },
                  { SensorTypeInformation::VN, 7, 4 } };
    for (const auto &pair : pairs) {
        page.setProfile(catalogue->profile(pair.version, pair.model));
        const EncoderInputSetting *encoder = page.machine()->settings()->encoderInputSetting();
        QCOMPARE(encoder->model(), int(pair.model));
        QCOMPARE(encoder->patterns().size(), pair.patterns);
    }
}

void TestSensorMonitorWidget::docksFollowTheProfile()
{
    QMainWindow window;
    QMenu menu;
    SensorMonitorWidget page;
    page.createDocks(&window, &menu);
    window.show();
    QCOMPARE(page.dockPanels().size(), 6);
    QCOMPARE(menu.actions().size(), 6);

    const QJsonObject model { { "dockPanelEnalbe",
                                QJsonArray { QJsonObject { { "type", 0 }, { "enable", true } },
                                             QJsonObject { { "type", 1 }, { "enable", true } },
                                             QJsonObject { { "type", 3 }, { "enable", true } },
                                             QJsonObject { { "type", 4 },
                                                           { "enable", true },
                                                           { "initialVisible", true } } } } };
    page.applyMonitorModel(QJsonObject { { "DetectionTableModel", model } });
    QCOMPARE(menu.actions().size(), 4);
    const auto dock = [&window](const char *name) {
        return window.findChild<QDockWidget *>(QLatin1String(name));
    };
    page.setDockPanelsVisible(true);
    QVERIFY(dock("contaminationDock")->isVisible());
    QVERIFY(dock("tableDock")->isVisible());
    QVERIFY(!dock("plotVisiblePanelDock")->isVisible());
    QVERIFY(!dock("ioInformationDock")->isVisible());

    // Closed by the user: closed at the next entry; leaving the mode keeps the flags.
    dock("tableDock")->close();
    page.setDockPanelsVisible(false);
    QVERIFY(!dock("treeDock")->isVisible());
    page.setDockPanelsVisible(true);
    QVERIFY(!dock("tableDock")->isVisible());
    QVERIFY(dock("treeDock")->isVisible());

    // The two left docks keep their own places in a saved window state.
    window.addDockWidget(Qt::RightDockWidgetArea, dock("contaminationDock"));
    const QByteArray state = window.saveState();
    window.addDockWidget(Qt::LeftDockWidgetArea, dock("contaminationDock"));
    QVERIFY(window.restoreState(state));
    QCOMPARE(window.dockWidgetArea(dock("contaminationDock")), Qt::RightDockWidgetArea);
    QCOMPARE(window.dockWidgetArea(dock("ioInformationDock")), Qt::LeftDockWidgetArea);

    // No list offers no dock.
    page.applyDockPanelModel(QJsonObject());
    QVERIFY(menu.actions().isEmpty());
    page.setDockPanelsVisible(true);
    for (const DockPanelEntry &entry : page.dockPanels())
        QVERIFY(!entry.dock->isVisible());

    // Offered again, a dock that a profile disabled stays hidden at entry unless the profile
    // shows it; it is back in the menu all the same.
    page.setDockPanelsVisible(false);
    page.applyDockPanelModel(model);
    QCOMPARE(menu.actions().size(), 4);
    page.setDockPanelsVisible(true);
    QVERIFY(!dock("treeDock")->isVisible());
    QVERIFY(dock("contaminationDock")->isVisible());
}

void TestSensorMonitorWidget::settingsHandedOnAndMouseReadout()
{
    SensorMonitorWidget page;
    page.sensorSettings()->generalSetting()->setPassword(QStringLiteral("secret"));
    SafetyData::SafetySensorSettings *settings = page.sensorSettings();
    QCOMPARE(settings->generalSetting()->appVersion(), QStringLiteral("Ver_4.2.0:Rev_3787"));
    QVERIFY(settings->generalSetting()->password().isEmpty());

    // The readout's labels in the order the plot makes them: X, radius, step, Y, angle.
    const auto texts = [&page] {
        const QWidget *group
            = page.plotForm()->findChild<QWidget *>(QStringLiteral("mousePosGroup"));
        QStringList list;
        for (const QLabel *label :
             group->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            list << label->text().simplified();
        return list.mid(0, 5);
    };
    page.onPlotViewMouseMoved(QPointF(0, 0), QPointF(0, 0));
    QCOMPARE(texts(),
             QStringList({ "X : 0[mm]", "Radius : 0[mm]", "Step : -1", "Y : 0[mm]",
                           "Angle : 90.00[deg]" }));
    // 36.87 degrees, snapped to the quarter degree.
    page.onPlotViewMouseMoved(QPointF(300, -400), QPointF(300, -400));
    QCOMPARE(texts(),
             QStringList({ "X : 400[mm]", "Radius : 500[mm]", "Step : -1", "Y : 300[mm]",
                           "Angle : 36.75[deg]" }));
}

void TestSensorMonitorWidget::mouseReadoutStepsOfALinkedSensor()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QVERIFY(s.link.sensor()->converter().isValid());
    const auto step = [&s](const QPointF &point) {
        s.page.onPlotViewMouseMoved(point, point);
        return s.page.plotForm()->findChild<QLabel *>(QStringLiteral("step"))->text().simplified();
    };
    // Straight ahead is the step after the front step (the converter adds half a step before
    // rounding); a quarter turn either way is 360 steps of 0.25 degrees from there.
    QCOMPARE(step(QPointF(1000, 0)), QStringLiteral("Step : 541"));
    QCOMPARE(step(QPointF(0, 1000)), QStringLiteral("Step : 901"));
    QCOMPARE(step(QPointF(0, -1000)), QStringLiteral("Step : 181"));
}

void TestSensorMonitorWidget::logTableShowsItsWholePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    // Its longer texts: "...dem Abschalten des Schutzausgangs:", "Vergangene Zeit".
    QTest::newRow("de") << QStringLiteral("de");
}

void TestSensorMonitorWidget::logTableShowsItsWholePage()
{
    QFETCH(QString, language);
    Q_INIT_RESOURCE(translations);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(language, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    // The monitor mode of a 1280 x 900 window, the four right docks open.
    QMainWindow window;
    QMenu menu;
    auto *page = new SensorMonitorWidget;
    window.setCentralWidget(page);
    page->createDocks(&window, &menu);
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->setDockPanelsVisible(true);
    MonitorToolBox *box = page->toolBox();
    auto *logDock = window.findChild<QDockWidget *>(QStringLiteral("logTableDock"));
    QVERIFY(logDock->isVisible());
    // At its narrowest, as a 1280-pixel screen leaves it beside the plot.
    const int narrowest = logDock->minimumSizeHint().width();
    window.resizeDocks({ logDock }, { narrowest }, Qt::Horizontal);
    QTRY_COMPARE_WITH_TIMEOUT(logDock->width(), narrowest, HangGuardMs);
    // Recorder, event recorder, player: each page shown whole, its scan limit or player
    // controls not scrolled out of the dock.
    for (int item = 0; item < box->count(); ++item) {
        box->setCurrentIndex(item);
        QTRY_VERIFY2_WITH_TIMEOUT(!box->currentWidget()->visibleRegion().isEmpty(),
                                  qPrintable(box->itemText(item)), HangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(box->currentWidget()->visibleRegion().boundingRect().height(),
                                  box->currentWidget()->height(), HangGuardMs);
        QVERIFY2(box->currentWidget()->height() >= box->currentWidget()->sizeHint().height(),
                 qPrintable(box->itemText(item)));
        // As wide as the dock: no row end cut off, no scroll bar over the last row.
        QWidget *view = box->currentWidget()->parentWidget();
        QVERIFY2(box->currentWidget()->minimumSizeHint().width() <= view->width(),
                 qPrintable(box->itemText(item)));
        for (const QScrollBar *bar : view->parentWidget()->findChildren<QScrollBar *>())
            QVERIFY2(bar->orientation() == Qt::Vertical || !bar->isVisible(),
                     qPrintable(box->itemText(item)));
    }
    // The longest page takes its height from the other docks, which keep their rows in view.
    auto *functions
        = window.findChild<QDockWidget *>(QStringLiteral("treeDock"))->findChild<QTreeView *>();
    QVERIFY(functions->height() >= functions->minimumHeight());
    QVERIFY(functions->minimumHeight() > 3 * functions->fontMetrics().height());
    QCoreApplication::removeTranslator(&translator);
}

// Every layout request and queued call posted so far, and those they post, handled.
static void settleLayouts()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The log dock is fitted to its page when the page is chosen; the page stays whole when it
// then changes (the Recorder's progress bar appears with a recording) and when the window is
// made smaller (the window spreads its docks' heights anew).
void TestSensorMonitorWidget::logTablePageStaysWholeAsThePageOrTheWindowChanges()
{
    QMainWindow window;
    QMenu menu;
    auto *page = new SensorMonitorWidget;
    window.setCentralWidget(page);
    page->createDocks(&window, &menu);
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->setDockPanelsVisible(true);
    MonitorToolBox *box = page->toolBox();
    const auto wholeInView = [box](const char *name) {
        const QWidget *shown = box->currentWidget()->findChild<QWidget *>(QLatin1String(name));
        return shown && shown->isVisible()
            && shown->visibleRegion().boundingRect() == shown->rect();
    };

    // The recorder's last row while it records.
    box->setCurrentIndex(0);
    settleLayouts();
    QVERIFY(wholeInView("scansCount"));
    SafetySensor sensor;
    LogRecorderWidget *recorder = box->recorder();
    recorder->setSensor(&sensor);
    QTemporaryDir folder;
    ScriptedPrompter prompter;
    prompter.answerFile(folder.filePath(QStringLiteral("recorded.dsx")));
    QSignalSpy started(recorder, &LogRecorderWidget::recordStarted);
    QMetaObject::invokeMethod(recorder, "recordStartPressed");
    QCOMPARE(started.size(), 1);
    settleLayouts();
    QVERIFY(wholeInView("progressBar"));
    QVERIFY(wholeInView("scansCount"));
    recorder->recordStopPressed();

    // The player's controls, the page chosen in a higher window made 1280 x 900 afterwards.
    window.resize(1280, 1100);
    QTRY_COMPARE_WITH_TIMEOUT(window.height(), 1100, HangGuardMs);
    settleLayouts();
    box->setCurrentIndex(2);
    settleLayouts();
    QVERIFY(wholeInView("endButton"));
    window.resize(1280, 900);
    QTRY_COMPARE_WITH_TIMEOUT(window.height(), 900, HangGuardMs);
    settleLayouts();
    QVERIFY(wholeInView("endButton"));
}

void TestSensorMonitorWidget::functionValuesStayInView_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    // "Bereichseingangsverzögerung" and its like, three levels in.
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("zh") << QStringLiteral("zh");
    QTest::newRow("ja") << QStringLiteral("ja");
}

// The function tree with its rows expanded, its dock at its narrowest: the values stay beside
// the names, which give way (cut, whole in their tool tip) when both do not fit.
void TestSensorMonitorWidget::functionValuesStayInView()
{
    QFETCH(QString, language);
    Q_INIT_RESOURCE(translations);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(language, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&translator);
    }
    const FirmwareProfile profile
        = PluginsManager::instance()->profile(7, SensorTypeInformation::VN);
    QMainWindow window;
    QMenu menu;
    auto *page = new SensorMonitorWidget;
    window.setCentralWidget(page);
    page->createDocks(&window, &menu);
    page->applyMonitorModel(profile.monitorModel());
    page->setVersionType(profile.version(), SensorTypeInformation::VN);
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->setDockPanelsVisible(true);
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("treeDock"));
    window.resizeDocks({ dock }, { dock->minimumSizeHint().width() }, Qt::Horizontal);
    QTRY_COMPARE_WITH_TIMEOUT(dock->width(), dock->minimumSizeHint().width(), HangGuardMs);
    SafetyData::SafetySensorSettings settings(nullptr, profile);
    page->changeSensorIndication(&settings);

    auto *tree = dock->findChild<QTreeView *>();
    const QAbstractItemView *measured = tree;
    QHeaderView *header = tree->header();
    const int width = tree->viewport()->width();
    // What the fault needs: names and values together wider than the view.
    QVERIFY(measured->sizeHintForColumn(0) + measured->sizeHintForColumn(1) > width);
    // Neither column squeezed below what it needs or half the view, both within it.
    const auto valuesInView = [&] {
        const int shown = tree->viewport()->width();
        return header->sectionSize(0) >= qMin(measured->sizeHintForColumn(0), shown / 2)
            && header->sectionSize(1) >= qMin(measured->sizeHintForColumn(1), shown / 2)
            && header->sectionViewportPosition(1) + header->sectionSize(1) <= shown
            && !tree->horizontalScrollBar()->isVisible();
    };
    QTRY_VERIFY_WITH_TIMEOUT(valuesInView(), HangGuardMs);
    const QModelIndex first = tree->model()->index(0, 0);
    QCOMPARE(first.data(Qt::ToolTipRole), first.data());
    // Folded and unfolded by hand, and the dock widened: the same.
    tree->collapseAll();
    tree->expand(first);
    QTRY_VERIFY_WITH_TIMEOUT(valuesInView(), HangGuardMs);
    window.resizeDocks({ dock }, { 2 * dock->width() }, Qt::Horizontal);
    QTRY_VERIFY_WITH_TIMEOUT(tree->viewport()->width() > 3 * width / 2, HangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(valuesInView(), HangGuardMs);
    QCoreApplication::removeTranslator(&translator);
}

// The mouse position panel's two columns stand apart however long the values: "12475[mm]" of
// the first column does not run into "Angle :".
void TestSensorMonitorWidget::mouseReadoutKeepsItsColumnsApart()
{
    SensorMonitorWidget page;
    page.resize(1000, 700);
    page.show();
    page.onPlotViewMouseMoved(QPointF(-12000, 3000), QPointF(-12000, 3000));
    const auto label = [&page](const char *name) {
        return page.plotForm()->findChild<QLabel *>(QLatin1String(name));
    };
    QTRY_VERIFY_WITH_TIMEOUT(label("radius_mm")->text().contains(QLatin1String("[mm]")),
                             HangGuardMs);
    QCOMPARE(label("radius_mm")->text().simplified(), QStringLiteral("Radius : 12369[mm]"));
    QVERIFY(label("radius_mm")->geometry().right() + 8 < label("angle_deg")->geometry().left());
    QVERIFY(label("x_mm")->geometry().right() + 8 < label("y_mm")->geometry().left());
}

// The page gives the sensor's table a row for every area the sensor holds when it is first
// shown, not when it is handed the sensor.
void TestSensorMonitorWidget::sensorTableSizedWhenThePageShows()
{
    MonitorPageLink s;
    s.link.sensor()->information()->setValue(QStringLiteral("max_areas"), QStringLiteral("8"));
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    AreaTableModel *table = s.link.sensor()->areaModel();
    QVERIFY(table);
    QVERIFY(table->rowCount() < 9);
    s.page.show();
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(s.page.allAreas().size(), 9);
}

// Muting and reset share the panel's two auxiliary lamps and the reset request decides what
// they show. Scans whose two states differ leave the lamps as they are instead of hiding and
// showing them on every scan.
void TestSensorMonitorWidget::sharedLampsFollowTheResetRequest()
{
    MonitorPageLink s;
    QVERIFY2(s.open(), qPrintable(s.link.failure()));
    QVERIFY(s.run(false, false));
    s.link.sensor()->pauseMeasurement();
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.mutingSettings().first()->setEnabled(true);
    settings.interlockSettings().first()->setEnabled(true);
    s.page.changeSensorIndication(&settings);
    s.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.page));
    InputOutputWidget *panel = s.page.ioPanel();
    auto *lamp = panel->findChild<QLabel *>(QStringLiteral("mutResetOutput0"));
    QVERIFY(lamp);

    const auto scan = [](bool muting, bool reset) {
        SafetyLogData log = monitorScan(1, { 0 }, { 0, 0 });
        log.status.setMutingStatus({ muting, muting });
        log.status.setResetRequest({ reset, reset });
        return log;
    };
    s.page.measurementReady(scan(true, true));
    QCOMPARE(lamp->accessibleName(), QStringLiteral("Reset\n1"));
    QVERIFY(lamp->isVisibleTo(panel));

    s.page.measurementReady(scan(true, false));
    QVERIFY(!lamp->isVisibleTo(panel));
    VisibilityCounter counter;
    lamp->installEventFilter(&counter);
    for (int i = 0; i < 10; ++i)
        s.page.measurementReady(scan(true, false));
    QCOMPARE(counter.changes, 0);
    QVERIFY(!lamp->isVisibleTo(panel));

    // Without an interlock the muting state is what the lamps show.
    settings.interlockSettings().first()->setEnabled(false);
    s.page.changeSensorIndication(&settings);
    s.page.measurementReady(scan(true, false));
    QCOMPARE(lamp->accessibleName(), QStringLiteral("Muting\n1"));
    QVERIFY(lamp->isVisibleTo(panel));
}

// Cleared (the link lost, or given up for a replay), the page's plot panel lists the zones of
// no configuration, as its function dock shows the defaults: none of the configuration gone.
void TestSensorMonitorWidget::clearedPageListsNoZoneOfTheLastConfiguration()
{
    SensorMonitorWidget page;
    QMainWindow window;
    QMenu menu;
    page.createDocks(&window, &menu);
    const QWidget *panel
        = window.findChild<QDockWidget *>(QStringLiteral("plotVisiblePanelDock"))->widget();
    const auto shownRows = [panel] {
        return widgetFace(panel).filter(QRegularExpression(QStringLiteral("^\\S+ \\S* v")));
    };
    const QStringList blank = shownRows();
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.referenceMonitorSetting()->setEnabled(true);
    page.changeSensorIndication(&settings);
    QVERIFY(shownRows() != blank);
    page.clearMonitor();
    QCOMPARE(shownRows(), blank);
}

VAROLAN_TEST(TestSensorMonitorWidget)
#include "tst_sensormonitorwidget.moc"
