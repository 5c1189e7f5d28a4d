#include "editableconfigurations.h"
#include "monitorread.h"
#include "pageonsensor.h"
#include "recorddifferences.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "simethercatconfiguration.h"
#include "simwiredconfiguration.h"

#include "scriptedprompter.h"

#include "simfirstvnconfiguration.h"
#include "simfullconfiguration.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editiontransmission.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "functionpages/functionrowcolumn.h"
#include "functionwindow/functionsettingwindow.h"
#include "monitor/sensormonitormachine.h"
#include "monitor/sensormonitorwidget.h"
#include "protocol/kltinformation.h"
#include "protocol/safetyprotocol.h"
#include "protocol/sensorreadmachine.h"
#include "protocol/sensorwritemachine.h"
#include "settingfields/isensorsettingwidget.h"
#include "settings/generalsetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {
using S = SensorTypeInformation;
using namespace EditableConfigurations;
using namespace MonitorRead;

// The same with the encoder input, the reference monitoring, the master/slave coupling, the
// first muting entry and the area sequence check switched off, every field of each still in
// their records: the wired sensors' encoder patterns, eight on the VNQ, a tolerance of 200 mm,
// a master of two slaves whose own outputs are not used (with the VNQ flags after it), the
// muting timings and the sequence rows.
SimFixture withBlocksOff(const SensorPair &pair)
{
    SimFixture fixture = configurationOf(pair);
    QMap<QByteArray, QByteArray> &records = fixture.records;
    for (const char *encoder : { "SR08", "SR0B", "SR15" }) {
        if (records.contains(encoder))
            records[encoder].replace(0, 2, "00");
    }
    if (pair.model == S::VNQ)
        records["SR1A"].replace(0, 3, "0" + records.value("SR1A").mid(1, 1) + "8");
    QByteArray &reference = records["SR05"];
    reference.replace(0, 6, "0000C8");
    records["SR07"].replace(0, 8, "00000200");
    records["SR06"].replace(0, 2, "00");
    for (const char *sequence : { "SR02", "SR10" }) {
        if (records.contains(sequence))
            records[sequence].replace(0, 2, "00");
    }
    return fixture;
}

// Each record that differs, with the place and the first characters of the difference.
QString differences(const QMap<QByteArray, QByteArray> &before,
                    const QMap<QByteArray, QByteArray> &after)
{
    return recordDifferences(before, after).join(QLatin1Char('\n'));
}
// The link opened to the identified sensor, the configuration read as the monitor page reads
// it, then the sensor in setting mode. The records the read asked for, as the sensor held them.
void openReadThenSettingMode(SensorSession &session, const SensorPair &pair,
                             QMap<QByteArray, QByteArray> &before)
{
    identify(session, pair);
    QVERIFY2(session.open(), qPrintable(session.failure()));
    readThenSettingMode(session, pair, before);
}

// The configuration page of the pair on the sensor, set up as the main window sets it up.
struct EditionPageOnSensor : PageOnSensor
{
    EditionPageOnSensor(SafetySensor &sensor, const SensorPair &pair) : pair(pair)
    {
        setUp(sensor, pair);
    }

    // The read handed over in the main window's order: settings first for the wired models,
    // areas first for the others.
    void load(SafetyData::SafetySensorSettings *read,
              const QVector<QSharedPointer<AreaObject>> &areas)
    {
        const bool settingsFirst = pair.model == S::VN || pair.model == S::VNQ;
        if (settingsFirst)
            page.loadSettings(read);
        page.setAllAreas(areas);
        if (!settingsFirst)
            page.loadSettings(read);
    }

    // The editors of the general fields: the general page, or the function setting window's.
    QWidget *generalEditors()
    {
        // The window is made when first opened; the pairs without it show no button for it.
        if (page.areaPage()
                ->findChild<QWidget *>(QStringLiteral("functionSettingWindowWidget"))
                ->isHidden())
            return &page;
        page.openFunctionSettingWindow();
        return page.functionSettingWindow();
    }

