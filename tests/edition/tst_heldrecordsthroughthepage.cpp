#include "editableconfigurations.h"
#include "monitorread.h"
#include "pageonsensor.h"
#include "recorddifferences.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simethercatconfiguration.h"
#include "simrecordsfile.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/controlstable.h"
#include "areaedit/controlstablemodel.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areaedit/regionview.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "functionwindow/functionsettingwindow.h"
#include "protocol/sensorreadmachine.h"
#include "settingfields/isensorsettingwidget.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {
using S = SensorTypeInformation;
using namespace MonitorRead;

// The configuration a records file gives, dated today as the Confirm step dates its write.
SimFixture heldConfiguration(const char *file)
{
    SimFixture fixture;
    QString problem;
    const bool loaded = SimRecordsFile::load(
        QStringLiteral(VAROLAN_FIXTURES_DIR "/records/%1").arg(QLatin1String(file)), fixture,
        &problem);
    if (!loaded)
        qWarning("%s", qPrintable(problem));
    return EditableConfigurations::datedToday(fixture);
}

// The configuration page on a sensor whose configuration was read as the monitor reads it,
// handed over as the main window hands a read over, and shown at its Area step.
struct HeldOnThePage : PageOnSensor
{
    HeldOnThePage(const SensorPair &pair, const SimFixture &fixture)
        : pair(pair), session(pair, SimLink::Tcp, protocolTableForTests(), fixture)
    { }

    bool readAndShow()
    {
        identify(session, pair);
        if (!session.open())
            return false;
        readThenSettingMode(session, pair, stored);
        if (QTest::currentTestFailed())
            return false;
        SafetySensor &sensor = session.sensor();
        setUp(sensor, pair);
        page.transmitPage()->sensorPage()->setRestartWaitInterval(1);
        takeRead(sensor, AreasFirst);
        showAreaStep();
        return page.isAreaEditionPage();
    }

    FunctionSettingWindow *openWindow(FunctionSettingWindowPageEnum function)
    {
        page.openFunctionSettingWindow(function);
        return page.functionSettingWindow();
    }

    void clickStep(const char *name)
    {
        auto *button = page.stepBar()->findChild<QPushButton *>(QLatin1String(name));
        if (button && button->isVisibleTo(page.stepBar()) && button->isEnabled()
            && !button->isChecked())
            button->click();
    }

    // On from the Area step to Confirm, every sheet and area looked at, then the page's own
    // transmission answered as the user would; false when it did not succeed.
    bool confirmAndTransmit()
    {
        for (const char *step : { "detailedButton", "confirmButton" })
            clickStep(step);
        ConfirmWidget *confirmation = page.confirmPage();
        if (!confirmation->isVisible())
            return false;
        for (const char *sheet : { "general", "function", "areaConfig" }) {
            auto *button = confirmation->findChild<QToolButton *>(QLatin1String(sheet));
            if (button && button->isVisibleTo(confirmation) && button->isEnabled())
                button->click();
        }
        for (int area = 0;
             area <= page.areaTableModel()->rowCount() && !confirmation->allAreasVerified(); ++area)
            confirmation->areaSheet()->nextButton()->click();
        QSignalSpy succeeded(&page, &SensorEditionWidget::transmissionSucceeded);
        QSignalSpy failed(&page, &SensorEditionWidget::transmissionFailed);
        prompter.answerMessage(QMessageBox::Yes);
        auto *transmit = page.stepBar()->findChild<QPushButton *>(QStringLiteral("transmitButton"));
        if (!transmit->isEnabled())
            return false;
        transmit->click();
        return (succeeded.count() > 0 || succeeded.wait(60000)) && failed.isEmpty();
    }

    // What differs between the records the read asked for and what the sensor holds now, but
    // for the identifiers the Confirm step stamps.
    QString writtenUnlikeRead()
    {
        QMap<QByteArray, QByteArray> before = stored;
        QMap<QByteArray, QByteArray> written = recordsRead(session, stored.keys());
        before.remove("SR18");
        written.remove("SR18");
        return recordDifferences(before, written).join(QLatin1Char('\n'));
    }

    const SensorPair &pair;
    SensorSession session;
    QMap<QByteArray, QByteArray> stored;
};

// "1" for each entry the flags say is on, "0" for each that is off.
template<typename Setting> QByteArray entriesOn(const QList<Setting *> &entries)
{
    QByteArray on;
    for (const Setting *entry : entries)
        on += entry->enabled() ? '1' : '0';
    return on;
}

// The same for the per-protection group boxes or check boxes of a tab.
QByteArray checkedGroups(QWidget *tab)
{
    QByteArray on;
    auto *tabs = tab->findChild<QTabWidget *>();
    for (int page = 0; tabs && page < tabs->count(); ++page) {
        auto *group = tabs->widget(page)->findChild<QGroupBox *>();
        on += group && group->isChecked() ? '1' : '0';
    }
    return on;
}
} // namespace

