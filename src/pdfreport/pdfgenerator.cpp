#include "pdfgenerator.h"

#include "reportwebmodule.h"
#include "reportwebview.h"
#include "urlbasedrenderer.h"

#include "platform/freedmemory.h"
#include "platform/replacingfilewriter.h"

#include <QPainter>
#include <QPdfWriter>
#include <QUrl>
#include <QtConcurrent>

PDFGenerator::PDFGenerator(QObject *parent, UrlBasedRenderer *renderer)
    : QObject(parent), m_renderer(renderer)
{
    if (m_renderer)
        adoptRenderer();
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &PDFGenerator::runTurn);
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, &PDFGenerator::loadTimedOut);
    connect(&m_moduleLoad, &QFutureWatcher<bool>::finished, this, [this] {
        if (!m_moduleLoad.result()) {
            fail();
            return;
        }
        turnTo(&PDFGenerator::makeView);
    });
    connect(&m_commit, &QFutureWatcher<bool>::finished, this, &PDFGenerator::committed);
}

void PDFGenerator::adoptRenderer()
{
    m_renderer->setParent(this);
    m_renderer->setImageSources(m_sources);
    connect(m_renderer, &UrlBasedRenderer::imageServed, this, [this](int served) {
        reportProgress(PicturesDone * served / qMax(1, m_renderer->imageCount()));
    });
}

// A report that still runs ends here, quietly: the web view goes first, while what its load's
// end would reach is still there, and a thread that writes or loads for the report is waited
// for, as it uses the generator's file.
PDFGenerator::~PDFGenerator()
{
    blockSignals(true);
    m_waitingForLoad = false;
    m_view.reset();
    m_moduleLoad.waitForFinished();
    m_commit.waitForFinished();
    closeFile();
}

void PDFGenerator::setFilename(const QString &filename)
{
    if (filename == m_filename)
        return;
    m_filename = filename;
    emit filenameChanged(filename);
}

void PDFGenerator::setImages(const QHash<QString, QImage> &images)
{
    setImageSources(UrlBasedRenderer::sourcesOf(images));
}

void PDFGenerator::setImageSources(const QHash<QString, std::function<QImage()>> &sources)
{
    m_sources = sources;
    if (m_renderer)
        m_renderer->setImageSources(sources);
}

void PDFGenerator::generate(const QString &html)
{
    if (m_running)
        return;
    m_running = true;
    m_ending = false;
    m_written = false;
    m_percent = -1;
    m_html = html;
    reportProgress(0);
    // The page was built before: the module comes at the next turn.
    turnTo(&PDFGenerator::loadModule);
}

void PDFGenerator::cancel()
{
    m_canceled = true;
    if (!m_running || m_ending)
        return;
    if (m_waitingForLoad) {
        // Stopping finishes the load as well; the page is still incomplete.
        m_waitingForLoad = false;
        m_loadTimer.stop();
        m_view->stop();
        fail();
    }
}

void PDFGenerator::turnTo(Step step)
{
    m_next = step;
    m_turn.start();
}

void PDFGenerator::runTurn()
{
    const Step step = m_next;
    m_next = nullptr;
    if (m_canceled && !m_ending)
        fail();
    else if (step)
        (this->*step)();
}

// The web view's module brings the web engine and its many libraries, a heavy step that the
// program's start does without: they are mapped on a thread, once for the program, while the
// window answers. The reason a module is missing is logged.
void PDFGenerator::loadModule()
{
    if (ReportWebModule::isLoaded()) {
        makeView();
        return;
    }
    m_moduleLoad.setFuture(QtConcurrent::run([] {
        QString error;
        const bool loaded = ReportWebModule::load(&error);
        if (!loaded)
            qWarning("The report's web view module did not load: %s", qPrintable(error));
        return loaded;
    }));
}

