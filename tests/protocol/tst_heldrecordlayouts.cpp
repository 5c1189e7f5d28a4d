/*
 * Holds the record layouts of the encoder range check against what the command builders write, for
 * all sensor pairs with encoders off and on. For each group that a layout covers, a request is
 * built, its layout is looked up by group and record length, and its sub-header is compared. The
 * record must then come back from the range check unchanged and without corrections.
 */
#include "sensorpairs.h"
#include "testregistry.h"

#include "catalogue/heldrecordranges.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"
#include "settings/safetysensorsettings.h"

#include <memory>
#include <QtTest>

// The layouts the range rule checks held encoder records with are the records the builders
// write: for every pair, each encoder record a builder writes has a layout of its group and
// length, under its sub-header, and what a configuration in range makes of it is in range.
class TestHeldRecordLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The manager is one shared instance, so a pair left in it would carry over into later tests.
    void cleanup() { PluginsManager::instance()->setModelAndVersion(0, 0); }
    void layoutsAreTheBuiltRecords_data();
    void layoutsAreTheBuiltRecords();
};

void TestHeldRecordLayouts::layoutsAreTheBuiltRecords_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("encoderOn");
    for (const SensorPair &pair : allSensorPairs()) {
        for (const bool on : { false, true })
            QTest::newRow(qPrintable(QStringLiteral("%1 %2")
                                         .arg(QLatin1String(pair.name),
                                              on ? QStringLiteral("encoders on")
                                                 : QStringLiteral("encoder off"))))
                << int(pair.model) << pair.version << on;
    }
}

void TestHeldRecordLayouts::layoutsAreTheBuiltRecords()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(bool, encoderOn);
    // Set before the builder, the settings and the ranges are made, so that whatever they take
    // from the manager belongs to this pair.
    PluginsManager::instance()->setModelAndVersion(model, version);
    const std::unique_ptr<SafetyCommandGenerator> builder(SafetyCommandGeneratorFactory().create(
        version, SensorTypeInformation::SensorModel(model)));
    QVERIFY(builder);
    SafetyData::SafetySensorSettings settings(nullptr, model);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(encoderOn);
    // VN stays without encoders 3 and 4 even in the rows with encoders on.
    encoder->setEncoder34Use(encoderOn && model != SensorTypeInformation::VN);
    const HeldRecordRanges held = HeldRecordRanges::bounded(model);
    QVERIFY(!held.layouts().isEmpty());
    QVector<int> groups;
    for (const HeldRecordRanges::Layout &layout : held.layouts()) {
        // A layout covers a run of groups: one that starts at 5 with 3 groups stands for 5, 6 and
        // 7. A group found in several layouts is kept once.
        for (int group = layout.group; group < layout.group + layout.groups; ++group) {
            if (!groups.contains(group))
                groups.append(group);
        }
    }
    int built = 0;
    for (const int group : qAsConst(groups)) {
        const QByteArray request = builder->writeCommand(
            SafetyCommandGenerator::SensorParamType(group), &settings, {}, false);
        if (request.isEmpty())
            continue;
        // Two command letters and two sub-header digits come before the record.
        const QByteArray record = request.mid(4);
        const QString where
            = QStringLiteral("group %1, %2 characters").arg(group).arg(record.size());
        const HeldRecordRanges::Layout *own = held.layoutOf(group, record.size());
        QVERIFY2(own, qPrintable(where));
        // Sub-headers rise along with the groups: the third group of a layout that starts at 1B
        // must have 1D, in upper case and two digits.
        QCOMPARE(request.mid(2, 2),
                 QByteArray::number(own->subHeader + group - own->group, 16)
                     .toUpper()
                     .rightJustified(2, '0'));
        QVector<FieldCorrection> corrections;
        QCOMPARE(held.recordInRange(group, record, 4, &corrections), record);
        // On an empty list value(0) gives a default correction, so the message can be built even
        // with nothing to report.
        QVERIFY2(corrections.isEmpty(),
                 qPrintable(where + QStringLiteral(": ") + corrections.value(0).field));
        ++built;
    }
    // Every generation but the low-cost ones writes its encoder records.
    QVERIFY(built > 0 || version == 6 || version == 8);
}

VAROLAN_TEST(TestHeldRecordLayouts)
#include "tst_heldrecordlayouts.moc"
