/*
 * Checks how RegionParametersView ties its rows to a RegionParams set. Small JSON models show that
 * an edited row reaches both the set and the delay signals, and that switching sets keeps the rows
 * when the model is the same and rebuilds them when it differs. The last test builds a view for
 * each non-empty response time table of the plugins folder and compares the delay boxes with the
 * text of the area report. Rows are looked up by name through the view's container.
 */
#include "areaedit/regionparametersview.h"
#include "areas/regionparams.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "scriptedprompter.h"
#include "settingfields/settingfield.h"
#include "settingfields/widgetmanager.h"
#include "sheets/areareportwidget.h"
#include "testregistry.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Combo box rows whose listed values include the odd ones the delays must cope with.
QSharedPointer<RegionParams> paramsWith(const QByteArray &extraValues = QByteArray())
{
    // The extra values are spliced in after the last OnDelay value, so they have to begin with a
    // comma. Passing any makes the model differ from the plain one, which is how the tests ask for
    // a rebuild. The third row differs from the first only in letter case.
    const QByteArray json = R"([
        {"name": "OnDelay", "widget_type": "combobox", "default_value": 0,
         "values": [{"value": 0, "title": "0"}, {"value": 120.9, "title": "120.9"}, {"value": -0.5, "title": "-0.5"}, {"value": "abc", "title": "abc"})"
        + extraValues + R"(]},
        {"name": "OffDelay", "widget_type": "combobox", "default_value": 0,
         "values": [{"value": 0, "title": "0"}, {"value": 30, "title": "30"}]},
        {"name": "ondelay", "widget_type": "combobox", "default_value": 0,
         "values": [{"value": 0, "title": "0"}, {"value": 5, "title": "5"}]}])";
    QSharedPointer<RegionParams> params(new RegionParams);
    params->setModel(QJsonDocument::fromJson(json).array());
    return params;
}

// Returns the first record whose name matches exactly, letter case included, or null if there is
// none. After a change of model, look the row up again rather than keep the earlier pointer.
SettingField *row(RegionParametersView &view, const char *name)
{
    for (const auto &record : view.container()->parameterRecords()) {
        if (record.name == name)
            return record.field;
    }
    return nullptr;
}

} // namespace

class TestRegionParametersView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void delaysFollowTheRows_data();
    void delaysFollowTheRows();
    void rowsFollowTheRegion();
    void shippedTablesBuildEveryRow();
};

void TestRegionParametersView::delaysFollowTheRows_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    // Lists of the emitted values rather than a last value, so that a signal sent twice or not at
    // all fails too.
    QTest::addColumn<QList<int>>("onDelays");
    QTest::addColumn<QList<int>>("offDelays");
    QTest::newRow("fraction truncates")
        << QByteArray("OnDelay") << QVariant(120.9) << QList<int> { 120 } << QList<int>();
    QTest::newRow("towards zero") << QByteArray("OnDelay") << QVariant(-0.5) << QList<int> { 0 }
                                  << QList<int>();
    // Text that is no number emits no delay, yet the test still expects it in the parameter set.
    QTest::newRow("not a number") << QByteArray("OnDelay") << QVariant(QStringLiteral("abc"))
                                  << QList<int>() << QList<int>();
    QTest::newRow("off delay") << QByteArray("OffDelay") << QVariant(30) << QList<int>()
                               << QList<int> { 30 };
    QTest::newRow("other letter case")
        << QByteArray("ondelay") << QVariant(5) << QList<int>() << QList<int>();
}

void TestRegionParametersView::delaysFollowTheRows()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QList<int>, onDelays);
    QFETCH(QList<int>, offDelays);
    RegionParametersView view;
    auto params = paramsWith();
    view.setParametersManager(params);
    // The spies come after the set is shown, so signals from filling the rows are not counted,
    // only those from the edit.
    QSignalSpy on(&view, &RegionParametersView::onDelayChanged);
    QSignalSpy off(&view, &RegionParametersView::offDelayChanged);
    row(view, name.constData())->setLocalValue(value);
    QList<int> onSeen, offSeen;
    for (const auto &call : on)
        onSeen << call.at(0).toInt();
    for (const auto &call : off)
        offSeen << call.at(0).toInt();
    QCOMPARE(onSeen, onDelays);
    QCOMPARE(offSeen, offDelays);
    // Written into the parameter set whatever it is.
    QCOMPARE(params->value(QString::fromLatin1(name)).toString(), value.toString());
}

