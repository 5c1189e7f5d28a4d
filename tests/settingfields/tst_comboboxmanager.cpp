#include "settingfields/comboboxmanager.h"
#include "settingfields/comboboxmodel.h"
#include "settingfields/parameterprovider.h"
#include "testregistry.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
QJsonArray comboItems(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

class NoDependencyMet : public ParameterProvider
{
public:
    bool isDependencyMet(const QJsonObject &) override { return false; }
    bool hasParameter(const QByteArray &) override { return true; }
    QVariant parameterValue(const QByteArray &) override { return QVariant(); }
};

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
};

void TestComboBoxManager::selectsByValue()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    manager.initialize(comboItems(OffOn), 1);
    auto *box = qobject_cast<QComboBox *>(manager.widget());
    QCOMPARE(box->parentWidget(), &parent);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.localValueText(), QStringLiteral("On"));
    QCOMPARE(manager.currentField(), QStringLiteral("f1"));
    QCOMPARE(manager.remoteValueText(), QStringLiteral("On"));
    QCOMPARE(locals.count(), 1);
    QCOMPARE(locals.takeFirst().first(), QVariant(1));

    manager.setLocalValue(1);
    QCOMPARE(locals.count(), 0);
    manager.setLocalValue(-3);
    QCOMPARE(box->currentIndex(), 0);
    manager.setLocalValue(5);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(locals.count(), 2);

    // The user's choice is announced with the row's value.
    box->setCurrentIndex(0);
    QCOMPARE(locals.count(), 3);
    QCOMPARE(locals.last().first(), QVariant(0));
    manager.setRemoteValue(9);
    QCOMPARE(manager.remoteValueText(), QString());
}

void TestComboBoxManager::keepsTheSelectionAcrossRebuilds()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    manager.initialize(comboItems(OffOn), 1);
    manager.initialize(comboItems(R"([{"value": 0, "title": "Off"}, {"value": 1, "title": "On"},
                                      {"value": 2, "title": "Auto"}])"),
                       0);
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.itemCount(), 3);
    // Fewer rows than the kept one: the last row.
    QSignalSpy locals(&manager, &WidgetManager::localValueChanged);
    manager.initialize(comboItems(R"([{"value": 5, "title": "Only"}])"), 0);
    QCOMPARE(manager.localValue(), QVariant(5));
    QCOMPARE(locals.count(), 1);
}

void TestComboBoxManager::preferredValueSelects()
{
    QWidget parent;
    ComboBoxManager manager(&parent, nullptr);
    const QJsonArray generated = comboItems(R"([{"items_count": 4, "title": "Bank ${index}"}])");
    // Carried by no explicit item: the preferred value is taken as a row.
    manager.setPreferredValue(2);
    manager.initialize(generated, 0);
    QCOMPARE(manager.localValueText(), QStringLiteral("Bank 3"));
    manager.setPreferredValue(9);
    manager.initialize(generated, 0);
    QCOMPARE(manager.localValueText(), QStringLiteral("Bank 4"));

    // Carried by an explicit item: selected by value.
    ComboBoxManager byValue(&parent, nullptr);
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
    manager.initialize(comboItems(R"([{"value": 0, "title": "Always"}, 3,
        {"value": 1, "title": "Hidden", "minimum_width": 180, "dependency": {"x": 1}}])"),
                       0);
    QCOMPARE(manager.itemCount(), 1);
    QCOMPARE(manager.widget()->minimumWidth(), 180);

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
    manager.setLocalValue(2);
    manager.setLanguage("de");
    QCOMPARE(manager.localValueText(), QStringLiteral("Zone 3 (de)"));
    QCOMPARE(manager.model()->language(), QStringLiteral("de"));
    // A language the titles lack keeps every item, titled in English.
    manager.setLanguage("ja");
    QCOMPARE(manager.itemCount(), 3);
    QCOMPARE(manager.localValueText(), QStringLiteral("Zone 3"));
}

VAROLAN_TEST(TestComboBoxManager)
#include "tst_comboboxmanager.moc"
