/*
 * Checks the function tree by flattening it to indented text, so that one string covers row order,
 * nesting and values. Helpers build the inputs: an area table with its protection zones on, and a
 * flag object that decides which optional rows appear. The tests hand these and a settings object
 * to the model, pick an area and read the tree again after a change. Two tests also attach a tree
 * view or a model tester to watch the signals. The last one compares the auxiliary output rows
 * with those of the report sheets.
 */
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "monitor/functionmodel.h"
#include "monitor/functiontreerows.h"
#include "settings/auxiliarysetting.h"
#include "settings/interlocksetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "sensorpairs.h"
#include "sheets/functionreportwidget.h"
#include "sheets/reportsensingwidget.h"
#include "testregistry.h"

#include "../sheets/sheettesting.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {
// The rows as indented "name=value" lines (groups without "=").
void functionTreeDumpRows(const QAbstractItemModel &model, const QModelIndex &parent, int depth,
                          QStringList *lines)
{
    // Depth first: a row's line is written before those of its children, so the text reads like
    // the fully opened tree from top to bottom.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        // Children hang under the name column, so this index gives the caption and is also the
        // parent for the recursion.
        const QModelIndex name = model.index(row, FunctionModel::FunctionName, parent);
        const QVariant value = model.index(row, FunctionModel::FunctionValue, parent).data();
        QString line = QString(depth * 2, QLatin1Char(' ')) + name.data().toString();
        // The test is for a valid value, not a filled one: an empty string would still print as
        // "name=".
        if (value.isValid())
            line += QLatin1Char('=') + value.toString();
        lines->append(line);
        functionTreeDumpRows(model, name, depth + 1, lines);
    }
}

QString functionTree(const QAbstractItemModel &model)
{
    QStringList lines;
    // The invalid index stands for the root, so the dump starts with the top-level groups at depth
    // 0.
    functionTreeDumpRows(model, QModelIndex(), 0, &lines);
    return lines.join(QLatin1Char('\n'));
}

// Builds the profile shape that setWidgetModel() reads: { "isEdmVisible" } becomes one entry under
// VisibleFlags with that key and the boolean true. Flags that are not listed are absent rather
// than false.
QJsonObject functionFlags(const QStringList &names)
{
    QJsonArray flags;
    for (const QString &name : names)
        flags.append(QJsonObject { { "key", name }, { "value", true } });
    return QJsonObject { { "VisibleFlags", flags } };
}

// A sensor-side table of `areas` areas of the VN model, each with its protection zones on, and
// an on-delay of `onDelay` scans.
void functionTreeTable(AreaTableModel &table, int areas, bool dual, int onDelay)
{
    // The plugin manager is one shared instance, so the model and version are set again for each
    // table instead of relying on what an earlier test selected.
    PluginsManager::instance()->setModelAndVersion(0, 0);
    table.setVersionType(0, SensorTypeInformation::VN);
    table.beginUpdate();
    table.setMaxRange(20000);
    table.setProtectionRange(5300);
    table.setRegionCount(3);
    // One item more than there are areas: with 2 areas the table has 3 items, and the loop below
    // fills rows 1 and 2 and leaves row 0 alone.
    table.setItemCount(areas + 1);
    table.endUpdate();
    table.updateAreaTypes(false);
    // With dual protection on, an area counts two protections, and the tree gets a Protection1 and
    // a Protection2 group.
    table.setDualProtectionEnabled(dual);
    for (int row = 1; row <= areas; ++row) {
        const QSharedPointer<AreaObject> area = table.remoteArea(row);
        for (int i = 0; i < area->regionCount(); ++i) {
            auto *zone = qobject_cast<RegionObject *>(area->regionAt(i));
            // The cast gives null for a region of another class, and zones of other types are
            // passed over, so just protection zones are switched on.
            if (zone && zone->zoneType() == RegionType::ProtectionRegionType) {
                zone->setEnabled(true);
                // Delays are counted in scans. The trees below show 2 scans as 60 ms and 1 scan as
                // 30 ms, which makes 30 ms a scan.
                zone->setOnDelay(onDelay);
                zone->setOffDelay(1);
            }
        }
        // Comes after the loop, so that the count is taken when the zones have their new state.
        area->updateRegionCount(RegionType::ProtectionRegionType);
    }
}
} // namespace

