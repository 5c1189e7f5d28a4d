#ifndef MAINWINDOWPAGEFACTORY_H
#define MAINWINDOWPAGEFACTORY_H

class OpticalWindowReplacementWidget;
class QWidget;
class ReportWidget;
class SensorDiagnosticWidget;
class SensorEditionWidget;
class SensorMonitorWidget;
class WireConnectionDialog;

// Makes the main window's mode pages and dialogs, each owned by the parent given. Tests make
// recording stand-ins instead.
class MainWindowPageFactory
{
public:
    virtual ~MainWindowPageFactory() = default;

    virtual SensorEditionWidget *createEditionPage(QWidget *parent);
    virtual SensorMonitorWidget *createMonitorPage(QWidget *parent);
    virtual ReportWidget *createReportPage(QWidget *parent);
    virtual SensorDiagnosticWidget *createDiagnosticPage(QWidget *parent);
    virtual WireConnectionDialog *createWireDialog(QWidget *parent);
    virtual OpticalWindowReplacementWidget *createWindowReplacementDialog(QWidget *parent);
};

#endif // MAINWINDOWPAGEFACTORY_H
