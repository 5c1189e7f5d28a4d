// The connection-loss handler without arguments: it asks, as a loss the user started does.
#include "mainwindow.h"

void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(true);
}
