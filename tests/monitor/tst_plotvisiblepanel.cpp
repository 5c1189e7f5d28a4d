/*
 * Tests the panel that shows and hides the zones and detection layers of the monitor plot,
 * together with its rows and their colour button. Sensor settings or an area decide which rows are
 * shown; clicks on a row's check box or colour button are then followed into the plot's detection
 * layers, the area view and the ini file. That file is state shared by the tests, so cleanup()
 * removes it after each one. Tests that depend on the catalogue set its model before they build a
 * fixture or an area. Dialogs are answered by a ScriptedPrompter, and one without a queued answer
 * counts as cancelled.
 */
#include "areaedit/areaview.h"
#include "areaedit/measurementplotwidget.h"
#include "areaedit/plotareaform.h"
#include "areaedit/regionview.h"
#include "areas/abstractregionfactory.h"
#include "areas/areaobject.h"
#include "catalogue/pluginsmanager.h"
#include "monitor/colorbutton.h"
#include "monitor/plotvisiblepaneloncewidget.h"
#include "monitor/plotvisiblepanelwidget.h"
#include "platform/userinifile.h"
#include "scriptedprompter.h"
#include "settings/auxiliarysetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

namespace {
QString plotRowTitle(const PlotVisiblePanelOnceWidget *row)
{
    // The object name has to stay in step with the row widget's, since findChild() gives null for
    // an unknown name.
    return row->findChild<QCheckBox *>(QStringLiteral("visibleCheckBox"))->text();
}

QColor plotRowSwatch(const PlotVisiblePanelOnceWidget *row)
{
    const QLabel *label = row->findChild<QLabel *>(QStringLiteral("colorLabel"));
    // Asks the label which palette role it paints its background with, so the helper holds
    // whichever role the row uses.
    return label->palette().color(label->backgroundRole());
}

// Titles of the rows the panel shows, in order.
QStringList shownTitles(const QVector<PlotVisiblePanelOnceWidget *> &rows, const QWidget *top)
{
    QStringList titles;
    for (const PlotVisiblePanelOnceWidget *row : rows) {
        // isVisibleTo() tells whether the row would be seen if the window were, so the result
        // doesn't depend on the window being on the screen already. A row inside a hidden group is
        // left out too.
        if (row->isVisibleTo(top))
            titles << plotRowTitle(row);
    }
    return titles;
}

void clickCheckBox(PlotVisiblePanelOnceWidget *row)
{
    // click() rather than setChecked(), so that the box also emits clicked, as it does for a user.
    // Each call flips the state.
    row->findChild<QCheckBox *>(QStringLiteral("visibleCheckBox"))->click();
}

// An enabled area of the current catalogue model with its protection and warning zones.
struct PlotPanelArea
{
    PlotPanelArea(int protections, int warnings)
        : factory(PluginsManager::instance()->createRegionFactory(nullptr)),
          area(new AreaObject(nullptr, factory.data()))
    {
        area->setId(1);
        area->setEnabled(true);
        area->setProtectionCount(protections);
        area->setWarningCount(warnings);
    }
    // Must stay declared before the area: members are initialised in this order, and the area's
    // constructor is handed this factory. On destruction the area's pointer is released first.
    QScopedPointer<AbstractRegionFactory> factory;
    QSharedPointer<AreaObject> area;
};

// A panel set up in a shown window, with a plot layer and optionally an area view.
struct PlotPanelFixture
{
    explicit PlotPanelFixture(SensorTypeInformation::SensorModel model, AreaView *view = nullptr)
    {
        panel.reset(new PlotVisiblePanelWidget);
        panel->setSensorModel(model);
        panel->setup(&window, view, &plot);
        // With this flag the detection group is shown. Without it the group is hidden, as
        // vnRowsHideAndKeepTheirStates() checks, and its rows would be missing from shownTitles().
        panel->applyPlotPanelModel(QJsonObject { { "isDetectionStepCheckBoxVisible", true } });
        window.show();
    }
    QWidget window;
    MeasurementPlotWidget plot;
    // Declared last so that it is deleted first, while the window and the plot it was set up with
    // still exist. If it has the window as its parent, this order also keeps it from being deleted
    // twice.
    QScopedPointer<PlotVisiblePanelWidget> panel;
};
} // namespace

