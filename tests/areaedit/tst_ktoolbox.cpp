/*
 * Drives a KToolBox as a user and its host would, and checks the signals it sends, the indexes it
 * keeps, its error tool tips and how its tabs are drawn. fill() appends numbered pages, ToolBoxLog
 * turns signals into strings so that one comparison covers both arguments and order, and
 * TabRecordingStyle catches the options handed to the style. Where a test creates the log matters:
 * before fill() it also hears the first page being selected, after fill() it starts empty.
 */
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "testregistry.h"

#include <QLabel>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionToolBox>
#include <QtTest>

namespace {

// Every signal of the tool box in order, as "name(args)".
class ToolBoxLog : public QObject
{
public:
    // The log is the context object of the connections, so they end with it. Tests declare it
    // after the box, so it is destroyed first and nothing the box emits during its own destruction
    // can reach a dead list.
    explicit ToolBoxLog(KToolBox *box)
    {
        connect(box, &KToolBox::currentChanged, this,
                [this](int i) { entries << QStringLiteral("currentChanged(%1)").arg(i); });
        connect(box, &KToolBox::currentClicked, this, [this](int i, int b) {
            entries << QStringLiteral("currentClicked(%1, %2)").arg(i).arg(b);
        });
        // QString::arg prints the bool as a number: "deadZoneToggled(0, 0)" is page 0 with the
        // value false.
        connect(box, &KToolBox::deadZoneToggled, this, [this](int i, bool v) {
            entries << QStringLiteral("deadZoneToggled(%1, %2)").arg(i).arg(v);
        });
    }
    QStringList entries;
};

// Index -1 appends, so in an empty box the page titled "Page i" ends up at index i.
void fill(KToolBox &box, int pages)
{
    for (int i = 0; i < pages; ++i)
        box.insertItem(-1, new QLabel(QString::number(i)), QIcon(),
                       QStringLiteral("Page %1").arg(i));
}

// Records how the style is asked to draw each page tab, by the tab's text.
class TabRecordingStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *tab = qstyleoption_cast<const QStyleOptionToolBox *>(option);
        // The cast yields null for options of another type, and the prefix keeps out tabs not made
        // by fill(). A tab drawn twice simply overwrites its entry.
        if (element == CE_ToolBoxTab && tab && tab->text.startsWith(QLatin1String("Page")))
            places[tab->text]
                = QStringLiteral("%1/%2").arg(int(tab->position)).arg(int(tab->selectedPosition));
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // Mutable because drawControl() is const in QStyle and still has to record.
    mutable QMap<QString, QString> places;
};

} // namespace

class TestKToolBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstPageBecomesCurrent();
    void tabClickReportsInOrder();
    void mutingButtonMarksTheNextSelection();
    void insertingBeforeTheCurrentPageKeepsIt();
    void removingPages();
    void errorsToolTip();
    void tabsDrawnByTheirNeighbours();
};

void TestKToolBox::firstPageBecomesCurrent()
{
    KToolBox box;
    ToolBoxLog log(&box);
    fill(box, 1);
    QCOMPARE(log.entries, (QStringList { "currentChanged(0)", "currentClicked(0, 0)" }));
    log.entries.clear();
    // Selecting the page that is already current reports a click but no change.
    box.setCurrentIndex(0);
    QCOMPARE(log.entries, QStringList { "currentClicked(0, 0)" });
    // With one page, index 5 is out of range: the log must still hold the single entry from
    // before.
    box.setCurrentIndex(5);
    QCOMPARE(log.entries.size(), 1);
}

void TestKToolBox::tabClickReportsInOrder()
{
    KToolBox box;
    fill(box, 3);
    ToolBoxLog log(&box);
    // The dead zone signal names page 0, the page being left, and comes before the index changes.
    box.tabButton(1)->click();
    QCOMPARE(
        log.entries,
        (QStringList { "deadZoneToggled(0, 0)", "currentChanged(1)", "currentClicked(1, 0)" }));
    QCOMPARE(box.currentIndex(), 1);
}

void TestKToolBox::mutingButtonMarksTheNextSelection()
{
    KToolBox box;
    fill(box, 3);
    // The muting button only reports its index; this connection makes the selection, as a host
    // would. The second argument of currentClicked is then 1 instead of 0.
    connect(&box, &KToolBox::mutingButtonClicked, &box,
            [&box](int index) { box.setCurrentIndex(index); });
    ToolBoxLog log(&box);
    box.mutingButton(2)->click();
    QCOMPARE(log.entries, (QStringList { "currentChanged(2)", "currentClicked(2, 1)" }));
    // The mark is used up by that selection.
    log.entries.clear();
    box.setCurrentIndex(2);
    QCOMPARE(log.entries, QStringList { "currentClicked(2, 0)" });
}