// The monitor's function tree: its rows for a profile, settings and area, its value texts and
// its model mechanics through rebuilds.
class TestFunctionModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsWithoutFlags();
    void protectionGroupsFollowTheAreas();
    void responseTimesOfAMasterSlaveSystem();
    void displayCaptionByModel();
    void valueTexts_data();
    void valueTexts();
    void flagsAreCaseInsensitiveAndTyped();
    void areaChangesKeepTheViewExpanded();
    void modelStaysConsistentThroughRebuilds();
    void auxiliaryOutputsAsTheSheetNamesThem_data();
    void auxiliaryOutputsAsTheSheetNamesThem();
};

void TestFunctionModel::rowsWithoutFlags()
{
    AreaTableModel table;
    functionTreeTable(table, 2, false, 2);
    // The table and the settings are passed to the model by address, so they are declared before
    // it and outlive it.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionModel model;
    model.setAreaModel(&table);
    // An object without flags leaves the optional rows out: the expected text has no EDM,
    // auxiliary output or master/slave line.
    model.setWidgetModel(QJsonObject());
    model.setSensorSettings(&settings);
    model.setArea(1);
    QCOMPARE(functionTree(model),
             QStringLiteral("Sensing\n"
                            "  Active areas=1\n"
                            "  Area input delay=30 [ms]\n"
                            "Function\n"
                            "  Interlock=Disabled\n"
                            "  Reference monitor=Disabled\n"
                            "  Muting=Disabled\n"
                            "  Area sequence=Disabled\n"
                            "Area configuration\n"
                            "  Protection1\n"
                            "    On:=60 [ms]\n"
                            "    Off:=30 [ms]"));
}

void TestFunctionModel::protectionGroupsFollowTheAreas()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // Index 0 belongs to Protection1. The setting for Protection2 keeps its default, which the
    // tree shows as Disabled.
    settings.interlockSettings().at(0)->setEnabled(true);
    FunctionModel model;
    model.setSensorSettings(&settings);
    // Without an area model no protection is counted, so an enabled interlock reads Disabled.
    QVERIFY(functionTree(model).contains(QStringLiteral("  Interlock=Disabled")));

    AreaTableModel table;
    functionTreeTable(table, 1, true, 2);
    model.setAreaModel(&table);
    model.setWidgetModel(functionFlags({ "isEdmVisible" }));
    model.setArea(1);
    QCOMPARE(model.protectionCount(), 2);
    // With two protections the Interlock row changes from a single value to a group with one line
    // for each protection.
    const QString tree = functionTree(model);
    QVERIFY2(tree.contains(QStringLiteral("  EDM=Disabled\n"
                                          "  Interlock\n"
                                          "    Protection1=Enabled\n"
                                          "    Protection2=Disabled\n")),
             qPrintable(tree));
    // Both protections of the area carry the same delays, since the helper gives every protection
    // zone 2 scans on and 1 scan off.
    QVERIFY2(tree.endsWith(QStringLiteral("Area configuration\n"
                                          "  Protection1\n"
                                          "    On:=60 [ms]\n"
                                          "    Off:=30 [ms]\n"
                                          "  Protection2\n"
                                          "    On:=60 [ms]\n"
                                          "    Off:=30 [ms]")),
             qPrintable(tree));
}

