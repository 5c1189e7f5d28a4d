/*
 * Tests two area selectors, a plain one and one that offers "--" ahead of the areas, through the
 * combo box inside them. Item texts, tool tip and current index must follow the comments and the
 * area count. The tests also fix which calls report a change: loading comments, a count or an
 * index stays silent, while updateAreaComments and a choice in the inner combo box each send one
 * signal.
 */
#include "encoder/selectareacombobox.h"
#include "encoder/vnq_selectareacombobox.h"
#include "testregistry.h"

#include <memory>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {
QStringList itemTexts(const SelectAreaComboBox &picker)
{
    auto *combo = picker.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"));
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString toolTip(const SelectAreaComboBox &picker)
{
    return picker.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"))->toolTip();
}

// Both kinds come back as the base type, so one test body drives them through the same calls.
std::unique_ptr<SelectAreaComboBox> picker(bool withNoArea)
{
    if (withNoArea)
        return std::make_unique<VNQ_SelectAreaComboBox>();
    return std::make_unique<SelectAreaComboBox>();
}
} // namespace

class TestAreaPickers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemsShowCommentedAreas_data();
    void itemsShowCommentedAreas();
    void loadingSelectsSilently();
    void newCommentsKeepTheSelection();
    void userChoiceIsReported();
};

void TestAreaPickers::itemsShowCommentedAreas_data()
{
    QTest::addColumn<bool>("withNoArea");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("tip");
    const QStringList comments { "Dock", "", "Lift" };
    QTest::newRow("areas") << false << comments << 3
                           << QStringList { "Area 1 - Dock", "Area 2", "Area 3 - Lift" } << 0
                           << "Dock";
    // The extra item shifts the areas by one: index 2 is "Area 2" here but "Area 3" in the plain
    // selector.
    QTest::newRow("no area first")
        << true << comments << 3 << QStringList { "--", "Area 1 - Dock", "Area 2", "Area 3 - Lift" }
        << 0 << "";
    // An area beyond the end of the comment list is shown by its name alone, without the dash.
    QTest::newRow("more areas than comments")
        << false << QStringList {} << 2 << QStringList { "Area 1", "Area 2" } << 0 << "";
    // With no items the index is -1, yet the tool tip is still expected to hold the first comment.
    QTest::newRow("no areas") << false << comments << 0 << QStringList {} << -1 << "Dock";
    QTest::newRow("no areas, no-area item")
        << true << comments << 0 << QStringList { "--" } << 0 << "";
}

void TestAreaPickers::itemsShowCommentedAreas()
{
    QFETCH(bool, withNoArea);
    QFETCH(QStringList, comments);
    QFETCH(int, count);
    auto box = picker(withNoArea);
    // The spy is in place before the selector is filled, so the first item becoming current must
    // not be reported either.
    QSignalSpy changed(box.get(), &SelectAreaComboBox::currentIndexChanged);
    box->setAreaComments(comments);
    box->setItemCount(count);
    QTEST(itemTexts(*box), "items");
    QTEST(box->currentIndex(), "current");
    QTEST(toolTip(*box), "tip");
    QCOMPARE(changed.count(), 0);
}

void TestAreaPickers::loadingSelectsSilently()
{
    SelectAreaComboBox box;
    box.setAreaComments({ "A", "B", "C" });
    box.setItemCount(3);
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    // A negative index is brought to the first item instead of clearing the selection.
    box.setCurrentIndex(-5);
    QCOMPARE(box.currentIndex(), 0);
    box.setCurrentIndex(2);
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(toolTip(box), QStringLiteral("C"));
    box.setAreaComments({ "A", "B", "C" });
    QCOMPARE(changed.count(), 0);
}

void TestAreaPickers::newCommentsKeepTheSelection()
{
    VNQ_SelectAreaComboBox box;
    box.setItemCount(3);
    box.setCurrentIndex(2);
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    // Unlike setAreaComments, this call reports the index once even though it stays at 2. Behind
    // "--" that is Area 2, so its tool tip becomes the second comment, and Area 3 has none.
    box.updateAreaComments({ "Dock", "Lift" });
    QCOMPARE(itemTexts(box), (QStringList { "--", "Area 1 - Dock", "Area 2 - Lift", "Area 3" }));
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(toolTip(box), QStringLiteral("Lift"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 2);
}

void TestAreaPickers::userChoiceIsReported()
{
    SelectAreaComboBox box;
    box.setAreaComments({ "", "Lift" });
    box.setItemCount(2);
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    // The choice is made in the inner combo box, as a user would make it; the selector's own
    // setCurrentIndex would send no signal.
    box.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"))->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 1);
    QCOMPARE(toolTip(box), QStringLiteral("Lift"));
}

VAROLAN_TEST(TestAreaPickers)
#include "tst_areapickers.moc"
