#include "pdfgenerator.h"

#include "pdfpagewriter.h"
#include "platform/replacingfilewriter.h"
#include "reportwebmodule.h"
#include "reportwebview.h"
#include "urlbasedrenderer.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QtConcurrent>

#include <optional>

PDFGenerator::PDFGenerator(QObject *parent, UrlBasedRenderer *renderer)
    : QObject(parent), m_renderer(renderer ? renderer : new UrlBasedRenderer)
{
    m_renderer->setParent(this);
    m_printer.setFontEmbeddingEnabled(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setFullPage(true);
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setCopyCount(1);

    connect(m_renderer, &UrlBasedRenderer::imageServed, this, [this](int served) {
        reportProgress(PicturesDone * served / qMax(1, m_renderer->imageCount()));
    });
    m_printer.setPageDone([this](int) { pageRecorded(); });
}

// The web view's module is loaded with the first report, on a thread while the event loop
// turns: it brings the web engine and its many libraries, a heavy step the program's start
// does without. False when it is missing; the reason is logged.
bool PDFGenerator::loadModule()
{
    QFutureWatcher<bool> loading;
    QString error;
    QEventLoop loop;
    connect(&loading, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    loading.setFuture(QtConcurrent::run([&error] { return ReportWebModule::load(&error); }));
    if (!loading.isFinished())
        loop.exec(eventsTaken());
    loading.waitForFinished();
    if (!loading.result())
        qWarning("The report's web view module did not load: %s", qPrintable(error));
    return loading.result();
}

// False when the module is missing or once cancelled.
bool PDFGenerator::loadView()
{
    if (!loadModule() || m_canceled)
        return false;
    m_view = ReportWebModule::createView();
    if (!m_view)
        return false;
    m_view->setLoadNotices([this] { m_loaded = false; },
                           [this](bool) {
                               m_loaded = true;
                               if (m_wait)
                                   m_wait->quit();
                           });
    return true;
}

// The web page is made when the report loads, behind the progress panel: the web engine's
// start, the page's making and its frame's are heavy steps, each followed by a turn of the
// event loop. False once cancelled.
bool PDFGenerator::preparePage()
{
    if (!m_view && !loadView())
        return false;
    if (!m_pagePrepared) {
        m_view->startEngine();
        letEventsIn();
        if (m_canceled)
            return false;
        m_view->makePage(m_renderer);
        letEventsIn();
        if (m_canceled)
            return false;
        m_view->attachPage();
        m_pagePrepared = true;
    }
    letEventsIn();
    return !m_canceled;
}

PDFGenerator::~PDFGenerator() = default;

void PDFGenerator::setFilename(const QString &filename)
{
    if (filename == m_filename)
        return;
    m_filename = filename;
    emit filenameChanged(filename);
}

void PDFGenerator::setImages(const QHash<QString, QImage> &images)
{
    m_renderer->setImages(images);
}

void PDFGenerator::setImageSources(const QHash<QString, std::function<QImage()>> &sources)
{
    m_renderer->setImageSources(sources);
}

bool PDFGenerator::generate(const QString &html)
{
    m_percent = -1;
    if (m_canceled)
        return false;
    reportProgress(0);
    // The page was built before; the web engine starts next.
    letEventsIn();
    if (m_canceled || !preparePage())
        return false;
    m_view->clearCaches();
    if (!printBeside(m_filename, html))
        return false;
    reportProgress(100);
    return true;
}

// The page comes through the access manager a piece at a time, so that the engine parses it
// between events (setHtml would parse the whole page before the event loop turns).
bool PDFGenerator::load(const QString &html)
{
    m_loaded = false;
    m_renderer->setDocument(html.toUtf8());
    m_view->load(QUrl(UrlBasedRenderer::documentUrl()));
    if (!waitForLoad())
        return false;
    reportProgress(PicturesDone);
    return true;
}

void PDFGenerator::cancel()
{
    m_canceled = true;
    if (m_wait)
        m_wait->quit();
}

// The web view prints the whole report in one call on the GUI thread: after each page it has
// painted the window answers, and the panel's Cancel ends the print before its next page.
void PDFGenerator::pageRecorded()
{
    QCoreApplication::processEvents(eventsTaken());
    waitForPendingPages();
    if (m_canceled)
        m_printer.abort();
}

// The event loop turns while the writer takes the pages before; a Cancel ends the wait.
void PDFGenerator::waitForPendingPages()
{
    if (!m_writer || m_writer->pending() <= PendingPages)
        return;
    QEventLoop loop;
    m_wait = &loop;
    const QMetaObject::Connection taken
        = connect(m_writer, &PdfPageWriter::pageWritten, &loop, &QEventLoop::quit);
    const QMetaObject::Connection ended
        = connect(m_writer, &PdfPageWriter::done, &loop, &QEventLoop::quit);
    while (!m_canceled && !m_writer->isDone() && m_writer->pending() > PendingPages)
        loop.exec(eventsTaken());
    disconnect(taken);
    disconnect(ended);
}

void PDFGenerator::pageWritten(int pages)
{
    reportProgress(PicturesDone
                   + (99 - PicturesDone) * qMin(pages, m_expectedPages) / m_expectedPages);
}

void PDFGenerator::letEventsIn()
{
    QCoreApplication::processEvents(eventsTaken());
}

QEventLoop::ProcessEventsFlags PDFGenerator::eventsTaken()
{
    return QApplication::activeModalWidget() ? QEventLoop::AllEvents
                                             : QEventLoop::ExcludeUserInputEvents;
}

void PDFGenerator::reportProgress(int percent)
{
    if (percent <= m_percent)
        return;
    m_percent = percent;
    emit progressChanged(percent);
}

// A nested loop that ends at the time-out or when cancelled. The report is not to be changed
// while it loads: user input is taken only while a modal window (the progress panel with its
// Cancel) keeps it from every other window.
bool PDFGenerator::waitForLoad()
{
    if (m_loaded || m_canceled)
        return finishLoad();
    QEventLoop loop;
    m_wait = &loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_loadTimeout);
    loop.exec(eventsTaken());
    return finishLoad();
}

bool PDFGenerator::finishLoad()
{
    if (m_loaded && !m_canceled)
        return true;
    // Stopping finishes the load as well; the page is still incomplete.
    m_view->stop();
    m_loaded = false;
    return false;
}

namespace {
bool isCompletePdf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.read(5) == "%PDF-";
}
} // namespace

