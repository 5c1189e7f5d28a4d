#include "../areaedit/canvastesting.h"
#include "../sheets/areasheettesting.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"
#include "waituntil.h"

#include "areaedit/areaeditionwidget.h"
#include "areaedit/areaview.h"
#include "areaedit/drawtoolframe.h"
#include "areaedit/graphicsview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areaedit/plotareaform.h"
#include "areaedit/regionview.h"
#include "areas/areatableview.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/editiontransmission.h"
#include "edition/progressstate.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "functionpages/functionselector.h"
#include "functionwindow/functionsettingwindow.h"

#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "protocol/kltinformation.h"
#include "protocol/sensorreadmachine.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/udpcommunicationsetting.h"
#include "sheets/areareportwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace AreaSheetTesting;

Q_DECLARE_METATYPE(SimLink::Kind)

namespace {
// The configuration page of one pair, with the shipped catalogue's models, linked to a
// simulated sensor that restarts for real after a confirmed write.
struct ConfigurationRun
{
    ConfigurationRun(const char *pair, SimLink::Kind kind = SimLink::Tcp)
        : session(sensorPair(pair), kind, protocolTableForTests(), restartingSensor())
    {
        const SensorPair &sensor = session.pair();
        PluginsManager *catalogue = PluginsManager::instance();
        catalogue->setModelAndVersion(sensor.model, sensor.version);
        // As the main window does on selecting a pair: the sensor's limits from the catalogue.
        KltInformation *information = session.sensor().information();
        information->fill(catalogue->productName(), catalogue->productInformation());
        // The range the identification of a real sensor fills in: warning zones reach that far.
        for (const char *range : { "max_range", "area_max_range" })
            information->setValue(QLatin1String(range), QStringLiteral("20000"));
        page.setVersionType(sensor.version, sensor.model);
        page.setProfile(catalogue->currentProfile());
        page.updateSensorSettingsModel(catalogue->settingEditionModel());
        page.updateConfirmSettingsModel(catalogue->reportModel());
        page.setSensor(&session.sensor());
        // As the main window does on selecting a pair: the pages start from its defaults.
        page.initSensorSettings();
        page.transmitPage()->sensorPage()->setRestartWaitInterval(5);
        page.resize(1400, 900);
        page.show();
    }

    static SimFixture restartingSensor()
    {
        SimFixture fixture = SimFixture::withDefaults();
        fixture.restartOfflineMs = 50;
        return fixture;
    }

    // Two user areas, each with a protection and a warning zone, loaded as a read loads them.
    void loadAreas()
    {
        // The zones of an area as the sensor's area table lays them out: one protection zone,
        // and the warning zones that go with it.
        const bool wired = session.pair().model == SensorTypeInformation::VN
            || session.pair().model == SensorTypeInformation::VNQ;
        SheetAreas areas(3, session.pair().model, 1, wired ? 2 : 1);
        page.setAllAreas(areas.areas());
    }

    // What the user switches on besides the addresses and the detection width. Interlock and
    // muting exclude each other on every model's function page, so a run takes one of them.
    enum SafetyFunction { Interlock, Muting };

