/*
 * Checks the report grid at two levels. The model tests ask ReportVariableTableModel directly for
 * cell data, header data, column size hints and the title colour signal. The view tests give rows
 * to ReportVariableTableView and check that column widths, row heights and the view's fixed height
 * follow them. Rows enter through setReportVariableTableArgs on the model or setReportVariableArgs
 * on the view, and each call replaces the previous rows, so sizes kept from earlier rows must be
 * dropped. Tests that need real geometry show the view and wait until it is exposed.
 */
#include "sheets/reportvariabletablemodel.h"
#include "sheets/reportvariabletableview.h"
#include "testregistry.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QtTest>

class TestReportVariableTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyGridHasNoCellsAndNoHeight();
    void cellDefaultsAndRoles();
    void viewHeightIsTheSumOfItsRows();
    void columnHintFollowsWidestTextAndMinimumWidth();
    void equalWidthsKeepTheUpperRowsHeight();
    void titleColourSignalsOnlyOnChange();
    void fittedCellsHoldTheirTextsAsDrawn();
    void shownGridRefitsToNewRows();
};

void TestReportVariableTable::emptyGridHasNoCellsAndNoHeight()
{
    // A new view already has a model of its own, so model() can be used before any rows are set.
    ReportVariableTableView view;
    QCOMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.model()->columnCount(), 0);
    QCOMPARE(view.rowCount(), 0);
    // Minimum and maximum are both 0, so an empty grid takes no height in a layout.
    QCOMPARE(view.minimumHeight(), 0);
    QCOMPARE(view.maximumHeight(), 0);
    QVERIFY(!view.model()->index(0, 0).isValid());
    QVERIFY(!view.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).isValid());
}

void TestReportVariableTable::cellDefaultsAndRoles()
{
    const ReportVariableTableArgs blank;
    QVERIFY(blank.text().isEmpty());
    QCOMPARE(blank.backgroundColor(), QColor(255, 255, 255, 255));
    // 0x84 is Qt's horizontal centre (0x04) with vertical centre (0x80); the 0x81 used below is
    // left (0x01) with vertical centre.
    QCOMPARE(blank.alignment(), 0x84);

    // A shorter row reads empty where the first row has cells; out of range is invalid.
    ReportVariableTableModel model;
    model.setReportVariableTableArgs(
        { { ReportVariableTableArgs(QStringLiteral("a"), QColor(Qt::red), 0x81),
            ReportVariableTableArgs(QStringLiteral("b")) },
          { ReportVariableTableArgs(QStringLiteral("c")) } });
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("a"));
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(model.index(1, 1).data().toString(), QString());
    // Cell (1, 1) lies inside the 2 by 2 grid though its row has one entry, so it answers like a
    // default cell, white background included, and not with an invalid value.
    QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    // The two rows are 0 and 1, so 2 is the first row out of range.
    QVERIFY(!model.data(model.index(2, 0)).isValid());
    // No header text, nor any other header data, is ever given.
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        // Sections 0 and 1 exist in both directions; 2 goes one past the end.
        for (int section = 0; section < 3; ++section) {
            for (int role = 0; role <= Qt::SizeHintRole; ++role)
                QVERIFY(!model.headerData(section, orientation, role).isValid());
        }
    }
}

void TestReportVariableTable::viewHeightIsTheSumOfItsRows()
{
    ReportVariableTableView view;
    view.setReportVariableArgs({ { ReportVariableTableArgs(QStringLiteral("one")) },
                                 { ReportVariableTableArgs(QStringLiteral("two")) },
                                 { ReportVariableTableArgs(QStringLiteral("three")) } });
    const int sum = view.rowHeight(0) + view.rowHeight(1) + view.rowHeight(2);
    QVERIFY(sum > 0);
    // Equal limits fix the height, so a layout can neither stretch nor squeeze the grid. The sum
    // holds rows only, with nothing added for a header or a frame.
    QCOMPARE(view.minimumHeight(), sum);
    QCOMPARE(view.maximumHeight(), sum);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // No resize was called; the two limits alone bring the shown view to this height.
    QCOMPARE(view.height(), sum);
    QVERIFY(!view.verticalScrollBar()->isVisible());
    QVERIFY(!view.horizontalScrollBar()->isVisible());

    // A model handed in is fitted at once, and clearing brings the height back to 0.
    auto *other = new ReportVariableTableModel;
    other->setReportVariableTableArgs({ { ReportVariableTableArgs(QStringLiteral("x")) } });
    view.setModel(other);
    QCOMPARE(view.rowCount(), 1);
    QCOMPARE(view.maximumHeight(), view.rowHeight(0));
    view.setReportVariableArgs({});
    QCOMPARE(view.maximumHeight(), 0);
}