// The printer and the page's access manager are made once the module's thread has loaded the
// plug-ins they take on first use. The web engine's start, the page's making and its frame's are
// heavy steps, each at a turn of its own.
void PDFGenerator::makeView()
{
    if (m_view) {
        openFile();
        return;
    }
    if (!m_printer)
        makePrinter();
    if (!m_renderer) {
        m_renderer = new UrlBasedRenderer;
        adoptRenderer();
    }
    m_view = ReportWebModule::createView();
    if (!m_view) {
        fail();
        return;
    }
    m_view->setLoadFinished([this](bool) { loaded(); });
    turnTo(&PDFGenerator::startEngine);
}

void PDFGenerator::startEngine()
{
    m_view->startEngine();
    turnTo(&PDFGenerator::makePage);
}

void PDFGenerator::makePage()
{
    m_view->makePage(m_renderer);
    turnTo(&PDFGenerator::makeFrame);
}

void PDFGenerator::makeFrame()
{
    m_view->makeFrame();
    turnTo(&PDFGenerator::openFile);
}

void PDFGenerator::openFile()
{
    m_view->clearCaches();
    m_parts = partsOf(m_html);
    m_part = 0;
    m_scaleKnown = false;
    if (!beginFile()) {
        fail();
        return;
    }
    loadPart();
}

// The file beside the target, and the painter that takes the pages.
void PDFGenerator::makePrinter()
{
    m_printer = std::make_unique<ReportPrinter>();
    m_printer->setFontEmbeddingEnabled(true);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setFullPage(true);
    m_printer->setPrintRange(QPrinter::AllPages);
    m_printer->setCopyCount(1);
    m_printer->pages().setPageDone([this](int pages) { pageWritten(pages); });
}

bool PDFGenerator::beginFile()
{
    closeFile();
    m_file = std::make_unique<ReplacingFileWriter>(m_filename);
    if (!m_file->open())
        return false;
    m_pdf = std::make_unique<QPdfWriter>(m_file->device());
    m_pdf->setPageLayout(m_printer->pageLayout());
    m_pdf->setResolution(m_printer->resolution());
    m_painter = std::make_unique<QPainter>();
    // The pages are painted in the printer's device pixels: the file's must be the same.
    if (!m_painter->begin(m_pdf.get())
        || QSize(m_pdf->width(), m_pdf->height()) != QSize(m_printer->width(), m_printer->height()))
        return false;
    m_printer->pages().setTarget(m_pdf.get(), m_painter.get());
    return true;
}

// What was written is dropped, unless it was committed.
void PDFGenerator::closeFile()
{
    if (m_printer)
        m_printer->pages().setTarget(nullptr, nullptr);
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    if (m_file)
        m_file->cancel();
    m_file.reset();
}

// The part comes through the access manager a piece at a time, so that the engine parses it
// between events (setHtml would parse the whole of it before the event loop turns).
void PDFGenerator::loadPart()
{
    m_renderer->setDocument(m_parts.at(m_part).toUtf8());
    m_waitingForLoad = true;
    m_loadTimer.start(m_loadTimeout);
    m_view->load(QUrl(UrlBasedRenderer::documentUrl()));
}

// The load has finished, whether or not every resource came.
void PDFGenerator::loaded()
{
    if (!m_waitingForLoad)
        return;
    m_waitingForLoad = false;
    m_loadTimer.stop();
    reportProgress(PicturesDone);
    turnTo(&PDFGenerator::printPart);
}

void PDFGenerator::loadTimedOut()
{
    if (!m_waitingForLoad)
        return;
    m_waitingForLoad = false;
    m_view->stop();
    fail();
}

// A long report is laid out and printed in parts, each a few pages between two page breaks:
// the engine lays a part out whole, in one step, when its print begins, and prints it in the
// same call. A part after the first opens with a lead page, left out of the file, so that each
// printed page starts at a page break as it does in the whole page.
void PDFGenerator::printPart()
{
    ForwardingPaintEngine &pages = m_printer->pages();
    pages.restart(m_part > 0);
    m_view->print(m_printer.get());
    if (!printedAsInWhole()) {
        // A page wider than the paper (a word too long for its cell) shrinks its part's pages,
        // and the engine then no longer breaks them where the page says: the whole page is
        // printed instead, as one, into a new file.
        m_parts = QStringList { m_html };
        m_part = 0;
        m_scaleKnown = false;
        if (!beginFile()) {
            fail();
            return;
        }
        turnTo(&PDFGenerator::loadPart);
        return;
    }
    ++m_part;
    if (m_part < m_parts.size())
        turnTo(&PDFGenerator::loadPart);
    else
        turnTo(&PDFGenerator::endFile);
}

