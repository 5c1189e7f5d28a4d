/*
 * Checks how ComboBoxManager builds a combo box under a parent widget from JSON items and
 * translates between its rows and the items' values. initialize() fills the list and picks the row
 * from the default, the selection kept from an earlier fill, or a preferred value set beforehand.
 * Later changes, by call or by the user, are announced through localValueChanged with the item's
 * value. The last test shows a real window, because it is about when the popup list is created and
 * which font it gets.
 */
#include "settingfields/comboboxmanager.h"
#include "settingfields/comboboxmodel.h"
#include "settingfields/parameterprovider.h"
#include "testregistry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
QJsonArray comboItems(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Rejects every dependency while claiming to know every parameter, so an item that has a
// dependency is hidden because of the dependency and not because a parameter is unknown.
class NoDependencyMet : public ParameterProvider
{
public:
    bool isDependencyMet(const QJsonObject &) override { return false; }
    bool hasParameter(const QByteArray &) override { return true; }
    QVariant parameterValue(const QByteArray &) override { return QVariant(); }
};

// The values equal the row numbers here, so a value outside 0 to 1 shows how the manager limits it
// to the rows.
const char *const OffOn = R"([{"value": 0, "title": "Off", "field": "f0"},
                              {"value": 1, "title": "On", "field": "f1"}])";
} // namespace

class TestComboBoxManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectsByValue();
    void keepsTheSelectionAcrossRebuilds();
    void preferredValueSelects();
    void failingDependenciesHideItems();
    void objectFormAndLanguage();
    void popupListTakesTheFieldFontWhenFirstShown();
};

void TestComboBoxManager::selectsByValue()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    // Attached before initialize(), because the first selection has to be announced too, exactly
    // once.
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    manager.initialize(comboItems(OffOn), 1);
    auto *box = qobject_cast<QComboBox *>(manager.widget());
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.localValueText(), QStringLiteral("On"));
    QCOMPARE(manager.currentField(), QStringLiteral("f1"));
    // No remote value was set, so the default given to initialize() serves as the remote value as
    // well.
    QCOMPARE(manager.remoteValueText(), QStringLiteral("On"));
    QCOMPARE(locals.count(), 1);
    QCOMPARE(locals.takeFirst().first(), QVariant(1));

    // Setting the value already selected has to stay silent.
    manager.setLocalValue(1);
    QCOMPARE(locals.count(), 0);
    // A value that no item carries is taken as a row and limited to the list: -3 gives row 0 and 5
    // gives row 1. Each of the two moves sends one signal.
    manager.setLocalValue(-3);
    QCOMPARE(box->currentIndex(), 0);
    manager.setLocalValue(5);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(locals.count(), 2);

    // The user's choice is announced with the row's value.
    box->setCurrentIndex(0);
    QCOMPARE(locals.count(), 3);
    QCOMPARE(locals.last().first(), QVariant(0));
    // A remote value is not limited to the rows: 9 has no item, so its text is empty.
    manager.setRemoteValue(9);
    QCOMPARE(manager.remoteValueText(), QString());
}

void TestComboBoxManager::keepsTheSelectionAcrossRebuilds()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    manager.initialize(comboItems(OffOn), 1);
    // The second fill passes 0 as the default, yet the selection 1 made by the first fill stays.
    manager.initialize(comboItems(R"([{"value": 0, "title": "Off"}, {"value": 1, "title": "On"},
                                      {"value": 2, "title": "Auto"}])"),
                       0);
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.itemCount(), 3);
    // Fewer rows than the kept one: the last row.
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    // Row 1 no longer exists in a list of one row, so row 0 with value 5 is selected and announced
    // once.
    manager.initialize(comboItems(R"([{"value": 5, "title": "Only"}])"), 0);
    QCOMPARE(manager.localValue(), QVariant(5));
    QCOMPARE(locals.count(), 1);
}

void TestComboBoxManager::preferredValueSelects()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    // One entry that stands for four rows, with values 0 to 3 and titles counted from 1. Row 2
    // therefore reads "Bank 3".
    const QJsonArray generated = comboItems(R"([{"items_count": 4, "title": "Bank ${index}"}])");
    // Carried by no explicit item: the preferred value is taken as a row.
    manager.setPreferredValue(2);
    manager.initialize(generated, 0);
    QCOMPARE(manager.localValueText(), QStringLiteral("Bank 3"));
    // 9 lies past the last row, so row 3 is taken, titled "Bank 4". The preferred value also wins
    // over the row kept from the fill before.
    manager.setPreferredValue(9);
    manager.initialize(generated, 0);
    QCOMPARE(manager.localValueText(), QStringLiteral("Bank 4"));

    // Carried by an explicit item: selected by value.
    ComboBoxManager byValue(&parent, nullptr);
    // The preferred value 20 wins over the default 10 that initialize() is given.
    byValue.setPreferredValue(20);
    byValue.initialize(
        comboItems(R"([{"value": 10, "title": "Ten"}, {"value": 20, "title": "Twenty"}])"), 10);
    QCOMPARE(byValue.localValue(), QVariant(20));
}