void TestKToolBox::insertingBeforeTheCurrentPageKeepsIt()
{
    KToolBox box;
    fill(box, 2);
    QWidget *current = box.widget(0);
    ToolBoxLog log(&box);
    // The current page moves from index 0 to 1. The widget stays the same, yet currentChanged is
    // sent because the index differs.
    box.insertItem(0, new QLabel, QIcon(), QStringLiteral("New"));
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.widget(1), current);
    QCOMPARE(log.entries, (QStringList { "currentChanged(1)", "currentClicked(1, 0)" }));
    QCOMPARE(box.itemText(0), QStringLiteral("New"));
}

void TestKToolBox::removingPages()
{
    KToolBox box;
    fill(box, 3);
    box.setCurrentIndex(1);
    // QPointer becomes null when its widget is destroyed, so it can tell removal from deletion.
    QPointer<QWidget> removed = box.widget(1);
    QSignalSpy removedSignal(&box, &KToolBox::removeButtonClicked);
    box.removeButton(1)->click();
    QCOMPARE(removedSignal.count(), 1);
    QCOMPARE(removedSignal.at(0).at(0).toInt(), 1);
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.currentIndex(), 0);
    // The page widget stays the caller's.
    QVERIFY(removed);
    QCOMPARE(box.indexOf(removed), -1);
    delete removed;

    // A page widget destroyed elsewhere takes its page along; the last one leaves none.
    QSignalSpy changed(&box, &KToolBox::currentChanged);
    // Index 1 is now the page that fill() titled "Page 2", since the middle one is gone.
    delete box.widget(1);
    QCOMPARE(box.count(), 1);
    box.removeItem(0);
    QCOMPARE(box.count(), 0);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(changed.last().at(0).toInt(), -1);
    // Removing from an empty box must be harmless, and a null widget is refused with -1.
    box.removeItem(0);
    QCOMPARE(box.insertItem(0, nullptr, QIcon(), QString()), -1);
}

void TestKToolBox::errorsToolTip()
{
    KToolBox box;
    fill(box, 1);
    // Errors are joined by line breaks, with none after the last; an empty list clears the text.
    // Index 3 below has no page and is ignored.
    box.setItemErrors(0, { QStringLiteral("a"), QStringLiteral("b") });
    QCOMPARE(box.itemErrorsToolTip(0), QStringLiteral(" - a\n - b"));
    box.setItemErrors(0, {});
    QCOMPARE(box.itemErrorsToolTip(0), QString());
    box.setItemErrors(3, { QStringLiteral("ignored") });
}

void TestKToolBox::tabsDrawnByTheirNeighbours()
{
    // "position/selectedPosition" as QStyleOptionToolBox numbers them.
    const QString beginning = QString::number(QStyleOptionToolBox::Beginning);
    const QString middle = QString::number(QStyleOptionToolBox::Middle);
    const QString end = QString::number(QStyleOptionToolBox::End);
    const QString previous = QString::number(QStyleOptionToolBox::PreviousIsSelected);
    const QString next = QString::number(QStyleOptionToolBox::NextIsSelected);
    const QString apart = QString::number(QStyleOptionToolBox::NotAdjacent);
    // setStyle() does not take ownership, so the style is declared before the box in order to
    // outlive its buttons.
    TabRecordingStyle style;
    KToolBox box;
    fill(box, 3);
    for (int i = 0; i < box.count(); ++i)
        box.tabButton(i)->setStyle(&style);
    // grab() paints without a window on screen. Clearing first keeps tabs of removed pages out of
    // the result.
    const auto drawn = [&] {
        style.places.clear();
        box.grab();
        return style.places;
    };
    box.setCurrentIndex(1);
    QMap<QString, QString> expected { { "Page 0", beginning + '/' + next },
                                      { "Page 1", middle + '/' + apart },
                                      { "Page 2", end + '/' + previous } };
    QCOMPARE(drawn(), expected);
    // A page taken away moves its neighbours without touching the current page.
    box.removeItem(0);
    // "Page 1" is now at index 0 and still current, so its position turns from Middle to Beginning
    // while it remains NotAdjacent.
    expected = { { "Page 1", beginning + '/' + apart }, { "Page 2", end + '/' + previous } };
    QCOMPARE(drawn(), expected);
    box.setCurrentIndex(1);
    expected = { { "Page 1", beginning + '/' + next }, { "Page 2", end + '/' + apart } };
    QCOMPARE(drawn(), expected);
}

VAROLAN_TEST(TestKToolBox)
#include "tst_ktoolbox.moc"
