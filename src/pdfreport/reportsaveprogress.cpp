#include "reportsaveprogress.h"

#include "pdfgenerator.h"

#include "files/fileareamanager.h"
#include "widgets/operationprogress.h"

ReportSaveProgress::ReportSaveProgress(QObject *parent) : QObject(parent) { }

// The panel is a window of its own, not a child of any page.
ReportSaveProgress::~ReportSaveProgress()
{
    delete m_panel;
}

bool ReportSaveProgress::run(FileAreaManager *registry, const std::function<bool()> &save)
{
    m_canceled = false;
    m_registry = registry;
    showPanel();
    const QMetaObject::Connection progress = connect(
        registry, &FileAreaManager::saveProgressChanged, this, [this](int percent) {
            m_panel->setValue(quint64(percent));
            emit progressChanged(percent);
        });
    // The panel shows, and the windows answer, before the report's first heavy step.
    const bool saved = letEventsIn() && save();
    disconnect(progress);
    m_registry.clear();
    m_panel->hide();
    // A Cancel that came once the file was complete changes nothing.
    m_canceled = m_canceled && !saved;
    return saved;
}

bool ReportSaveProgress::letEventsIn()
{
    PDFGenerator::letEventsIn();
    return !m_canceled;
}

void ReportSaveProgress::showPanel()
{
    if (!m_panel) {
        m_panel = new OperationProgress;
        m_panel->setObjectName(QStringLiteral("reportProgress"));
        m_panel->setOwner(qobject_cast<QWidget *>(parent()));
        connect(m_panel, &OperationProgress::operationCanceled, this, [this] {
            m_canceled = true;
            if (m_registry)
                m_registry->cancelSave();
        });
    }
    m_panel->updateSensorImage();
    m_panel->setPeerType(OperationProgress::StoragePeer);
    m_panel->setDirection(OperationProgress::Sending);
    m_panel->setTitle(tr("Writing the report file..."));
    m_panel->setCancelable(true);
    m_panel->setTotal(100);
    m_panel->setValue(0);
    m_panel->show();
}