// Configurations a sensor may hold though the editors would not make them: the page shows
// what the sensor holds and, left alone, gives every record back as it was read.
class TestHeldRecordsThroughThePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void writtenAsReadAfterTheWindow_data();
    void writtenAsReadAfterTheWindow();
    void windowShowsHeldInterlocksAndMutings();
    void windowShowsHeldLaserOff();
};

void TestHeldRecordsThroughThePage::writtenAsReadAfterTheWindow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("interlocks 1 and 3 with mutings 2 and 4 to 8")
        << QByteArray("rtv-il13-mut2-48.fix");
    QTest::newRow("laser off") << QByteArray("rtv-laseroff.fix");
}

// Every page of the window opened, every tab looked at, no edit: the transmission leaves every
// record as it was read.
void TestHeldRecordsThroughThePage::writtenAsReadAfterTheWindow()
{
    QFETCH(QByteArray, file);
    HeldOnThePage held(sensorPair("RTV 1"), heldConfiguration(file.constData()));
    QVERIFY(held.readAndShow());
    FunctionSettingWindow *window = held.openWindow(GeneralPage);
    QVERIFY(window && window->isVisible());
    for (int function = 0; function < FunctionSettingWindow::PageCount; ++function) {
        QPushButton *button = window->button(FunctionSettingWindowPageEnum(function));
        if (!button->isEnabled())
            continue;
        button->click();
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int tab = 0; tabs->isVisible() && tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab))
                    tabs->setCurrentIndex(tab);
            }
        }
    }
    window->close();
    QVERIFY(held.confirmAndTransmit());
    const QString changed = held.writtenUnlikeRead();
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// Interlocks 1 and 3 on together with mutings 2 and 4 to 8: the Interlock page shows the
// interlock on with protections 1 and 3 checked, the Muting page opens and shows muting on
// with its entries as held, and what the window gives back is what it shows.
void TestHeldRecordsThroughThePage::windowShowsHeldInterlocksAndMutings()
{
    HeldOnThePage held(sensorPair("RTV 1"), heldConfiguration("rtv-il13-mut2-48.fix"));
    QVERIFY(held.readAndShow());
    const SafetyData::SafetySensorSettings *read
        = held.session.sensor().currentReadMachine()->sensorSettings();
    QCOMPARE(entriesOn(read->interlockSettings()), QByteArray("10100000"));
    QCOMPARE(entriesOn(read->mutingSettings()), QByteArray("01011111"));

    FunctionSettingWindow *window = held.openWindow(InterlockPage);
    QVERIFY(window && window->isVisible());
    QWidget *interlock = window->tab(InterlockPage);
    QVERIFY(interlock->findChild<QCheckBox *>(QStringLiteral("interlockCheckBox"))->isChecked());
    QCOMPARE(checkedGroups(interlock), QByteArray("10100000"));

    QPushButton *mutingButton = window->button(MutingPage);
    QVERIFY2(mutingButton->isEnabled(), "the muting entries the sensor holds cannot be opened");
    mutingButton->click();
    QWidget *muting = window->tab(MutingPage);
    QVERIFY(muting->isVisible());
    QVERIFY(muting->findChild<QCheckBox *>(QStringLiteral("mutingCheckBox"))->isChecked());
    QCOMPARE(checkedGroups(muting), QByteArray("01011111"));

    SafetyData::SafetySensorSettings shown(nullptr, held.page.areaPage()->profile());
    window->saveSettings(&shown);
    QCOMPARE(entriesOn(shown.interlockSettings()), QByteArray("10100000"));
    QCOMPARE(entriesOn(shown.mutingSettings()), QByteArray("01011111"));
    window->close();
}

// The laser-off flag the sensor holds is on where the window edits it.
void TestHeldRecordsThroughThePage::windowShowsHeldLaserOff()
{
    HeldOnThePage held(sensorPair("RTV 1"), heldConfiguration("rtv-laseroff.fix"));
    QVERIFY(held.readAndShow());
    QVERIFY(held.session.sensor()
                .currentReadMachine()
                ->sensorSettings()
                ->laserOffModeSetting()
                ->enabled());
    FunctionSettingWindow *window = held.openWindow(SensingPage);
    QVERIFY(window && window->isVisible());
    auto *laserOff
        = window->tab(SensingPage)->findChild<QCheckBox *>(QStringLiteral("laserOffCheckBox"));
    QVERIFY(laserOff);
    QVERIFY(laserOff->isChecked());
    window->close();
}