bool PDFGenerator::printBeside(const QString &target, const QString &html)
{
    return ReplacingFileWriter::write(
        target,
        [this, &html](const QString &path) {
            const QStringList parts = partsOf(html);
            if (parts.size() > 1) {
                const Printed printed = printParts(path, parts);
                if (printed != Printed::NotAsWhole)
                    return printed == Printed::Written;
            }
            return printParts(path, { html }) == Printed::Written;
        },
        [] { letEventsIn(); });
}

// A long report is laid out and printed in parts, each a few pages between two page breaks:
// the engine lays a page out whole, in one step that no event can interrupt, when it begins to
// print it. A part after the first opens with a lead page and a part before the last ends with
// a trail page, both left out of the file, so that each printed page starts and ends at a page
// break as it would in the whole page.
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
    for (int i = 0; i < bodies.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == bodies.size();
        parts << head + (first ? QString() : lead) + bodies.at(i)
                + (last ? QString() : m_pageBreak + lead) + tail;
    }
    return parts;
}

// The pages are painted on the GUI thread (the web view lives there) and drawn into the PDF on
// the writer's thread meanwhile: the pictures' compression, the pages' packing and the fonts'
// embedding run there, and the window answers throughout.
PDFGenerator::Printed PDFGenerator::printParts(const QString &path, const QStringList &parts)
{
    PdfPageWriter writer;
    connect(&writer, &PdfPageWriter::pageWritten, this, &PDFGenerator::pageWritten);
    m_writer = &writer;
    writer.start(path, m_printer.pageLayout(), m_printer.resolution(),
                 QSize(m_printer.width(), m_printer.height()));
    Printed printed = Printed::Written;
    // Parts are printed as the whole page only while each is laid out at the same scale and
    // keeps its page breaks. A page wider than the paper (a word too long for its cell) shrinks
    // its part's pages, and the engine then no longer breaks them where the page says: the
    // whole page is printed instead, as one.
    QTransform scale;
    bool scaleKnown = false;
    const auto sameScale = [&](const RecordedPage &page) {
        if (!page.hasTransform())
            return true;
        const QTransform pageScale
            = QTransform::fromScale(page.firstTransform().m11(), page.firstTransform().m22());
        if (scaleKnown && pageScale != scale)
            return false;
        scale = pageScale;
        scaleKnown = true;
        return true;
    };
    for (int i = 0; i < parts.size() && printed == Printed::Written; ++i) {
        if (!load(parts.at(i))) {
            printed = Printed::Failed;
            break;
        }
        const bool lead = i > 0;
        const bool trail = i + 1 < parts.size();
        int recorded = 0;
        std::optional<RecordedPage> held;
        m_printer.setPageRecorded([&](RecordedPage page) {
            ++recorded;
            if (!sameScale(page)) {
                printed = Printed::NotAsWhole;
                m_printer.abort();
                return;
            }
            if (recorded == 1 && lead)
                return;
            if (held)
                writer.addPage(std::move(*held));
            held = std::move(page);
        });
        m_printer.restart();
        m_view->print(&m_printer);
        m_printer.setPageRecorded(PageRecorder::PageDone());
        if (parts.size() > 1 && recorded < parts.at(i).count(m_pageBreak) + 1)
            printed = Printed::NotAsWhole;
        if (held && !trail && printed == Printed::Written)
            writer.addPage(std::move(*held));
        if (m_canceled)
            printed = Printed::Failed;
    }
    m_writer = nullptr;
    if (printed == Printed::Written)
        writer.finish();
    else
        writer.abandon();
    waitForWriter(&writer);
    if (printed == Printed::Written && !(writer.wasWritten() && isCompletePdf(path)))
        printed = Printed::Failed;
    m_printedParts = int(parts.size());
    return printed;
}

// The writer finishes the pages the print has left it while the event loop turns; a Cancel
// meanwhile has it stop after the page it is drawing.
void PDFGenerator::waitForWriter(PdfPageWriter *writer)
{
    QEventLoop loop;
    m_wait = &loop;
    connect(writer, &PdfPageWriter::done, &loop, &QEventLoop::quit);
    while (!writer->isDone()) {
        if (m_canceled)
            writer->abandon();
        loop.exec(eventsTaken());
    }
}