    // As a user edits a configuration: the addresses typed, the detection width and the area
    // count chosen and the safety function ticked on the pages or in the function setting
    // window, then on the Area step a protection and a warning zone of each area drawn with the
    // rectangle tool.
    void edit(SafetyFunction function)
    {
        const bool window = usesFunctionWindow();
        QWidget *editors = &page;
        if (window) {
            page.openFunctionSettingWindow(GeneralPage);
            editors = page.functionSettingWindow();
        }
        if (window) {
            // The EtherCAT models keep no Ethernet settings of their own: the address they
            // take is the UDP output's, sent to a target.
            auto *udp = editors->findChild<QGroupBox *>(QStringLiteral("udpGroupBox"));
            editors->findChild<QTabWidget *>(QStringLiteral("generalTabWidget"))
                ->setCurrentWidget(udp->parentWidget());
            udp->setChecked(true);
            editors->findChild<QRadioButton *>(QStringLiteral("targetmode"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(
                editors->findChild<QWidget *>(QStringLiteral("ipWidget"))->isEnabled(),
                HangGuardMs);
            typeAddress(editors, "ipaddress", "192.168.10.20");
        } else {
            typeAddress(editors, "ipAddress", "192.168.10.20");
            typeAddress(editors, "subnetMask", "255.255.255.0");
            typeAddress(editors, "defaultGateway", "192.168.10.1");
        }
        if (window)
            page.functionSettingWindow()->openPage(SensingPage);
        auto *width = editors->findChild<QWidget *>(QStringLiteral("minDetectWidthWidget"))
                          ->findChild<QComboBox *>();
        // "50 mm" is stored as index 1.
        width->setCurrentIndex(width->findText(QStringLiteral("50 mm")));
        if (!window)
            typeNumber(editors->findChild<QSpinBox *>(QStringLiteral("areaDefinedCount")), 2);
        if (window)
            page.functionSettingWindow()->openPage(function == Interlock ? InterlockPage
                                                                         : MutingPage);
        const char *check = function == Interlock
            ? (window ? "interlockCheckBox" : "interlockCheck")
            : (window ? "mutingCheckBox" : "mutingCheck");
        editors->findChild<QCheckBox *>(QLatin1String(check))->click();
        // The first entry's own box, where one is offered and not ticked with the function.
        const char *entry = function == Muting
            ? "groupMuting"
            : (window ? "interlockGroupBoxCheckBox" : "groupInterlock1");
        auto *first = editors->findChild<QGroupBox *>(QLatin1String(entry));
        QVERIFY2(first, entry);
        if (first->isEnabled() && first->isCheckable() && !first->isChecked())
            first->setChecked(true);
        if (window)
            page.functionSettingWindow()->close();
        else
            bar()->setFunctionChecked(true, false);
        bar()->setAreaChecked(true, false);
        QVERIFY(page.isAreaEditionPage());
        // The function-window form counts its areas on the area page.
        if (window)
            typeNumber(page.areaPage()->activeAreasBox(), 2);
        QCOMPARE(page.areaTableModel()->rowCount(), 3);
        for (int row = 1; row <= 2; ++row)
            drawZones(row);
    }

    static void typeNumber(QSpinBox *box, int value)
    {
        QVERIFY(box && box->isEnabled());
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }

    static void typeAddress(QWidget *editors, const char *name, const QString &address)
    {
        auto *line = editors->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(line, name);
        line->selectAll();
        QTest::keyClicks(line, address);
        QTest::keyClick(line, Qt::Key_Return);
    }

    // Every zone of an area, protection pages first, drawn as a rectangle ahead of the sensor;
    // each a little larger than the one before so that warning zones lie around the protection.
    void drawZones(int row)
    {
        AreaEditionWidget *areaPage = page.areaPage();
        areaPage->areaTable()->setCurrentSelectedIndex(row);
        PlotAreaForm *plot = areaPage->plot();
        plot->drawToolFrame()->findChild<QToolButton *>(QStringLiteral("squareButton"))->click();
        QVERIFY(plot->squareEnabled());
        GraphicsView *view = plot->plotFrame()->view();
        KToolBox *zones = areaPage->areaView()->toolBox();
        // Where the layout gives an area its protection zone only, the warning zone comes
        // from the add menu.
        if (zones->count() == 1) {
            QVERIFY(areaPage->areaView()->warningAction()->isEnabled());
            areaPage->areaView()->warningAction()->trigger();
        }
        QVERIFY(zones->count() >= 2);
        for (int zone = 0; zone < zones->count(); ++zone) {
            zones->tabButton(zone)->click();
            RegionObject *region = areaPage->areaView()->currentRegionView(zone)->region();
            QVERIFY(region && region->vertexCount() == 0);
            const double reach = 600 + 300 * zone + 100 * row;
            CanvasTesting::WidgetMouse mouse(view->viewport());
            const auto pixel = [view](double forward, double right) {
                return view->mapFromScene(sensorToScenePoint(QPointF(forward, right)));
            };
            mouse.press(pixel(200, -reach));
            mouse.move(pixel(reach, 0));
            mouse.move(pixel(reach, reach));
            mouse.release(pixel(reach, reach));
            QVERIFY2(region->vertexCount() > 0, qPrintable(region->label()));
        }
    }

    bool usesFunctionWindow() const
    {
        return PluginsManager::instance()
            ->settingEditionModel()
            .value(QStringLiteral("m_isUseFunctionSettingWindow"))
            .toBool();
    }
    ArrowProcessWidget *bar() const { return page.stepBar(); }
    int stackPage() const
    {
        return page.findChild<QStackedWidget *>(QStringLiteral("stackedDisplay"))->currentIndex();
    }
    QPushButton *stepButton(const char *name) const
    {
        return bar()->findChild<QPushButton *>(QLatin1String(name));
    }

    // Through the editing steps to Confirm, then the confirmation walked to its area sheet
    // and every area shown there.
    // Without verifyAll the area sheet is left on its first area.
    void confirm(bool verifyAll = true)
    {
        if (!page.isAreaEditionPage()) {
            if (!usesFunctionWindow())
                bar()->setFunctionChecked(true, false);
            bar()->setAreaChecked(true, false);
        }
        bar()->setConfirmChecked(true, false);
        ConfirmWidget *confirmation = page.confirmPage();
        confirmation->findChild<QToolButton *>(QStringLiteral("function"))->click();
        confirmation->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
        for (int i = 0; verifyAll && i < 4 && !confirmation->allAreasVerified(); ++i)
            confirmation->areaSheet()->nextButton()->click();
    }

    QList<int> rowStates() const
    {
        QList<int> states;
        SensorTransmitWidget *view = page.transmitPage()->sensorPage();
        for (StateType step : view->presentSteps())
            states << view->stepCell(step)->pageIndex();
        return states;
    }

    ScriptedPrompter prompter;
    SensorSession session;
    SensorEditionWidget page;
};

int indexOfRequest(const QList<QByteArray> &requests, const QByteArray &request)
{
    return requests.indexOf(request);
}

// A zone's ranges, step by step, as its content text lists them.
QString zonePoints(const RegionObject *zone)
{
    const QString text = zone->content();
    return text.mid(text.indexOf(QLatin1String("Points=")));
}

bool isZoneWrite(const QByteArray &request)
{
    for (const char *letters : { "PW", "WW", "MW", "RW" })
        if (request.startsWith(letters))
            return true;
    return false;
}
} // namespace

// The Confirm and Transmit steps of the configuration page against the simulated sensor.
class TestConfigurationSteps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { restoreCatalogue(); }
    void failedWriteStepsTellTheirText_data();
    void failedWriteStepsTellTheirText();
    void writeEventsReachTheTransmitPageOnlyOnTransmit();
    void confirmedConfigurationArrivesUnchanged_data();
    void confirmedConfigurationArrivesUnchanged();
    void changedReadBackFailsTheTransmission_data();
    void changedReadBackFailsTheTransmission();
    void answeringNoRunsTheConfirmStepAgain();
    void incompleteAreasLeaveTheAreaPageEditable_data();
    void incompleteAreasLeaveTheAreaPageEditable();
    void confirmSheetShowsTheAreasBeingEdited();
    void loadedAreasReadAsTheirTexts_data();
    void loadedAreasReadAsTheirTexts();
    void loadedSettingsLeaveNothingToUndo_data();
    void loadedSettingsLeaveNothingToUndo();
    void refusedWriteFailsAtItsFirstStep();
    void withoutSensorTheFilePageOpens_data();
    void withoutSensorTheFilePageOpens();
};

void TestConfigurationSteps::initTestCase()
{
    qRegisterMetaType<StateType>();
    useAreaCatalogue();
}

void TestConfigurationSteps::failedWriteStepsTellTheirText_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    const char *const texts[] = {
        "Transmission failed while starting the communication.",
        "Transmission failed while configuring the functional settings.",
        "Transmission failed while configuring the reference area.",
        "Transmission failed while configuring the protection areas.",
        "Transmission failed while configuring the warning areas.",
        "Transmission failed while configuring the muting areas.",
        "Transmission failed while finishing the communication.",
    };
    for (int step = 0; step < 7; ++step)
        QTest::addRow("step %d", step) << step << QString::fromLatin1(texts[step]);
    QTest::newRow("sensor restart") << 7 << QStringLiteral("Transmission failed.");
    QTest::newRow("beyond the steps") << 9 << QStringLiteral("Transmission failed.");
}

