#ifndef REPORTSAVEPROGRESS_H
#define REPORTSAVEPROGRESS_H

#include <QObject>
#include <QPointer>

#include <functional>

class FileAreaManager;
class OperationProgress;

// Runs the save of a report through a file registry behind the progress panel: the panel
// follows the registry's progress and its Cancel stops the report, which then leaves the file
// as it was. The panel is application-modal, so nothing else can change what the report is
// made of while the event loop turns.
class ReportSaveProgress : public QObject
{
    Q_OBJECT
public:
    explicit ReportSaveProgress(QObject *parent = nullptr);
    ~ReportSaveProgress() override;

    // `save` writes the report through `registry`; its result is returned. The panel is shown
    // from the start, and the event loop turns once before `save` begins, so that the panel
    // paints before the first heavy step; it is hidden at the end.
    bool run(FileAreaManager *registry, const std::function<bool()> &save);
    // For `save`'s own steps before the report is made (taking the area pictures): lets the
    // event loop turn once; false once the panel's Cancel was pressed.
    bool letEventsIn();
    // Whether the last run was cancelled from the panel before its file was complete.
    bool wasCanceled() const { return m_canceled; }
    // Made on the first run.
    OperationProgress *panel() const { return m_panel; }

Q_SIGNALS:
    // The registry's progress while a run goes on.
    void progressChanged(int percent);

private:
    void showPanel();

    OperationProgress *m_panel = nullptr;
    QPointer<FileAreaManager> m_registry;
    bool m_canceled = false;
};

#endif // REPORTSAVEPROGRESS_H