// The plot visibility panel and its rows: rows by model and zone counts, forwarding to the
// area view and the plot, and the detection colours kept in Settings.ini.
class TestPlotVisiblePanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void vnRowsHideAndKeepTheirStates();
    void rtvqRowsFollowTheArea();
    void pickedColourIsUsedAndKept();
    void storedEntriesBeyondTheRowsAreKept();
    void rowDisplayFlags_data();
    void rowDisplayFlags();
    void rowSwitchesStayInStep();
    void colorButton();
};

void TestPlotVisiblePanel::initTestCase()
{
    // Makes QStandardPaths return its test locations, so that paths taken from it stay apart from
    // the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPlotVisiblePanel::cleanup()
{
    // Colours stored by one test would otherwise be loaded by the panels of the next.
    QFile::remove(UserIniFile::path());
}

void TestPlotVisiblePanel::vnRowsHideAndKeepTheirStates()
{
    // The plot's detection layers of this model follow the settings.
    PluginsManager::instance()->setModelAndVersion(2, 0);
    PlotPanelFixture fixture(SensorTypeInformation::VNQ);
    PlotVisiblePanelWidget &panel = *fixture.panel;
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VNQ);
    fixture.plot.setSensorSettings(&settings);
    panel.setSensorSettings(&settings);
    QCOMPARE(shownTitles(panel.protectionZoneRows(), &fixture.window),
             QStringList({ "Protection1" }));
    QCOMPARE(shownTitles(panel.warningZoneRows(), &fixture.window),
             QStringList({ "Warning1", "Warning2" }));
    QCOMPARE(shownTitles(panel.warningDetectionRows(), &fixture.window),
             QStringList({ "*Warning1", "*Warning2" }));
    // rgb() drops the alpha value, so only red, green and blue are compared.
    QCOMPARE(plotRowSwatch(panel.warningZoneRows().at(0)).rgb(), QColor(255, 170, 0).rgb());
    QCOMPARE(plotRowSwatch(panel.warningZoneRows().at(1)).rgb(), QColor(Qt::yellow).rgb());
    QVERIFY(!panel.referenceRow()->isVisibleTo(&fixture.window));
    QVERIFY(panel.rangeRow()->isVisibleTo(&fixture.window));
    // Zone rows start checked, detection rows unchecked.
    QVERIFY(panel.warningZoneRows().at(0)->isVisibleChecked());
    QVERIFY(!panel.warningDetectionRows().at(0)->isVisibleChecked());

    // Unchecks the second warning row before it gets hidden, to see below that the state outlasts
    // the hiding.
    clickCheckBox(panel.warningZoneRows().at(1));
    // Dual protection replaces both warning rows by a second protection row. The changed settings
    // take effect on the rows when they are handed to the panel again.
    settings.auxiliarySetting()->setDualProtectionEnabled(true);
    settings.referenceMonitorSetting()->setEnabled(true);
    panel.setSensorSettings(&settings);
    QCOMPARE(shownTitles(panel.protectionZoneRows(), &fixture.window),
             QStringList({ "Protection1", "Protection2" }));
    QVERIFY(shownTitles(panel.warningZoneRows(), &fixture.window).isEmpty());
    // The hidden rows still exist, which is how they can keep their check states.
    QCOMPARE(panel.warningZoneRows().size(), 2);
    QVERIFY(panel.referenceRow()->isVisibleTo(&fixture.window));

    settings.auxiliarySetting()->setDualProtectionEnabled(false);
    panel.setSensorSettings(&settings);
    // Back with single protection, the first warning row is still checked and the second still
    // unchecked, as the click left it.
    QVERIFY(panel.warningZoneRows().at(0)->isVisibleChecked());
    QVERIFY(!panel.warningZoneRows().at(1)->isVisibleChecked());

    // A profile without the flag hides the detection group; its rows are still pushed.
    panel.applyPlotPanelModel(QJsonObject());
    QVERIFY(!panel.detectionGroup()->isVisibleTo(&fixture.window));
    // Detection rows start unchecked, so one click turns this one on, and the plot layer follows
    // although the group is hidden.
    clickCheckBox(panel.protectionDetectionRows().at(0));
    QVERIFY(fixture.plot.detection()->protectionLayer(0).visible);
    // Changes the layer without the panel knowing, so it is visible again only if
    // applyVisibility() pushes the row's state anew.
    fixture.plot.detection()->setProtectionDetectionVisible(0, false);
    panel.applyVisibility();
    QVERIFY(fixture.plot.detection()->protectionLayer(0).visible);
}