void TestRegionParametersView::rowsFollowTheRegion()
{
    RegionParametersView view;
    auto first = paramsWith();
    // Set before the view sees it and different from the default of 0, so the 30 in the row must
    // have come from the set.
    first->setValue(QStringLiteral("OffDelay"), 30);
    view.setParametersManager(first);
    SettingField *offRow = row(view, "OffDelay");
    QCOMPARE(offRow->localValue().toInt(), 30);

    // Same model: the rows stay, the values are the new set's.
    auto second = paramsWith();
    view.setParametersManager(second);
    // Compares the field objects themselves: the same pointer means the row was reused and not
    // built again.
    QCOMPARE(row(view, "OffDelay"), offRow);
    QCOMPARE(offRow->localValue().toInt(), 0);
    QCOMPARE(view.parametersManager(), second.data());

    // An empty model or none keeps what is shown.
    QSharedPointer<RegionParams> empty(new RegionParams);
    view.setParametersManager(empty);
    view.setParametersManager(QSharedPointer<RegionParams>());
    QCOMPARE(view.parametersManager(), second.data());

    // The rows follow the set's own changes; the previous set no longer reaches them.
    second->setValue(QStringLiteral("OffDelay"), 30);
    QCOMPARE(offRow->localValue().toInt(), 30);
    // The earlier set goes to 0 while the row shows 30, so a connection left over from it would
    // show up here.
    first->setValue(QStringLiteral("OffDelay"), 0);
    QCOMPARE(offRow->localValue().toInt(), 30);
    // Nor does its model: the rows shown stay the shown set's, with its values.
    first->setModel(paramsWith(R"(, {"value": 9, "title": "9"})")->model());
    // Looked up afresh, because a wrong rebuild from the earlier set's model would have put
    // another field in place of offRow.
    QCOMPARE(row(view, "OffDelay")->localValue().toInt(), 30);

    // Another model rebuilds the rows.
    view.setParametersManager(paramsWith(R"(, {"value": 7, "title": "7"})"));
    QVERIFY(row(view, "OffDelay") != nullptr);
}

void TestRegionParametersView::shippedTablesBuildEveryRow()
{
    // The folder is set before the instance is dropped, so that the next call of instance() makes
    // one that starts with this folder. The end of the test does the same with an empty folder
    // name.
    PluginsManager::setDefaultPluginsFolder(QStringLiteral(VAROLAN_BIN_DIR "/plugins"));
    PluginsManager::deleteInstance();
    using MasterSlave = FirmwareProfile::MasterSlave;
    // Master/slave states that reach response types 0 to 3.
    const QList<MasterSlave> states { MasterSlave(), MasterSlave { true, 0, false, false },
                                      MasterSlave { true, 1, false, false },
                                      MasterSlave { true, 0, false, true },
                                      MasterSlave { true, 1, false, true } };
    // Counts the tables really checked. Missing versions or empty tables are passed over in the
    // loops, so without the count the test could succeed having looked at nothing.
    int tables = 0;
    for (int model = 0; model < 4; ++model) {
        const QJsonArray versions = PluginsManager::instance()
                                        ->versionSettings(model)
                                        .value(QStringLiteral("versions"))
                                        .toArray();
        for (const QJsonValue &version : versions) {
            const FirmwareProfile profile = FirmwareProfile::of(
                version.toObject().value(QStringLiteral("value")).toInt(), model);
            for (const MasterSlave &state : states) {
                // Each version is tried with 5 states times 4 skips, 20 combinations, and those
                // without data are left out.
                for (int skip = 0; skip < 4; ++skip) {
                    const QJsonArray data = profile.responseTimeData(skip, state);
                    if (data.isEmpty())
                        continue;
                    ++tables;
                    // Made before the model is set, so that a question raised while the rows are
                    // built is recorded and fails the test with its text.
                    ScriptedPrompter prompter;
                    QSharedPointer<RegionParams> params(new RegionParams);
                    params->setModel(data);
                    RegionParametersView view;
                    view.setParametersManager(params);
                    const QString where = QStringLiteral("model %1, version %2, skip %3")
                                              .arg(model)
                                              .arg(profile.version())
                                              .arg(skip);
                    QVERIFY2(prompter.asked().isEmpty(),
                             qPrintable(where + ": " + prompter.askedTexts().join(' ')));
                    // One row for each entry of the table: none may be dropped for a widget type
                    // the view cannot build.
                    QCOMPARE(view.container()->parameterRecords().size(), data.size());
                    SettingField *onDelay = row(view, "OnDelay");
                    QVERIFY2(onDelay, qPrintable(where));
                    // Compared before any edit, so this is the value the row was loaded with.
                    QCOMPARE(onDelay->localValue(), params->value(QStringLiteral("OnDelay")));
                    // The boxes show a delay as the area sheet does: its time in ms.
                    for (const char *name : { "OnDelay", "OffDelay" }) {
                        SettingField *delay = row(view, name);
                        // The cast gives null for any other kind of widget, which fails with the
                        // model, version and skip in the message.
                        auto *box = qobject_cast<QComboBox *>(delay->manager()->widget());
                        QVERIFY2(box, qPrintable(where));
                        // A few scan counts from small to large. The model is passed along because
                        // the text for the same count is asked of the report per model.
                        for (int scans : { 1, 2, 9, 60 }) {
                            delay->setLocalValue(scans);
                            QCOMPARE(box->currentText(),
                                     AreaReportWidget::responseTimeText(scans, model));
                        }
                    }
                }
            }
        }
    }
    QVERIFY(tables >= 40);
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

VAROLAN_TEST(TestRegionParametersView)
#include "tst_regionparametersview.moc"