void TestReportVariableTable::columnHintFollowsWidestTextAndMinimumWidth()
{
    const QString wide = QStringLiteral("A rather wide cell text");
    // The expected sizes are measured at run time with the same family and point size as the
    // model's hints, so they hold whichever font the system puts in Arial's place.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    const QSize measured = metrics.size(Qt::TextSingleLine, wide);

    ReportVariableTableModel model;
    model.setReportVariableTableArgs(
        { { ReportVariableTableArgs(QStringLiteral("x")) }, { ReportVariableTableArgs(wide) } });
    // The hint belongs to the column, not the cell: the short "x" in row 0 reports the size of the
    // wide text in row 1.
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), measured);
    QCOMPARE(model.index(1, 0).data(Qt::SizeHintRole).toSize(), measured);

    // The hint's width is the larger of the text width and the minimum. For a text 160 pixels
    // wide, a minimum of 210 gives 210, while 110 leaves it at 160.
    model.setMinimumColumnWidth(measured.width() + 50);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width() + 50);
    model.setMinimumColumnWidth(measured.width() - 50);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width());
    // A negative minimum sets no lower limit. It stays in force for the next rows, so "x" is then
    // compared at its bare width.
    model.setMinimumColumnWidth(-1);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width());

    // The hints are kept between resets only: new rows are measured again.
    const QSize narrow = metrics.size(Qt::TextSingleLine, QStringLiteral("x"));
    model.setReportVariableTableArgs({ { ReportVariableTableArgs(QStringLiteral("x")) } });
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), narrow);
    // The minimum takes effect on rows already measured, without setting them again, and changes
    // the width only.
    model.setMinimumColumnWidth(200);
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(200, narrow.height()));
}

// A column's hint is the whole size of its widest cell. When two cells are equally wide the upper
// one wins, so its height is kept even if the lower one is higher; the two texts are tried in both
// orders to show it.
void TestReportVariableTable::equalWidthsKeepTheUpperRowsHeight()
{
    // A CJK glyph comes from a fallback font whose line is higher than Arial's; look for a
    // Latin text just as wide.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    const QString tall = QString::fromUtf8("\xe6\xbc\xa2");
    const QSize tallSize = metrics.size(Qt::TextSingleLine, tall);
    // Narrow and wide characters mixed, so that short combinations reach many different widths.
    const QString pieces = QStringLiteral("il.' xM");
    QString flat;
    QSize flatSize;
    QStringList candidates { QString() };
    // Tries all texts of one length before the next, so a match is as short as possible. Seven
    // characters give 7, 49, 343 and 2401 texts, 2800 at most.
    for (int length = 1; length <= 4 && flat.isEmpty(); ++length) {
        QStringList longer;
        for (const QString &start : qAsConst(candidates)) {
            for (const QChar piece : pieces) {
                const QString text = start + piece;
                const QSize size = metrics.size(Qt::TextSingleLine, text);
                // The isEmpty test keeps the first match, because the inner loops run on to the
                // end of the round after one is found.
                if (flat.isEmpty() && size.width() == tallSize.width()
                    && size.height() != tallSize.height()) {
                    flat = text;
                    flatSize = size;
                }
                longer << text;
            }
        }
        // The next round adds one character to each text of this one.
        candidates = longer;
    }
    // Whether such a pair exists depends on the installed fonts, so its absence skips the test and
    // does not fail it.
    if (flat.isEmpty())
        QSKIP("No Latin text as wide as the CJK glyph with another line height in these fonts");

    ReportVariableTableModel model;
    model.setReportVariableTableArgs(
        { { ReportVariableTableArgs(flat) }, { ReportVariableTableArgs(tall) } });
    QCOMPARE(model.columnSizeHint(0), flatSize);
    model.setReportVariableTableArgs(
        { { ReportVariableTableArgs(tall) }, { ReportVariableTableArgs(flat) } });
    QCOMPARE(model.columnSizeHint(0), tallSize);
}

void TestReportVariableTable::titleColourSignalsOnlyOnChange()
{
    ReportVariableTableModel model;
    QCOMPARE(model.titleColor(), QColor(QStringLiteral("#eeeeee")));
    QSignalSpy spy(&model, &ReportVariableTableModel::titleColorChanged);
    // Setting the colour it already has must stay silent, even though this is the first call to
    // the setter.
    model.setTitleColor(QColor(QStringLiteral("#eeeeee")));
    QCOMPARE(spy.count(), 0);
    model.setTitleColor(QColor(Qt::blue));
    QCOMPARE(spy.count(), 1);
}

