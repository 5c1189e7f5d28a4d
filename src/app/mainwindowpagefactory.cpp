/*
 * Builds each widget with its ordinary constructor, passes the caller's parent through and returns
 * the new object without keeping a pointer to it. Two of them also need the shared PluginsManager
 * instance: the edition page takes it in its constructor, along with the profile current at that
 * moment, and the wire dialog takes it through a setter.
 */
#include "mainwindowpagefactory.h"

#include "catalogue/pluginsmanager.h"
#include "windowreplacement/opticalwindowreplacementwidget.h"
#include "reportmode/reportwidget.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "wiring/wireconnectiondialog.h"

SensorEditionWidget *MainWindowPageFactory::createEditionPage(QWidget *parent)
{
    PluginsManager *catalogue = PluginsManager::instance();
    return new SensorEditionWidget(catalogue->currentProfile(), catalogue, parent);
}

SensorMonitorWidget *MainWindowPageFactory::createMonitorPage(QWidget *parent)
{
    return new SensorMonitorWidget(parent);
}

ReportWidget *MainWindowPageFactory::createReportPage(QWidget *parent)
{
    return new ReportWidget(parent);
}

SensorDiagnosticWidget *MainWindowPageFactory::createDiagnosticPage(QWidget *parent)
{
    return new SensorDiagnosticWidget(parent);
}

WireConnectionDialog *MainWindowPageFactory::createWireDialog(QWidget *parent)
{
    auto *dialog = new WireConnectionDialog(parent);
    // The constructor takes only the parent, so the catalogue is set before the caller gets the
    // dialog.
    dialog->setCatalogue(PluginsManager::instance());
    return dialog;
}

OpticalWindowReplacementWidget *
MainWindowPageFactory::createWindowReplacementDialog(QWidget *parent)
{
    return new OpticalWindowReplacementWidget(parent);
}
