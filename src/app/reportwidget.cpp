#include "reportwidget.h"

#include "areas/areapreview.h"
#include "pdfreport/pdfprojectmanager.h"
#include "platform/prompts.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent)
{
    auto *save = new QPushButton(tr("Save settings report (PDF)..."), this);
    save->setObjectName(QStringLiteral("saveSettingsReport"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(save, 0, Qt::AlignLeft | Qt::AlignTop);
    connect(save, &QPushButton::clicked, this, &ReportWidget::chooseReportFile);
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void ReportWidget::chooseReportFile()
{
    const QString path = Prompts::instance()->saveFileName(
        this, tr("Save report file"), QDir::currentPath() + QStringLiteral("/Report.pdf"),
        tr("Report File") + QStringLiteral(" (*.pdf)"));
    if (path.isEmpty() || saveSettingsReport(path))
        return;
    emit error(QCoreApplication::applicationName(),
               tr("Report file could not be saved.") + QLatin1Char('\n')
                   + tr("Please check the folder and try again."));
}

// The pictures go as the report page hands them over: the reference area's first when the
// reference monitor is on, then every enabled area.
bool ReportWidget::saveSettingsReport(const QString &fileName)
{
    if (!m_settings)
        return false;
    QVector<QPixmap> pictures;
    for (int i = 0; i < m_areas.size(); ++i) {
        const QSharedPointer<AreaObject> &area = m_areas.at(i);
        const bool reference = i == 0 && m_settings->referenceMonitorSetting()->enabled();
        if (!area || (i == 0 && !reference) || (i > 0 && !area->isEnabled()))
            continue;
        pictures << QPixmap::fromImage(AreaPreview(area).image(QSize(500, 500)));
    }
    PdfProjectManager report;
    report.setVersionType(m_version, m_model);
    report.setSensorSettings(m_settings);
    report.setProjectDataOnly(true);
    report.setAllAreas(m_areas);
    report.setProtectionCount(m_protectionCount);
    report.setAreaImages(pictures);
    return report.save(fileName, false) == ProjectManager::NoError;
}
