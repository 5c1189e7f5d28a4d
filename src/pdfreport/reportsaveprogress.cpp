#include "reportsaveprogress.h"

#include "files/fileareamanager.h"
#include "platform/prompts.h"
#include "platform/replacingfilewriter.h"
#include "reportpdfoutput.h"
#include "widgets/operationprogress.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtConcurrent>

ReportSaveProgress::ReportSaveProgress(QObject *parent) : QObject(parent)
{
    connect(&m_commit, &QFutureWatcher<bool>::finished, this, &ReportSaveProgress::committed);
}

// The panel is a window of its own, not a child of any page. A file taking its name is waited
// for.
ReportSaveProgress::~ReportSaveProgress()
{
    if (m_registry && m_saving)
        m_registry->cancelSave();
    m_commit.waitForFinished();
    delete m_panel;
}

void ReportSaveProgress::start(FileAreaManager *registry, const QString &target,
                               const QVector<QSharedPointer<AreaObject>> &areas,
                               bool referenceMonitorEnabled)
{
    if (m_running)
        return;
    m_running = true;
    m_canceled = false;
    m_registry = registry;
    m_target = target;
    // The list as it is now: the pictures are taken over several turns.
    m_areas = areas;
    m_referenceMonitorEnabled = referenceMonitorEnabled;
    m_pictures.clear();
    m_areasTaken = 0;
    showPanel();
    m_progress
        = connect(registry, &FileAreaManager::saveProgressChanged, this, [this](int percent) {
              m_panel->setValue(quint64(percent));
              emit progressChanged(percent);
          });
    // The panel shows, and the windows answer, before the report's first heavy step.
    QTimer::singleShot(0, this, &ReportSaveProgress::takePictures);
}

void ReportSaveProgress::takePictures()
{
    if (m_canceled || !m_registry) {
        end(false);
        return;
    }
    const int count = qMin(int(ReportPdfOutput::AreasBetweenTurns), m_areas.size() - m_areasTaken);
    m_pictures += ReportPdfOutput::areaPictures(m_areas.mid(m_areasTaken, count),
                                                m_referenceMonitorEnabled);
    m_areasTaken += count;
    if (m_areasTaken < m_areas.size())
        QTimer::singleShot(0, this, &ReportSaveProgress::takePictures);
    else
        save();
}

void ReportSaveProgress::save()
{
    m_areas.clear();
    m_file = std::make_unique<ReplacingFileWriter>(m_target);
    if (!m_file->open()) {
        m_file.reset();
        end(false);
        return;
    }
    m_registry->setAreaPictures(m_pictures);
    m_pictures.clear();
    m_saving = true;
    m_done = connect(m_registry, &FileAreaManager::saveDone, this, &ReportSaveProgress::saved);
    m_registry->startSave(m_file->temporaryPath(), false);
}

// The report took the temporary name; it now takes the target's, on a thread (the data reach
// the disk first, which may take long on a busy disk).
void ReportSaveProgress::saved(bool saved)
{
    disconnect(m_done);
    m_saving = false;
    if (!saved) {
        m_file->cancel();
        m_file.reset();
        end(false);
        return;
    }
    ReplacingFileWriter *file = m_file.get();
    m_commit.setFuture(QtConcurrent::run([file] { return file->commit(); }));
}

void ReportSaveProgress::committed()
{
    const bool saved = m_commit.result();
    m_file.reset();
    end(saved);
}

void ReportSaveProgress::end(bool saved)
{
    disconnect(m_progress);
    m_registry.clear();
    m_areas.clear();
    m_pictures.clear();
    m_panel->hide();
    // A Cancel that came once the file was complete changes nothing.
    m_canceled = m_canceled && !saved;
    m_running = false;
    emit saveDone(saved);
}

void ReportSaveProgress::tellOutcome(QWidget *owner, bool saved) const
{
    if (saved)
        Prompts::information(owner, QCoreApplication::applicationName(),
                             tr("Report file was saved."));
    else if (!m_canceled)
        Prompts::warning(owner, QCoreApplication::applicationName(),
                         tr("Report file could not be saved."));
}

void ReportSaveProgress::showPanel()
{
    if (!m_panel) {
        m_panel = new OperationProgress;
        m_panel->setObjectName(QStringLiteral("reportProgress"));
        m_panel->setOwner(qobject_cast<QWidget *>(parent()));
        connect(m_panel, &OperationProgress::operationCanceled, this, [this] {
            if (!m_running)
                return;
            m_canceled = true;
            if (m_registry && m_saving)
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
