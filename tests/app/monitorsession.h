#ifndef MONITORSESSION_H
#define MONITORSESSION_H

#include "mainwindow.h"
#include "mainwindowpagefactory.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "sessionscript.h"
#include "sessionwindow.h"
#include "simfixture.h"
#include "simsensor.h"
#include "simserver.h"
#include "waituntil.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "protocol/safetysensor.h"
#include "protocol/sensorreadmachine.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// The waits bound a hang only: on a loaded machine the sensor exchanges of a whole
// configuration read take many times their idle second.
static constexpr int SensorWaitMs = 120000;

// The whole program connected over TCP to a simulated sensor, on the Monitor page while the
// monitor reads the sensor's configuration.
struct MonitorSession
{
    explicit MonitorSession(const SimFixture &fixture = SimFixture::withDefaults()) : sim(fixture)
    {
        // The delay after the switch (20 ms) runs out long before the read of the
        // configuration ends.
        shortenSessionWaits(window);
        window.show();
    }

    bool connect() { return connectTo(sim); }
    // Over the sensor's serial port (a pseudo-terminal): a firmware that takes no settings over
    // Ethernet (the RTV) offers the configuration mode only so.
    bool connectOverSerial() { return connectTo(sim, true); }
    bool connectTo(SimServer &server, bool serial = false)
    {
        WindowForm ui(window);
        if (serial) {
            if (!server.openPty())
                return false;
            qputenv("VAROLAN_SENSOR_DEVICES", server.ptyPath().toLocal8Bit());
            emit ui->welcome->connectToSerialSensor(server.ptyPath(), 115200);
        } else {
            if (!server.listenTcp(0))
                return false;
            emit ui->welcome->connectToEthernetSensor(QStringLiteral("127.0.0.1"),
                                                      server.tcpPort());
        }
        if (!waitUntil(
                [&ui] { return ui->stackedMode->currentIndex() == MainWindowUi::MonitorPage; },
                SensorWaitMs)
            || !waitUntil([this] { return sessionOf(window)->sensor()->isConnected(); },
                          SensorWaitMs))
            return false;
        // No pause between the read's requests: the read still lasts far longer than the delay.
        sessionOf(window)->sensor()->currentReadMachine()->setReadIntervalWaitTime(0);
        return true;
    }
    QPushButton *modeButton(const char *name)
    {
        return WindowForm(window)->mode->findChild<QPushButton *>(QLatin1String(name));
    }
    // Presses a mode button once the mode bar lets the user.
    bool press(const char *name)
    {
        QPushButton *button = modeButton(name);
        if (!waitUntil([button] { return button->isEnabled(); }, SensorWaitMs))
            return false;
        button->click();
        return true;
    }
    // The Configuration button, the password typed into its dialog; true once the sensor is
    // in setting mode. readAnswer answers whether to read the sensor's settings.
    bool enterSettingMode(QMessageBox::StandardButton readAnswer)
    {
        PasswordDialog *dialog = sessionOf(window)->passwordDialog();
        Script script;
        script.then([dialog] { return dialog->isVisible(); },
                    [this, dialog] {
                        dialog->findChild<QLineEdit *>(QStringLiteral("password"))
                            ->setText(QString::fromLatin1(sim.sensor()->fixture().password));
                        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                            ->button(QDialogButtonBox::Ok)
                            ->click();
                    });
        prompter.answerMessage(readAnswer);
        SafetySensor *sensor = sessionOf(window)->sensor();
        return press("configuration")
            && waitUntil([&] { return script.done() && sensor->isSettingMode(); }, SensorWaitMs);
    }

    SimServer sim;
    ScriptedPrompter prompter;
    MainWindowPageFactory pages;
    MainWindow window { nullptr, nullptr, &pages };
};

#endif // MONITORSESSION_H