    // The user types a new user name where the pair edits it and leaves its editors.
    bool editUserName(const QString &text)
    {
        auto *userName = generalEditors()->findChild<QLineEdit *>(QStringLiteral("userName"));
        if (!userName)
            return false;
        userName->setFocus();
        userName->selectAll();
        QTest::keyClicks(userName, text);
        QTest::keyClick(userName, Qt::Key_Return);
        if (page.functionSettingWindow())
            page.functionSettingWindow()->close();
        return true;
    }

    bool usesFunctionWindow() const
    {
        return !page.areaPage()
                    ->findChild<QWidget *>(QStringLiteral("functionSettingWindowWidget"))
                    ->isHidden();
    }

    QPushButton *stepButton(const char *name) const
    {
        return page.stepBar()->findChild<QPushButton *>(QLatin1String(name));
    }

    // Clicks a step of the bar where the pair has it and it is offered.
    void clickStep(const char *name)
    {
        QPushButton *button = stepButton(name);
        if (button && button->isVisibleTo(page.stepBar()) && button->isEnabled()
            && !button->isChecked())
            button->click();
    }

    // Shows every tab of every tab widget below the widget, then the first again.
    static void showEveryTab(QWidget *root)
    {
        for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabEnabled(tab))
                    tabs->setCurrentIndex(tab);
            }
            tabs->setCurrentIndex(0);
        }
    }

    // Every page of the function setting window, and every tab on it, opened from the area
    // page's button; then the window is closed.
    void visitFunctionWindow()
    {
        page.areaPage()
            ->findChild<QPushButton *>(QStringLiteral("functionSettingWindowOpenButton"))
            ->click();
        FunctionSettingWindow *window = page.functionSettingWindow();
        QVERIFY(window && window->isVisible());
        for (int function = 0; function < FunctionSettingWindow::PageCount; ++function) {
            QPushButton *button = window->button(FunctionSettingWindowPageEnum(function));
            if (!button->isEnabled())
                continue;
            button->click();
            showEveryTab(window);
        }
        window->close();
    }

    // Every function page of the function step that a button opens, with its tabs.
    void visitFunctionPages()
    {
        auto *rows = page.findChild<FunctionRowColumn *>();
        QVERIFY(rows);
        for (int function = 0; function < FunctionCount; ++function) {
            QToolButton *button = rows->button(SelectorFunction(function));
            if (!button || !button->isVisibleTo(rows) || !button->isEnabled())
                continue;
            button->click();
            showEveryTab(&page);
        }
    }

    // Every area of the area table, and every zone of each on the tool box.
    void visitAreas()
    {
        AreaEditionWidget *areaPage = page.areaPage();
        KToolBox *zones = areaPage->areaView()->toolBox();
        for (int row = 0; row < page.areaTableModel()->rowCount(); ++row) {
            areaPage->areaTable()->setCurrentSelectedIndex(row);
            for (int zone = 0; zone < zones->count(); ++zone) {
                if (zones->tabButton(zone)->isEnabled())
                    zones->tabButton(zone)->click();
            }
        }
        areaPage->areaTable()->setCurrentSelectedIndex(1);
    }

    // Every sheet of the Confirm step, with every area of the area sheet.
    void visitConfirmSheets()
    {
        ConfirmWidget *confirmation = page.confirmPage();
        for (const char *sheet : { "general", "function", "areaConfig" }) {
            auto *button = confirmation->findChild<QToolButton *>(QLatin1String(sheet));
            if (!button || !button->isVisibleTo(confirmation) || !button->isEnabled())
                continue;
            button->click();
            showEveryTab(confirmation);
        }
        for (int area = 0;
             area <= page.areaTableModel()->rowCount() && !confirmation->allAreasVerified(); ++area)
            confirmation->areaSheet()->nextButton()->click();
        QVERIFY(confirmation->allAreasVerified());
    }

    // Every step of the page from General to Confirm, looked at without an edit: the pages and
    // their tabs, the function setting window where the pair has it (from the area step, and
    // once more after the areas were looked at), every area and every Confirm sheet.
    void visitEverything()
    {
        showAreaStep();
        clickStep("generalButton");
        if (!usesFunctionWindow())
            showEveryTab(&page);
        clickStep("functionButton");
        if (!usesFunctionWindow())
            visitFunctionPages();
        clickStep("editionButton");
        QVERIFY2(page.isAreaEditionPage(), qPrintable(prompter.askedTexts().join('\n')));
        if (usesFunctionWindow())
            visitFunctionWindow();
        visitAreas();
        if (usesFunctionWindow())
            visitFunctionWindow();
        clickStep("detailedButton");
        clickStep("confirmButton");
        QVERIFY(page.confirmPage()->isVisible());
        visitConfirmSheets();
    }

    // The page's own transmission of what the Confirm step shows, answered as the user would;
    // false when it did not succeed.
    bool transmit()
    {
        QSignalSpy succeeded(&page, &SensorEditionWidget::transmissionSucceeded);
        QSignalSpy failed(&page, &SensorEditionWidget::transmissionFailed);
        prompter.answerMessage(QMessageBox::Yes);
        QPushButton *button = stepButton("transmitButton");
        if (!button->isEnabled())
            return false;
        button->click();
        return (succeeded.count() > 0 || succeeded.wait(60000)) && failed.isEmpty();
    }

    // The identifiers the Confirm step named, as the record that holds them stores them.
    QByteArray confirmedIdentifiers() const
    {
        return (page.confirmPage()->configurationID().mid(2)
                + page.confirmPage()->configurationIDNotFull().mid(2))
            .toLatin1();
    }

    const SensorPair &pair;
};

