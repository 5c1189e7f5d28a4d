/*
 * Drives the detection table's model and its lamp delegate directly, with no view in between.
 * Status items built by small helpers go into the model, and the tests count its signals and read
 * its cells by role, in English and in the listed languages. The delegate is tested apart from
 * that model: it paints into an image in memory, which is compared pixel by pixel with one drawn
 * by hand.
 */
#include "monitor/detectiontabledelegate.h"
#include "monitor/detectiontablemodel.h"
#include "testregistry.h"
#include "translatedinterface.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {
// Samples are enqueued in list order, so the first one given becomes history[0], the entry that
// the reset test overwrites later.
DetectionStatusItem detectionItem(int type, int index, bool status, QList<qint64> history = {})
{
    DetectionStatusItem item;
    item.type = type;
    item.index = index;
    item.status = status;
    for (qint64 sample : history)
        item.history.enqueue(sample);
    return item;
}

// Six row types in the order the name tests expect. The index becomes the number in the name, so
// OSSDStatusType with index 2 reads "Protection2", while the lockout and clean rows read without a
// number.
QVector<DetectionStatusItem> rowsOfEachKind()
{
    return { detectionItem(DetectionTableModel::OSSDStatusType, 2, true),
             detectionItem(DetectionTableModel::WARNStatusType, 1, false),
             detectionItem(DetectionTableModel::MUTINGStatusType, 2, false),
             detectionItem(DetectionTableModel::RESETStatusType, 1, true),
             detectionItem(DetectionTableModel::LockoutStatusType, 0, true),
             detectionItem(DetectionTableModel::CleanStatusType, 0, false) };
}

// A white cell of `rect` on a white image, painted by the delegate for `value`.
QImage delegateCell(const DetectionTableDelegate &delegate, const QVariant &value, int column,
                    const QRect &rect)
{
    // Two columns, so `column` may be 0 or 1. A plain item model can hold whatever value the test
    // passes, even an invalid one.
    QStandardItemModel model(1, 2);
    model.setData(model.index(0, column), value);
    QImage image(200, 80, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without the fill the image comparison would be
    // meaningless.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = rect;
    delegate.paint(&painter, option, model.index(0, column));
    return image;
}
} // namespace

// The detection table: when it resets, its row names and roles, and the lamps its delegate
// paints.
class TestDetectionTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resetsOnNewRowsAndAnnouncesTurnedLamps();
    void rowNamesAndRoles();
    void rowNamesInTheInterfaceLanguage_data();
    void rowNamesInTheInterfaceLanguage();
    void delegatePaintsOnlyTheLamp();
};

