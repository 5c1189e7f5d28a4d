#include "editableconfigurations.h"
#include "monitorread.h"
#include "recorddifferences.h"
#include "scriptedprompter.h"
#include "sensorsession.h"
#include "sensortables.h"
#include "testregistry.h"

#include "simrecordsfile.h"

#include "areaedit/areaeditionwidget.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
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
struct HeldOnThePage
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
        PluginsManager *catalogue = PluginsManager::instance();
        page.setVersionType(pair.version, pair.model);
        page.setProfile(catalogue->currentProfile());
        page.updateSensorSettingsModel(catalogue->settingEditionModel());
        page.updateConfirmSettingsModel(catalogue->reportModel());
        page.setSensor(&sensor);
        page.initSensorSettings();
        page.resize(1400, 900);
        page.show();
        page.transmitPage()->sensorPage()->setRestartWaitInterval(1);
        page.setReadAreas(sensor.allAreas());
        page.loadReadSettings(sensor.currentReadMachine()->sensorSettings());
        page.warnReadCorrections();
        page.showGeneralEdition(true);
        page.resetArrowSteps();
        page.returnToEdition();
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
    ScriptedPrompter prompter;
    SensorEditionWidget page;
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

VAROLAN_TEST(TestHeldRecordsThroughThePage)
#include "tst_heldrecordsthroughthepage.moc"
