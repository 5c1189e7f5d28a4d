#include "reporttesting.h"
#include "testregistry.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/pdfgenerator.h"
#include "pdfreport/reportprinter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReportTesting;

namespace {
QImage halfClearPicture()
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(0, 160, 60));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, QColor(220, 20, 20, 90));
    }
    return picture;
}

// Three pages that use what a painter can hand a PDF: glyphs of several faces (one of them for
// Japanese), a turned and clipped part, a half-clear picture at half opacity, a gradient, pens
// and points. The second page changes the pen, the transform and the clip, and the
// third draws with what the second left.
void paintThreePages(QPainter &painter, QPagedPaintDevice &device)
{
    painter.setPen(QPen(Qt::darkBlue, 3, Qt::DashLine));
    painter.setBrush(QColor(200, 0, 0, 120));
    painter.drawRect(20, 20, 200, 100);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    painter.drawText(30, 160, QStringLiteral("Bold line"));
    painter.setFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    painter.drawText(30, 190, QStringLiteral("Serif line"));
    painter.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 12));
    painter.drawText(30, 220, QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"));
    painter.save();
    painter.translate(300, 300);
    painter.rotate(30);
    painter.setClipRect(-20, -40, 120, 60);
    painter.drawEllipse(-10, -30, 150, 80);
    painter.drawText(0, 0, QStringLiteral("Turned and clipped"));
    painter.restore();
    painter.setOpacity(0.5);
    painter.drawImage(QRectF(50, 400, 160, 120), halfClearPicture());
    painter.setOpacity(1);
    QLinearGradient gradient(0, 550, 300, 650);
    gradient.setColorAt(0, Qt::yellow);
    gradient.setColorAt(1, Qt::magenta);
    painter.setBrush(gradient);
    const QPointF corners[] = { { 40, 560 }, { 300, 580 }, { 200, 680 } };
    painter.drawPolygon(corners, 3);
    painter.drawPoints(corners, 3);
    painter.drawLine(QLineF(400, 100, 600, 700));
    device.newPage();

    painter.setPen(QPen(Qt::darkGreen, 7));
    painter.setBrush(QColor(20, 20, 160, 200));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    painter.translate(40, 80);
    QPainterPath round;
    round.addEllipse(60, 270, 300, 300);
    painter.setClipPath(round);
    painter.drawText(80, 300, QStringLiteral("Second page"));
    device.newPage();

    painter.drawRect(50, 300, 400, 400);
    painter.drawText(100, 400, QStringLiteral("Third page"));
}

// The page's picture comes with each of its pages: a part of a report draws it again.
QString partedPage(bool wide)
{
    QString html = QStringLiteral("<html><head><style>table { border-collapse: collapse; } "
                                  "td { border: solid 1px; padding: 0.5em; } "
                                  ".printLayout { page-break-before: always; }</style></head>"
                                  "<body><h1>Title page</h1><img src=\"sensor://logo.png\">");
    for (int page = 1; page <= 6; ++page) {
        html += CreatePDF::pageBreakMark();
        html += QStringLiteral("<img src=\"sensor://logo.png\"><h2>Page %1</h2>").arg(page);
        // The third page's table runs over onto a page of its own.
        const int rows = page == 3 ? 60 : 4;
        html += QStringLiteral("<table width=\"100%\">");
        for (int row = 0; row < rows; ++row)
            html += QStringLiteral("<tr><td>Row %1.%2</td><td>value</td></tr>").arg(page).arg(row);
        html += QStringLiteral("</table><img src=\"area://area%1.png\" width=\"300\">").arg(page);
        if (wide && page == 5)
            html += QStringLiteral("<p>%1</p>").arg(QString(300, QLatin1Char('W')));
    }
    return html + QStringLiteral("</body></html>");
}

