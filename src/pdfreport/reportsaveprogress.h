#ifndef REPORTSAVEPROGRESS_H
#define REPORTSAVEPROGRESS_H

#include "areas/areaobject.h"
#include "areas/areapicture.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class FileAreaManager;
class OperationProgress;
class ReplacingFileWriter;
class QWidget;

// Runs the save of a report through a file registry behind the progress panel: the areas'
// pictures are taken a few areas at each turn of the event loop, then the registry writes the
// report while the panel follows its progress. The panel's Cancel stops the report, which then
// leaves the file as it was. The panel is application-modal, so nothing else can change what the
// report is made of meanwhile. The report is written beside the target and takes its name only
// once the registry says it is complete (on a thread: the data reach the disk first).
class ReportSaveProgress : public QObject
{
    Q_OBJECT
public:
    explicit ReportSaveProgress(QObject *parent = nullptr);
    ~ReportSaveProgress() override;

    // Starts to save the report of `registry`, which has everything but the area pictures, to
    // `target`: the panel shows at once, the pictures of `areas` are taken from the next turn on
    // (the reference area's only with reference monitoring on), and saveDone tells the end.
    // Ignored while a save runs.
    void start(FileAreaManager *registry, const QString &target,
               const QVector<QSharedPointer<AreaObject>> &areas, bool referenceMonitorEnabled);
    bool isRunning() const { return m_running; }
    // Whether the last save was cancelled from the panel before its file was complete.
    bool wasCanceled() const { return m_canceled; }
    // Made on the first save.
    OperationProgress *panel() const { return m_panel; }
    // Tells the user over `owner` how a save ended: a cancelled report wrote nothing, as the
    // user asked, and says nothing.
    void tellOutcome(QWidget *owner, bool saved) const;

Q_SIGNALS:
    // The registry's progress while a save runs.
    void progressChanged(int percent);
    // The save has ended and the panel is hidden: `saved` once the file is complete under its
    // name.
    void saveDone(bool saved);

private:
    void showPanel();
    void takePictures();
    void save();
    void saved(bool saved);
    void committed();
    void end(bool saved);

    OperationProgress *m_panel = nullptr;
    QPointer<FileAreaManager> m_registry;
    QMetaObject::Connection m_progress;
    QMetaObject::Connection m_done;
    QVector<QSharedPointer<AreaObject>> m_areas;
    bool m_referenceMonitorEnabled = false;
    QVector<AreaPicture> m_pictures;
    int m_areasTaken = 0;
    std::unique_ptr<ReplacingFileWriter> m_file;
    QFutureWatcher<bool> m_commit;
    QString m_target;
    bool m_running = false;
    bool m_saving = false;
    bool m_canceled = false;
};

#endif // REPORTSAVEPROGRESS_H
