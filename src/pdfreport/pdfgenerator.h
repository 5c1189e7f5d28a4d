#ifndef PDFGENERATOR_H
#define PDFGENERATOR_H

#include "reportprinter.h"

#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PdfPageWriter;
class ReportWebView;
class UrlBasedRenderer;

// Drives an invisible web view (ReportWebView) that lays out one HTML page and prints it as an
// A4 portrait PDF with its fonts embedded. The page and its pictures come from memory through
// the view's own access manager; scripts and plug-ins are off. The view paints the pages on the
// GUI thread into a recording printer, and a thread of its own (PdfPageWriter) draws them into
// the PDF meanwhile; a long page is laid out and printed in parts. The PDF is written beside the
// target first and replaces the target only once it is complete, so a failed or cancelled print
// leaves an older file as it was. While the page loads, and between the pages it prints, the
// event loop turns and the progress is reported; user input is taken then only when a modal
// window (the progress panel) keeps it from the others.
class PDFGenerator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
public:
    // The generator owns the renderer; without one it makes its own.
    explicit PDFGenerator(QObject *parent = nullptr, UrlBasedRenderer *renderer = nullptr);
    ~PDFGenerator() override;

    QString filename() const { return m_filename; }
    void setImages(const QHash<QString, QImage> &images);
    // Pictures made on pool threads when the page asks for them.
    void setImageSources(const QHash<QString, std::function<QImage()>> &sources);
    UrlBasedRenderer *renderer() const { return m_renderer; }
    // Lets the event loop turn once between two heavy steps of a report: the window answers
    // and paints, and user input is taken only while a modal window (the progress panel with
    // its Cancel) keeps it from every other window.
    static void letEventsIn();
    // Loads the web view's module, and what it takes on first use, on a thread while the event
    // loop turns; once for the program. False when the module is missing.
    static bool loadModule();
    bool wasCanceled() const { return m_canceled; }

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
    // A part is laid out whole when its print begins, in one step: a few pages at most.
    static constexpr int DefaultPartSize = 8 * 1024;
    // The recorded pages that may wait for the writer: the print goes on only once the writer
    // has taken the pages before, so that the report holds a few pages, not all it has printed.
    static constexpr int PendingPages = 2;
    // The parts the last file was printed in: 1 when it was printed whole.
    int printedParts() const { return m_printedParts; }

    // How long the page may take to load, pictures and stylesheet included (default 60 s).
    int loadTimeout() const { return m_loadTimeout; }
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }

public Q_SLOTS:
    void setFilename(const QString &filename);
    // Loads the page and prints it to the file; false, with the file untouched, when the page
    // did not load in time or no complete PDF came out.
    bool generate(const QString &html);
    // Stops a report that is loading or printing: generate() returns false and writes nothing.
    void cancel();

Q_SIGNALS:
    void filenameChanged(QString filename);
    // 0 to 100, rising: the pictures as they arrive (to PicturesDone), the printed pages, then
    // the finished file.
    void progressChanged(int percent);

private:
    bool loadView();
    bool preparePage();
    bool waitForLoad();
    void pageRecorded();
    void pageWritten(int pages);
    static QEventLoop::ProcessEventsFlags eventsTaken();
    // Whether the page loaded completely and was not cancelled; else the load is stopped.
    bool finishLoad();
    void reportProgress(int percent);
    enum class Printed { Written, Failed, NotAsWhole };
    bool load(const QString &html);
    bool printBeside(const QString &target, const QString &html);
    QStringList partsOf(const QString &html) const;
    Printed printParts(const QString &path, const QStringList &parts);
    void waitForWriter(PdfPageWriter *writer);
    void waitForPendingPages();

    ReportPrinter m_printer;
    UrlBasedRenderer *m_renderer;
    // Made with the first page; goes before the renderer (a child), which its page uses.
    std::unique_ptr<ReportWebView> m_view;
    QString m_filename;
    QString m_pageBreak;
    bool m_pagePrepared = false;
    bool m_loaded = false;
    bool m_canceled = false;
    QPointer<QEventLoop> m_wait;
    PdfPageWriter *m_writer = nullptr;
    int m_percent = -1;
    int m_loadTimeout = 60000;
    int m_expectedPages = 1;
    int m_partSize = DefaultPartSize;
    int m_printedParts = 0;
};

#endif // PDFGENERATOR_H