namespace {
constexpr int ZoneSteps = SimEtherCatConfiguration::Steps;

// Step words of a zone: the range on every step, the vertex flag on the steps listed.
QByteArray zoneWords(int range, const QList<int> &vertices)
{
    QByteArray words;
    for (int step = 0; step < ZoneSteps; ++step)
        words += QByteArray::number(range | (vertices.contains(step) ? 0x8000 : 0), 16)
                     .toUpper()
                     .rightJustified(4, '0');
    return words;
}

int wordRange(const QByteArray &zone, int step)
{
    return zone.mid(zone.size() - 4 * (ZoneSteps - step), 4).toInt(nullptr, 16) & 0x7FFF;
}

QByteArray stepWord(const QByteArray &zone, int step)
{
    return zone.mid(zone.size() - 4 * (ZoneSteps - step), 4);
}
} // namespace

// A zone edit changes the zones where their shape changed and nothing else: a muting zone that
// its protection zone no longer holds gives up what lies beyond it, and keeps its other steps
// and vertex marks as they were.
class TestZoneEditWrittenWhereItChanged : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void protectionVertexMovedKeepsTheMutingZoneElsewhere_data();
    void protectionVertexMovedKeepsTheMutingZoneElsewhere();
    void protectionPulledInKeepsTheMutingRunEnds_data();
    void protectionPulledInKeepsTheMutingRunEnds();
};

void TestZoneEditWrittenWhereItChanged::protectionVertexMovedKeepsTheMutingZoneElsewhere_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : etherCatPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

// Area 1: a protection zone of 810 mm with vertices every 200 steps (and the last), and a
// muting zone 10 mm inside it, marked at two vertices of its own but not at its ends. The first
// vertex is moved out to 1000 mm in the vertex table: the edge to the next vertex becomes a
// straight line that cuts below the muting zone, which gives up those steps only.
void TestZoneEditWrittenWhereItChanged::protectionVertexMovedKeepsTheMutingZoneElsewhere()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const bool rtv = sensorPairInUse.model == S::RTV;
    using Sim = SimEtherCatConfiguration;
    SimFixture fixture = EditableConfigurations::datedToday(Sim::fixture(rtv));
    const QByteArray protectionRead = Sim::readRequest(rtv, Sim::Protection, 0);
    const QByteArray mutingRead = Sim::readRequest(rtv, Sim::Muting, 0);
    for (const auto &zone :
         { qMakePair(protectionRead, zoneWords(810, { 0, 200, 400, 600, 800, 1000, 1080 })),
           qMakePair(mutingRead, zoneWords(800, { 300, 700 })) }) {
        QByteArray &record = fixture.records[zone.first];
        record = record.left(record.size() - 4 * ZoneSteps) + zone.second;
    }
    HeldOnThePage held(sensorPairInUse, fixture);
    QVERIFY(held.readAndShow());

    AreaEditionWidget *areaPage = held.page.areaPage();
    areaPage->areaTable()->setCurrentSelectedIndex(1);
    AreaView *view = areaPage->areaView();
    view->toolBox()->tabButton(0)->click();
    RegionView *editor = view->regionView(0);
    QVERIFY(editor);
    auto *table = editor->findChild<ControlsTable *>(QStringLiteral("rthTable"));
    QVERIFY(table);
    ControlsTableModel *vertices = table->controlsModel();
    QCOMPARE(vertices->index(0, 1).data().toInt(), 810);
    QVERIFY(vertices->setData(vertices->index(0, 1), 1000.0));
    QCOMPARE(vertices->index(0, 1).data().toInt(), 1000);

    QVERIFY(held.confirmAndTransmit());
    const QByteArray protection = held.session.sim()->record(protectionRead);
    const QByteArray mutingBefore = held.stored.value(mutingRead);
    const QByteArray muting = held.session.sim()->record(mutingRead);
    // The protection zone changed along the edges of the vertex moved, and only there.
    QCOMPARE(wordRange(protection, 0), 1000);
    for (int step = 200; step < ZoneSteps; ++step)
        QCOMPARE(stepWord(protection, step), stepWord(held.stored.value(protectionRead), step));
    // The muting zone: steps beyond the new edge come in to it, the steps beside them may end
    // the zone's runs there; every other step is as read, its ends unmarked as they were.
    const auto changedAt
        = [&](int step) { return stepWord(muting, step) != stepWord(mutingBefore, step); };
    QList<int> cut;
    for (int step = 0; step < ZoneSteps; ++step) {
        if (changedAt(step) && wordRange(mutingBefore, step) > wordRange(protection, step)
            && wordRange(muting, step) == wordRange(protection, step))
            cut << step;
    }
    QVERIFY2(!cut.isEmpty(), "the edit should have cut into the muting zone");
    QStringList elsewhere;
    for (int step = 0; step < ZoneSteps; ++step) {
        const bool runEndBeside = (cut.contains(step - 1) || cut.contains(step + 1))
            && wordRange(muting, step) == wordRange(mutingBefore, step);
        if (changedAt(step) && !cut.contains(step) && !runEndBeside)
            elsewhere << QStringLiteral("%1: %2 to %3")
                             .arg(step)
                             .arg(QString::fromLatin1(stepWord(mutingBefore, step)),
                                  QString::fromLatin1(stepWord(muting, step)));
    }
    QVERIFY2(elsewhere.isEmpty(), qPrintable(elsewhere.join(QLatin1Char('\n'))));

    // Every other record as read.
    QMap<QByteArray, QByteArray> before = held.stored;
    QMap<QByteArray, QByteArray> written = recordsRead(held.session, before.keys());
    for (QMap<QByteArray, QByteArray> *records : { &before, &written }) {
        for (const QByteArray &edited : { QByteArray("SR18"), protectionRead, mutingRead })
            records->remove(edited);
    }
    const QString changed = recordDifferences(before, written).join(QLatin1Char('\n'));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestZoneEditWrittenWhereItChanged::protectionPulledInKeepsTheMutingRunEnds_data()
{
    protectionVertexMovedKeepsTheMutingZoneElsewhere_data();
}