void TestConfigurationSteps::failedWriteStepsTellTheirText()
{
    QFETCH(int, step);
    QFETCH(QString, text);
    ScriptedPrompter prompter;
    SensorEditionWidget page;
    QSignalSpy failed(&page, &SensorEditionWidget::transmissionFailed);
    emit page.transmitPage()->transmissionFailed(StateType(step));
    QCOMPARE(prompter.askedTexts(), QStringList { text + "\nPlease restart the sensor." });
    QCOMPARE(prompter.asked().first().kind, IPrompter::Warning);
    QCOMPARE(failed.count(), 1);
}

void TestConfigurationSteps::writeEventsReachTheTransmitPageOnlyOnTransmit()
{
    ConfigurationRun run("VN 7");
    run.loadAreas();
    SafetySensor &sensor = run.session.sensor();
    SensorTransmitWidget *view = run.page.transmitPage()->sensorPage();
    view->prepareTransmission(sensor.sensorSettings(), run.page.areaTableModel());
    // On any other step the events are not the page's write: the rows stay as prepared.
    emit sensor.writingStarted();
    emit sensor.writingEndFailed();
    QCOMPARE(view->stepCell(WriteStartProcess)->pageIndex(), int(ProgressState::Loading));
    QCOMPARE(view->stepCell(WriteEndProcess)->pageIndex(), int(ProgressState::Waiting));
    QVERIFY(run.prompter.asked().isEmpty());
    // The counters are taken whatever step is checked.
    emit sensor.parameterCountUpdated(12, 5);
    QCOMPARE(view->stepCell(ParametersWrite)->progressValue(), 5);
}

