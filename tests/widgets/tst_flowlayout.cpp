#include "testregistry.h"
#include "widgets/flowlayout.h"

#include <QPushButton>
#include <QtTest>

// Items stand in one row while it has room and continue on the next line where it has not; the
// last item of a line takes the rest of it when it can grow, and the layout is as high as the
// lines it needs at a width.
class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void itemsFlowIntoLines_data();
    void itemsFlowIntoLines();
};

void TestFlowLayout::itemsFlowIntoLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lines");
    // Three items of 100 pixels and spacing 10; the last one grows.
    QTest::newRow("one line") << 320 << QList<int> { 0, 0, 0 };
    QTest::newRow("two lines") << 250 << QList<int> { 0, 0, 1 };
    QTest::newRow("a line each") << 150 << QList<int> { 0, 1, 2 };
}

void TestFlowLayout::itemsFlowIntoLines()
{
    QFETCH(int, width);
    QFETCH(QList<int>, lines);
    QWidget host;
    auto *flow = new FlowLayout(&host, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    QList<QPushButton *> items;
    for (int i = 0; i < 3; ++i) {
        auto *item = new QPushButton(&host);
        item->setFixedHeight(20);
        item->setMinimumWidth(100);
        item->setMaximumWidth(i == 2 ? QWIDGETSIZE_MAX : 100);
        item->setSizePolicy(i == 2 ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                            QSizePolicy::Fixed);
        flow->addWidget(item);
        items << item;
    }
    QCOMPARE(flow->minimumSize().width(), 100);
    flow->setGeometry(QRect(0, 0, width, flow->heightForWidth(width)));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items.at(i)->y(), lines.at(i) * 30);
    QCOMPARE(flow->heightForWidth(width), (lines.last() + 1) * 30 - 10);
    // The growing item ends where the line does.
    QCOMPARE(items.last()->geometry().right(), width - 1);
    QVERIFY(items.first()->width() == 100);
}

VAROLAN_TEST(TestFlowLayout)
#include "tst_flowlayout.moc"
