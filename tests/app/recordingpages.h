/*
 * Page and dialog substitutes that let a test compare the calls reaching them, and their order
 * across pages, with an expected list. The factory creates each one and hands it the address of
 * its own log. The overridden methods append a line there without calling the base class, so the
 * real page's work for that call is not done. The factory must outlive what it made, since each
 * object keeps a bare pointer into it.
 */
#ifndef RECORDINGPAGES_H
#define RECORDINGPAGES_H

#include "mainwindowpagefactory.h"
#include "reportmode/reportwidget.h"
#include "diagnostics/sensordiagnosticwidget.h"
#include "edition/sensoreditionwidget.h"
#include "monitor/sensormonitorwidget.h"
#include "wiring/wireconnectiondialog.h"

#include "settings/generalsetting.h"

#include <QStringList>

// Mode pages that write every call the main window makes into one shared log, as
// "page.call(arguments)".
class RecordingEditionPage : public SensorEditionWidget
{
public:
    explicit RecordingEditionPage(QStringList *log) : m_log(log) { }
    void setProfile(const FirmwareProfile &p) override
    {
        *m_log << QStringLiteral("edition.setProfile(%1,%2)").arg(p.model()).arg(p.version());
    }
    // Only the "page" entry is logged: {"page": "x"} gives edition.settingsModel(x), and a model
    // without that entry gives edition.settingsModel().
    void updateSensorSettingsModel(const QJsonObject &model) override
    {
        *m_log << QStringLiteral("edition.settingsModel(%1)").arg(model.value("page").toString());
    }
    // One arg() call fills all five places, so a user name that itself contains "%5" is not
    // expanded by a later value.
    void setVersionInfo(const GeneralSetting &info) override
    {
        *m_log << QStringLiteral("edition.versionInfo(%1,%2,%3,%4,%5)")
                      .arg(info.sensorModel(), info.firmwareVersion(), info.productID(),
                           info.userName(), info.date());
    }
    void initSensorSettings() override { *m_log << QStringLiteral("edition.defaults"); }
    // The flag is written as a number: true gives edition.checkUnsupported(1), false gives
    // edition.checkUnsupported(0).
    void checkUnsupportedSettings(bool report) override
    {
        *m_log << QStringLiteral("edition.checkUnsupported(%1)").arg(report);
    }
    // The measurement's content is left out, so a test can count scans and see where they fall
    // among other calls, but not tell them apart.
    void measurementReady(const SafetyLogData &) override
    {
        *m_log << QStringLiteral("edition.scan");
    }

private:
    QStringList *m_log;
};

class RecordingMonitorPage : public SensorMonitorWidget
{
public:
    explicit RecordingMonitorPage(QStringList *log) : m_log(log) { }
    void setProfile(const FirmwareProfile &p) override
    {
        *m_log << QStringLiteral("monitor.setProfile(%1,%2)").arg(p.model()).arg(p.version());
    }
    void applyMonitorModel(const QJsonObject &model) override
    {
        *m_log << QStringLiteral("monitor.model(%1)").arg(model.value("page").toString());
    }
    void measurementReady(const SafetyLogData &) override
    {
        *m_log << QStringLiteral("monitor.scan");
    }

private:
    QStringList *m_log;
};

class RecordingReportPage : public ReportWidget
{
public:
    explicit RecordingReportPage(QStringList *log) : m_log(log) { }
    void setProfile(const FirmwareProfile &p) override
    {
        *m_log << QStringLiteral("report.setProfile(%1,%2)").arg(p.model()).arg(p.version());
    }
    void applyReportModel(const QJsonArray &model) override
    {
        *m_log << QStringLiteral("report.model(%1)").arg(model.size());
    }

private:
    QStringList *m_log;
};

class RecordingDiagnosticPage : public SensorDiagnosticWidget
{
public:
    explicit RecordingDiagnosticPage(QStringList *log) : m_log(log) { }
    void setSensorInformation(const SensorInformationData &) override
    {
        *m_log << QStringLiteral("diagnostic.information");
    }

private:
    QStringList *m_log;
};

class RecordingWireDialog : public WireConnectionDialog
{
public:
    explicit RecordingWireDialog(QStringList *log, QWidget *parent)
        : WireConnectionDialog(parent), m_log(log)
    { }
    // A list without a "sensor_models" array counts as empty and logs wire.models(0).
    void updateSensorModelComboBox(const QJsonObject &list) override
    {
        *m_log
            << QStringLiteral("wire.models(%1)").arg(list.value("sensor_models").toArray().size());
    }
    void showModel(SensorTypeInformation::SensorModel model) override
    {
        *m_log << QStringLiteral("wire.model(%1)").arg(int(model));
    }

private:
    QStringList *m_log;
};

class RecordingPageFactory : public MainWindowPageFactory
{
public:
    // The parent is ignored here and for the other pages: each starts without one, so whoever
    // receives it must place it in a widget or delete it.
    SensorEditionWidget *createEditionPage(QWidget *) override
    {
        return new RecordingEditionPage(&log);
    }
    SensorMonitorWidget *createMonitorPage(QWidget *) override
    {
        return new RecordingMonitorPage(&log);
    }
    ReportWidget *createReportPage(QWidget *) override { return new RecordingReportPage(&log); }
    SensorDiagnosticWidget *createDiagnosticPage(QWidget *) override
    {
        return new RecordingDiagnosticPage(&log);
    }
    // Unlike the pages, the dialog gets the parent it is given, and Qt deletes it together with
    // that parent.
    WireConnectionDialog *createWireDialog(QWidget *parent) override
    {
        return new RecordingWireDialog(&log, parent);
    }

    // Public so that a test can read or clear it between steps; clearing is harmless to the pages,
    // which point at the list and not at its entries.
    QStringList log;
};

#endif // RECORDINGPAGES_H