void TestPlotVisiblePanel::rtvqRowsFollowTheArea()
{
    PluginsManager::instance()->setModelAndVersion(3, 0);
    // Built after the model is set, because the region factory comes from the catalogue's current
    // model. Declared before the view, so that the areas outlive it.
    PlotPanelArea twoAndOne(2, 1);
    PlotPanelArea single(1, 0);
    PlotAreaForm plotForm;
    AreaView view;
    view.setPlotter(&plotForm);
    view.setArea(twoAndOne.area);
    PlotPanelFixture fixture(SensorTypeInformation::RTVQ, &view);
    PlotVisiblePanelWidget &panel = *fixture.panel;
    // Before any area only the first protection zone.
    QCOMPARE(shownTitles(panel.protectionZoneRows(), &fixture.window),
             QStringList({ "Protection1" }));
    QVERIFY(shownTitles(panel.warningZoneRows(), &fixture.window).isEmpty());

    // updateRows() chooses the rows for the area, and applyVisibility() then passes their check
    // states on to the area view.
    panel.updateRows(nullptr, twoAndOne.area);
    panel.applyVisibility();
    QCOMPARE(shownTitles(panel.protectionZoneRows(), &fixture.window),
             QStringList({ "Protection1", "Protection2" }));
    QCOMPARE(shownTitles(panel.warningZoneRows(), &fixture.window), QStringList({ "Warning1" }));
    QCOMPARE(plotRowSwatch(panel.warningZoneRows().at(0)).rgb(), QColor(Qt::yellow).rgb());
    QVERIFY(view.regionView(2)->isVisibilityChecked());
    // The warning outline follows the two protection pages.
    clickCheckBox(panel.warningZoneRows().at(0));
    QVERIFY(!view.regionView(2)->isVisibilityChecked());
    // With two protections the regions 0 and 1 are protection zones and the first warning is
    // region 2, so hiding the warning must leave region 1 alone.
    QVERIFY(view.regionView(1)->isVisibilityChecked());

    panel.updateRows(nullptr, single.area);
    QCOMPARE(shownTitles(panel.protectionZoneRows(), &fixture.window),
             QStringList({ "Protection1" }));
    QVERIFY(shownTitles(panel.warningZoneRows(), &fixture.window).isEmpty());
}

