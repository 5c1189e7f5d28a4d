#ifndef REPORTTESTING_H
#define REPORTTESTING_H

#include "pdfreport/reporttablerow.h"

#include "areas/abstractregionfactory.h"
#include "areas/areaobject.h"

#include <QImage>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class FileAreaManager;
class PDFGenerator;

// Helpers of the report tests: rows as short texts, areas laid out for a model, and the text
// and page facts of a printed PDF (poppler's pdftotext and pdfinfo).
namespace ReportTesting {

// "# Title" for a header row, "Label | Value" for a data row; a group mark as " [1]" or " [2]".
QStringList rowTexts(const ReportRows &rows);
// The rows from the first whose texts start with the given text (the row itself included),
// up to the next header row of a single cell.
QStringList block(const QStringList &texts, const QString &start);

// Areas of one model: entry 0 the reference area, then the areas added.
class ReportAreas
{
public:
    explicit ReportAreas(int model, int version = 0);
    ~ReportAreas();

    // An area with the comment whose protection and warning zones are all enabled, with the
    // delay codes and minimum detection width given.
    QSharedPointer<AreaObject> add(bool enabled, const QString &comment = QString(), int zones = 1,
                                   int onDelay = 1, int offDelay = 2, int width = 2);
    QVector<QSharedPointer<AreaObject>> areas;

private:
    QSharedPointer<AreaObject> make(int id);
    QScopedPointer<AbstractRegionFactory> m_factory;
};

// Whether pdftotext, pdfinfo and pdftoppm (poppler-utils) are there.
bool popplerFound();
bool putFile(const QString &path, const QByteArray &bytes);
QString pdfText(const QString &path);
// The text of each page (pdftotext), and each page drawn at `dpi` (pdftoppm).
QStringList pdfPageTexts(const QString &path);
QVector<QImage> pdfPageImages(const QString &path, int dpi = 30);
// pdfinfo's "Key: value" lines as a map.
QMap<QString, QString> pdfInfo(const QString &path);
// Whether the texts appear in the text in this order.
bool inOrder(const QString &text, const QStringList &parts);

// A report runs over turns of the event loop: these start one and wait for its end (a bound
// against a report that never ends, not a time the report must keep). Whether the file was
// written.
bool printed(PDFGenerator &generator, const QString &html);
bool savedReport(FileAreaManager &registry, const QString &path);
constexpr int ReportEndWaitMs = 10 * 60 * 1000;

} // namespace ReportTesting

#endif // REPORTTESTING_H
