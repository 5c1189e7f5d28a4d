#ifndef CONFIRMWIDGET_H
#define CONFIRMWIDGET_H

#include "areas/areaobject.h"
#include "files/fileareamanager.h"
#include "settings/sensortypeinformation.h"

#include <QButtonGroup>
#include <QJsonArray>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaReportWidget;
class ConfirmSheetsState;
class AreaTableModel;
class FunctionReportWidget;
class GeneralReportWidget;
class GeneralSetting;
class LatePage;
class ReportSaveProgress;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}
namespace Ui {
class ConfirmWidget;
}

// The Confirm step: the configuration being edited, read-only, on the general, function and
// area sheets, walked through in that order by three tab buttons. Reaching the Area sheet tells
// the configuration page the configuration was looked over; going back withdraws that. The
// area sheet itself tracks which areas were really shown. "Output PDF" writes the shown
// configuration as a settings report. Each sheet is made when it is first shown or asked for; it
// reads the page's state then and at every change, as a sheet made with the page would.
class ConfirmWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConfirmWidget(QWidget *parent = nullptr);
    ~ConfirmWidget() override;

    void setSensor(SafetySensor *sensor);
    void setVersionType(int versionType, SensorTypeInformation::SensorModel model);
    // The confirm part of the version's interface description: one object per sheet, chosen
    // by its "widget_name".
    void setWidgetModel(const QJsonArray &model);
    // A new walk: General shown, Function and Area locked.
    void resetTabs();
    // Opens the walk and restarts the area verification.
    void enableFunctionTab();
    void setProtectionCount(int count);
    // The configuration page's own settings: shown, not copied, not owned.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // The areas for the report; the area sheet shows a copy of them unless it shows the area
    // page's table (showAreaModel).
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    // The area sheet shows this table (the area page's, the same configuration) instead of
    // copies of the areas handed over.
    void showAreaModel(AreaTableModel *model);
    // Every enabled, valid area was shown on the area sheet since the last enableFunctionTab.
    bool allAreasVerified() const;
    bool isAreaTabEnabled() const;
    QString configurationID() const;
    QString configurationIDNotFull() const;

    SafetyData::SafetySensorSettings *sensorSettings() const;
    GeneralReportWidget *generalSheet() const;
    FunctionReportWidget *functionSheet() const;
    AreaReportWidget *areaSheet() const;
    // Shows the progress of a report being written; made with the page.
    ReportSaveProgress *reportProgress() const { return m_reportProgress; }

public Q_SLOTS:
    void changeVersionInfo(const GeneralSetting &info);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

Q_SIGNALS:
    void allAreasConfirmed();
    void allAreasConfirmInsufficiency();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void switchToGeneralMode(bool toggled);
    void switchToFunctionMode(bool toggled);
    void switchToAreaMode(bool toggled);
    void outputPDFFile();

private:
    // The sheets in tab order, as the stack holds them.
    enum Sheet { GeneralSheet = 0, FunctionSheet = 1, AreaSheet = 2, SheetCount = 3 };
    LatePage *latePage(Sheet sheet) const;
    QWidget *makeGeneralSheet(QWidget *place);
    QWidget *makeFunctionSheet(QWidget *place);
    QWidget *makeAreaSheet(QWidget *place);
    // Runs `show` now and at each `change` of the state, while `sheet` lives.
    template<typename Change, typename Show> void follow(QObject *sheet, Change change, Show show);
    void followOnAreaSheet(AreaReportWidget *sheet);
    void showSheet(Sheet sheet);
    // Whether the report may go to path: yes unless the suffix appended to the dialog's answer
    // ran into a file the user declines to replace.
    bool mayReplace(const QString &chosen, const QString &path);
    void writeReport(const QString &path);
    // The report's writer, made for the first report with what the page was given so far.
    FileAreaManager *reportFileManager();

    Ui::ConfirmWidget *ui;
    QPointer<GeneralReportWidget> m_generalSheet;
    QPointer<FunctionReportWidget> m_functionSheet;
    QPointer<AreaReportWidget> m_areaSheet;
    QPointer<FileAreaManager> m_fileManager;
    ReportSaveProgress *m_reportProgress;
    ConfirmSheetsState *m_state;
    QButtonGroup m_tabs;
};

#endif // CONFIRMWIDGET_H