void TestConfigurationSteps::confirmedConfigurationArrivesUnchanged_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<SimLink::Kind>("kind");
    QTest::addColumn<int>("function");
    QTest::newRow("VN 2.4 pages, interlock, tcp")
        << QByteArray("VN 7") << SimLink::Tcp << int(ConfigurationRun::Interlock);
    QTest::newRow("RTV function window, interlock, tcp")
        << QByteArray("RTV 1") << SimLink::Tcp << int(ConfigurationRun::Interlock);
    QTest::newRow("VN 2.4 pages, muting, pty")
        << QByteArray("VN 7") << SimLink::Pty << int(ConfigurationRun::Muting);
}

void TestConfigurationSteps::confirmedConfigurationArrivesUnchanged()
{
    QFETCH(QByteArray, pair);
    QFETCH(SimLink::Kind, kind);
    QFETCH(int, function);
    ConfigurationRun run(pair.constData(), kind);
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.edit(ConfigurationRun::SafetyFunction(function));
    if (QTest::currentTestFailed())
        return;
    run.confirm();
    QCOMPARE(run.stackPage(), 3);
    QVERIFY(run.page.confirmPage()->allAreasVerified());
    const QString id = run.page.confirmPage()->configurationID();
    const QString partialId = run.page.confirmPage()->configurationIDNotFull();
    // The identifiers are CRC-32s of the settings image: eight hexadecimal digits after "0x".
    const QRegularExpression stamp(QStringLiteral("^0x[0-9A-F]{8}$"));
    QVERIFY2(stamp.match(id).hasMatch(), qPrintable(id));
    QVERIFY2(stamp.match(partialId).hasMatch(), qPrintable(partialId));

    QSignalSpy started(&run.page, &SensorEditionWidget::transmissionStarted);
    QSignalSpy succeeded(&run.page, &SensorEditionWidget::transmissionSucceeded);
    // The configuration the Transmit step writes is the page's own, collected again.
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected = run.page.collectSettings();
    QSignalSpy failed(&run.page, &SensorEditionWidget::transmissionFailed);
    // As the main window does: the link is closed at once when the restart wait starts, while
    // the sensor object is still delivering the confirmation.
    QObject::connect(&run.page, &SensorEditionWidget::sensorWaitingStarted, &run.page,
                     [&run] { run.session.sensor().close(); });
    run.prompter.answerMessage(QMessageBox::Yes);
    run.session.sim()->clearRequests();
    QVERIFY(run.stepButton("transmitButton")->isEnabled());
    run.stepButton("transmitButton")->click();
    QCOMPARE(run.prompter.askedTexts().first(),
             QStringLiteral("Transmission will be started.\n\nDo you want to continue?"));
    QCOMPARE(started.count(), 1);
    QCOMPARE(run.stackPage(), 4);
    QVERIFY(!run.bar()->isEnabled());
    QVERIFY(succeeded.wait(HangGuardMs));
    QCOMPARE(failed.count(), 0);
    // The link that goes down with the restart is no failure of the confirmed write.
    QCOMPARE(
        run.prompter.askedTexts(),
        QStringList({ QStringLiteral("Transmission will be started.\n\nDo you want to continue?"),
                      QStringLiteral("Transmission succeeded.") }));
    QCOMPARE(run.rowStates(),
             QVector<int>(run.rowStates().size(), int(ProgressState::Success)).toList());

    // Flash start, the groups, the zones, complete and confirm, in that order.
    const QList<QByteArray> requests = run.session.sim()->requests();
    const int start = indexOfRequest(requests, "FS00");
    const int complete = indexOfRequest(requests, "FE00");
    const int confirmed = indexOfRequest(requests, "FE01");
    QVERIFY(start >= 0 && start < complete && complete < confirmed);
    int lastGroup = -1;
    int firstZone = -1;
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray &request = requests.at(i);
        if (request.startsWith("SW") || request.startsWith("OW"))
            lastGroup = i;
        if (isZoneWrite(request) && firstZone < 0)
            firstZone = i;
        if (request.startsWith("SW") || request.startsWith("OW") || isZoneWrite(request))
            QVERIFY2(start < i && i < complete, request.left(6).constData());
    }
    QVERIFY(lastGroup > start && firstZone > lastGroup);

    // After the restart the sensor holds what was confirmed: dated today, with the identifiers
    // named at Confirm.
    QTRY_VERIFY_WITH_TIMEOUT(run.session.open(), HangGuardMs);
    SafetySensor &sensor = run.session.sensor();
    // The sensor's area table laid out as the main window lays it out for a read.
    AreaTableModel *sensorAreas = sensor.areaModel();
    sensorAreas->setMaxRange(20000.0);
    sensorAreas->setRegionCount(3);
    sensorAreas->updateAreaTypes(true);
    QSignalSpy ended(&sensor, &SafetySensor::readingEnded);
    sensor.readConfiguration();
    QVERIFY(ended.wait(HangGuardMs));
    QVERIFY(sensor.currentReadMachine()->isSucceeded());
    SafetyData::SafetySensorSettings *read = sensor.currentReadMachine()->sensorSettings();
    QCOMPARE(read->generalSetting()->date(), EditionTransmission::stampDate());
    QCOMPARE(read->generalSetting()->configurationID(), id);
    QCOMPARE(read->generalSetting()->configurationIDNotFull(), partialId);
    QCOMPARE(read->sensingSetting()->minimumDetectionWidth(), 1);
    if (run.usesFunctionWindow()) {
        QCOMPARE(read->udpCommunicationSetting()->ipAddress(), QStringLiteral("192.168.10.20"));
    } else {
        QCOMPARE(read->ipAddressSetting()->ipAddress(), QStringLiteral("192.168.10.20"));
        QCOMPARE(read->ipAddressSetting()->defaultGateway(), QStringLiteral("192.168.10.1"));
    }
    // The function ticked is on for its first entry, the other one off, as the edit left them.
    const bool interlock = function == ConfigurationRun::Interlock;
    QCOMPARE(collected->interlockSettings().at(0)->enabled(), interlock);
    QCOMPARE(collected->mutingSettings().at(0)->enabled(), !interlock);
    for (int entry = 0; entry < 2; ++entry) {
        QCOMPARE(read->interlockSettings().at(entry)->enabled(),
                 collected->interlockSettings().at(entry)->enabled());
        QCOMPARE(read->mutingSettings().at(entry)->enabled(),
                 collected->mutingSettings().at(entry)->enabled());
    }
    // Every group as collected: over the same areas, the read settings give the identifiers.
    const QVector<QSharedPointer<AreaObject>> written = run.page.allAreas();
    QCOMPARE(sensor.calculateConfigurationCrc(read, written), qMakePair(id, partialId));
    // Every zone as drawn, step by step.
    const QVector<QSharedPointer<AreaObject>> areas = sensor.allAreas();
    QCOMPARE(areas.size(), written.size());
    for (int row = 1; row < areas.size(); ++row) {
        for (RegionType::RegionTypeEnum type :
             { RegionType::ProtectionRegionType, RegionType::WarningRegionType }) {
            const int zones = written.at(row)->regionCount(type);
            QVERIFY(zones > 0);
            for (int zone = 0; zone < zones; ++zone) {
                const auto *mine
                    = qobject_cast<RegionObject *>(written.at(row)->region(type, zone));
                const auto *back = qobject_cast<RegionObject *>(areas.at(row)->region(type, zone));
                QVERIFY(mine && back);
                QVERIFY2(zonePoints(mine) == zonePoints(back),
                         qPrintable(QStringLiteral("area %1, zone %2 of type %3")
                                        .arg(row)
                                        .arg(zone)
                                        .arg(int(type))));
            }
        }
    }
}

