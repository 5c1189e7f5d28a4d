/*
 * Pins the HTML that CreatePDF builds, by comparing strings rather than rendering a document. Rows
 * are prepared with SafetyProjectReport::addRow, whose numeric arguments mark headings and groups,
 * and the add calls turn them into markup that body() returns. That text grows with each add call,
 * so checks of a whole body start from a fresh CreatePDF.
 */
#include "testregistry.h"

#include "pdfreport/createpdf.h"
#include "pdfreport/safetyprojectreport.h"

#include <QtTest>

namespace {
// Gives the same kind to each row: 0 for data, 1 for headings. Rows that need a group mark are
// added directly with addRow in the tests instead.
ReportRows rowsOf(const QList<QStringList> &texts, int kind = 0)
{
    ReportRows rows;
    for (const QStringList &row : texts)
        SafetyProjectReport::addRow(row, rows, kind);
    return rows;
}
} // namespace

// The HTML fragments of the report document.
class TestReportDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fragments();
    void legendByModel();
    void tablesAndGroups();
    void errorAndDetectionTables();
    void dataIsEscapedWhereItIsWritten();
    void picturesArePrintedAtHalfSize_data();
    void picturesArePrintedAtHalfSize();
};

void TestReportDocument::fragments()
{
    CreatePDF document(QStringLiteral("unused.pdf"));
    // A page break also brings the logo, so the fragment holds both the break paragraph and the
    // picture.
    document.addPageBreak();
    QCOMPARE(document.body(),
             QStringLiteral("<p class=\"printLayout\" /><div align=\"right\"><img "
                            "src=\"sensor://logo.png\" class=\"logo\" left=\"0\" "
                            "width=\"200\"></div>"));

    CreatePDF heading(QStringLiteral("unused.pdf"));
    heading.addHeading(QStringLiteral("areas"),
                       CreatePDF::numberedTitle(4, QStringLiteral("Areas")));
    QCOMPARE(heading.body(),
             QStringLiteral("<h3><a name=\"areas\" id=\"areas\">4. Areas</a><br></br></h3>"));

    // The total width is shared out in whole percents: 100 over three cells gives 33 each, with
    // the remainder dropped.
    CreatePDF row(QStringLiteral("unused.pdf"));
    row.addDataRow({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }, QString(),
                   100);
    QVERIFY(row.body().startsWith(QStringLiteral("<tr><td width=\"33%\" >a</td>")));

    // Pages and area pictures are added in alternation to show that the numbering advances within
    // one document: the first pair refers to area1.png, the second to area2.png.
    CreatePDF picture(QStringLiteral("unused.pdf"));
    picture.addPicturePage(QPixmap(4, 4), true);
    picture.addAreaPicture(true);
    picture.addPicturePage(QPixmap(4, 4), true);
    picture.addAreaPicture(true);
    QVERIFY(picture.body().contains(
        QStringLiteral("<img src=\"area://area1.png\" left=\"625\" width=\"450\">")));
    QVERIFY(picture.body().contains(
        QStringLiteral("<img src=\"area://area2.png\" left=\"625\" width=\"450\">")));
    // Compared as a set because the order of the keys is of no interest, while a surplus or absent
    // key still fails. The reference picture has a key although both pages were added with true.
    const QList<QString> keys = picture.imageMap().keys();
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()),
             (QSet<QString> {
                 QStringLiteral("sensor://logo.png"), QStringLiteral("area://reference.png"),
                 QStringLiteral("area://area1.png"), QStringLiteral("area://area2.png") }));

    CreatePDF title(QStringLiteral("unused.pdf"));
    title.setProductName(QStringLiteral("ZEB-05VN"));
    title.addTitlePage(true);
    QVERIFY(title.body().contains(QStringLiteral("Settings Report")));
    QVERIFY(title.body().contains(QStringLiteral("ZEB-05VN")));
    // page() wraps the fragments in a full document with head and stylesheet, whereas body()
    // returns the fragments alone.
    QVERIFY(title.page().startsWith(QStringLiteral(
        "<html><head><title></title><link href=\"qrc:/pdf/main.css\" rel=\"stylesheet\"")));
}