// The records a write of the configuration carries for its setting groups, by their read
// request, over the given areas.
QMap<QByteArray, QByteArray> groupRecords(SafetySensor &sensor,
                                          SafetyData::SafetySensorSettings *settings,
                                          const QVector<QSharedPointer<AreaObject>> &areas)
{
    QByteArrayList records;
    sensor.currentProtocol()->buildWriteCommands(
        [&records](const QByteArrayList &list) {
            records = list;
            return QByteArray();
        },
        settings, areas);
    QMap<QByteArray, QByteArray> byRequest;
    for (int i = 0; i < records.size(); ++i)
        byRequest.insert(QByteArray::number(i).rightJustified(3, '0') + ' ' + records.at(i).left(4),
                         records.at(i));
    return byRequest;
}

// What the page stamps on every configuration it gathers, put on the one it was given, so
// that only what the user changed can differ between them.
void stampAsThePage(SafetyData::SafetySensorSettings *read,
                    const SafetyData::SafetySensorSettings *collected)
{
    GeneralSetting *general = read->generalSetting();
    const GeneralSetting *stamped = collected->generalSetting();
    general->setAppVersion(stamped->appVersion());
    general->setPassword(stamped->password());
    general->setConfigurationID(stamped->configurationID());
    general->setConfigurationIDNotFull(stamped->configurationIDNotFull());
}
} // namespace

// A configuration read from a sensor as the monitor mode reads it, written back unchanged
// with a verified write, leaves every record the read asked for as it was, byte for byte.
// The pairs are split over several test classes, so that each runs in a short time.
class TestUnchangedWrite : public QObject
{
    Q_OBJECT
public:
    using Configuration = SimFixture (*)(const SensorPair &);
    explicit TestUnchangedWrite(QList<SensorPair> pairs,
                                Configuration configuration = configurationOf)
        : m_pairs(std::move(pairs)), m_configuration(configuration)
    { }

private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void everyRecordStaysAsRead_data();
    void everyRecordStaysAsRead();
    void pageKeepsEveryRecordAsRead_data() { everyRecordStaysAsRead_data(); }
    void pageKeepsEveryRecordAsRead();
    void visitedPagesTransmitEveryRecordAsRead_data() { everyRecordStaysAsRead_data(); }
    void visitedPagesTransmitEveryRecordAsRead();

private:
    QList<SensorPair> m_pairs;
    Configuration m_configuration;
};

static QList<SensorPair> pairsOfModel(SensorTypeInformation::SensorModel model)
{
    QList<SensorPair> pairs;
    for (const SensorPair &pair : allSensorPairs()) {
        if (pair.model == model)
            pairs << pair;
    }
    return pairs;
}

