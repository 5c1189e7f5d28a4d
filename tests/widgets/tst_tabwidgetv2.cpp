/*
 * Checks how TabWidgetV2 hides tabs and puts them back in place. Two numberings are in play:
 * setTabVisible, isTabVisible and setEntryLabel take the position among all added entries, hidden
 * ones included, while count, tabText and widget go by the tabs shown at the moment. shownTabs
 * reads the labels by the second numbering, which makes the effect of each call visible.
 */
#include "testregistry.h"
#include "widgets/tabwidgetv2.h"

#include <QLabel>
#include <QTabBar>
#include <QtTest>

namespace {
QStringList shownTabs(const TabWidgetV2 &tabs)
{
    QStringList labels;
    for (int i = 0; i < tabs.count(); ++i)
        labels << tabs.tabText(i);
    return labels;
}
} // namespace

class TestTabWidgetV2 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hiddenTabsKeepTheirPlace();
    void insertClampsTheIndex();
};

void TestTabWidgetV2::hiddenTabsKeepTheirPlace()
{
    // Declared ahead of the labels on purpose: locals are destroyed in reverse order, so the pages
    // detach themselves before their parent goes and it cannot delete objects on the stack.
    TabWidgetV2 tabs;
    QLabel first;
    QLabel second;
    QLabel third;
    tabs.addTab(&first, QStringLiteral("One"));
    tabs.addTab(&second, QStringLiteral("Two"));
    tabs.addTab(&third, QStringLiteral("Three"));
    tabs.setCurrentIndex(2);

    tabs.setTabVisible(1, false);
    QCOMPARE(shownTabs(tabs), (QStringList { "One", "Three" }));
    // Shown position 1 now holds "Three", while entry 1 below is still the hidden "Two".
    QCOMPARE(tabs.widget(1), &third);
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(!tabs.isTabVisible(1));
    tabs.setTabVisible(1, true);
    QCOMPARE(shownTabs(tabs), (QStringList { "One", "Two", "Three" }));
    QCOMPARE(tabs.widget(1), &second);

    // The entries run from 0 to 2, so both calls must change nothing.
    tabs.setTabVisible(-1, false);
    tabs.setTabVisible(3, false);
    QCOMPARE(tabs.count(), 3);
    // Hidden pages stay alive and come back with their texts.
    tabs.setTabVisible(0, false);
    // "Three" is still entry 2, although it sits at shown position 1 once "One" is hidden.
    tabs.setTabVisible(2, false);
    QCOMPARE(shownTabs(tabs), (QStringList { "Two" }));
    tabs.setTabVisible(2, true);
    QCOMPARE(shownTabs(tabs), (QStringList { "Two", "Three" }));

    // A renamed entry keeps its new text when it is shown again.
    tabs.setEntryLabel(0, QStringLiteral("First"));
    tabs.setEntryLabel(2, QStringLiteral("Third"));
    QCOMPARE(shownTabs(tabs), (QStringList { "Two", "Third" }));
    tabs.setTabVisible(0, true);
    QCOMPARE(shownTabs(tabs), (QStringList { "First", "Two", "Third" }));
}

void TestTabWidgetV2::insertClampsTheIndex()
{
    TabWidgetV2 tabs;
    QLabel a;
    QLabel b;
    QLabel c;
    // 5 lies past the end of an empty widget and becomes 0, giving A; -3 becomes 0, giving B, A; 1
    // is in range and gives B, C, A.
    tabs.insertTab(5, &a, QIcon(), QStringLiteral("A"));
    tabs.insertTab(-3, &b, QIcon(), QStringLiteral("B"));
    tabs.insertTab(1, &c, QIcon(), QStringLiteral("C"));
    QCOMPARE(shownTabs(tabs), (QStringList { "B", "C", "A" }));
    QCOMPARE(tabs.entryCount(), 3);
}

VAROLAN_TEST(TestTabWidgetV2)
#include "tst_tabwidgetv2.moc"
