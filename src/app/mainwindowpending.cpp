// The connection-loss handler without arguments, and the reply-error notice the window does
// not show (reply errors reach the user through the machines that sent the requests).
#include "mainwindow.h"

void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(true);
}

void MainWindow::notifyError(QString error, ReceivedEventArgs args, QByteArray status)
{
    Q_UNUSED(error)
    Q_UNUSED(args)
    Q_UNUSED(status)
}