void TestConfigurationSteps::changedReadBackFailsTheTransmission_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("parameter group")
        << "cmd=SR,change"
        << "Transmission failed while configuring the functional settings.\n"
           "Please restart the sensor.";
    QTest::newRow("protection zone")
        << "cmd=PR,change"
        << "Transmission failed while configuring the protection areas.\n"
           "Please restart the sensor.";
}

void TestConfigurationSteps::changedReadBackFailsTheTransmission()
{
    QFETCH(QString, fault);
    QFETCH(QString, text);
    ConfigurationRun run("VN 7");
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.loadAreas();
    run.confirm();
    run.session.link().addFault(fault);
    QSignalSpy failed(&run.page, &SensorEditionWidget::transmissionFailed);
    run.prompter.answerMessage(QMessageBox::Yes);
    run.stepButton("transmitButton")->click();
    QVERIFY(failed.wait(HangGuardMs));
    QCOMPARE(run.prompter.askedTexts().last(), text);
    // Nothing was confirmed: the sensor keeps what it had.
    QVERIFY(!run.session.sim()->requests().contains("FE01"));
    QVERIFY(run.session.sim()->storedRecords().isEmpty());
}

void TestConfigurationSteps::answeringNoRunsTheConfirmStepAgain()
{
    ConfigurationRun run("VN 7");
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.loadAreas();
    run.confirm();
    QVERIFY(run.page.confirmPage()->isAreaTabEnabled());
    QList<int> types;
    connect(&run.page, &SensorEditionWidget::editionTypeChanged, &run.page,
            [&types](SensorEditionWidget::ConfigurationTypes type) { types << int(type); });
    run.prompter.answerMessage(QMessageBox::No);
    run.session.sim()->clearRequests();
    run.stepButton("transmitButton")->click();
    QCOMPARE(run.prompter.asked().size(), 1);
    QVERIFY(run.bar()->isConfirmChecked());
    QVERIFY(!run.stepButton("transmitButton")->isEnabled());
    // The Confirm step ran again: a new walk of the confirmation, nothing written.
    QCOMPARE(types, (QList<int> { SensorEditionWidget::Confirm, SensorEditionWidget::Transmit }));
    QCOMPARE(run.stackPage(), 3);
    QVERIFY(!run.page.confirmPage()->isAreaTabEnabled());
    QVERIFY(run.session.sim()->requests().isEmpty());
}