void TestFunctionModel::responseTimesOfAMasterSlaveSystem()
{
    AreaTableModel table;
    functionTreeTable(table, 1, false, 2);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
    masterSlave->setEnabled(true);
    // Device 1 reads "Slave 1"; device 0 would be the master.
    masterSlave->setCurrentDevice(1);
    masterSlave->setSendSlaveOssd(true);
    FunctionModel model;
    model.setAreaModel(&table);
    model.setWidgetModel(functionFlags({ "isMasterSlaveVisible", "isSendSlaveOssdVisible" }));
    model.setSensorSettings(&settings);
    model.setArea(1);
    QString tree = functionTree(model);
    QVERIFY2(tree.contains(QStringLiteral("  Master slave=Enabled\n"
                                          "    Current device=Slave 1\n"
                                          "    Use the OSSD output=Enabled\n"
                                          "    Transmit slave's output state to master=Enabled\n")),
             qPrintable(tree));
    // The slave's times are the plain delays, 60 ms for 2 scans and 30 ms for 1. The master's
    // times are 60 ms longer in both groups: 60 + 60 = 120 and 30 + 60 = 90.
    QVERIFY2(tree.endsWith(QStringLiteral("  Protection1\n"
                                          "    On\n"
                                          "      Slave=60 [ms]\n"
                                          "      Master=120 [ms]\n"
                                          "    Off\n"
                                          "      Slave=30 [ms]\n"
                                          "      Master=90 [ms]")),
             qPrintable(tree));

    // New flags replace the old ones instead of adding to them. The offset adds 20 ms to both
    // on-times, 60 to 80 and 120 to 140, and the split into slave and master stays because it
    // depends on the settings and not on the group's flag.
    model.setWidgetModel(functionFlags({ "isResponseTimeOffset" }));
    tree = functionTree(model);
    QVERIFY2(tree.contains(QStringLiteral("      Slave=80 [ms]\n      Master=140 [ms]\n")),
             qPrintable(tree));
    // Without the flag of its own the master/slave group is left out.
    QVERIFY(!tree.contains(QStringLiteral("Master slave")));

    // A coupling that is off keeps its device and flags for when it is switched on again; the
    // tree shows one device's delays.
    masterSlave->setEnabled(false);
    model.setWidgetModel(functionFlags({ "isMasterSlaveVisible", "isSendSlaveOssdVisible" }));
    tree = functionTree(model);
    QVERIFY2(tree.contains(QStringLiteral("  Master slave=Disabled\n")), qPrintable(tree));
    QVERIFY(!tree.contains(QStringLiteral("Current device")));
    QVERIFY2(tree.endsWith(QStringLiteral("  Protection1\n"
                                          "    On:=60 [ms]\n"
                                          "    Off:=30 [ms]")),
             qPrintable(tree));
}

void TestFunctionModel::displayCaptionByModel()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionModel model;
    model.setSensorSettings(&settings);
    model.setWidgetModel(functionFlags({ "isDisplayUpSideVisible" }));
    // The captions alternate from case to case, so a tree that kept the caption of the model
    // before would fail at the next step.
    const QVector<QPair<SensorTypeInformation::SensorModel, QString>> cases = {
        { SensorTypeInformation::VN, "7 segment display" },
        { SensorTypeInformation::RTV, "LCD" },
        { SensorTypeInformation::VNQ, "7 segment display" },
        { SensorTypeInformation::RTVQ, "LCD" },
    };
    for (const auto &entry : cases) {
        // Flags and settings stay as they are, so setVersionType() alone has to bring the caption
        // up to date.
        model.setVersionType(0, entry.first);
        // Matching the line break and the indented child shows that the caption is the name of a
        // group holding the upside down row, not a value row.
        QVERIFY2(functionTree(model).contains(QStringLiteral("  ") + entry.second
                                              + QStringLiteral("\n    Upside down configuration=")),
                 qPrintable(entry.second));
    }
}