void TestReportDocument::picturesArePrintedAtHalfSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("served");
    // An odd side rounds up: 501 / 2 = 250.5 is served as 251. That is also the size in the third
    // row, which must come out unchanged and not be halved a second time.
    QTest::newRow("full thumbnail halved") << QSize(501, 501) << QSize(251, 251);
    QTest::newRow("500 x 500 halved") << QSize(500, 500) << QSize(250, 250);
    QTest::newRow("drawn at printed size") << QSize(251, 251) << QSize(251, 251);
    // Only the width exceeds 251 here, yet both sides are halved, which keeps the proportions: 300
    // x 200 becomes 150 x 100.
    QTest::newRow("wider than printed") << QSize(300, 200) << QSize(150, 100);
}

// Pictures handed in drawn already are served at the printed size: a full-size picture is
// halved, one drawn at that size (or smaller) is served as it is.
void TestReportDocument::picturesArePrintedAtHalfSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, served);
    CreatePDF document(QStringLiteral("unused.pdf"));
    // A new QPixmap has undefined content until it is filled.
    QPixmap pixmap(picture);
    pixmap.fill(Qt::red);
    // The flag chooses the key: true stores the picture as area1.png, false as reference.png. Both
    // must follow the same size rule.
    document.addPicturePage(pixmap, true);
    document.addPicturePage(pixmap, false);
    const auto images = document.imageMap();
    // The map holds functions that produce the picture, hence the second pair of parentheses; the
    // size is that of the picture produced, not of the one handed in.
    QCOMPARE(images.value(QStringLiteral("area://area1.png"))().size(), served);
    QCOMPARE(images.value(QStringLiteral("area://reference.png"))().size(), served);
}

void TestReportDocument::legendByModel()
{
    // No model is set, so this also pins the two-row VN legend as the default.
    CreatePDF vn(QStringLiteral("unused.pdf"));
    vn.addLegend();
    QVERIFY(vn.body().contains(QStringLiteral(
        "<td width=\"5%\"><div style=\"background-color: rgba(255, 0, 0, 0.6);\" width=\"50\" "
        "height=\"10\"></div></td><td width=\"20%\" align=\"center\">Protection</td>")));
    // VN: two rows, the second starting with warning 1 on 255,170,0.
    QVERIFY(vn.body().contains(QStringLiteral(
        "</tr><tr><td width=\"5%\"><div style=\"background-color: rgba(255, 170, 0, 0.6);")));
    // Counts bare row tags only; a row tag with attributes would not match.
    QCOMPARE(vn.body().count(QStringLiteral("<tr>")), 2);

    // Model 3 gets a single row of four entries. Each entry has one colour cell of 5% width, so
    // counting that width counts the entries, and the warning colour must be absent.
    CreatePDF rtvq(QStringLiteral("unused.pdf"));
    rtvq.setModel(3);
    rtvq.addLegend();
    QCOMPARE(rtvq.body().count(QStringLiteral("<tr>")), 1);
    QCOMPARE(rtvq.body().count(QStringLiteral("width=\"5%\"")), 4);
    QVERIFY(!rtvq.body().contains(QStringLiteral("rgba(255, 170, 0,")));
}

void TestReportDocument::tablesAndGroups()
{
    // The last argument of the second call opens a group, which becomes a table nested in a cell
    // spanning both columns. "Inner" is a heading without that mark, so it stays inside the open
    // group instead of starting another.
    ReportRows rows;
    SafetyProjectReport::addRow(QStringLiteral("Title"), rows, 1);
    SafetyProjectReport::addRow(QStringLiteral("Group"), rows, 1, 1);
    SafetyProjectReport::addRow(QStringLiteral("L"), QStringLiteral("V"), rows, 0);
    SafetyProjectReport::addRow(QStringLiteral("Inner"), rows, 1);
    CreatePDF document(QStringLiteral("unused.pdf"));
    document.addTable(rows, 2);
    const QString body = document.body();
    QVERIFY(
        body.startsWith(QStringLiteral("<table border=\"1\" class=\"main\"><tr><th width=\"100%\" "
                                       "colspan=\"2\" bgcolor=\"#cccccc\">Title</th></tr>")));
    QVERIFY(body.contains(
        QStringLiteral("<tr><td colspan=\"2\"><table border=\"1\" class=\"main\"><tr><th "
                       "colspan=\"2\" bgcolor=\"#cccccc\">Group</th></tr>")));
    // The group stays open to the end of the table and is closed once.
    QVERIFY(body.endsWith(QStringLiteral("Inner</th></tr></table></td></tr></table>")));
    // Equal counts show that each table opened, nested ones included, is closed.
    QCOMPARE(body.count(QStringLiteral("<table")), body.count(QStringLiteral("</table>")));

    // A column count of zero is raised to one, so the heading never gets a colspan of 0.
    CreatePDF noColumns(QStringLiteral("unused.pdf"));
    noColumns.addTable(rowsOf({ { QStringLiteral("T") } }, 1), 0);
    QVERIFY(noColumns.body().contains(QStringLiteral("colspan=\"1\"")));
}