void TestConfigurationSteps::incompleteAreasLeaveTheAreaPageEditable_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("VN") << QByteArray("VN 7");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

// Confirm refused for an area without zones: after the message the user draws on.
void TestConfigurationSteps::incompleteAreasLeaveTheAreaPageEditable()
{
    QFETCH(QByteArray, pair);
    ConfigurationRun run(pair.constData());
    if (!run.usesFunctionWindow())
        run.bar()->setFunctionChecked(true, false);
    run.bar()->setAreaChecked(true, false);
    QVERIFY(run.page.isAreaEditionPage());
    run.prompter.answerMessage(QMessageBox::Ok);
    run.bar()->setConfirmChecked(true, false);
    QCOMPARE(run.prompter.asked().size(), 1);
    QVERIFY(run.prompter.askedTexts().first().contains(
        QStringLiteral("Area configuration is incomplete.")));
    QVERIFY(run.page.isAreaEditionPage());
    AreaEditionWidget *areaPage = run.page.areaPage();
    QVERIFY(areaPage->areaView()->isEnabled());
    QVERIFY(areaPage->plot()->drawToolFrame()->isEnabled());
    QVERIFY(areaPage->copyAction()->isEnabled());
}

// The Confirm step's area sheet shows the area page's own table, not a copy; looking the areas
// over there leaves the areas being edited, and their undo history, as they were.
void TestConfigurationSteps::confirmSheetShowsTheAreasBeingEdited()
{
    ConfigurationRun run("VN 7");
    run.loadAreas();
    run.bar()->setFunctionChecked(true, false);
    run.bar()->setAreaChecked(true, false);
    AreaTableModel *table = run.page.areaTableModel();
    table->localArea(1)->setComment(QStringLiteral("looked over"));
    const QString edited = table->localContent(1);
    QVERIFY(table->canUndo(1));
    run.confirm();
    AreaReportWidget *sheet = run.page.confirmPage()->areaSheet();
    QCOMPARE(sheet->areaModel(), table);
    QVERIFY(run.page.confirmPage()->allAreasVerified());
    QCOMPARE(table->localContent(1), edited);
    QVERIFY(table->canUndo(1));
    // The strip writes the reference area's label on one line, as on a copy.
    const QModelIndex reference
        = sheet->areaView()->model()->index(AbstractAreaTableModel::LabelColumn, 0);
    QCOMPARE(reference.data().toString(), QStringLiteral("R E F"));
}