class TestUnchangedWriteVn : public TestUnchangedWrite
{
    Q_OBJECT
public:
    TestUnchangedWriteVn() : TestUnchangedWrite(pairsOfModel(SensorTypeInformation::VN)) { }
};

class TestUnchangedWriteVnq : public TestUnchangedWrite
{
    Q_OBJECT
public:
    TestUnchangedWriteVnq() : TestUnchangedWrite(pairsOfModel(SensorTypeInformation::VNQ)) { }
};

class TestUnchangedWriteEtherCat : public TestUnchangedWrite
{
    Q_OBJECT
public:
    TestUnchangedWriteEtherCat() : TestUnchangedWrite(etherCatPairs()) { }
};

// Blocks held off keep their fields through the page: one pair of each encoder layout.
class TestUnchangedWriteBlocksOff : public TestUnchangedWrite
{
    Q_OBJECT
public:
    TestUnchangedWriteBlocksOff()
        : TestUnchangedWrite({ sensorPair("VN 1"), sensorPair("VN 5"), sensorPair("VN 7"),
                               sensorPair("VNQ 3"), sensorPair("VNQ 4") },
                             withBlocksOff)
    { }
};

// More zones than the area page's budget of regions: 64 areas of two or one protection zones
// and up to two warning zones, muting on. The page keeps every area it was handed, so the
// active-area count and the totals in each zone header are written as read.
SimFixture withZonesPastTheBudget(const SensorPair &pair)
{
    constexpr int Areas = 64;
    return SimFullConfiguration::fixture(pair.model, pair.version, false, Areas);
}

class TestUnchangedWriteZonesPastTheBudget : public TestUnchangedWrite
{
    Q_OBJECT
public:
    TestUnchangedWriteZonesPastTheBudget()
        : TestUnchangedWrite(etherCatPairs(), withZonesPastTheBudget)
    { }
};

void TestUnchangedWrite::everyRecordStaysAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : qAsConst(m_pairs))
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestUnchangedWrite::everyRecordStaysAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          m_configuration(sensorPairInUse));
    SafetySensor &sensor = session.sensor();
    QMap<QByteArray, QByteArray> before;
    openReadThenSettingMode(session, sensorPairInUse, before);
    if (QTest::currentTestFailed())
        return;

    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    SensorWriteMachine *writer = sensor.currentWriteMachine();
    QSignalSpy written(writer, &QStateMachine::finished);
    QVERIFY(sensor.writeConfiguration(sensor.allAreas(), read));
    QVERIFY(written.wait(60000));
    QVERIFY(writer->isSucceeded());

    QMap<QByteArray, QByteArray> after = recordsRead(session, before.keys());
    // Where the catalogue has the read compute the identifiers over the replies, the write
    // carries those it computed.
    if (before.contains("SR18") && sensor.currentReadMachine()->isReCalculationConfigurationId()) {
        const GeneralSetting *general = read->generalSetting();
        QCOMPARE(after.value("SR18"),
                 (general->configurationID().mid(2) + general->configurationIDNotFull().mid(2))
                     .toLatin1());
        before.remove("SR18");
        after.remove("SR18");
    }
    const QString changed = differences(before, after);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// The same through the configuration page: the read handed to the page and gathered back
// from its editing widgets without an edit carries every setting group as read, byte for
// byte, but for what the page stamps (application version, password, identifiers); then one
// edit of the user name changes that one record.
void TestUnchangedWrite::pageKeepsEveryRecordAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          m_configuration(sensorPairInUse));
    SafetySensor &sensor = session.sensor();
    QMap<QByteArray, QByteArray> stored;
    openReadThenSettingMode(session, sensorPairInUse, stored);
    if (QTest::currentTestFailed())
        return;
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    EditionPageOnSensor edition(sensor, sensorPairInUse);
    edition.load(read, sensor.allAreas());
    const QVector<QSharedPointer<AreaObject>> areas = edition.page.allAreas();

    const std::unique_ptr<SafetyData::SafetySensorSettings> collected
        = edition.page.collectSettings();
    stampAsThePage(read, collected.get());
    const QMap<QByteArray, QByteArray> asRead = groupRecords(sensor, read, areas);
    QVERIFY(asRead.size() > 4);
    const QString changed = differences(asRead, groupRecords(sensor, collected.get(), areas));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    QVERIFY(edition.editUserName(QStringLiteral("Edited")));
    const QMap<QByteArray, QByteArray> edited
        = groupRecords(sensor, edition.page.collectSettings().get(), areas);
    QStringList differing;
    for (auto it = asRead.cbegin(); it != asRead.cend(); ++it) {
        if (edited.value(it.key()) != it.value())
            differing << QString::fromLatin1(it.key());
    }
    QCOMPARE(differing.size(), 1);
    QVERIFY2(edited.value(differing.first().toLatin1()).contains("Edited"),
             qPrintable(differing.first()));
}

