/*
 * Fills the sensor information section from a GeneralSetting kept in the widget, which
 * setVersionInfo() replaces before refilling the table.
 */
#include "reportsensorinformationwidget.h"

ReportSensorInformationWidget::ReportSensorInformationWidget(QWidget *parent)
    : SingleTableReportWidget(parent)
{ }

void ReportSensorInformationWidget::setWidgetModel(const QJsonObject &model)
{
    // No row here depends on the catalogue, so the model has nothing to change.
    Q_UNUSED(model)
}

void ReportSensorInformationWidget::setVersionInfo(const GeneralSetting &info)
{
    // The copy must be stored before updateValues(), since rows() reads m_info.
    m_info = info;
    updateValues();
}

QString ReportSensorInformationWidget::sectionKey() const
{
    return QStringLiteral("sensorinformation");
}

QString ReportSensorInformationWidget::sectionTitle() const
{
    return GeneralSetting::sensorInformationLabel();
}

ReportVariableTableRows ReportSensorInformationWidget::rows() const
{
    return { makeRow(GeneralSetting::productNameLabel(), m_info.sensorModel()),
             makeRow(GeneralSetting::firmwareVersionLabel(), m_info.firmwareVersion()),
             makeRow(GeneralSetting::serialNumberLabel(), m_info.serialNumber()) };
}