void TestConfigurationSteps::loadedAreasReadAsTheirTexts_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::newRow("VN") << QByteArray("VN 7");
    QTest::newRow("RTVQ") << QByteArray("RTVQ 1");
}

// Loaded areas (an opened project, a read) reach the page as states, not as texts written out
// and read back: both copies of every user area hold the area's own text, with nothing marked
// changed and nothing to undo. (The reference area's switch then follows the page's settings.)
void TestConfigurationSteps::loadedAreasReadAsTheirTexts()
{
    QFETCH(QByteArray, pair);
    ConfigurationRun run(pair.constData());
    const int model = run.session.pair().model;
    const bool wired = model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ;
    SheetAreas loaded(3, model, 1, wired ? 2 : 1);
    loaded.areas().at(1)->setComment(QStringLiteral("dock 1"));
    run.page.setAllAreas(loaded.areas());
    AreaTableModel *table = run.page.areaTableModel();
    QCOMPARE(table->rowCount(), loaded.areas().size());
    QVERIFY(!table->isAnyChanged());
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(!table->canUndo(row));
        QCOMPARE(table->remoteContent(row), table->localContent(row));
        if (row > 0)
            QCOMPARE(table->localContent(row), loaded.areas().at(row)->content());
    }
    QVERIFY(table->localContent(1).contains(QStringLiteral("dock 1")));
    QVERIFY(table->localContent(1).contains(
        QRegularExpression(QStringLiteral("Points=.*\\|[01],[1-9]"))));
}

void TestConfigurationSteps::loadedSettingsLeaveNothingToUndo_data()
{
    loadedAreasReadAsTheirTexts_data();
}