void TestReportVariableTable::fittedCellsHoldTheirTextsAsDrawn()
{
    // The zone table of an area sheet, and a comment broken into lines.
    const ReportVariableTableRows rows {
        { ReportVariableTableArgs(QStringLiteral("Zone")),
          ReportVariableTableArgs(QStringLiteral("On")),
          ReportVariableTableArgs(QStringLiteral("Off")), ReportVariableTableArgs() },
        { ReportVariableTableArgs(QStringLiteral("Protection1")),
          ReportVariableTableArgs(QStringLiteral("270 [ms]")),
          ReportVariableTableArgs(QStringLiteral("60 [ms]")), ReportVariableTableArgs() },
        { ReportVariableTableArgs(QStringLiteral("Area comment")),
          ReportVariableTableArgs(QStringLiteral("EF0123456789ABC\nDEF")),
          ReportVariableTableArgs(QStringLiteral("W")), ReportVariableTableArgs() }
    };
    ReportVariableTableView view;
    view.setReportVariableArgs(rows);
    view.resize(600, view.maximumHeight());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The view's own font is used here, not the model's Arial 12, because the question is whether
    // the text fits as the view draws it.
    const QFontMetrics metrics = view.fontMetrics();
    // Qt's item delegates leave the focus frame margin plus one pixel on each side of a text. A
    // margin of 2 makes 2 * (2 + 1) = 6 pixels.
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int row = 0; row < rows.size(); ++row) {
        // The fourth column is empty in every row, so only the first three have text to fit.
        for (int column = 0; column < 3; ++column) {
            const QStringList lines = rows.at(row).at(column).text().split(QLatin1Char('\n'));
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            // Lines are measured one by one, since the column must hold the longest line and not
            // the whole comment in one piece.
            for (const QString &line : lines)
                QVERIFY2(metrics.horizontalAdvance(line) + margins <= view.columnWidth(column),
                         qPrintable(where));
            // One pixel of tolerance: two lines with a spacing of 15 need 30, so a row height of
            // 29 still passes.
            QVERIFY2(lines.size() * metrics.lineSpacing() <= view.rowHeight(row) + 1,
                     qPrintable(where));
        }
    }
    // Still no higher than its rows.
    QCOMPARE(view.maximumHeight(), view.rowHeight(0) + view.rowHeight(1) + view.rowHeight(2));
}

// The view keeps its cells' sizes between layouts; new rows, a changed cell and a new model
// are measured again.
void TestReportVariableTable::shownGridRefitsToNewRows()
{
    const QString narrow = QStringLiteral("x");
    const QString wide = QStringLiteral("A rather wide cell text");
    ReportVariableTableView view;
    // A stretched last column would take up the spare width, and column 1 could not be compared
    // with its text.
    view.setLastColumnStretched(false);
    view.setReportVariableArgs(
        { { ReportVariableTableArgs(narrow), ReportVariableTableArgs(narrow) } });
    view.resize(800, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int narrowWidth = view.columnWidth(0);
    const int oneRow = view.maximumHeight();

    view.setReportVariableArgs({ { ReportVariableTableArgs(wide), ReportVariableTableArgs(narrow) },
                                 { ReportVariableTableArgs(QStringLiteral("one\ntwo")),
                                   ReportVariableTableArgs(narrow) } });
    // Lets work queued for the event loop run before the widths are read.
    QApplication::processEvents();
    QVERIFY(view.columnWidth(0) > narrowWidth);
    // Only column 0 received a wide text. Both columns held "x" at first, so narrowWidth serves
    // for either.
    QCOMPARE(view.columnWidth(1), narrowWidth);
    // The cell with a line break makes row 1 higher than row 0, so the rows cannot share one
    // height.
    QVERIFY(view.rowHeight(1) > view.rowHeight(0));
    QCOMPARE(view.maximumHeight(), view.rowHeight(0) + view.rowHeight(1));

    view.setReportVariableArgs(
        { { ReportVariableTableArgs(narrow), ReportVariableTableArgs(wide) } });
    QApplication::processEvents();
    // The wide text has changed sides, so column 0 must shrink again; a width that could only grow
    // would fail here.
    QCOMPARE(view.columnWidth(0), narrowWidth);
    QVERIFY(view.columnWidth(1) > narrowWidth);
    QCOMPARE(view.maximumHeight(), oneRow);

    // A model of another kind that changes a cell in place.
    auto *other = new QStandardItemModel(1, 1);
    other->setItem(0, 0, new QStandardItem(narrow));
    view.setModel(other);
    QApplication::processEvents();
    const int before = view.sizeHintForColumn(0);
    // setText emits dataChanged at once, and the hint is asked for without returning to the event
    // loop, so the kept size must already be gone by then.
    other->item(0, 0)->setText(wide);
    QVERIFY(view.sizeHintForColumn(0) > before);
    // The model has no parent and is deleted here, so it is detached first and the view is not
    // left pointing at it.
    view.setModel(nullptr);
    delete other;
}

VAROLAN_TEST(TestReportVariableTable)
#include "tst_reportvariabletable.moc"
