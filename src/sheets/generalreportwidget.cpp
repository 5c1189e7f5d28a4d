/*
 * Stacks the group boxes of its sheets in one column and hands them the catalogue model and the
 * settings. The sensor information sheet is also held by a pointer of its own, because version
 * data goes straight to it and the model, firmware and serial number are read back from it.
 * updateSheets() works at once, whether or not the page is visible.
 */
#include "generalreportwidget.h"

#include "reportethernetwidget.h"
#include "reportproductinformationwidget.h"
#include "reportsensorinformationwidget.h"
#include "reportudpwidget.h"

#include <QEvent>
#include <QGroupBox>
#include <QJsonObject>
#include <QVBoxLayout>

GeneralReportWidget::GeneralReportWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    m_sensorInformation = new ReportSensorInformationWidget(this);
    m_sheets << new ReportProductInformationWidget(this) << m_sensorInformation
             << new ReportEthernetWidget(this) << new ReportUDPWidget(this);
    for (AbstractReportSettingWidget *sheet : m_sheets.alive()) {
        sheet->hide();
        layout->addWidget(sheet->groupBox(this));
    }
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // The spacer just added takes the spare height, which keeps the boxes at the top.
    layout->setStretch(layout->count() - 1, 1);
    // Fills this sheet before settings or version data have arrived.
    m_sensorInformation->updateValues();
}

GeneralReportWidget::~GeneralReportWidget()
{
    m_sheets.deleteAll();
}

void GeneralReportWidget::setWidgetModel(const QJsonObject &model)
{
    m_sheets.setWidgetModel(model);
    updateSheets();
}

QString GeneralReportWidget::sensorModel() const
{
    // The pointer is set in the constructor and not checked, so this sheet has to live as long as
    // the page.
    return m_sensorInformation->sensorModel();
}

QString GeneralReportWidget::firmwareVersion() const
{
    return m_sensorInformation->firmwareVersion();
}

QString GeneralReportWidget::serialNumber() const
{
    return m_sensorInformation->serialNumber();
}

void GeneralReportWidget::updateSheets()
{
    m_sheets.setSensorSettings(m_settings);
}

QList<AbstractReportSettingWidget *> GeneralReportWidget::sheets() const
{
    return m_sheets.alive();
}

void GeneralReportWidget::setVersionInfo(GeneralSetting info)
{
    m_sensorInformation->setVersionInfo(info);
}

void GeneralReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Kept for later refills, such as the one after a language change, so it must stay valid until
    // replaced.
    m_settings = settings;
    updateSheets();
}

void GeneralReportWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The sensor information sheet holds its own texts: it refills with or without a
        // configuration.
        m_sensorInformation->updateValues();
        updateSheets();
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}
