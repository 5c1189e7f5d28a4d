#include "pdfgenerator.h"

#include "platform/replacingfilewriter.h"
#include "urlbasedrenderer.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

PDFGenerator::PDFGenerator(QWidget *parent, UrlBasedRenderer *renderer)
    : QWebView(parent), m_renderer(renderer ? renderer : new UrlBasedRenderer)
{
    m_renderer->setParent(this);
    m_printer.setFontEmbeddingEnabled(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setFullPage(true);
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setCopyCount(1);

    connect(this, &QWebView::loadStarted, this, [this] { m_loaded = false; });
    connect(this, &QWebView::loadFinished, this, [this] { m_loaded = true; });
    connect(m_renderer, &UrlBasedRenderer::imageServed, this, [this](int served) {
        reportProgress(PicturesDone * served / qMax(1, m_renderer->imageCount()));
    });
    m_printer.setPageDone([this](int pagesDone) { pagePrinted(pagesDone); });
}

// The web page is made when the report loads, behind the progress panel: the web engine's
// start and the page's making are heavy steps, each followed by a turn of the event loop. False
// once cancelled.
bool PDFGenerator::preparePage()
{
    if (!m_pagePrepared) {
        // The memory cache stays on, at a single byte: a picture shown on every page (the
        // logo) is then one resource, decoded once and stored in the PDF once, while nothing
        // the page no longer uses is kept. Switched off, every <img> would load and decode a
        // picture of its own. The first call starts the web engine.
        QWebSettings::setObjectCacheCapacities(0, 0, 1);
        letEventsIn();
        if (m_canceled)
            return false;
        QWebSettings *settings = page()->settings();
        settings->setAttribute(QWebSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebSettings::PluginsEnabled, false);
        settings->setAttribute(QWebSettings::JavaEnabled, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
        page()->setNetworkAccessManager(m_renderer);
        // Once printing has begun the page on screen is not wanted any more (see pagePrinted).
        const QByteArray unprinted = QByteArrayLiteral("@media screen { body.") + PrintedClass
            + QByteArrayLiteral(" { display: none } }");
        settings->setUserStyleSheetUrl(QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,")
                                            + QString::fromLatin1(unprinted.toBase64())));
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
    QWebSettings::clearMemoryCaches();
    m_loaded = false;
    // The page comes through the access manager a piece at a time, so that the engine parses
    // it between events (setHtml would parse the whole page before the event loop turns).
    m_renderer->setDocument(html.toUtf8());
    load(QUrl(UrlBasedRenderer::documentUrl()));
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
        page()
            ->mainFrame()
            ->findFirstElement(QStringLiteral("body"))
            .addClass(QLatin1String(PrintedClass));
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
    connect(this, &QWebView::loadFinished, &loop, &QEventLoop::quit);
    timer.start(m_loadTimeout);
    loop.exec(eventsTaken());
    return finishLoad();
}

bool PDFGenerator::finishLoad()
{
    if (m_loaded && !m_canceled)
        return true;
    // Stopping finishes the load as well; the page is still incomplete.
    stop();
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
            print(&m_printer);
            return !m_canceled && m_printer.printerState() != QPrinter::Error
                && m_printer.printerState() != QPrinter::Aborted && isCompletePdf(path);
        },
        [] { letEventsIn(); });
}
