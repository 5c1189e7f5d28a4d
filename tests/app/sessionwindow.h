#ifndef SESSIONWINDOW_H
#define SESSIONWINDOW_H

#include "mainwindow.h"
#include "varolanresources.h"
#include "windowform.h"

#include "link/kethernetconnection.h"
#include "link/sharpprotocol.h"
#include "protocol/disconnectionmachine.h"
#include "protocol/safetyprotocol.h"
#include "protocol/safetysensor.h"
#include "protocol/settingscollectionmachine.h"
#include "protocol/versionreadmachine_v2.h"
#include "widgets/connectionwidget.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

// The resources, and the user settings of a test run kept in a folder of its own.
inline void useSessionSettings(const QString &folder, const QString &applicationName)
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(applicationName);
}

// The window's waits shortened for a session with a simulated sensor on the same event loop.
inline void shortenSessionWaits(MainWindow &window)
{
    sessionOf(window)->setMonitorEnableDelay(20);
    sessionOf(window)->readMachine()->setReadWait(20);
    sessionOf(window)->readMachine()->setStopWait(300);
    sessionOf(window)->disconnectionMachine()->setStopWait(300);
    sessionOf(window)->versionReadMachine()->setReplyTimeout(300);
    sessionOf(window)->connectionWidget()->setRetryPause(10);
    sessionOf(window)->connectionWidget()->ethernetConnection()->setConfirmTime(5);
}

// Nothing of the session is under way: no request queued, awaited or timed, no reconnection
// starting, no mode waiting for the monitor's delay. A test counts what the session did once
// this holds, not after a time.
inline bool sessionSettled(MainWindow &window)
{
    SensorSession *session = sessionOf(window);
    const SafetyProtocol *protocol = session->sensor()->currentProtocol();
    return (!protocol || protocol->isQuiet()) && session->sensor()->sharpProtocol()->isQuiet()
        && !session->monitorEnableTimer()->isActive()
        && !session->connectionWidget()->isReconnectingAfterLoss();
}

#endif // SESSIONWINDOW_H
