/*
 * Turns a save request into one asynchronous run of a report builder. startSave() creates the
 * builder for the stored model and version, passes it the project's texts, settings, pictures and
 * logs, connects its signals and then calls generate(). m_report marks the run in progress: it
 * makes a second startSave() fail, gives cancelSave() its target and is cleared when generateDone
 * arrives.
 */
#include "pdfprojectmanager.h"

#include "reportbuildertable.h"
#include "reportresources.h"
#include "safetyprojectreport.h"

#include "catalogue/pluginsmanager.h"
#include "files/fileareamanager.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"

PdfProjectManager::PdfProjectManager(QWidget *parent) : ProjectManager(parent)
{ }

void PdfProjectManager::registerWithFileRegistry(const PluginsManager *catalogue)
{
    // The factory keeps the pointer, so the catalogue must live as long as the factory can be
    // called. The manager it returns has no parent.
    FileAreaManager::setReportManagerFactory([catalogue] {
        auto *manager = new PdfProjectManager;
        manager->setCatalogue(catalogue);
        return manager;
    });
}

QString PdfProjectManager::description() const
{
    return tr("Report File");
}

QString PdfProjectManager::extension() const
{
    return QStringLiteral("pdf");
}

SafetyProjectReport *PdfProjectManager::createReport()
{
    return ReportBuilderTable::create(int(model()), versionType(), this);
}

int PdfProjectManager::save(const QString &fileName, bool remoteAreas)
{
    Q_UNUSED(fileName)
    Q_UNUSED(remoteAreas)
    return ExtensionNotSupportedError;
}

void PdfProjectManager::startSave(const QString &fileName, bool remoteAreas)
{
    Q_UNUSED(remoteAreas)
    SafetyProjectReport *report = m_report ? nullptr : createReport();
    if (!report) {
        emit saveDone(FileAccessError);
        return;
    }
    initReportResources();
    report->setResponseTimeTexts(delayTexts());
    report->setSecondResponseTimeTexts(rtvOnlyDelayTexts());
    report->setSensorSettings(sensorSettings());
    report->setProjectDataOnly(isProjectDataOnly());
    if (m_catalogue) {
        report->setProductName(m_catalogue->productName(report->sensorModel()));
        report->setConnectionType(m_catalogue->connectionType());
    }
    report->setAllAreas(allAreas());
    report->setProtectionCount(protectionCount());
    report->setLogo(QPixmap(QStringLiteral(":/logos/kemora_logo")));
    // The report page puts the reference area's picture first exactly when the reference
    // monitor is on.
    QVector<AreaPicture> pictures = areaPictures();
    // takeFirst() also removes the picture from the list: of R, A, B the report gets R as the
    // reference picture and A, B as the area pictures. Left in, R would shift each area's picture
    // by one.
    if (sensorSettings()->referenceMonitorSetting()->enabled() && !pictures.isEmpty())
        report->setReferencePicture(pictures.takeFirst());
    report->setAreaPictures(pictures);
    report->setRamErrorData(ramErrorData());
    report->setFlashErrorData(flashErrorData());
    report->setDetectionLogs(detectionLogs());
    report->setDetectionLogUpdateTime(detectionLogUpdateTime());
    report->setErrorLogUpdateTime(errorLogUpdateTime());
    report->setLoadTimeout(m_loadTimeout);
    connect(report, &SafetyProjectReport::progressChanged, this,
            &ProjectManager::saveProgressChanged);
    connect(report, &SafetyProjectReport::generateDone, this, [this, report](bool written) {
        // The report is still emitting its signal, so it is deleted later. m_report is cleared
        // before saveDone, so that a slot of saveDone can start the next save.
        report->deleteLater();
        m_report.clear();
        emit saveDone(written ? NoError : ExtensionNotSupportedError);
    });
    // Set before generate(), so that a generateDone emitted during that call finds the pointer and
    // clears it.
    m_report = report;
    report->generate(fileName);
}

void PdfProjectManager::cancelSave()
{
    if (m_report)
        m_report->cancel();
}
