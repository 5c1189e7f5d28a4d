#include "pdfgenerator.h"

#include "platform/replacingfilewriter.h"
#include "urlbasedrenderer.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

PDFGenerator::PDFGenerator(QWidget *parent, UrlBasedRenderer *renderer)
    : QWebView(parent),
      m_printer(QPrinter::ScreenResolution),
      m_renderer(renderer ? renderer : new UrlBasedRenderer)
{
    m_renderer->setParent(this);
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
    QWebSettings *settings = page()->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::JavaEnabled, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);

    m_printer.setFontEmbeddingEnabled(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setFullPage(true);
    m_printer.setPrinterName(QStringLiteral("Print to File (PDF)"));
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setCopyCount(1);

    page()->setNetworkAccessManager(m_renderer);
    connect(this, &QWebView::loadStarted, this, [this] { m_loaded = false; });
    connect(this, &QWebView::loadFinished, this, [this] { m_loaded = true; });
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

bool PDFGenerator::generate(const QString &html)
{
    QWebSettings::clearMemoryCaches();
    m_loaded = false;
    setHtml(html, QUrl());
    if (!waitForLoad())
        return false;
    return printBeside(m_filename);
}

// A nested loop that takes no user input (the report is not to be changed while it loads) and
// ends at the time-out.
bool PDFGenerator::waitForLoad()
{
    if (m_loaded)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &QWebView::loadFinished, &loop, &QEventLoop::quit);
    timer.start(m_loadTimeout);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_loaded)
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
    return ReplacingFileWriter::write(target, [this](const QString &path) {
        m_printer.setOutputFileName(path);
        print(&m_printer);
        return m_printer.printerState() != QPrinter::Error && isCompletePdf(path);
    });
}
