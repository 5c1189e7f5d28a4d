#ifndef PDFPAGEWRITER_H
#define PDFPAGEWRITER_H

#include "recordedpage.h"

#include <QMutex>
#include <QObject>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <optional>

class QThread;

// Writes a PDF file from recorded pages on a thread of its own, while the GUI thread records
// the next: the pictures are compressed, the pages' contents packed and the fonts embedded
// there. The pages are drawn in the order they were added.
class PdfPageWriter : public QObject
{
    Q_OBJECT
public:
    explicit PdfPageWriter(QObject *parent = nullptr);
    // Abandons a file not finished and waits for the thread.
    ~PdfPageWriter() override;

    // Starts the thread on the file at `path`, with the page, the resolution and the size in
    // device pixels of the printer the pages were recorded on.
    void start(const QString &path, const QPageLayout &layout, int resolution,
               const QSize &deviceSize);
    void addPage(RecordedPage page);
    // No page follows: the thread completes the file.
    void finish();
    // The file is not wanted: the thread stops after the page it is drawing.
    void abandon();
    // The pages added and not yet taken by the thread.
    int pending() const;
    // Whether the thread has ended, and whether it wrote a complete file.
    bool isDone() const;
    bool wasWritten() const;

Q_SIGNALS:
    // From the writing thread: the pages drawn so far.
    void pageWritten(int pages);
    // From the writing thread, at its end.
    void done(bool written);

private:
    void write(const QString &path, const QPageLayout &layout, int resolution,
               const QSize &deviceSize);
    // The next page, or none once the file is finished or abandoned.
    std::optional<RecordedPage> takePage();
    void end(bool written);

    mutable QMutex m_mutex;
    QWaitCondition m_added;
    std::deque<RecordedPage> m_pages;
    bool m_finishing = false;
    bool m_abandoned = false;
    bool m_done = false;
    bool m_written = false;
    QThread *m_thread = nullptr;
};

#endif // PDFPAGEWRITER_H
