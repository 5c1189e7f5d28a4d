/*
 * Hands recorded pages to a writing thread through a queue guarded by one mutex and a wait
 * condition. start() launches write(), which takes pages one at a time with takePage() and replays
 * them into a QPdfWriter until finish() or abandon() ends the loop. Both flags stay set once
 * raised, so an object serves one file. The result is stored under the mutex before done() is
 * emitted.
 */
#include "pdfpagewriter.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

PdfPageWriter::PdfPageWriter(QObject *parent) : QObject(parent)
{ }

PdfPageWriter::~PdfPageWriter()
{
    // This has to come first, or a thread waiting in takePage() would never return. The wait then
    // comes before the delete, because the thread's function uses this object and a QThread must
    // not be destroyed while it runs.
    abandon();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void PdfPageWriter::start(const QString &path, const QPageLayout &layout, int resolution,
                          const QSize &deviceSize)
{
    m_thread = QThread::create([this, path, layout, resolution, deviceSize] {
        write(path, layout, resolution, deviceSize);
    });
    m_thread->setObjectName(QStringLiteral("PDF writer"));
    m_thread->start();
}

void PdfPageWriter::addPage(RecordedPage page)
{
    const QMutexLocker lock(&m_mutex);
    // A writer that has ended (it could not open its file) takes no more.
    if (m_done || m_abandoned)
        return;
    m_pages.push_back(std::move(page));
    m_added.wakeAll();
}

void PdfPageWriter::finish()
{
    const QMutexLocker lock(&m_mutex);
    m_finishing = true;
    m_added.wakeAll();
}

void PdfPageWriter::abandon()
{
    const QMutexLocker lock(&m_mutex);
    m_abandoned = true;
    m_pages.clear();
    m_added.wakeAll();
}

int PdfPageWriter::pending() const
{
    const QMutexLocker lock(&m_mutex);
    return int(m_pages.size());
}

bool PdfPageWriter::isDone() const
{
    const QMutexLocker lock(&m_mutex);
    return m_done || !m_thread;
}

bool PdfPageWriter::wasWritten() const
{
    const QMutexLocker lock(&m_mutex);
    return m_written;
}

std::optional<RecordedPage> PdfPageWriter::takePage()
{
    QMutexLocker lock(&m_mutex);
    // The loop tests again after each wake, as a wait can return with nothing added. After
    // finish() the pages still queued are handed out first: with two left, two calls return a page
    // and the third returns none.
    while (m_pages.empty() && !m_finishing && !m_abandoned)
        m_added.wait(&m_mutex);
    if (m_abandoned || m_pages.empty())
        return std::nullopt;
    std::optional<RecordedPage> next(std::move(m_pages.front()));
    m_pages.pop_front();
    return next;
}

void PdfPageWriter::write(const QString &path, const QPageLayout &layout, int resolution,
                          const QSize &deviceSize)
{
    bool written = false;
    {
        QPdfWriter pdf(path);
        pdf.setPageLayout(layout);
        pdf.setResolution(resolution);
        QPainter painter;
        // The pages were painted in the printer's device pixels: the file's must be the same.
        if (painter.begin(&pdf) && QSize(pdf.width(), pdf.height()) == deviceSize) {
            // The fonts the pages use, made on this thread (fonts are per thread), and the
            // pictures they repeat; they go before the thread ends.
            RecordedPage::Replay replay;
            int pages = 0;
            for (std::optional<RecordedPage> next = takePage(); next; next = takePage()) {
                // painter.begin() has already opened the first page, so three pages need two
                // newPage() calls.
                if (pages > 0)
                    pdf.newPage();
                next->replay(&painter, &replay);
                emit pageWritten(++pages);
            }
            const bool ended = painter.end();
            written = ended && pages > 0;
        }
    }
    end(written);
}

void PdfPageWriter::end(bool written)
{
    {
        const QMutexLocker lock(&m_mutex);
        // An abandon() during the last page ends the loop just as finish() does, so the flag
        // decides here that the file does not count as written.
        written = written && !m_abandoned;
        m_written = written;
        m_done = true;
    }
    emit done(written);
}
