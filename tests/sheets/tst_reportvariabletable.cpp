#include "sheets/reportvariabletablemodel.h"
#include "sheets/reportvariabletableview.h"
#include "testregistry.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

class TestReportVariableTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyGridHasNoCellsAndNoHeight();
    void cellDefaultsAndRoles();
    void viewHeightIsTheSumOfItsRows();
    void columnHintFollowsWidestTextAndMinimumWidth();
    void titleColourSignalsOnlyOnChange();
};

void TestReportVariableTable::emptyGridHasNoCellsAndNoHeight()
{
    ReportVariableTableView view;
    QCOMPARE(view.model()->rowCount(), 0);
    QCOMPARE(view.model()->columnCount(), 0);
    QCOMPARE(view.rowCount(), 0);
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
    QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(2, 0)).isValid());
    QVERIFY(!model.headerData(1, Qt::Vertical, Qt::DisplayRole).isValid());
}

void TestReportVariableTable::viewHeightIsTheSumOfItsRows()
{
    ReportVariableTableView view;
    view.setReportVariableArgs({ { ReportVariableTableArgs(QStringLiteral("one")) },
                                 { ReportVariableTableArgs(QStringLiteral("two")) },
                                 { ReportVariableTableArgs(QStringLiteral("three")) } });
    const int sum = view.rowHeight(0) + view.rowHeight(1) + view.rowHeight(2);
    QVERIFY(sum > 0);
    QCOMPARE(view.minimumHeight(), sum);
    QCOMPARE(view.maximumHeight(), sum);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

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
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    const QSize measured = metrics.size(Qt::TextSingleLine, wide);

    ReportVariableTableModel model;
    model.setReportVariableTableArgs(
        { { ReportVariableTableArgs(QStringLiteral("x")) }, { ReportVariableTableArgs(wide) } });
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), measured);
    QCOMPARE(model.index(1, 0).data(Qt::SizeHintRole).toSize(), measured);

    model.setMinimumColumnWidth(measured.width() + 50);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width() + 50);
    model.setMinimumColumnWidth(measured.width() - 50);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width());
    model.setMinimumColumnWidth(-1);
    QCOMPARE(model.columnSizeHint(0).width(), measured.width());

    // The hints are kept between resets only: new rows are measured again.
    const QSize narrow = metrics.size(Qt::TextSingleLine, QStringLiteral("x"));
    model.setReportVariableTableArgs({ { ReportVariableTableArgs(QStringLiteral("x")) } });
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), narrow);
    model.setMinimumColumnWidth(200);
    QCOMPARE(model.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(200, narrow.height()));
}

void TestReportVariableTable::titleColourSignalsOnlyOnChange()
{
    ReportVariableTableModel model;
    QCOMPARE(model.titleColor(), QColor(QStringLiteral("#eeeeee")));
    QSignalSpy spy(&model, &ReportVariableTableModel::titleColorChanged);
    model.setTitleColor(QColor(QStringLiteral("#eeeeee")));
    QCOMPARE(spy.count(), 0);
    model.setTitleColor(QColor(Qt::blue));
    QCOMPARE(spy.count(), 1);
}

VAROLAN_TEST(TestReportVariableTable)
#include "tst_reportvariabletable.moc"
