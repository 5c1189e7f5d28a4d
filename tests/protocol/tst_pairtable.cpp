/*
 * Checks a lookup from version and model to the protocol, command builder and judge classes,
 * comparing class names held as text instead of including each concrete class. One test is
 * data-driven: its data slot states the expected names per pair, and the test body makes the
 * objects from the found row, then again through the factories, and expects the same classes. The
 * other two tests take no data: one pins the order of the pairs in both tables, the other asks for
 * pairs outside the table and expects null everywhere.
 */
#include "sensortables.h"
#include "testregistry.h"

#include "protocol/areascommandmachine.h"
#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/safetycommandgeneratorfactory.h"
#include "protocol/commands/safetyprotocolcommand.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/protocolgeneration.h"
#include "protocol/safetyprotocol.h"

#include <QtTest>

namespace {
using S = SensorTypeInformation;

// Reads the name through the virtual metaObject(), so a base class pointer still yields the
// concrete class. Null gives an empty array, which makes a comparison with an expected name fail
// instead of crashing the test.
QByteArray classOf(const QObject *object)
{
    return object ? QByteArray(object->metaObject()->className()) : QByteArray();
}
} // namespace

// The one table of what the protocol layer makes for each (version, model) pair: every object a
// row makes belongs to the row's pair, and every factory answers from that row.
class TestPairTable : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data runs first, then the test body runs
    // once for each row it added.
    void rowsMakeThePairsObjects_data();
    void rowsMakeThePairsObjects();
    void sixteenRowsInTheSensorsOrder();
    void pairsWithoutARowMakeNothing();
};

void TestPairTable::rowsMakeThePairsObjects_data()
{
    // The order of the columns must match the order of the values streamed into each row below,
    // and their names and types must match the QFETCH lines of the test body.
    QTest::addColumn<int>("version");
    QTest::addColumn<S::SensorModel>("model");
    QTest::addColumn<QByteArray>("protocol");
    QTest::addColumn<QByteArray>("builder");
    QTest::addColumn<QByteArray>("judge");
    QTest::addColumn<QByteArray>("areaBuilder");
    struct Expected
    {
        int version;
        S::SensorModel model;
        const char *protocol;
        const char *builder;
        const char *judge;
        // The areas machine's builder where it is not the pair's.
        const char *areaBuilder = nullptr;
    };
    // Classes may be shared between rows: VN versions 3 and 4 expect one builder, and VN versions
    // 3 to 6 expect one judge. The protocol class differs in every row.
    const Expected rows[] = {
        { 0, S::VN, "SafetyProtocol_t05_v01", "SafetyCommandGenerator_t05_v01",
          "SafetyProtocolCommand_t05_v01" },
        // Builds as version 2, judges and writes zones as version 0.
        { 1, S::VN, "SafetyProtocol_t05_Ver1_0_X", "SafetyCommandGenerator_t05_v02",
          "SafetyProtocolCommand_t05_v01", "SafetyCommandGenerator_t05_v01" },
        { 2, S::VN, "SafetyProtocol_t05_v02", "SafetyCommandGenerator_t05_v02",
          "SafetyProtocolCommand_t05_v02" },
        { 3, S::VN, "SafetyProtocol_t05_Ver2_1_X", "SafetyCommandGenerator_t05_Ver2_1_X",
          "SafetyProtocolCommand_t05_Ver2_3_X" },
        { 4, S::VN, "SafetyProtocol_t05_Ver2_2_X", "SafetyCommandGenerator_t05_Ver2_1_X",
          "SafetyProtocolCommand_t05_Ver2_3_X" },
        { 5, S::VN, "SafetyProtocol_t05_Ver2_3_X", "SafetyCommandGenerator_t05_Ver2_3_X",
          "SafetyProtocolCommand_t05_Ver2_3_X" },
        { 6, S::VN, "SafetyProtocol_t05_Ver2_3_X_Lowcost",
          "SafetyCommandGenerator_t05_Ver2_3_X_Lowcost", "SafetyProtocolCommand_t05_Ver2_3_X" },
        { 7, S::VN, "SafetyProtocol_t05_Ver2_4_X", "SafetyCommandGenerator_t05_Ver2_4_X",
          "SafetyProtocolCommand_t05_Ver2_4_X" },
        { 8, S::VN, "SafetyProtocol_t05_Ver2_4_X_Lowcost",
          "SafetyCommandGenerator_t05_Ver2_4_X_Lowcost", "SafetyProtocolCommand_t05_Ver2_4_X" },
        { 1, S::RTV, "SafetyCatProtocol", "SafetyCatCommnadGenerator", "SafetyCatProtocolCommand" },
        { 1, S::VNQ, "SafetyVexProtocol_t05_Ver1_0_X", "SafetyVexCommandGenerator_t05_Ver1_0_X",
          "SafetyVexProtocolCommand_t05_Ver1_0_X" },
        { 2, S::VNQ, "SafetyVexProtocol_t05_Ver1_1_X", "SafetyVexCommandGenerator_t05_Ver1_1_X",
          "SafetyVexProtocolCommand_t05_Ver1_1_X" },
        { 1, S::RTVQ, "SafetyProtocol_RTVQ_Ver1_0_X", "SafetyCommandGenerator_RTVQ_Ver1_0_X",
          "SafetyProtocolCommand_RTVQ_Ver1_0_X" },
        { 3, S::VNQ, "SafetyVexProtocol_t05_Ver1_2_X", "SafetyVexCommandGenerator_t05_Ver1_2_X",
          "SafetyVexProtocolCommand_t05_Ver1_2_X" },
        { 4, S::VNQ, "SafetyVexProtocol_t05_Ver1_3_X", "SafetyVexCommandGenerator_t05_Ver1_2_X",
          "SafetyVexProtocolCommand_t05_Ver1_3_X" },
        { 5, S::VNQ, "SafetyVexProtocol_t05_Ver1_4_X", "SafetyVexCommandGenerator_t05_Ver1_2_X",
          "SafetyVexProtocolCommand_t05_Ver1_4_X" },
    };
    // A row without an areaBuilder falls back to its builder. Version 2 of VN thus expects
    // SafetyCommandGenerator_t05_v02 in both columns, while version 1 expects that class as
    // builder and SafetyCommandGenerator_t05_v01 for areas.
    for (const Expected &row : rows)
        QTest::addRow("%d %d", row.version, int(row.model))
            << row.version << row.model << QByteArray(row.protocol) << QByteArray(row.builder)
            << QByteArray(row.judge) << QByteArray(row.areaBuilder ? row.areaBuilder : row.builder);
}

