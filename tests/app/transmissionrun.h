#ifndef TRANSMISSIONRUN_H
#define TRANSMISSIONRUN_H

#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "modeselection.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simfault.h"
#include "simfixture.h"
#include "simsensor.h"
#include "simserver.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "edition/arrowprocesswidget.h"
#include "edition/confirmwidget.h"
#include "edition/progressstate.h"
#include "edition/sensoreditionwidget.h"
#include "edition/sensortransmitwidget.h"
#include "edition/transmitwidget.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "sheets/areareportwidget.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

// The waits bound a hang only: on a loaded machine a whole write takes many times its idle
// second.
static constexpr int SensorWaitMs = 120000;
// Long enough for the test to walk to the write on a loaded machine before the reply comes.
static constexpr int LateReplyMs = 3000;

// The program connected over the simulated sensor's pseudo-terminal, in setting mode on its
// configuration page, one zone drawn and the confirmation walked, the Transmit step next.
struct TransmissionRun
{
    explicit TransmissionRun(const SimFixture &fixture = restartingSensor()) : sim(fixture)
    {
        window.reset(new MainWindow(nullptr, nullptr, &pages));
        shortenSessionWaits(*window);
        window->show();
    }

    static SimFixture restartingSensor()
    {
        SimFixture fixture = SimFixture::withDefaults();
        fixture.restartOfflineMs = 50;
        return fixture;
    }

    // Without waitModeEnd the steps are walked as soon as the simulated sensor has taken the
    // setting mode, its reply held back until the write runs.
    bool reachTransmit(bool serial = true, bool waitModeEnd = true)
    {
        WindowForm ui(*window);
        if (serial) {
            if (!sim.openPty())
                return false;
            qputenv("VAROLAN_SENSOR_DEVICES", sim.ptyPath().toLocal8Bit());
            emit ui->welcome->connectToSerialSensor(sim.ptyPath(), 115200);
        } else {
            if (!sim.listenTcp(0))
                return false;
            emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"), sim.tcpPort());
        }
        if (!waitUntil(
                [&ui] { return ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage; },
                SensorWaitMs))
            return false;
        // The monitor reads the sensor's configuration first, as it does on every entry.
        sessionOf(*window)->sensor()->currentReadMachine()->setReadIntervalWaitTime(0);
        auto *report = ui->mode->findChild<QPushButton *>(QStringLiteral("report"));
        if (!waitUntil([report] { return report->isEnabled(); }, SensorWaitMs))
            return false;
        // The Configuration button: no read of the sensor, then its password.
        PasswordDialog *dialog = sessionOf(*window)->passwordDialog();
        Script script;
        script.then([dialog] { return dialog->isVisible(); },
                    [this, dialog] {
                        dialog->findChild<QLineEdit *>(QStringLiteral("password"))
                            ->setText(QString::fromLatin1(sim.sensor()->fixture().password));
                        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                            ->button(QDialogButtonBox::Ok)
                            ->click();
                    });
        page = pagesOf(*window)->edition();
        if (!waitModeEnd && !holdSettingModeReply())
            return false;
        QSignalSpy entered(page, &SensorEditionWidget::editionModeMachineFinished);
        prompter.answerMessage(QMessageBox::No);
        ui->mode->setConfigurationChecked(true, false);
        if (!waitUntil(
                [&] {
                    return script.done() && (!entered.isEmpty() || !waitModeEnd)
                        && sim.sensor()->isInSettingMode();
                },
                SensorWaitMs))
            return false;
        page->transmitPage()->sensorPage()->setRestartWaitInterval(5);
        ArrowProcessWidget *bar = page->stepBar();
        if (!waitUntil([bar] { return bar->isEnabled(); }, SensorWaitMs))
            return false;
        bar->setFunctionChecked(true, false);
        bar->setAreaChecked(true, false);
        AreaTableModel *areas = page->areaTableModel();
        auto *zone = qobject_cast<RegionObject *>(areas->localArea(1)->regionAt(0));
        if (!zone)
            return false;
        zone->addLine(QLineF(1000, -1500, 1000, 1500));
        bar->setConfirmChecked(true, false);
        ConfirmWidget *confirmation = page->confirmPage();
        confirmation->findChild<QToolButton *>(QStringLiteral("function"))->click();
        confirmation->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
        for (int i = 0; i < 4 && !confirmation->allAreasVerified(); ++i)
            confirmation->areaSheet()->nextButton()->click();
        return transmitButton()->isEnabled();
    }

    // The sensor takes the setting mode at once and answers late, and the program waits for
    // that answer far longer than the walk to the write takes.
    bool holdSettingModeReply()
    {
        SimFault late;
        if (!SimFault::parse(QStringLiteral("cmd=SM,delay=%1").arg(LateReplyMs), late))
            return false;
        sim.sensor()->addFault(late);
        sessionOf(*window)->sensor()->currentProtocol()->setReplyTimeout(SensorWaitMs);
        return true;
    }

    QPushButton *transmitButton() const
    {
        return page->stepBar()->findChild<QPushButton *>(QStringLiteral("transmitButton"));
    }
    QList<int> rowStates() const
    {
        QList<int> states;
        SensorTransmitWidget *view = page->transmitPage()->sensorPage();
        for (StateType step : view->presentSteps())
            states << view->stepCell(step)->pageIndex();
        return states;
    }
    int modePage() const
    {
        return window->findChild<QStackedWidget *>(QStringLiteral("stackedMode"))->currentIndex();
    }

    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    SimServer sim;
    std::unique_ptr<MainWindow> window;
    SensorEditionWidget *page = nullptr;
};

#endif // TRANSMISSIONRUN_H