bool PDFGenerator::printedAsInWhole()
{
    if (m_parts.size() == 1)
        return true;
    const ForwardingPaintEngine &pages = m_printer->pages();
    if (pages.pagesPainted() < m_parts.at(m_part).count(m_pageBreak) + 1)
        return false;
    if (!pages.hasTransform())
        return true;
    const QTransform scale
        = QTransform::fromScale(pages.firstTransform().m11(), pages.firstTransform().m22());
    if (m_scaleKnown)
        return scale == m_scale;
    m_scale = scale;
    m_scaleKnown = true;
    return true;
}

// The fonts go into the file as its painter ends; the data then reach the disk, and the file
// its name, on a thread (a busy disk may take long).
void PDFGenerator::endFile()
{
    m_printedParts = int(m_parts.size());
    const int pages = m_printer->pages().pagesInFile();
    m_printer->pages().setTarget(nullptr, nullptr);
    const bool ended = m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    if (!ended || pages == 0) {
        fail();
        return;
    }
    ReplacingFileWriter *file = m_file.get();
    m_commit.setFuture(QtConcurrent::run([file] { return file->commit(); }));
}

// A Cancel that came while the file took its name changes nothing: the file is complete.
void PDFGenerator::committed()
{
    m_written = m_commit.result();
    m_file.reset();
    m_ending = true;
    turnTo(&PDFGenerator::releaseView);
}

void PDFGenerator::fail()
{
    m_waitingForLoad = false;
    m_loadTimer.stop();
    closeFile();
    m_written = false;
    m_ending = true;
    turnTo(&PDFGenerator::releaseView);
}

// The web view, its laid-out pages and decoded pictures go at once after a report, and the heap
// they used goes back to the system at the next turn; the engine frees the rest of the page on
// its own timers over the next seconds, and that goes back a little later.
void PDFGenerator::releaseView()
{
    m_view.reset();
    turnTo(&PDFGenerator::end);
}

void PDFGenerator::end()
{
    FreedMemory::returnToSystem();
    FreedMemory::returnToSystemLater(EngineSettleMs);
    m_running = false;
    m_html.clear();
    m_parts.clear();
    if (m_written)
        reportProgress(100);
    emit printDone(m_written);
}

void PDFGenerator::pageWritten(int pages)
{
    reportProgress(PicturesDone
                   + (99 - PicturesDone) * qMin(pages, m_expectedPages) / m_expectedPages);
}

void PDFGenerator::reportProgress(int percent)
{
    if (percent <= m_percent)
        return;
    m_percent = percent;
    emit progressChanged(percent);
}

// A part after the first opens with a lead page (a page break before the part's first page
// break), which is left out of the file.
QStringList PDFGenerator::partsOf(const QString &html) const
{
    const QString bodyOpen = QStringLiteral("<body>");
    const int bodyStart = html.indexOf(bodyOpen);
    const int bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
    if (m_pageBreak.isEmpty() || bodyStart < 0 || bodyEnd < bodyStart)
        return { html };
    const QString head = html.left(bodyStart + bodyOpen.size());
    const QString tail = html.mid(bodyEnd);
    const QString lead = QStringLiteral("<div>&nbsp;</div>");
    QStringList bodies;
    QString body;
    int from = bodyStart + bodyOpen.size();
    while (from < bodyEnd) {
        int next = html.indexOf(m_pageBreak, from + 1);
        if (next < 0 || next > bodyEnd)
            next = bodyEnd;
        if (body.size() >= m_partSize && html.midRef(from).startsWith(m_pageBreak)) {
            bodies << body;
            body.clear();
        }
        body += html.midRef(from, next - from);
        from = next;
    }
    bodies << body;
    QStringList parts;
    for (int i = 0; i < bodies.size(); ++i)
        parts << head + (i == 0 ? QString() : lead) + bodies.at(i) + tail;
    return parts;
}