void TestReportDocument::errorAndDetectionTables()
{
    // In addRows a heading row becomes a shaded row of ordinary cells, not th cells as in
    // addTable. Three columns are split 10 + 45 + 45, and the first is not centred.
    CreatePDF errors(QStringLiteral("unused.pdf"));
    errors.addRows(rowsOf(
        { { QStringLiteral("No."), QStringLiteral("Details"), QStringLiteral("Timestamp") } }, 1));
    QCOMPARE(errors.body(),
             QStringLiteral("<tr bgcolor=\"#cccccc\"><td width=\"10%\">No.</td><td "
                            "width=\"45%\" align=\"center\">Details</td><td "
                            "width=\"45%\" align=\"center\">Timestamp</td></tr>"));

    // A detection table closes its group after the row marked 2, so that the next block opens
    // its own.
    ReportRows log;
    // Mark 1 opens the nested table and mark 2 closes it after its own row. "Slave 1" therefore
    // lands in the outer table: the expected text ends the ON row, then the nested table with its
    // cell and row, and only then starts the new heading.
    SafetyProjectReport::addRow(QStringLiteral("IO"), log, 1, 1);
    SafetyProjectReport::addRow(QStringLiteral("Protection1"), QStringLiteral("ON"), log, 0, 2);
    SafetyProjectReport::addRow(QStringLiteral("Slave 1"), log, 1);
    CreatePDF detection(QStringLiteral("unused.pdf"));
    detection.addDetectionLogTable(log);
    QVERIFY(detection.body().contains(
        QStringLiteral("ON</td></tr></table></td></tr><tr><th width=\"100%\"")));

    CreatePDF none(QStringLiteral("unused.pdf"));
    none.addNoDetectionLogTable(rowsOf({ { QStringLiteral("Details") } }, 1));
    QCOMPARE(none.body(),
             QStringLiteral("<table border=\"2\" class=\"main\"><tr bgcolor=\"#cccccc\"><td "
                            "align=\"center\">Details</td></tr></table>"));
}

void TestReportDocument::dataIsEscapedWhereItIsWritten()
{
    // Contains the characters HTML treats specially: angle brackets, double quotes and an
    // ampersand. Replacing the ampersand after the others would turn &lt; into &amp;lt; and break
    // the count below.
    const QString hostile = QStringLiteral("<iframe src=\"file:///tmp/marker\"></iframe>&");
    CreatePDF document(QStringLiteral("unused.pdf"));
    document.setProductName(hostile);
    document.addTitlePage(false);
    document.addTable(rowsOf({ { QStringLiteral("User name"), hostile } }), 2);
    document.addRows(rowsOf({ { hostile, hostile } }));
    // The section number is passed by pointer and moves on by one, from 5 to 6, even though both
    // lists are empty.
    int n = 5;
    document.addErrorLogSection({}, {}, hostile, &n);
    QVERIFY(!document.body().contains(QStringLiteral("<iframe")));
    // Five copies are expected: one on the title page, one in the table, two from addRows and one
    // in the error log section.
    QCOMPARE(document.body().count(QStringLiteral(
                 "&lt;iframe src=&quot;file:///tmp/marker&quot;&gt;&lt;/iframe&gt;&amp;")),
             5);
    QCOMPARE(n, 6);
}

VAROLAN_TEST(TestReportDocument)
#include "tst_reportdocument.moc"
