#ifndef PDFGENERATOR_H
#define PDFGENERATOR_H

#include <QHash>
#include <QImage>
#include <QPrinter>
#include <QString>
#include <QWebView>

class UrlBasedRenderer;

// An invisible web view that lays out one HTML page and prints it as an A4 portrait PDF with
// its fonts embedded. The page's pictures come from memory through the view's own access
// manager; scripts and plug-ins are off. The PDF is printed beside the target first and
// replaces the target only once it is complete, so a failed print leaves an older file as it
// was.
class PDFGenerator : public QWebView
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
public:
    // The view owns the renderer; without one it makes its own.
    explicit PDFGenerator(QWidget *parent = nullptr, UrlBasedRenderer *renderer = nullptr);
    ~PDFGenerator() override;

    QString filename() const { return m_filename; }
    void setImages(const QHash<QString, QImage> &images);
    UrlBasedRenderer *renderer() const { return m_renderer; }

    // How long the page may take to load, pictures and stylesheet included (default 60 s).
    int loadTimeout() const { return m_loadTimeout; }
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }

public Q_SLOTS:
    void setFilename(const QString &filename);
    // Loads the page and prints it to the file; false, with the file untouched, when the page
    // did not load in time or no complete PDF came out.
    bool generate(const QString &html);

Q_SIGNALS:
    void filenameChanged(QString filename);

private:
    bool waitForLoad();
    bool printBeside(const QString &target);

    QPrinter m_printer;
    UrlBasedRenderer *m_renderer;
    QString m_filename;
    bool m_loaded = false;
    int m_loadTimeout = 60000;
};

#endif // PDFGENERATOR_H