void TestPlotVisiblePanel::pickedColourIsUsedAndKept()
{
    ScriptedPrompter prompter;
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    const QColor picked(10, 200, 30, 128);
    PluginsManager::instance()->setModelAndVersion(2, 0);
    {
        // The inner block destroys this panel before the ini file is read and before the next
        // panel is built, so the colour can reach them only through the file.
        PlotPanelFixture fixture(SensorTypeInformation::VNQ);
        fixture.plot.setSensorSettings(&settings);
        fixture.panel->setSensorSettings(&settings);
        PlotVisiblePanelOnceWidget *row = fixture.panel->warningDetectionRows().at(1);
        // One queued answer serves one dialog: the second click below finds none left and is
        // treated as cancelled.
        prompter.answerColor(picked);
        row->colorButton()->click();
        QCOMPARE(fixture.panel->warningDetectionColors().at(1), picked);
        QCOMPARE(fixture.plot.detection()->warningLayer(1).color, picked);
        QCOMPARE(plotRowSwatch(row), picked);
        // A cancelled dialog changes nothing.
        row->colorButton()->click();
        QCOMPARE(fixture.panel->warningDetectionColors().at(1), picked);
        QCOMPARE(row->colorButton()->color(), picked);
    }
    QSettings ini(UserIniFile::path(), QSettings::IniFormat);
    // The colours are stored as #AARRGGBB: alpha 128 is 80, red 10 is 0a, green 200 is c8 and blue
    // 30 is 1e, which gives #800ac81e. The first warning's colour, which was not picked, is
    // written along with it.
    QCOMPARE(ini.value("DetectWraColor").toStringList(), QStringList({ "#ffaa00ff", "#800ac81e" }));
    QCOMPARE(ini.value("DetectProColor").toStringList(), QStringList({ "#ffff0000" }));

    // A panel of another model finds the colour too: the stored list is not kept per model.
    PlotPanelFixture next(SensorTypeInformation::VN);
    next.panel->setSensorSettings(&settings);
    QCOMPARE(next.panel->warningDetectionRows().at(1)->colorButton()->color(), picked);
}

void TestPlotVisiblePanel::storedEntriesBeyondTheRowsAreKept()
{
    {
        // The block matters: QSettings writes pending changes when it is destroyed, so the file is
        // complete before the panel loads it.
        QSettings ini(UserIniFile::path(), QSettings::IniFormat);
        ini.setValue("DetectProColor", QStringList({ "#ff112233", "#ff445566", "#80778899" }));
    }
    {
        PlotPanelFixture fixture(SensorTypeInformation::VN);
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        fixture.panel->setSensorSettings(&settings);
        // One row takes only the first of the three stored colours; the other two have no row and
        // must still be in the file afterwards.
        QCOMPARE(fixture.panel->protectionDetectionRows().size(), 1);
        QCOMPARE(fixture.panel->protectionDetectionRows().at(0)->colorButton()->color(),
                 QColor(QStringLiteral("#ff112233")));
    }
    QSettings ini(UserIniFile::path(), QSettings::IniFormat);
    QCOMPARE(ini.value("DetectProColor").toStringList(),
             QStringList({ "#ff112233", "#ff445566", "#80778899" }));
}

void TestPlotVisiblePanel::rowDisplayFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("shown");
    // Without flags a row shows a colour label and a check box. 1 puts a colour button in place of
    // the label, 2 puts a text label and a tool button in place of the check box, and 4 adds the
    // dead zone button.
    QTest::newRow("0") << 0 << QStringList({ "colorLabel", "visibleCheckBox" });
    QTest::newRow("1") << 1 << QStringList({ "colorButon", "visibleCheckBox" });
    QTest::newRow("2") << 2 << QStringList({ "colorLabel", "visibleLabel", "visibleCheckButton" });
    QTest::newRow("4") << 4
                       << QStringList({ "colorLabel", "visibleCheckBox", "deadZoneCheckButton" });
}

void TestPlotVisiblePanel::rowDisplayFlags()
{
    QFETCH(int, flags);
    QFETCH(QStringList, shown);
    PlotVisiblePanelOnceWidget row(nullptr, true);
    row.configureRow(QStringLiteral("Zone"), Qt::red, flags);
    // isVisible() is true only for a child of a shown window, so the row has to be shown before
    // its parts are asked.
    row.show();
    QStringList visible;
    // The names are collected in this order, so the lists in the data table must follow it. Their
    // spelling has to match the object names, "colorButon" included.
    for (const char *name : { "colorLabel", "colorButon", "visibleCheckBox", "visibleLabel",
                              "visibleCheckButton", "deadZoneCheckButton" }) {
        if (row.findChild<QWidget *>(QLatin1String(name))->isVisible())
            visible << QLatin1String(name);
    }
    QCOMPARE(visible, shown);
}