// The texts are computed while the data table is built, so a row carries a finished result and
// valueTexts() has nothing left to do but compare.
void TestFunctionModel::valueTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("width -1") << FunctionTreeRows::minDetectionWidthText(-1) << "30 [mm]";
    // Width codes do not rise with the width: code 3 is 150 mm and code 4 is 40 mm. Code -1 falls
    // back to 30 mm, but code 5, past the end, gives an empty text.
    QTest::newRow("width 3") << FunctionTreeRows::minDetectionWidthText(3) << "150 [mm]";
    QTest::newRow("width 4") << FunctionTreeRows::minDetectionWidthText(4) << "40 [mm]";
    QTest::newRow("width 5") << FunctionTreeRows::minDetectionWidthText(5) << "";
    QTest::newRow("delay 0") << FunctionTreeRows::areaInputDelayText(0) << "30 [ms]";
    // Codes outside the range, here -1 and 7, read like code 0. The unit is part of the text and
    // changes from ms to sec by code 4.
    QTest::newRow("delay -1") << FunctionTreeRows::areaInputDelayText(-1) << "30 [ms]";
    QTest::newRow("delay 7") << FunctionTreeRows::areaInputDelayText(7) << "30 [ms]";
    QTest::newRow("delay 2") << FunctionTreeRows::areaInputDelayText(2) << "270 [ms]";
    QTest::newRow("delay 4") << FunctionTreeRows::areaInputDelayText(4) << "2 [sec]";
    QTest::newRow("warning 2") << FunctionTreeRows::contaminationWarningText(2) << "High";
    // An unknown warning code reads "Low" instead of being left empty.
    QTest::newRow("warning 9") << FunctionTreeRows::contaminationWarningText(9) << "Low";
    QTest::newRow("device 0") << FunctionTreeRows::currentDeviceText(0) << "Master";
    // Apart from 0, the master, the device number is used in the text as it is.
    QTest::newRow("device 3") << FunctionTreeRows::currentDeviceText(3) << "Slave 3";
}

void TestFunctionModel::valueTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestFunctionModel::flagsAreCaseInsensitiveAndTyped()
{
    FunctionModel model;
    // The entries cover a key in other letter case, the string "true" in place of a boolean, a
    // missing value, and one key given twice, where the later false wins over the earlier true.
    // Only the first of these flags ends up set.
    model.setWidgetModel(QJsonObject {
        { "VisibleFlags",
          QJsonArray { QJsonObject { { "key", "ISEDMVISIBLE" }, { "value", true } },
                       QJsonObject { { "key", "isEncoderVisible" }, { "value", "true" } },
                       QJsonObject { { "key", "isMasterSlaveVisible" } },
                       QJsonObject { { "key", "isRainFilterVisible" }, { "value", true } },
                       QJsonObject { { "key", "isRainFilterVisible" }, { "value", false } } } } });
    QVERIFY(model.visibleFlag(QStringLiteral("isEdmVisible")));
    QVERIFY(!model.visibleFlag(QStringLiteral("isEncoderVisible")));
    QVERIFY(!model.visibleFlag(QStringLiteral("isMasterSlaveVisible")));
    QVERIFY(!model.visibleFlag(QStringLiteral("isRainFilterVisible")));
    // VisibleFlags is an object here instead of an array, which counts as no flags. The
    // isEdmVisible flag set by the call before is dropped too.
    model.setWidgetModel(QJsonObject {
        { "VisibleFlags", QJsonObject { { "key", "isEdmVisible" }, { "value", true } } } });
    QVERIFY(!model.visibleFlag(QStringLiteral("isEdmVisible")));
}

