#ifndef REPORTSENSORINFORMATIONWIDGET_H
#define REPORTSENSORINFORMATIONWIDGET_H

#include "settings/generalsetting.h"
#include "singletablereportwidget.h"

// Product name, firmware version and serial number of the sensor, from version information of
// its own ("--" until the page hands some over), not from the configuration.
class ReportSensorInformationWidget : public SingleTableReportWidget
{
    Q_OBJECT
public:
    explicit ReportSensorInformationWidget(QWidget *parent = nullptr);
    void setWidgetModel(const QJsonObject &model) override;
    // Copies the texts and the slave address (no signals) and refills.
    void setVersionInfo(const GeneralSetting &info);

    QString sensorModel() const { return m_info.sensorModel(); }
    QString firmwareVersion() const { return m_info.firmwareVersion(); }
    QString serialNumber() const { return m_info.serialNumber(); }

protected:
    QString sectionKey() const override;
    QString sectionTitle() const override;
    bool readsSettings() const override { return false; }
    ReportVariableTableRows rows() const override;

private:
    GeneralSetting m_info;
};

#endif // REPORTSENSORINFORMATIONWIDGET_H
