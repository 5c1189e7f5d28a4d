#ifndef GENERALREPORTWIDGET_H
#define GENERALREPORTWIDGET_H

#include "reportsheetlist.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class AbstractReportSettingWidget;
class GeneralSetting;
class ReportSensorInformationWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The read-only "general" page: product information, sensor information, Ethernet and UDP
// sheets stacked at the top.
class GeneralReportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralReportWidget(QWidget *parent = nullptr);
    ~GeneralReportWidget() override;

    // The catalogue's "generalmodel" object; every sheet reads its flags, then all refill.
    void setWidgetModel(const QJsonObject &model);
    QString sensorModel() const;
    QString firmwareVersion() const;
    QString serialNumber() const;
    void updateSheets();
    QList<AbstractReportSettingWidget *> sheets() const;

public Q_SLOTS:
    void setVersionInfo(GeneralSetting info);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

Q_SIGNALS:
    void languageChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    ReportSheetList m_sheets;
    ReportSensorInformationWidget *m_sensorInformation = nullptr;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
};

#endif // GENERALREPORTWIDGET_H