// The whole way a user goes: a configuration read from the sensor, every step, function page,
// window page, tab, area and Confirm sheet looked at without an edit, and the page's own
// transmission leaves every record the read asked for as it was, but for the date and the
// identifiers the Confirm step stamps. Then one edit of the user name, transmitted the same
// way, changes that one record (and the identifiers).
void TestUnchangedWrite::visitedPagesTransmitEveryRecordAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    SensorSession session(
        sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
        datedToday(withFunctionsTheEditorsTake(m_configuration(sensorPairInUse))));
    SafetySensor &sensor = session.sensor();
    QMap<QByteArray, QByteArray> stored;
    openReadThenSettingMode(session, sensorPairInUse, stored);
    if (QTest::currentTestFailed())
        return;
    EditionPageOnSensor edition(sensor, sensorPairInUse);
    edition.page.transmitPage()->sensorPage()->setRestartWaitInterval(1);
    edition.load(sensor.currentReadMachine()->sensorSettings(), sensor.allAreas());

    edition.visitEverything();
    if (QTest::currentTestFailed())
        return;
    const int sent = session.requests().size();
    QVERIFY(edition.transmit());
    const QList<QByteArray> asked = stored.keys();
    // Every zone the read asked for went out again: a zone left out would keep what it held,
    // whatever the page made of it.
    const QList<QByteArray> requests = session.requests().mid(sent);
    for (QByteArray zone : asked) {
        if (zone.startsWith("SR") || zone.startsWith("OR"))
            continue;
        zone[1] = 'W';
        QVERIFY2(
            std::any_of(requests.cbegin(), requests.cend(),
                        [&zone](const QByteArray &request) { return request.startsWith(zone); }),
            zone.constData());
    }
    QMap<QByteArray, QByteArray> written = recordsRead(session, asked);
    // The identifiers are those the Confirm step named; every other record is as read.
    if (stored.contains("SR18")) {
        QCOMPARE(written.value("SR18"), edition.confirmedIdentifiers());
        stored.remove("SR18");
    }
    const QString changed = differences(stored, written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    // The link went down with the restart: connected again and in setting mode, the page
    // takes the user name where the pair edits it, and transmits again.
    QTRY_VERIFY_WITH_TIMEOUT(session.open(), HangGuardMs);
    QSignalSpy mode(&sensor, &SafetySensor::modeChanged);
    QVERIFY(sensor.shiftToSettingMode(QString::fromLatin1(session.sim()->password())));
    QVERIFY(mode.wait(HangGuardMs));
    edition.page.returnToEdition();
    QVERIFY(edition.editUserName(QStringLiteral("Edited")));
    for (const char *step :
         { "functionButton", "editionButton", "detailedButton", "confirmButton" })
        edition.clickStep(step);
    edition.visitConfirmSheets();
    QVERIFY(edition.transmit());
    QMap<QByteArray, QByteArray> edited = recordsRead(session, asked);
    if (written.contains("SR18")) {
        QCOMPARE(edited.value("SR18"), edition.confirmedIdentifiers());
        written.remove("SR18");
        edited.remove("SR18");
    }
    QStringList differing;
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (edited.value(it.key()) != it.value())
            differing << QString::fromLatin1(it.key());
    }
    QCOMPARE(differing.size(), 1);
    QVERIFY2(edited.value(differing.first().toLatin1()).contains("Edited"),
             qPrintable(differing.first()));
}