// Pages alike to the eye: a page printed as a part of the report places its drawing at other
// offsets, which the viewer rounds a little differently at the edges.
bool pagesAlike(const QVector<QImage> &pages, const QVector<QImage> &others)
{
    if (pages.size() != others.size())
        return false;
    for (int p = 0; p < pages.size(); ++p) {
        const QImage page = pages.at(p).convertToFormat(QImage::Format_RGB32);
        const QImage other = others.at(p).convertToFormat(QImage::Format_RGB32);
        if (page.size() != other.size())
            return false;
        for (int y = 0; y < page.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
            const auto *otherLine = reinterpret_cast<const QRgb *>(other.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                if (qAbs(qRed(line[x]) - qRed(otherLine[x])) > 8
                    || qAbs(qGreen(line[x]) - qGreen(otherLine[x])) > 8
                    || qAbs(qBlue(line[x]) - qBlue(otherLine[x])) > 8)
                    return false;
            }
        }
    }
    return true;
}

QHash<QString, QImage> partedPagePictures()
{
    QHash<QString, QImage> pictures;
    QImage logo(120, 30, QImage::Format_RGB32);
    logo.fill(QColor(10, 80, 200));
    pictures.insert(QStringLiteral("sensor://logo.png"), logo);
    for (int page = 1; page <= 6; ++page) {
        QImage area(100, 100, QImage::Format_ARGB32);
        area.fill(QColor(40 * page, 255 - 30 * page, 90, 150 + 10 * page));
        pictures.insert(QStringLiteral("area://area%1.png").arg(page), area);
    }
    return pictures;
}
} // namespace

// The report's pages go from the web view's printer on into one PDF that stays open over
// several prints; a long report is printed in parts. The file is the one a print straight into
// a PDF of the whole page gives: the same pages, texts and pictures.
class TestForwardedPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void forwardedPagesDrawAsPaintedDirectly();
    void partsPrintAsTheWhole_data();
    void partsPrintAsTheWhole();
    void halfClearPicturesShowThePageBehind();
    void cancelInALaterPartWritesNothing();

private:
    QTemporaryDir m_dir;
};

void TestForwardedPrint::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!popplerFound())
        QFAIL("pdftotext, pdfinfo and pdftoppm (poppler-utils) are needed");
}

