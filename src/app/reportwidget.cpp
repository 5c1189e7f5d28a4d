#include "reportwidget.h"

#include "link/kconnection.h"
#include "protocol/safetysensor.h"
#include "settings/safetysensorsettings.h"
#include "sheets/areareportwidget.h"
#include "sheets/generalreportwidget.h"
#include "sheets/reportmodelentry.h"

#include <QEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("reportTabs"));
    layout->addWidget(m_tabs);
    auto *generalScroll = new QScrollArea(m_tabs);
    generalScroll->setWidgetResizable(true);
    m_general = new GeneralReportWidget(generalScroll);
    generalScroll->setWidget(m_general);
    m_area = new AreaReportWidget(m_tabs);
    m_tabs->addTab(generalScroll, QString());
    m_tabs->addTab(m_area, QString());
    retranslate();
}

void ReportWidget::retranslate()
{
    m_tabs->setTabText(0, tr("General"));
    m_tabs->setTabText(1, tr("Area"));
}

void ReportWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (m_sensor == sensor)
        return;
    if (m_sensor)
        disconnect(m_sensor, nullptr, this, nullptr);
    m_sensor = sensor;
    m_area->setSensor(sensor);
    if (!sensor)
        return;
    // Only a read this page asked for (no configuration handed over) reaches the sheets.
    // The areas are those the sensor object holds once the read is through.
    connect(sensor, &SafetySensor::sensorSettingsReady, this, [this](auto *settings) {
        if (m_handedSettings)
            return;
        showConfiguration(settings);
        showReadAreas(m_sensor->allAreas());
    });
}

void ReportWidget::setVersionType(int version, SensorTypeInformation::SensorModel model)
{
    m_area->setVersionType(version, model);
}

void ReportWidget::applyReportModel(const QJsonArray &model)
{
    m_general->setWidgetModel(reportModelEntry(model, QStringLiteral("generalmodel")));
    m_area->setWidgetModel(reportModelEntry(model, QStringLiteral("areamodel")));
}

void ReportWidget::setVersionInfo(const GeneralSetting &info)
{
    m_general->setVersionInfo(info);
}

void ReportWidget::showFirstTab()
{
    m_tabs->setCurrentIndex(0);
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_handedSettings = settings != nullptr;
    if (settings)
        showConfiguration(settings);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!areas.isEmpty())
        showReadAreas(areas);
}

void ReportWidget::refreshLogs()
{
    if (!m_handedSettings && m_sensor && m_sensor->isConnected())
        m_sensor->readConfiguration();
}

void ReportWidget::setSensorRotation(double degrees)
{
    m_area->setSensorRotation(degrees);
}

void ReportWidget::setSensorFlipped(bool flipped)
{
    m_area->setSensorFlipped(flipped);
}

void ReportWidget::showConfiguration(SafetyData::SafetySensorSettings *settings)
{
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    // The sheets keep plain pointers: they let go when the configuration goes.
    connect(settings, &QObject::destroyed, this, [this] {
        m_general->setSensorSettings(nullptr);
        m_area->setReferenceMonitor(nullptr);
        m_area->setMutingSettings({});
    });
    m_general->setSensorSettings(settings);
    m_area->setMutingSettings(settings->mutingSettings());
    m_area->setReferenceMonitor(settings->referenceMonitorSetting());
    m_area->setEncoderInput(settings->encoderInputSetting()->enabled());
    m_area->setTransmitSlaveOSSD(settings->masterSlaveSetting()->sendSlaveOssd());
    m_area->setEncoderPatterns(settings->encoderInputSetting()->patterns());
    m_area->setLaserOffModeSetting(settings->laserOffModeSetting());
}

void ReportWidget::showReadAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    m_area->setAllAreas(areas);
    m_area->applyMutingSettings();
    if (m_settings)
        m_area->setLaserOffModeSetting(m_settings->laserOffModeSetting());
    m_area->resetAreaView();
}
