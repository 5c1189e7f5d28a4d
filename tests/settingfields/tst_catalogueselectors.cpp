/*
 * Fills the model and version selectors from JSON catalogue descriptions and checks what they
 * select and announce. A description that lacks its kind, list or default, or names an unknown
 * kind, leaves the version selector without an editor and at -1. A usable one selects its default,
 * and a later one refills the same editor.
 */
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "testregistry.h"

#include "settingfields/widgetmanager.h"
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {
QJsonObject selectorJson(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

class TestCatalogueSelectors : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The spy keeps signal arguments as QVariant, so the enum has to be registered before the
    // first signal is recorded.
    void initTestCase() { qRegisterMetaType<SensorTypeInformation::SensorModel>(); }
    void incompleteDescriptionsChangeNothing_data();
    void incompleteDescriptionsChangeNothing();
    void modelSelectorAnnouncesTheModel();
    void versionListIsReplacedByTheNextOne();
};

void TestCatalogueSelectors::incompleteDescriptionsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    // Each row spoils one thing in an otherwise usable description, so a failure points to the
    // condition that was not checked.
    QTest::newRow("no widget type")
        << QByteArray(R"({"versions":[{"value":1}],"default_version":1})");
    QTest::newRow("no list") << QByteArray(R"({"widget_type":"combobox","default_version":1})");
    QTest::newRow("no default") << QByteArray(
        R"({"widget_type":"combobox","versions":[{"value":1}]})");
    // No editor is made for an unknown kind.
    QTest::newRow("unknown kind") << QByteArray(
        R"({"widget_type":"ComboBox","versions":[{"value":1}],"default_version":1})");
}

void TestCatalogueSelectors::incompleteDescriptionsChangeNothing()
{
    QFETCH(QByteArray, json);
    VersionSelectionWidget selector;
    QSignalSpy changed(&selector, &VersionSelectionWidget::versionSelectionChanged);
    selector.setModel(QJsonDocument::fromJson(json).object());
    // Value 1 is listed wherever the description has a list, so it is the missing editor that
    // keeps it from being selected.
    selector.setVersionSelection(1);
    QCOMPARE(selector.versionSelection(), -1);
    QCOMPARE(selector.currentText(), QString());
    QVERIFY(!selector.manager());
    QCOMPARE(changed.count(), 0);
}

void TestCatalogueSelectors::modelSelectorAnnouncesTheModel()
{
    ModelSelectionWidget selector;
    QSignalSpy changed(&selector, &ModelSelectionWidget::modelSelectionChanged);
    selector.setModel(selectorJson(R"({"widget_type":"combobox","default_model":2,
        "sensor_models":[{"value":0,"title":{"en":"VN"}},{"value":2,"title":{"en":"VNQ"}}]})"));
    QCOMPARE(selector.modelSelection(), 2);
    // How many signals the filling sends is left open. Only the last one counts, and it has to
    // carry the default.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().first().value<SensorTypeInformation::SensorModel>(),
             SensorTypeInformation::VNQ);
    // Emptied so that the next selection can be counted exactly: one signal for one change.
    changed.clear();
    selector.setModelSelection(SensorTypeInformation::VN);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().value<SensorTypeInformation::SensorModel>(),
             SensorTypeInformation::VN);
    QCOMPARE(selector.currentText(), QStringLiteral("VN"));
}

void TestCatalogueSelectors::versionListIsReplacedByTheNextOne()
{
    VersionSelectionWidget selector;
    selector.setModel(selectorJson(R"({"widget_type":"combobox","default_version":1,
        "versions":[{"value":0,"title":"0.x"},{"value":1,"title":"1.x"}]})"));
    auto *manager = selector.manager();
    QVERIFY(manager);
    // The second list shares no value with the first, so an old item left behind could not pass
    // for a new one.
    selector.setModel(selectorJson(R"({"widget_type":"combobox","default_version":7,
        "versions":[{"value":5,"title":"5.x"},{"value":7,"title":"7.x"}]})"));
    // The editor is reused. Its two items show that the list was replaced, since appending would
    // give four.
    QCOMPARE(selector.manager(), manager);
    QCOMPARE(manager->itemCount(), 2);
    // 5 is the value of the first row, not a row number.
    selector.setVersionSelection(5);
    QCOMPARE(selector.versionSelection(), 5);
    QCOMPARE(selector.currentText(), QStringLiteral("5.x"));
}

VAROLAN_TEST(TestCatalogueSelectors)
#include "tst_catalogueselectors.moc"