// Two prints go into one file, the second without its first page: each page is drawn as a
// print straight into a PDF draws it, text as text; the second print starts from a painter's
// first state, not from what the first left, and the page left out draws nothing.
void TestForwardedPrint::forwardedPagesDrawAsPaintedDirectly()
{
    ReportPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    const QString forwardedPath = m_dir.filePath(QStringLiteral("forwarded.pdf"));
    {
        QPdfWriter file(forwardedPath);
        file.setPageLayout(printer.pageLayout());
        file.setResolution(printer.resolution());
        QPainter filePainter(&file);
        ForwardingPaintEngine &pages = printer.pages();
        QVector<int> pagesDone;
        pages.setPageDone([&](int inFile) { pagesDone << inFile; });
        pages.setTarget(&file, &filePainter);
        for (const bool leaveOutFirst : { false, true }) {
            pages.restart(leaveOutFirst);
            QPainter painter(&printer);
            paintThreePages(painter, printer);
        }
        QCOMPARE(pages.pagesPainted(), 3);
        QCOMPARE(pagesDone, QVector<int>({ 1, 2, 3, 4, 5 }));
    }

    QVector<QImage> directPages;
    QStringList directTexts;
    for (const QString &name : { QStringLiteral("direct1.pdf"), QStringLiteral("direct2.pdf") }) {
        const QString directPath = m_dir.filePath(name);
        {
            QPdfWriter direct(directPath);
            direct.setPageLayout(printer.pageLayout());
            direct.setResolution(printer.resolution());
            QPainter painter(&direct);
            paintThreePages(painter, direct);
        }
        directPages += pdfPageImages(directPath, 50);
        directTexts += pdfPageTexts(directPath);
    }
    QCOMPARE(directPages.size(), 6);
    directPages.remove(3);
    directTexts.removeAt(3);

    const QStringList texts = pdfPageTexts(forwardedPath);
    QCOMPARE(texts, directTexts);
    QVERIFY(texts.first().contains(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e")));
    QVERIFY(pdfPageImages(forwardedPath, 50) == directPages);
}

void TestForwardedPrint::partsPrintAsTheWhole_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("parts");
    QTest::newRow("pages that fit their width") << false << 7;
    // That part's pages would be shrunk, where the whole page shrinks them all.
    QTest::newRow("a page too wide for the paper") << true << 1;
}

void TestForwardedPrint::partsPrintAsTheWhole()
{
    QFETCH(bool, wide);
    QFETCH(int, parts);
    const QString html = partedPage(wide);
    const QString wholePath = m_dir.filePath(QStringLiteral("whole.pdf"));
    PDFGenerator whole;
    whole.setImages(partedPagePictures());
    whole.setFilename(wholePath);
    QVERIFY(printed(whole, html));
    QCOMPARE(whole.printedParts(), 1);

    const QString partedPath = m_dir.filePath(QStringLiteral("parted.pdf"));
    PDFGenerator parted;
    parted.setImages(partedPagePictures());
    parted.setFilename(partedPath);
    parted.setPageBreak(CreatePDF::pageBreakMark());
    parted.setPartSize(1);
    QVERIFY(printed(parted, html));
    QCOMPARE(parted.printedParts(), parts);

    const QStringList texts = pdfPageTexts(partedPath);
    QCOMPARE(texts, pdfPageTexts(wholePath));
    // The title page, six pages and the page the long table runs onto.
    if (!wide)
        QCOMPARE(texts.size(), 8);
    QVERIFY(pagesAlike(pdfPageImages(partedPath), pdfPageImages(wholePath)));
}

// The pictures reach the page with their alpha: a zone's colour over the page behind it.
void TestForwardedPrint::halfClearPicturesShowThePageBehind()
{
    QImage red(50, 50, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0, 128));
    PDFGenerator generator;
    generator.setImages({ { QStringLiteral("sensor://logo.png"), red } });
    const QString path = m_dir.filePath(QStringLiteral("half clear.pdf"));
    generator.setFilename(path);
    QVERIFY(printed(generator,
                    QStringLiteral("<html><body><div style=\"background-color: rgb(0, 0, 255)\">"
                                   "<img src=\"sensor://logo.png\" width=\"400\" height=\"400\">"
                                   "</div></body></html>")));
    const QVector<QImage> pages = pdfPageImages(path);
    QCOMPARE(pages.size(), 1);
    // 400 pixels of the page at 30 dots per inch, 0.8 of them on the paper: about 125 dots.
    const QColor middle = pages.first().pixelColor(70, 70);
    QVERIFY2(middle.red() > 90 && middle.blue() > 90 && middle.green() < 40,
             qPrintable(middle.name()));
}

// Cancelled once pages of a first part have reached the file, the report stops: the earlier
// file stays as it was and nothing is left beside it.
void TestForwardedPrint::cancelInALaterPartWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QVERIFY(putFile(path, "%PDF-earlier report"));
    PDFGenerator generator;
    generator.setImages(partedPagePictures());
    generator.setFilename(path);
    generator.setPageBreak(CreatePDF::pageBreakMark());
    generator.setPartSize(1);
    generator.setExpectedPages(7);
    int lastPercent = 0;
    connect(&generator, &PDFGenerator::progressChanged, this, [&](int percent) {
        lastPercent = percent;
        if (percent > PDFGenerator::PicturesDone)
            generator.cancel();
    });
    QVERIFY(!printed(generator, partedPage(false)));
    QVERIFY(generator.wasCanceled());
    QVERIFY(lastPercent > PDFGenerator::PicturesDone && lastPercent < 100);
    QCOMPARE(QFile(path).size(), qint64(strlen("%PDF-earlier report")));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { "report.pdf" });
}

VAROLAN_TEST(TestForwardedPrint)
#include "tst_forwardedprint.moc"