void TestPairTable::rowsMakeThePairsObjects()
{
    QFETCH(int, version);
    QFETCH(S::SensorModel, model);
    QFETCH(QByteArray, protocol);
    QFETCH(QByteArray, builder);
    QFETCH(QByteArray, judge);
    QFETCH(QByteArray, areaBuilder);
    const ProtocolGeneration *row = ProtocolGeneration::find(version, model);
    QVERIFY(row);
    QVERIFY(row->makeProtocol && row->makeBuilder && row->makeJudge);

    // Declared before the objects are made, so that children given to it are deleted when the
    // function leaves, also when a failed check returns early.
    QObject owner;
    SafetyProtocol *made = row->makeProtocol(&owner);
    // Must come before the calls through made: a null result gives an empty name, fails here and
    // returns before made is dereferenced.
    QCOMPARE(classOf(made), protocol);
    QCOMPARE(made->parent(), &owner);
    QCOMPARE(made->versionType(), version);
    QCOMPARE(made->model(), model);
    QCOMPARE(classOf(row->makeBuilder(&owner)), builder);
    QCOMPARE(classOf(row->makeJudge(&owner)), judge);
    QCOMPARE(classOf(row->makeAreaBuilder(&owner)), areaBuilder);

    // The factories and the sensor object's table answer from the same row.
    QCOMPARE(classOf(SafetyCommandGeneratorFactory().create(version, model, &owner)), builder);
    QCOMPARE(classOf(SafetyProtocolCommandFactory::create(version, model, &owner)), judge);
    QCOMPARE(classOf(SensorProtocolTable::standard().create(version, model, &owner)), protocol);
    // Takes the model before the version, the reverse of the three calls above.
    QCOMPARE(classOf(AreasCommandMachine::createBuilder(model, version, &owner)), areaBuilder);
    // The protocol's own builder is its pair's.
    made->createCommandGenerator();
    // For version 1 of VN this is the v02 builder, not the v01 one that the areas machine gets.
    QCOMPARE(classOf(made->commandGenerator()), builder);
}

void TestPairTable::sixteenRowsInTheSensorsOrder()
{
    QList<std::pair<int, S::SensorModel>> pairs;
    for (const ProtocolGeneration &row : ProtocolGeneration::all())
        pairs.append({ row.versionType, row.model });
    // List comparison covers length, content and order, so a row that is added, dropped or moved
    // in the table fails here until sixteenPairs() agrees.
    QCOMPARE(pairs, sixteenPairs());
    QList<std::pair<int, S::SensorModel>> protocolRows;
    // The named local keeps the table alive for the whole loop, whether rows() returns a copy or a
    // reference into it.
    const SensorProtocolTable standard = SensorProtocolTable::standard();
    for (const SensorProtocolTable::Row &row : standard.rows())
        protocolRows.append({ row.versionType, row.model });
    QCOMPARE(protocolRows, sixteenPairs());
}

void TestPairTable::pairsWithoutARowMakeNothing()
{
    // Mostly the values just outside each model's range: VNQ has versions 1 to 5, so 0 and 6 are
    // tried. Version 1 exists for all four models, so the last pair can miss only because of its
    // model.
    const QList<std::pair<int, S::SensorModel>> strangers = {
        { 9, S::VN },  { -1, S::VN }, { 0, S::VNQ },  { 6, S::VNQ },
        { 0, S::RTV }, { 2, S::RTV }, { 2, S::RTVQ }, { 1, S::UnknownModel },
    };
    for (const auto &pair : strangers) {
        QVERIFY(!ProtocolGeneration::find(pair.first, pair.second));
        QVERIFY(!SafetyCommandGeneratorFactory().create(pair.first, pair.second));
        QVERIFY(!SafetyProtocolCommandFactory::create(pair.first, pair.second));
        QVERIFY(!SensorProtocolTable::standard().create(pair.first, pair.second, nullptr));
    }
}

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code would be missing at link time.
VAROLAN_TEST(TestPairTable)
#include "tst_pairtable.moc"
