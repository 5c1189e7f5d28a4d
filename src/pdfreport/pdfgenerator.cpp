#include "pdfgenerator.h"

#include "platform/replacingfilewriter.h"
#include "reportwebmodule.h"
#include "reportwebview.h"
#include "urlbasedrenderer.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

PDFGenerator::PDFGenerator(QObject *parent, UrlBasedRenderer *renderer)
    : QObject(parent), m_renderer(renderer ? renderer : new UrlBasedRenderer)
{
    m_renderer->setParent(this);
    m_printer.setFontEmbeddingEnabled(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setFullPage(true);
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setCopyCount(1);

    connect(m_renderer, &UrlBasedRenderer::imageServed, this, [this](int served) {
        reportProgress(PicturesDone * served / qMax(1, m_renderer->imageCount()));
    });
    m_printer.setPageDone([this](int pagesDone) { pagePrinted(pagesDone); });
}

// The web view's module is loaded with the first report, on a thread while the event loop
// turns: it brings the web engine and its many libraries, a heavy step the program's start
// does without. False when it is missing (the reason is logged) or once cancelled.
bool PDFGenerator::loadView()
{
    QFutureWatcher<bool> loading;
    QString error;
    QEventLoop loop;
    m_wait = &loop;
    connect(&loading, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    loading.setFuture(QtConcurrent::run([&error] { return ReportWebModule::load(&error); }));
    if (!loading.isFinished())
        loop.exec(eventsTaken());
    loading.waitForFinished();
    if (!loading.result()) {
        qWarning("The report's web view module did not load: %s", qPrintable(error));
        return false;
    }
    if (m_canceled)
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
// start and the page's making are heavy steps, each followed by a turn of the event loop. False
// once cancelled.
bool PDFGenerator::preparePage()
{
    if (!m_view && !loadView())
        return false;
    if (!m_pagePrepared) {
        m_view->startEngine();
        letEventsIn();
        if (m_canceled)
            return false;
        m_view->prepare(m_renderer);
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
    m_loaded = false;
    // The page comes through the access manager a piece at a time, so that the engine parses
    // it between events (setHtml would parse the whole page before the event loop turns).
    m_renderer->setDocument(html.toUtf8());
    m_view->load(QUrl(UrlBasedRenderer::documentUrl()));
    if (!waitForLoad())
        return false;
    reportProgress(PicturesDone);
    if (!printBeside(m_filename))
        return false;
    reportProgress(100);
    return true;
}

void PDFGenerator::cancel()
{
    m_canceled = true;
    if (m_wait)
        m_wait->quit();
}

// Printing a long report takes seconds of the GUI thread: after each page the window is painted
// and the panel's Cancel taken, which aborts the print before its next page.
void PDFGenerator::pagePrinted(int pagesDone)
{
    // When the print ends the engine lays the whole page out again for the screen, a long step
    // after the last page that no event can interrupt. Marked now, the body has no screen layout
    // to make then: the print uses the print media, where the mark matches no rule, so the
    // printed pages stay as they are.
    if (pagesDone == 1)
        m_view->dropScreenLayout();
    reportProgress(PicturesDone
                   + (99 - PicturesDone) * qMin(pagesDone, m_expectedPages) / m_expectedPages);
    QCoreApplication::processEvents(eventsTaken());
    if (m_canceled)
        m_printer.abort();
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

bool PDFGenerator::printBeside(const QString &target)
{
    return ReplacingFileWriter::write(
        target,
        [this](const QString &path) {
            m_printer.setOutputFileName(path);
            m_printer.restart();
            m_view->print(&m_printer);
            return !m_canceled && m_printer.printerState() != QPrinter::Error
                && m_printer.printerState() != QPrinter::Aborted && isCompletePdf(path);
        },
        [] { letEventsIn(); });
}