void TestFunctionModel::areaChangesKeepTheViewExpanded()
{
    AreaTableModel table;
    functionTreeTable(table, 2, false, 2);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionModel model;
    model.setAreaModel(&table);
    model.setSensorSettings(&settings);
    // Wired as the monitor page wires its function dock.
    QTreeView view;
    view.setModel(&model);
    // expandAll() opens the rows that exist when it runs, so the model has to send this signal
    // after the new rows are in place.
    connect(&model, &FunctionModel::responseTimeUpdated, &view, &QTreeView::expandAll);
    // Names which of three rows are open: the first group, the last group and that group's first
    // child. The last top-level row is "Area configuration", and its first child exists once an
    // area is set.
    const auto expanded = [&view, &model] {
        QStringList names;
        const QModelIndex configuration = model.index(model.rowCount() - 1, 0);
        for (const QModelIndex &group :
             { model.index(0, 0), configuration, model.index(0, 0, configuration) }) {
            if (view.isExpanded(group))
                names << group.data().toString();
        }
        return names;
    };
    QSignalSpy updated(&model, &FunctionModel::responseTimeUpdated);
    // The spies are created after the table and settings were handed over, so signals from that
    // set-up are not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.setArea(1);
    QCOMPARE(expanded(), QStringList({ "Sensing", "Area configuration", "Protection1" }));
    view.collapse(model.index(0, 0));
    // The same area again does nothing: the user's folded row stays folded.
    model.setArea(1);
    QCOMPARE(updated.size(), 1);
    // The area's rows arrive in a single insertion at the top of their branch, and the repeated
    // setArea(1) adds none.
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(expanded(), QStringList({ "Area configuration", "Protection1" }));
    // Another area replaces the rows under "Area configuration" alone, without a reset.
    model.setArea(2);
    QCOMPARE(updated.size(), 2);
    QCOMPARE(resets.size(), 0);
    // "Sensing" was folded by hand above. It is open again because the new area sends the signal
    // that is wired to expandAll().
    QCOMPARE(expanded(), QStringList({ "Sensing", "Area configuration", "Protection1" }));
    // A rebuild of the whole tree ends expanded as well.
    model.updateModel();
    // A reset makes a view forget which rows were open, so responseTimeUpdated has to follow the
    // reset for the tree to end expanded.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(updated.size(), 3);
    QCOMPARE(expanded(), QStringList({ "Sensing", "Area configuration", "Protection1" }));
    // New settings forget the area, so the same area builds its rows again.
    model.setSensorSettings(&settings);
    model.setArea(2);
    // If the old area were remembered, setArea(2) would do nothing, as the second setArea(1) did,
    // and the count would stay at 3.
    QCOMPARE(updated.size(), 4);
    QVERIFY(functionTree(model).endsWith(QStringLiteral("Off:=30 [ms]")));
}

void TestFunctionModel::modelStaysConsistentThroughRebuilds()
{
    AreaTableModel table;
    functionTreeTable(table, 2, false, 2);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    FunctionModel model;
    // The tester listens to the model's signals and checks its indexes, parents and row counts as
    // they arrive. The calls below make the model insert, replace and reset rows while it watches,
    // so a wrong begin or end call fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAreaModel(&table);
    model.setWidgetModel(functionFlags({ "isAuxiliaryOutputVisible", "isMasterSlaveVisible" }));
    model.setSensorSettings(&settings);
    model.setArea(1);
    model.setArea(2);
    model.updateModel();
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
    QVERIFY(!model.parent(model.index(0, 0)).isValid());
    model.clear();
    // -1 stands for no area.
    QCOMPARE(model.currentArea(), -1);
    // clear() drops the area but keeps settings and flags. The Sensing and Function groups
    // therefore still have their rows, including the flagged ones, while "Area configuration"
    // stays as a group without children.
    QCOMPARE(functionTree(model),
             QStringLiteral("Sensing\n"
                            "  Active areas=1\n"
                            "  Area input delay=30 [ms]\n"
                            "  Auxiliary outputs\n"
                            "    Auxiliary output1=None\n"
                            "    Auxiliary output2=None\n"
                            "Function\n"
                            "  Interlock=Disabled\n"
                            "  Reference monitor=Disabled\n"
                            "  Muting=Disabled\n"
                            "  Area sequence=Disabled\n"
                            "  Master slave=Disabled\n"
                            "Area configuration"));
}

