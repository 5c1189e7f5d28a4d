#ifndef FUNCTIONREPORTWIDGET_H
#define FUNCTIONREPORTWIDGET_H

#include "settings/sensortypeinformation.h"

#include "reportsheetlist.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class AbstractReportSettingWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The read-only "function" page: the sensing, EDM, interlock, reference monitor, muting, area
// sequence, master/slave and the two encoder sheets stacked in a scroll area.
class FunctionReportWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit FunctionReportWidget(QWidget *parent = nullptr);
    ~FunctionReportWidget() override;

    // The catalogue's "functionmodel" object; every sheet reads its flags, then all refill.
    void setWidgetModel(const QJsonObject &model);
    // Refills every sheet; the model code is handed to the sheets whose rows differ by model.
    void setVersionType(int version, SensorTypeInformation::SensorModel model);
    // Refills every sheet, at once unless the page fills when shown (see below).
    void updateSheets();
    // A page that fills when shown and is hidden refills when it is next shown or its sheets
    // are asked for: behind the other sheets of a page it costs nothing until opened.
    void setFillWhenShown(bool deferred) { m_fillWhenShown = deferred; }
    // Brought up to date first.
    QList<AbstractReportSettingWidget *> sheets() const;

public Q_SLOTS:
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // Kept by the sheets for their next refill.
    void setProtectionCount(int count);

Q_SIGNALS:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refillIfStale() const;

    ReportSheetList m_sheets;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    bool m_fillWhenShown = false;
    mutable bool m_stale = false;
};

#endif // FUNCTIONREPORTWIDGET_H