// A sensor may hold what the function setting window would not let a user make: every
// interlock on along with every muting function. The window shows both as held; the user opens
// it and closes it without an edit, goes back to the Area step as after Confirm and transmits:
// the area page kept every muting zone, and every record the read asked for is written as read.
class TestFunctionsTheWindowDoesNotShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void windowAndAreaStepWriteEveryRecordAsRead_data();
    void windowAndAreaStepWriteEveryRecordAsRead();
};

void TestFunctionsTheWindowDoesNotShow::windowAndAreaStepWriteEveryRecordAsRead_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : etherCatPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestFunctionsTheWindowDoesNotShow::windowAndAreaStepWriteEveryRecordAsRead()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const bool rtv = sensorPairInUse.model == S::RTV;
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          datedToday(SimFullConfiguration::interlockAndMuting(rtv)));
    SafetySensor &sensor = session.sensor();
    QMap<QByteArray, QByteArray> stored;
    openReadThenSettingMode(session, sensorPairInUse, stored);
    if (QTest::currentTestFailed())
        return;
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    const auto mutingOn = [](const SafetyData::SafetySensorSettings *settings) {
        QByteArray entries;
        for (const MutingSetting *muting : settings->mutingSettings())
            entries += muting->enabled() ? '1' : '0';
        return entries;
    };
    const QByteArray asRead = rtv ? "11111111" : "11111000";
    QCOMPARE(mutingOn(read), asRead);

    // As the main window hands a read to the page: areas first, then the settings, each
    // brought into range, and the corrections told.
    EditionPageOnSensor edition(sensor, sensorPairInUse);
    edition.page.transmitPage()->sensorPage()->setRestartWaitInterval(1);
    edition.takeRead(sensor, PageOnSensor::AreasFirst);
    QVERIFY2(edition.prompter.asked().isEmpty(),
             qPrintable(edition.prompter.askedTexts().join('\n')));
    edition.showAreaStep();
    QVERIFY(edition.page.isAreaEditionPage());
    QCOMPARE(mutingOn(edition.page.collectSettings().get()), asRead);

    // The window, opened and closed without an edit, shows both functions as held.
    edition.page.openFunctionSettingWindow(MutingPage);
    FunctionSettingWindow *window = edition.page.functionSettingWindow();
    QVERIFY(window && window->isVisible());
    for (const char *function : { "mutingCheckBox", "interlockCheckBox" }) {
        auto *shown = window->findChild<QCheckBox *>(QLatin1String(function));
        QVERIFY(shown);
        QVERIFY2(shown->isChecked(), function);
    }
    window->close();
    // Back to the Area step, as after the Confirm step.
    edition.page.returnToEdition();
    QVERIFY(edition.page.isAreaEditionPage());
    QCOMPARE(mutingOn(edition.page.collectSettings().get()), asRead);
    const auto mutingZone = [](const QSharedPointer<AreaObject> &area) {
        const auto *zone = area
            ? qobject_cast<RegionObject *>(area->region(RegionType::MutingRegionType, 0))
            : nullptr;
        return zone ? zone->steps() : RegionSteps();
    };
    const QVector<QSharedPointer<AreaObject>> readAreas = sensor.allAreas();
    for (int row = 1; row < readAreas.size(); ++row) {
        const RegionSteps steps = mutingZone(readAreas.at(row));
        QVERIFY(!steps.isEmpty());
        QVERIFY2(mutingZone(edition.page.areaTableModel()->localArea(row)) == steps,
                 qPrintable(QStringLiteral("area %1 lost its muting zone").arg(row)));
    }

    for (const char *step : { "detailedButton", "confirmButton" })
        edition.clickStep(step);
    QVERIFY(edition.page.confirmPage()->isVisible());
    edition.visitConfirmSheets();
    QVERIFY(edition.transmit());
    QMap<QByteArray, QByteArray> written = recordsRead(session, stored.keys());
    QCOMPARE(written.value("SR18"), edition.confirmedIdentifiers());
    stored.remove("SR18");
    written.remove("SR18");
    const QString changed = differences(stored, written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

// A read taken while the function setting window stands made over the page's defaults (the
// window opened before the read, as after File > New and Read from the sensor): the window
// shows the read, and the user who picks "30 ms" for the area input delay it shows as read
// gets 30 ms written; every other record stays as read.
class TestReadIntoTheMadeWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::instance()->setModelAndVersion(0, -1); }
    void windowShowsTheReadAndWritesThePick_data();
    void windowShowsTheReadAndWritesThePick();
};