// Area 1: a protection zone of 810 mm with vertices every 200 steps (and the last), and a
// muting zone on it whose run 400..600 ends at marks on the protection zone's contour, with
// 450..470 pulled in to 700 mm. The protection vertices at 400 and 600 are pulled in to 780 mm
// in the vertex table: the muting zone gives up the steps now beyond the protection zone, and
// its run keeps its ends, marked at 400 and 600 on the new contour.
void TestZoneEditWrittenWhereItChanged::protectionPulledInKeepsTheMutingRunEnds()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const bool rtv = sensorPairInUse.model == S::RTV;
    using Sim = SimEtherCatConfiguration;
    SimFixture fixture = EditableConfigurations::datedToday(Sim::fixture(rtv));
    const QByteArray protectionRead = Sim::readRequest(rtv, Sim::Protection, 0);
    const QByteArray mutingRead = Sim::readRequest(rtv, Sim::Muting, 0);
    QByteArray mutingWords = zoneWords(810, { 400, 450, 470, 600 });
    const QByteArray pulledIn = zoneWords(700, { 450, 470 });
    for (int step = 450; step <= 470; ++step)
        mutingWords.replace(4 * step, 4, pulledIn.mid(4 * step, 4));
    for (const auto &zone :
         { qMakePair(protectionRead, zoneWords(810, { 0, 200, 400, 600, 800, 1000, 1080 })),
           qMakePair(mutingRead, mutingWords) }) {
        QByteArray &record = fixture.records[zone.first];
        record = record.left(record.size() - 4 * ZoneSteps) + zone.second;
    }
    HeldOnThePage held(sensorPairInUse, fixture);
    QVERIFY(held.readAndShow());

    AreaEditionWidget *areaPage = held.page.areaPage();
    areaPage->areaTable()->setCurrentSelectedIndex(1);
    AreaView *view = areaPage->areaView();
    view->toolBox()->tabButton(0)->click();
    RegionView *editor = view->regionView(0);
    QVERIFY(editor);
    auto *table = editor->findChild<ControlsTable *>(QStringLiteral("rthTable"));
    QVERIFY(table);
    ControlsTableModel *vertices = table->controlsModel();
    // The vertices at steps 400 and 600 are the third and the fourth.
    for (const int vertex : { 2, 3 }) {
        QCOMPARE(vertices->index(vertex, 1).data().toInt(), 810);
        QVERIFY(vertices->setData(vertices->index(vertex, 1), 780.0));
        QCOMPARE(vertices->index(vertex, 1).data().toInt(), 780);
    }

    QVERIFY(held.confirmAndTransmit());
    const QByteArray protection = held.session.sim()->record(protectionRead);
    const QByteArray muting = held.session.sim()->record(mutingRead);
    QCOMPARE(wordRange(protection, 400), 780);
    QCOMPARE(wordRange(protection, 600), 780);
    // The run's ends, on the protection zone's new contour, marked as they were.
    for (const int step : { 400, 600 })
        QCOMPARE(stepWord(muting, step), QByteArray::number(0x8000 | 780, 16).toUpper());
    // The pulled-in stretch as read, and nothing of the muting zone beyond the protection zone.
    for (int step = 450; step <= 470; ++step)
        QCOMPARE(stepWord(muting, step), stepWord(mutingWords, step));
    for (int step = 0; step < ZoneSteps; ++step)
        QVERIFY2(wordRange(muting, step) <= wordRange(protection, step), qPrintable(QString::number(step)));
}

VAROLAN_TEST(TestHeldRecordsThroughThePage)
VAROLAN_TEST(TestZoneEditWrittenWhereItChanged)
#include "tst_heldrecordsthroughthepage.moc"