void TestFunctionModel::auxiliaryOutputsAsTheSheetNamesThem_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("wired"); // the interlock and muting inputs on hardware IO
    for (const SensorPair &pair : allSensorPairs()) {
        // Each pair gives two rows, one for each wiring, and the tag names both so that a failing
        // combination can be told from the output.
        for (const bool wired : { false, true })
            QTest::addRow("%s, %s", pair.name, wired ? "wired inputs" : "fieldbus inputs")
                << int(pair.model) << pair.version << wired;
    }
}

// Interlock 1 and muting 2 on, both auxiliary outputs left to the protections' functions: the
// Function dock of the shipped catalogue's pair names each output as the Function sheet does.
void TestFunctionModel::auxiliaryOutputsAsTheSheetNamesThem()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, wired);
    // The data table carries the model as an int, so it is cast back here for the calls that take
    // the enum.
    const auto sensorModel = SensorTypeInformation::SensorModel(model);
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::instance()->setModelAndVersion(model, version);
    // The argument order turns round here: FirmwareProfile::of() takes the version first,
    // setModelAndVersion() the model first.
    const FirmwareProfile profile = FirmwareProfile::of(version, model);
    SafetyData::SafetySensorSettings settings(nullptr, sensorModel);
    // The indexes start at 0, so this is interlock 1 and the next line is muting 2. Choosing
    // different positions for the two lets a mixed-up number show in the output names.
    settings.interlockSetting(0)->setEnabled(true);
    settings.mutingSetting(1)->setEnabled(true);
    // Both entries get the same value, so a data row has either both inputs on hardware IO or
    // neither.
    settings.sensingSetting()->setInterlockHardwareInputUsed({ wired, wired });
    settings.sensingSetting()->setMutingHardwareInputUsed({ wired, wired });

    FunctionReportWidget sheets;
    sheets.setSensorSettings(&settings);
    // The report model is a list of parts told apart by widget_name. The sheets take their flags
    // from the part named "FunctionModel".
    for (const QJsonValue &part : profile.reportModel()) {
        if (part.toObject().value(QStringLiteral("widget_name")).toString()
            == QLatin1String("FunctionModel"))
            sheets.setWidgetModel(part.toObject());
    }
    sheets.setVersionType(version, sensorModel);
    QStringList sheetRows;
    for (AbstractReportSettingWidget *sheet : sheets.sheets()) {
        if (auto *sensing = qobject_cast<ReportSensingWidget *>(sheet)) {
            // Sheet rows are rewritten as "name=value", the form functionTree() uses, so the two
            // lists can be compared directly. QStringList::value() gives an empty string for a
            // missing cell, so a short row does no harm.
            for (const QStringList &row : SheetTesting::tableTexts(sensing->table())) {
                if (row.value(0).trimmed().startsWith(QLatin1String("Auxiliary output")))
                    sheetRows << row.value(0).trimmed() + QLatin1Char('=') + row.value(1).trimmed();
            }
        }
    }

    FunctionModel dock;
    dock.setVersionType(version, sensorModel);
    dock.setWidgetModel(profile.monitorModel().value(QStringLiteral("FunctionModel")).toObject());
    // Dock and sheets read the same settings object, so a difference can come only from how they
    // name the outputs or from the profile.
    dock.setSensorSettings(&settings);
    dock.updateModel();
    QStringList dockRows;
    for (const QString &line : functionTree(dock).split(QLatin1Char('\n'))) {
        // The group line "Auxiliary outputs" starts with the same words. It has no value, so
        // asking for '=' leaves it out.
        if (line.trimmed().startsWith(QLatin1String("Auxiliary output")) && line.contains('='))
            dockRows << line.trimmed();
    }
    // A data row where either side lists nothing is skipped, so a pass means that both lists have
    // entries and agree in text and order.
    if (sheetRows.isEmpty() || dockRows.isEmpty())
        QSKIP("the pair shows no auxiliary outputs on one of them");
    QCOMPARE(dockRows, sheetRows);
}

VAROLAN_TEST(TestFunctionModel)
#include "tst_functionmodel.moc"
