#ifndef CREATEPDF_H
#define CREATEPDF_H

#include "reporttablerow.h"
#include "urlbasedrenderer.h"

#include "areas/areapicture.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>

class PDFGenerator;

// The HTML document of one settings report, appended to front to back by a report builder and
// printed at the end. Every text that comes from data (cells, product name, update times) is
// escaped here, where it is written, so that no text can change the page.
class CreatePDF
{
public:
    explicit CreatePDF(const QString &fileName);
    virtual ~CreatePDF();

    void setProductName(const QString &name) { m_productName = name; }
    void setLogo(const QPixmap &logo) { m_logo = logo; }
    // The model code whose zone legend the area pages show (1 and 3: one row of four).
    void setModel(int model) { m_model = model; }
    void setLoadTimeout(int ms) { m_loadTimeout = ms; }

    QString body() const { return m_body; }
    QString page() const;
    // The pictures by the addresses the body refers to, each made when the page asks for it.
    QHash<QString, UrlBasedRenderer::ImageSource> imageMap() const;
    // The printer of this document, made on first use; it goes with the document.
    PDFGenerator *printer();

    void addTitlePage(bool projectDataOnly);
    void addPageBreak();
    void addHeading(const QString &anchor, const QString &text);
    void addSubHeading(const QString &text);

    void openTable(const QString &attributes);
    void addDataRow(const QStringList &texts, const QString &attributes, int total);
    void addTable(const ReportRows &rows, int columns);
    void addTable(const ReportTable &table) { addTable(table.rows, table.columns); }
    void addRows(const ReportRows &rows);
    void addDetectionLogTable(const ReportRows &rows);
    void addNoDetectionLogTable(const ReportRows &rows);

    void addApplicationAndGeneralSections(const ReportRows &application, const ReportRows &general,
                                          int *n);
    void addFunctionSettingsSection(const ReportRows &rows, int *n);
    void addEdmSection(const ReportRows &rows, int s, int m);
    void addInterlockSection(const ReportRows &rows, int s, int m);
    void addMutingSection(const ReportRows &rows, int s, int m);
    void addAreaSequenceSection(const ReportRows &rows, int s, int m);
    void addMasterSlaveSection(const ReportRows &rows, int s, int m);
    void addContinuationTable(const ReportRows &rows);
    void addEncoderHeading(int s, int m);

    void addPicturePage(const AreaPicture &picture, bool isArea);
    void addPicturePage(const QPixmap &picture, bool isArea);
    void addAreaPicture(bool isArea);
    void addLegend();

    void addErrorLogSection(const ReportRows &ramRows, const ReportRows &flashRows,
                            const QString &updateText, int *n);
    void addDetectionLogEntry(int index, const ReportRows &rows, const QString &updateText, int *n);
    void addNoDetectionLogSection(const ReportRows &rows, const QString &updateText, int *n);

    // Starts to print the page to the file: the printer's `printDone` tells the end.
    void generate();

    // What starts every page but the first. Texts from data are escaped, so none holds it.
    static QString pageBreakMark() { return QStringLiteral("<p class=\"printLayout\" />"); }
    static QString numberedTitle(int n, const QString &title);
    static QString subSectionTitle(int s, int m, const QString &label);
    // Area pictures are served at this scale of their full size.
    static constexpr double AreaPictureScale = 0.5;

private:
    void addFunctionSection(const QString &label, const ReportRows &rows, int s, int m);
    void addLogoLines();
    void addLegendCell(const QString &zone, const QString &label);
    void closeGroup(bool *open);
    void addGroupedTable(const ReportRows &rows, int columns, const QString &attributes,
                         bool groupEndsOnMark);

    QString m_fileName;
    QString m_body;
    QString m_headerColor = QStringLiteral("#cccccc");
    QString m_productName;
    QVector<AreaPicture> m_areaPictures;
    QPixmap m_logo;
    AreaPicture m_referencePicture;
    QHash<QString, QString> m_zoneColors;
    int m_model = 0;
    int m_loadTimeout = 60000;
    int m_pageBreaks = 0;
    QPointer<PDFGenerator> m_printer;
};

#endif // CREATEPDF_H