void TestReadIntoTheMadeWindow::windowShowsTheReadAndWritesThePick_data()
{
    QTest::addColumn<QByteArray>("pair");
    for (const SensorPair &pair : etherCatPairs())
        QTest::newRow(pair.name) << QByteArray(pair.name);
}

void TestReadIntoTheMadeWindow::windowShowsTheReadAndWritesThePick()
{
    QFETCH(QByteArray, pair);
    const SensorPair &sensorPairInUse = sensorPair(pair.constData());
    const bool rtv = sensorPairInUse.model == S::RTV;
    // An area input delay of 120 ms (code 04), where the sensing record holds it.
    SimFixture held = SimFullConfiguration::interlockAndMuting(rtv);
    held.records["SR00"].replace(rtv ? 2 : 0, 2, "04");
    SensorSession session(sensorPairInUse, SimLink::Tcp, protocolTableForTests(),
                          datedToday(held));
    SafetySensor &sensor = session.sensor();
    QMap<QByteArray, QByteArray> stored;
    openReadThenSettingMode(session, sensorPairInUse, stored);
    if (QTest::currentTestFailed())
        return;
    const int readDelay
        = sensor.currentReadMachine()->sensorSettings()->sensingSetting()->areaInputDelay();
    QCOMPARE(readDelay, 1);

    EditionPageOnSensor edition(sensor, sensorPairInUse);
    edition.page.transmitPage()->sensorPage()->setRestartWaitInterval(1);
    edition.page.openFunctionSettingWindow(SensingPage);
    QVERIFY(edition.page.functionSettingWindow());
    edition.page.closeFunctionSettingWindow();
    edition.takeRead(sensor, PageOnSensor::AreasFirst);
    edition.showAreaStep();
    QVERIFY(edition.page.isAreaEditionPage());

    edition.page.openFunctionSettingWindow(SensingPage);
    auto *delay = edition.page.functionSettingWindow()->tab(SensingPage)->findChild<QComboBox *>(
        QStringLiteral("areaInputDelay"));
    QVERIFY(delay && delay->isVisible() && delay->isEnabled());
    QCOMPARE(delay->currentIndex(), readDelay);
    delay->setFocus();
    QTest::keyClick(delay, Qt::Key_Home);
    QCOMPARE(delay->currentIndex(), 0);
    edition.page.closeFunctionSettingWindow();
    QCOMPARE(edition.page.collectSettings()->sensingSetting()->areaInputDelay(), 0);

    for (const char *step : { "detailedButton", "confirmButton" })
        edition.clickStep(step);
    QVERIFY(edition.page.confirmPage()->isVisible());
    edition.visitConfirmSheets();
    QVERIFY(edition.transmit());
    QMap<QByteArray, QByteArray> written = recordsRead(session, stored.keys());
    stored.remove("SR18");
    written.remove("SR18");
    // The delay's record alone changed.
    QVERIFY(written.value("SR00") != stored.value("SR00"));
    stored.remove("SR00");
    written.remove("SR00");
    const QString changed = differences(stored, written);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

VAROLAN_TEST(TestUnchangedWriteVn)
VAROLAN_TEST(TestUnchangedWriteVnq)
VAROLAN_TEST(TestUnchangedWriteEtherCat)
VAROLAN_TEST(TestUnchangedWriteBlocksOff)
VAROLAN_TEST(TestUnchangedWriteZonesPastTheBudget)
VAROLAN_TEST(TestFunctionsTheWindowDoesNotShow)
VAROLAN_TEST(TestReadIntoTheMadeWindow)
#include "tst_unchangedwrite.moc"
