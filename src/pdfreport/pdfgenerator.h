#ifndef PDFGENERATOR_H
#define PDFGENERATOR_H

#include "reportprinter.h"

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QPainter;
class QPdfWriter;
class ReplacingFileWriter;
class ReportWebView;
class UrlBasedRenderer;

// Drives an invisible web view (ReportWebView) that lays out one HTML page and prints it as an
// A4 portrait PDF with its fonts embedded. The page and its pictures come from memory through
// the view's own access manager; scripts and plug-ins are off. A report runs in steps, one at
// each turn of the event loop, and `printDone` tells its end: the web view's module is loaded on
// a thread, the engine and the page are made, and a long page is laid out and printed in parts,
// each a few pages between two page breaks, printed at a turn of its own into the PDF's painter.
// The PDF is written beside the target first and replaces the target only once it is complete
// (the data reach the disk on a thread), so a failed or cancelled print leaves an older file as
// it was.
class PDFGenerator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
public:
    // The generator owns the renderer; without one it makes its own, with the first report.
    explicit PDFGenerator(QObject *parent = nullptr, UrlBasedRenderer *renderer = nullptr);
    ~PDFGenerator() override;

    QString filename() const { return m_filename; }
    void setImages(const QHash<QString, QImage> &images);
    // Pictures made on pool threads when the page asks for them.
    void setImageSources(const QHash<QString, std::function<QImage()>> &sources);
    bool wasCanceled() const { return m_canceled; }
    // Between generate() and printDone.
    bool isRunning() const { return m_running; }

    // The progress reached once every picture has arrived; the printing carries it on.
    static constexpr int PicturesDone = 50;

    // The pages the document has at least (its page breaks): the printing's share of the
    // progress is spread over them.
    void setExpectedPages(int pages) { m_expectedPages = qMax(1, pages); }

    // Where the page may be laid out and printed in parts: the mark of a page break, which
    // starts every page but the first. None by default: the page is printed whole.
    void setPageBreak(const QString &mark) { m_pageBreak = mark; }
    // The text of a part's pages, in characters, from which a new part begins at the next
    // page break.
    void setPartSize(int characters) { m_partSize = characters; }
    // A part is laid out and printed whole, at one turn of the event loop: a few pages at most.
    static constexpr int DefaultPartSize = 8 * 1024;
    // The parts the last file was printed in: 1 when it was printed whole.
    int printedParts() const { return m_printedParts; }

    // How long a part of the page may take to load, pictures and stylesheet included
    // (default 60 s).
    int loadTimeout() const { return m_loadTimeout; }
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }
    // How long after a report the memory the web engine frees on its own timers is handed
    // back.
    static constexpr int EngineSettleMs = 3000;

public Q_SLOTS:
    void setFilename(const QString &filename);
    // Starts to load the page and print it to the file; `printDone` follows, also when the
    // report cannot begin. Ignored while a report runs.
    void generate(const QString &html);
    // Stops a report that runs: `printDone` tells that nothing was written.
    void cancel();

Q_SIGNALS:
    void filenameChanged(QString filename);
    // 0 to 100, rising: the pictures as they arrive (to PicturesDone), the printed pages, then
    // the finished file.
    void progressChanged(int percent);
    // The report has ended, and the web view with its pages has gone: `written` once the file is
    // complete; false, with the file as it was, when the page did not load in time, no complete
    // PDF came out or the report was cancelled.
    void printDone(bool written);

private:
    using Step = void (PDFGenerator::*)();
    // The step runs at the next turn of the event loop; once cancelled, the report ends
    // there instead.
    void turnTo(Step step);
    void runTurn();

    void adoptRenderer();
    void makePrinter();
    void loadModule();
    void makeView();
    void startEngine();
    void makePage();
    void makeFrame();
    void openFile();
    void loadPart();
    void loaded();
    void loadTimedOut();
    void printPart();
    void endFile();
    void committed();
    void fail();
    void releaseView();
    void end();

    bool beginFile();
    void closeFile();
    void pageWritten(int pages);
    void reportProgress(int percent);
    QStringList partsOf(const QString &html) const;
    // Whether a part was printed as it is in the whole page: at the same scale as the parts
    // before, with every page break it has.
    bool printedAsInWhole();

    // Made with the first report, after the module: they load plug-ins on first use.
    std::unique_ptr<ReportPrinter> m_printer;
    UrlBasedRenderer *m_renderer = nullptr;
    QHash<QString, std::function<QImage()>> m_sources;
    // Made with the first page; goes before the renderer (a child), which its page uses.
    std::unique_ptr<ReportWebView> m_view;
    QString m_filename;
    QString m_pageBreak;
    int m_loadTimeout = 60000;
    int m_expectedPages = 1;
    int m_partSize = DefaultPartSize;
    int m_printedParts = 0;

    // One report.
    QTimer m_turn;
    Step m_next = nullptr;
    QTimer m_loadTimer;
    QFutureWatcher<bool> m_moduleLoad;
    QFutureWatcher<bool> m_commit;
    bool m_running = false;
    bool m_canceled = false;
    bool m_ending = false;
    bool m_waitingForLoad = false;
    bool m_written = false;
    int m_percent = -1;
    QString m_html;
    QStringList m_parts;
    int m_part = 0;
    QTransform m_scale;
    bool m_scaleKnown = false;
    std::unique_ptr<ReplacingFileWriter> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
};

#endif // PDFGENERATOR_H