// Settings loaded after the areas (the RTV order of an opened project or a read) bring their
// minimum detection width into every area as part of the load, and the histories start there
// instead of offering an undo the user never made. A VN keeps one width for all zones: they
// take it. The other models keep a width for each zone: the zones loaded keep theirs, and
// zones made later take the loaded one.
void TestConfigurationSteps::loadedSettingsLeaveNothingToUndo()
{
    QFETCH(QByteArray, pair);
    ConfigurationRun run(pair.constData());
    const int model = run.session.pair().model;
    const bool wired = model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ;
    SheetAreas loaded(3, model, 1, wired ? 2 : 1);
    run.page.setAllAreas(loaded.areas());
    const std::unique_ptr<SafetyData::SafetySensorSettings> collected = run.page.collectSettings();
    SafetyData::SafetySensorSettings *settings = collected.get();
    QVERIFY(settings && settings->sensingSetting());
    const int width = settings->sensingSetting()->minimumDetectionWidth() == 1 ? 2 : 1;
    settings->sensingSetting()->setMinimumDetectionWidth(width);
    AreaTableModel *table = run.page.areaTableModel();
    const auto zoneWidths = [table](int row) {
        QVector<int> widths;
        const QSharedPointer<AreaObject> area = table->localArea(row);
        for (int index = 0; index < area->regionCount(); ++index)
            widths << area->regionAt(index)->minDetectionWidth();
        return widths;
    };
    QVector<QVector<int>> held;
    for (int row = 0; row < table->rowCount(); ++row)
        held << zoneWidths(row);
    run.page.loadSettings(settings);
    for (int row = 1; row < table->rowCount(); ++row) {
        QCOMPARE(table->localArea(row)->minDetectionWidth(), width);
        if (model == SensorTypeInformation::VN)
            QCOMPARE(zoneWidths(row).value(0), width);
        else
            QCOMPARE(zoneWidths(row), held.at(row));
        QVERIFY2(!table->canUndo(row), qPrintable(QStringLiteral("row %1").arg(row)));
    }
}

void TestConfigurationSteps::refusedWriteFailsAtItsFirstStep()
{
    ConfigurationRun run("VN 7");
    QVERIFY2(run.session.open(), qPrintable(run.session.failure()));
    run.loadAreas();
    run.confirm();
    // Another write already runs: the sensor object refuses this one.
    SafetySensor &sensor = run.session.sensor();
    const std::unique_ptr<SafetyData::SafetySensorSettings> running = run.page.collectSettings();
    QVERIFY(sensor.writeConfiguration(run.page.allAreas(), running.get()));
    QSignalSpy failed(&run.page, &SensorEditionWidget::transmissionFailed);
    run.prompter.answerMessage(QMessageBox::Yes);
    run.stepButton("transmitButton")->click();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(run.prompter.askedTexts().last(),
             QStringLiteral("Transmission failed while starting the communication.\n"
                            "Please restart the sensor."));
}

void TestConfigurationSteps::withoutSensorTheFilePageOpens_data()
{
    QTest::addColumn<bool>("verified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileShown");
    QTest::newRow("every area verified") << true << int(QMessageBox::NoButton) << true;
    QTest::newRow("unverified, saved anyway") << false << int(QMessageBox::Yes) << true;
    QTest::newRow("unverified, declined") << false << int(QMessageBox::No) << false;
}

void TestConfigurationSteps::withoutSensorTheFilePageOpens()
{
    QFETCH(bool, verified);
    QFETCH(int, answer);
    QFETCH(bool, fileShown);
    ConfigurationRun run("VN 7");
    run.loadAreas();
    run.confirm(verified);
    QCOMPARE(run.page.confirmPage()->allAreasVerified(), verified);
    if (answer != QMessageBox::NoButton)
        run.prompter.answerMessage(QMessageBox::StandardButton(answer));
    QSignalSpy started(&run.page, &SensorEditionWidget::transmissionStarted);
    run.stepButton("transmitButton")->click();
    // A verified configuration is saved without a question.
    QCOMPARE(run.prompter.askedTexts(),
             verified ? QStringList()
                      : QStringList { "Save will be started.\n\n"
                                      "Verification is not complete for all areas.\n"
                                      "Do you want to continue?" });
    QCOMPARE(run.stackPage(), fileShown ? 4 : 3);
    QCOMPARE(run.bar()->isConfirmChecked(), !fileShown);
    if (fileShown)
        QCOMPARE(run.page.transmitPage()->currentIndex(), int(TransmitWidget::FileTransmit));
    QCOMPARE(started.count(), 0);
}

VAROLAN_TEST(TestConfigurationSteps)
#include "tst_configurationsteps.moc"
