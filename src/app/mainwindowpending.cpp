// The connection-loss handler without arguments, and the notice of a reply error that came
// with its name.
#include "mainwindow.h"

#include "platform/prompts.h"
#include "protocol/safetysensor.h"

#include <QCoreApplication>

void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(true);
}

void MainWindow::notifyError(QString error, ReceivedEventArgs args, QByteArray status)
{
    Q_UNUSED(args)
    Q_UNUSED(status)
    // Only a corrupted frame ends the session; every other reply error reaches the user
    // through the machine that sent the request.
    if (!m_sensor->isConnected() || error.trimmed() != QLatin1String("CRCError"))
        return;
    switchToWelcomeWindow();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("Communication with sensor failed.") + QLatin1Char('\n')
                         + tr("Please restart the sensor."));
}