void TestComboBoxManager::failingDependenciesHideItems()
{
    QWidget parent;
    NoDependencyMet provider;
    ComboBoxManager manager(&parent, &provider);
    // Of the three entries only the first becomes a row: the bare number 3 is no item, and the
    // last one fails its dependency.
    manager.initialize(comboItems(R"([{"value": 0, "title": "Always"}, 3,
        {"value": 1, "title": "Hidden", "minimum_width": 180, "dependency": {"x": 1}}])"),
                       0);
    QCOMPARE(manager.itemCount(), 1);
    // The width comes from the hidden item, so it is applied whether or not that item is shown.
    QCOMPARE(manager.widget()->minimumWidth(), 180);

    // Without a provider there is nothing to judge a dependency by, and the item is shown.
    ComboBoxManager withoutProvider(&parent, nullptr);
    withoutProvider.initialize(comboItems(R"([{"value": 0, "title": "A"},
        {"value": 1, "title": "B", "dependency": {"x": 1}}])"),
                               0);
    QCOMPARE(withoutProvider.itemCount(), 2);
}

void TestComboBoxManager::objectFormAndLanguage()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    manager.initialize(QJsonObject { { "items_count", 3 },
                                     { "title",
                                       QJsonObject { { "en", "Zone ${index}" },
                                                     { "de", "Zone ${index} (de)" } } } },
                       2);
    // The object form starts at the first row, whatever the default.
    QCOMPARE(manager.localValue(), QVariant(0));
    QCOMPARE(locals.count(), 1);
    // Moves away from row 0, so the text checked after each language switch also shows that the
    // selection survived.
    manager.setLocalValue(2);
    manager.setLanguage("de");
    QCOMPARE(manager.localValueText(), QStringLiteral("Zone 3 (de)"));
    QCOMPARE(manager.model()->language(), QStringLiteral("de"));
    // A language the titles lack keeps every item, titled in English.
    manager.setLanguage("ja");
    QCOMPARE(manager.itemCount(), 3);
    QCOMPARE(manager.localValueText(), QStringLiteral("Zone 3"));
}

// A field in a bold group is not bold. Its popup list is built when first shown (or asked for)
// and then has the box's font, whatever changed it before.
void TestComboBoxManager::popupListTakesTheFieldFontWhenFirstShown()
{
    // Qt passes a parent's font on to its children, so the bold weight would reach the boxes
    // unless the manager sets their weight itself.
    QGroupBox group;
    QFont bold = group.font();
    bold.setBold(true);
    group.setFont(bold);
    auto *layout = new QVBoxLayout(&group);
    ComboBoxManager opened(&group, nullptr);
    ComboBoxManager resized(&group, nullptr);
    QList<QComboBox *> boxes;
    for (ComboBoxManager *manager : { &opened, &resized }) {
        manager->initialize(comboItems(OffOn), 1);
        boxes << qobject_cast<QComboBox *>(manager->widget());
        layout->addWidget(boxes.last());
        QCOMPARE(boxes.last()->font().weight(), int(QFont::Normal));
        // Searches the children instead of calling view(), because view() would create the list
        // whose absence is being checked.
        QVERIFY(boxes.last()->findChildren<QAbstractItemView *>().isEmpty());
    }
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Showing the group alone must not build a list either.
    QVERIFY(boxes.at(0)->findChildren<QAbstractItemView *>().isEmpty());

    boxes.at(0)->showPopup();
    QAbstractItemView *list = boxes.at(0)->view();
    QVERIFY(list->isVisible());
    // The popup is a window of its own around the list, so the font of both is checked.
    QCOMPARE(list->window()->font(), boxes.at(0)->font());
    QCOMPARE(list->font(), boxes.at(0)->font());
    QCOMPARE(list->model()->rowCount(), 2);
    boxes.at(0)->hidePopup();

    // A group font change reaches the boxes; the second's list, opened afterwards, has it too.
    QFont larger = group.font();
    // This copy of the group font is still bold, so only the size differs from before.
    larger.setPointSize(larger.pointSize() + 4);
    group.setFont(larger);
    // The boxes take over the new size but keep their normal weight: only the weight is their own,
    // and the rest of the font is still inherited.
    for (QComboBox *box : boxes) {
        QCOMPARE(box->font().pointSize(), larger.pointSize());
        QCOMPARE(box->font().weight(), int(QFont::Normal));
    }
    // The list already built has to follow the change, not only one created later.
    QCOMPARE(boxes.at(0)->view()->font(), boxes.at(0)->font());
    boxes.at(1)->showPopup();
    QCOMPARE(boxes.at(1)->view()->window()->font(), boxes.at(1)->font());
    QCOMPARE(boxes.at(1)->view()->font().pointSize(), larger.pointSize());
    boxes.at(1)->hidePopup();
}

VAROLAN_TEST(TestComboBoxManager)
#include "tst_comboboxmanager.moc"