void TestDetectionTable::resetsOnNewRowsAndAnnouncesTurnedLamps()
{
    DetectionTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Clearing an empty model still tells the views.
    model.clear();
    QCOMPARE(resets.size(), 1);

    const QVector<DetectionStatusItem> list = {
        detectionItem(DetectionTableModel::OSSDStatusType, 1, true, { 0, 1, 1 }),
        detectionItem(DetectionTableModel::WARNStatusType, 1, false, { 0, 0, 0 }),
    };
    // The second call brings equal rows and must not reset: one reset from clear() and one from
    // the first call make 2.
    model.setDetectionList(list);
    model.setDetectionList(list);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 2);

    // The same rows: a history that moved is kept without a signal, a lamp that turned
    // announces its status cell alone.
    QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
    QVector<DetectionStatusItem> changed = list;
    changed[1].history[0] = 1;
    model.setDetectionList(changed);
    QCOMPARE(model.detectionList(), changed);
    changed[1].status = true;
    model.setDetectionList(changed);
    QCOMPARE(resets.size(), 2);
    // One signal for the two updates shows that the moved history sent none.
    QCOMPARE(cells.size(), 1);
    const QModelIndex turned = model.index(1, DetectionTableModel::StatusColumn);
    QCOMPARE(cells.first().at(0).toModelIndex(), turned);
    QCOMPARE(cells.first().at(1).toModelIndex(), turned);
    QCOMPARE(turned.data(), QVariant(true));

    // Other rows: a reset.
    changed.append(detectionItem(DetectionTableModel::LockoutStatusType, 0, true));
    model.setDetectionList(changed);
    QCOMPARE(resets.size(), 3);
    QCOMPARE(model.rowCount(), 3);
    // The row count stays at 3, so this reset comes from the new type in row 2 and not from a
    // change in length.
    changed[2] = detectionItem(DetectionTableModel::CleanStatusType, 0, true);
    model.setDetectionList(changed);
    QCOMPARE(resets.size(), 4);
    QCOMPARE(model.detectionList(), changed);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestDetectionTable::rowNamesAndRoles()
{
    DetectionTableModel model;
    QVector<DetectionStatusItem> rows = rowsOfEachKind();
    // Type 9 is not one of the named kinds. It becomes row 6, with an empty name but a status cell
    // that still answers.
    rows << detectionItem(9, 1, true);
    model.setDetectionList(rows);
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, DetectionTableModel::NameColumn).data().toString();
    QCOMPARE(
        names,
        QStringList({ "Protection2", "Warning1", "Muting2", "Reset1", "Lockout", "Clean!", "" }));
    QCOMPARE(model.columnCount(), 2);
    const QModelIndex unknownStatus = model.index(6, DetectionTableModel::StatusColumn);
    QCOMPARE(unknownStatus.data(), QVariant(true));
    // 0x81 is Qt::AlignLeft (0x01) combined with Qt::AlignVCenter (0x80).
    QCOMPARE(unknownStatus.data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(unknownStatus.data(Qt::SizeHintRole).toSize(), QSize(80, 40));
    QVERIFY(!model.index(0, 0).data(Qt::SizeHintRole).isValid());
    QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Status"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
}

void TestDetectionTable::rowNamesInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("ja") << "ja"
                        << QStringList({ "保護2", "警告1", "ミューティング2", "リセット1",
                                         "ロックアウト", "清掃!" });
    QTest::newRow("zh") << "zh"
                        << QStringList({ "保护2", "警告1", "屏蔽2", "复位1", "锁定", "清洁!" });
    QTest::newRow("de") << "de"
                        << QStringList({ "Schutzfeld2", "Warnfeld1", "Muting2", "Rücksetzen1",
                                         "Verriegelung", "Reinigen!" });
}

void TestDetectionTable::rowNamesInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    // Must be in scope before the names are read and stay there until the comparison, or the rows
    // would come out in another language.
    const TranslatedInterface translated(language);
    QVERIFY(translated.isLoaded());
    DetectionTableModel model;
    model.setDetectionList(rowsOfEachKind());
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, DetectionTableModel::NameColumn).data().toString();
    QCOMPARE(shown, names);
}

void TestDetectionTable::delegatePaintsOnlyTheLamp()
{
    DetectionTableDelegate delegate;
    // The expected lamp position below subtracts 16, half of this width.
    QCOMPARE(delegate.activePicture().width(), 32);
    // With equal pictures the loop below could not tell a lit lamp from an unlit one.
    QVERIFY(delegate.activePicture().toImage() != delegate.inactivePicture().toImage());
    // The cell spans x 10 to 110, so its centre is 60 and the 32 pixel lamp starts at 60 - 16 =
    // 44. Its top is 20 - 2 = 18.
    const QRect cell(10, 20, 101, 40);
    for (bool active : { true, false }) {
        QImage expected(200, 80, QImage::Format_ARGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        const QPixmap &lamp = active ? delegate.activePicture() : delegate.inactivePicture();
        // Centred on the cell, two pixels above its top.
        painter.drawPixmap((10 + 110) / 2 - 16, 18, lamp);
        // Ends painting before the image is read for the comparison.
        painter.end();
        QCOMPARE(delegateCell(delegate, active, DetectionTableModel::StatusColumn, cell),
                 expected);
    }
    // An invalid value differs from false: false paints the inactive lamp, an invalid one leaves
    // the cell as it was.
    QImage blank(200, 80, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    QCOMPARE(delegateCell(delegate, QVariant(), DetectionTableModel::StatusColumn, cell), blank);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
VAROLAN_TEST(TestDetectionTable)
#include "tst_detectiontable.moc"