void TestPlotVisiblePanel::rowSwitchesStayInStep()
{
    PlotVisiblePanelOnceWidget row(nullptr, false);
    auto *box = row.findChild<QCheckBox *>(QStringLiteral("visibleCheckBox"));
    auto *eye = row.findChild<QToolButton *>(QStringLiteral("visibleCheckButton"));
    auto *deadZone = row.findChild<QToolButton *>(QStringLiteral("deadZoneCheckButton"));
    QVERIFY(!box->isChecked());
    // A null icon has the cache key 0, so this checks that the button has an icon at all.
    QCOMPARE(eye->icon().cacheKey() != 0, true);
    const QImage offIcon = QIcon(QStringLiteral(":/KToolBox/off")).pixmap(16).toImage();
    const QImage onIcon = QIcon(QStringLiteral(":/KToolBox/on")).pixmap(16).toImage();
    // Compares rendered images, because icons loaded separately have different cache keys even
    // when they show the same picture.
    QCOMPARE(eye->icon().pixmap(16).toImage(), offIcon);
    QVERIFY(!deadZone->isChecked());
    QCOMPARE(deadZone->icon().pixmap(16).toImage(),
             QIcon(QStringLiteral(":/KToolBox/deadZoneOff")).pixmap(16).toImage());

    QSignalSpy visibility(&row, &PlotVisiblePanelOnceWidget::visibleCheckChanged);
    eye->click();
    QVERIFY(box->isChecked());
    QCOMPARE(eye->icon().pixmap(16).toImage(), onIcon);
    // How many signals a click causes is left open here; only the value of the last one counts.
    QVERIFY(!visibility.isEmpty());
    QCOMPARE(visibility.last().at(0).toBool(), true);
    box->click();
    QVERIFY(!eye->isChecked());
    QCOMPARE(visibility.last().at(0).toBool(), false);

    QSignalSpy deadZoneChanges(&row, &PlotVisiblePanelOnceWidget::deadZoneCheckChanged);
    deadZone->click();
    QCOMPARE(deadZoneChanges.size(), 1);
    QCOMPARE(deadZone->icon().pixmap(16).toImage(),
             QIcon(QStringLiteral(":/KToolBox/deadZoneOn")).pixmap(16).toImage());
}

void TestPlotVisiblePanel::colorButton()
{
    ColorButton button;
    QCOMPARE(button.color(), QColor(255, 255, 255, 255));
    // Half transparent, so that the icon check below also covers the alpha value.
    const QColor colour(0, 0, 255, 128);
    button.setColor(colour);
    QCOMPARE(button.iconSize(), QSize(16, 12));
    const QImage icon = button.icon().pixmap(16, 12).toImage();
    QCOMPARE(icon.size(), QSize(16, 12));
    // The middle of each side is transparent and the corners (1, 1) and (14, 10) are filled: in a
    // 16 by 12 icon that leaves a clear border one pixel wide around a 14 by 10 patch.
    QCOMPARE(icon.pixelColor(0, 5).alpha(), 0);
    QCOMPARE(icon.pixelColor(15, 5).alpha(), 0);
    QCOMPARE(icon.pixelColor(7, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(7, 11).alpha(), 0);
    QCOMPARE(icon.pixelColor(1, 1), colour);
    QCOMPARE(icon.pixelColor(14, 10), colour);

    ScriptedPrompter prompter;
    QSignalSpy changed(&button, &ColorButton::changed);
    QSignalSpy colorChanged(&button, &ColorButton::colorChanged);
    // No answer is queued yet, so the dialog counts as cancelled: no signal, and the colour stays.
    button.click(); // cancelled
    QCOMPARE(changed.size(), 0);
    QCOMPARE(button.color(), colour);
    prompter.answerColor(Qt::green);
    button.click();
    // One picked colour emits each of the two signals exactly once.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(colorChanged.size(), 1);
    QCOMPARE(button.color(), QColor(Qt::green));
}

VAROLAN_TEST(TestPlotVisiblePanel)
#include "tst_plotvisiblepanel.moc"
