#include "reportwidget.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "reportmode/detectionlogreportwidget.h"
#include "reportmode/errorlogmodel.h"
#include "settings/safetysensorsettings.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
QTableView *reportErrorTable(ErrorLogModel *model, QWidget *parent)
{
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}
} // namespace

ReportWidget::ReportWidget(QWidget *parent)
    : QWidget(parent),
      m_tabs(new QTabWidget(this)),
      m_ramErrors(new ErrorLogModel(this)),
      m_flashErrors(new ErrorLogModel(this)),
      m_detectionReport(new DetectionLogReportWidget(this))
{
    auto *errors = new QWidget(m_tabs);
    auto *errorLayout = new QVBoxLayout(errors);
    errorLayout->addWidget(new QLabel(tr("Errors since power-on"), errors));
    errorLayout->addWidget(reportErrorTable(m_ramErrors, errors));
    errorLayout->addWidget(new QLabel(tr("Errors before power-on"), errors));
    errorLayout->addWidget(reportErrorTable(m_flashErrors, errors));
    m_tabs->addTab(errors, tr("Error log"));
    m_tabs->addTab(m_detectionReport, tr("Detection log"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_detectionReport->setSensor(sensor);
    if (sensor) {
        m_ramErrors->setErrorDetails(sensor->errorDetails());
        m_flashErrors->setErrorDetails(sensor->errorDetails());
    }
}

void ReportWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    Q_UNUSED(version)
    m_detectionReport->updateDetectionLogModel(int(model));
}

void ReportWidget::setProtectionCount(int count)
{
    m_detectionReport->setProtectionCount(count);
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_detectionReport->setSensorSettings(settings);
    if (settings && settings->masterSlaveSetting()) {
        m_detectionReport->setMasterSlaveSettings(settings->masterSlaveSetting());
        m_detectionReport->setSlaveIOVisible(true);
    }
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_detectionReport->setAllAreas(areas);
}

void ReportWidget::refreshLogs()
{
    if (!m_sensor || !m_sensor->isConnected())
        return;
    m_sensor->readErrorLog();
    m_sensor->readDetectionLog(0);
}

void ReportWidget::updateErrorLog(ErrorLogData data)
{
    if (m_sensor) {
        m_ramErrors->setErrorDetails(m_sensor->errorDetails());
        m_flashErrors->setErrorDetails(m_sensor->errorDetails());
    }
    for (const auto &pair : { qMakePair(m_ramErrors, int(ErrorLogData::RamLog)),
                              qMakePair(m_flashErrors, int(ErrorLogData::FlashLog)) }) {
        pair.first->setUpdateTime(data.updateTime);
        if (data.log(pair.second).isEmpty())
            pair.first->clear();
        else
            pair.first->setErrorLists(data.log(pair.second));
    }
}

void ReportWidget::clearErrorLog()
{
    m_ramErrors->clear();
    m_flashErrors->clear();
}

void ReportWidget::updateDetectionLog(QVector<DetectionLogData> data)
{
    m_detectionReport->setUpdateTimeText(data.isEmpty() ? QDateTime::currentDateTime()
                                                        : data.first().timestamp());
    m_detectionReport->setAreaVisible(true);
    m_detectionReport->setDetectionDataLogs(data);
    m_detectionReport->showFirstEntry();
}

void ReportWidget::clearDetectionLog()
{
    m_detectionReport->clear();
    m_detectionReport->setAreaVisible(false);
}

void ReportWidget::setSensorRotation(double degrees)
{
    m_detectionReport->setSensorRotation(degrees);
}

void ReportWidget::setSensorFlipped(bool flipped)
{
    m_detectionReport->setSensorFlipped(flipped);
}
