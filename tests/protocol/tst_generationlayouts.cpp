/*
 * Checks a command builder against fixed tables of write headers, data lengths and read requests,
 * for each VN and VNQ generation. The write tables build on one another: a later generation copies
 * an earlier table, then removes, replaces or adds entries. Each test row names one sensor pair;
 * the test picks both tables for it, asks the builder for one group value after another and
 * expects empty output where a table has no entry. Read, request and reply are checked in one pass
 * because the reply must repeat the read request and the request's data.
 */
#include "buildertesting.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QtTest>

using namespace BuilderTesting;
using Group = SafetyCommandGenerator::SensorParamType;

namespace {
// Letters and sub-header of a group's write request with its data length; a missing group
// is written by no one.
struct Layout
{
    // Exactly four characters, as the test compares it with the first four bytes of the request.
    QByteArray header;
    // Bytes that follow the header: Sensing with 8 stands for a request of 12 bytes.
    int length;
};
using Layouts = QMap<int, Layout>;

// The whole table for VN 0 and the base of the others, so a changed entry carries into each
// generation that does not override it.
Layouts firstVnWrites()
{
    return { { Group::Sensing, { "SW00", 8 } },         { Group::ProjectInfo, { "SW01", 4480 } },
             { Group::AreaSequence, { "SW02", 2050 } }, { Group::EDM, { "SW03", 12 } },
             { Group::Interlock, { "SW04", 12 } },      { Group::ReferenceMonitor, { "SW05", 6 } },
             { Group::Muting, { "SW06", 32 } },         { Group::MasterSlave, { "SW07", 8 } },
             { Group::EncoderInput, { "SW08", 1060 } }, { Group::IPAddress, { "SW09", 36 } },
             { Group::ResponseTime, { "OW00", 256 } } };
}

// VN 7 and 8 take this table as it is and the VNQ table starts from it, so an edit here also moves
// the VNQ expectation unless vnqWrites replaces the entry.
Layouts vn24Writes()
{
    Layouts writes = firstVnWrites();
    // The two old groups have to leave the table; if they stayed, the test would demand SW02 and
    // SW08 requests from a builder that must return nothing for them.
    writes.remove(Group::AreaSequence);
    writes.remove(Group::EncoderInput);
    writes[Group::Interlock] = { "SW04", 20 };
    writes[Group::ResponseTime] = { "OW01", 1024 };
    writes.insert(Group::AuxiliaryOutput, { "SW0C", 4 });
    writes.insert(Group::ProjectInfo2, { "SW0D", 4096 });
    writes.insert(Group::ProjectInfo3, { "SW0E", 4096 });
    writes.insert(Group::ProjectInfo4, { "SW0F", 4096 });
    writes.insert(Group::AreaSequence1, { "SW10", 4098 });
    writes.insert(Group::AreaSequence2, { "SW11", 4098 });
    writes.insert(Group::AreaSequence3, { "SW12", 4098 });
    writes.insert(Group::AreaSequence4, { "SW13", 4098 });
    writes.insert(Group::ExtendedFunctions2, { "SW14", 262 });
    writes.insert(Group::ExtendedEncoderInput1, { "SW15", 142 });
    writes.insert(Group::ExtendedEncoderInput2, { "SW16", 4096 });
    writes.insert(Group::ExtendedEncoderInput3, { "SW17", 4096 });
    writes.insert(Group::ConfigurationID, { "SW18", 16 });
    return writes;
}

Layouts vnqWrites(int version)
{
    Layouts writes = vn24Writes();
    writes[Group::ReferenceMonitor] = { "SW05", 8 };
    writes[Group::MasterSlave] = { "SW07", 10 };
    // Version 1 keeps 36 bytes of data, a request of 40 bytes; from version 2 on it is 38, so 42
    // bytes.
    writes[Group::IPAddress] = { "SW09", version >= 2 ? 38 : 36 };
    writes[Group::ExtendedFunctions2] = { "SW14", 260 };
    writes.remove(Group::ExtendedEncoderInput1);
    writes.remove(Group::ExtendedEncoderInput2);
    writes.remove(Group::ExtendedEncoderInput3);
    writes.insert(Group::EncoderPatternComment, { "SW19", 1024 });
    writes.insert(Group::GeneralVexEncoderInput, { "SW1A", 462 });
    const char *twoInput[] = { "SW1B", "SW1C", "SW1D", "SW1E" };
    const char *fourInput[] = { "SW1F", "SW20", "SW21", "SW22" };
    for (int k = 0; k < 4; ++k) {
        // Adding k needs the four settings of each kind to be numbered one after another. With k =
        // 2 the entries are SW1D with 2560 bytes and SW21 with 4984.
        writes.insert(Group::Vex2EncoderInputSetting1 + k, { twoInput[k], 2560 });
        writes.insert(Group::Vex4EncoderInputSetting1 + k, { fourInput[k], 4984 });
    }
    return writes;
}

Layouts writesOf(const SensorPair &generation)
{
    // The model is tested first because version numbers overlap: VNQ 5 would otherwise reach the
    // VN branches below and get the SW0B entry meant for VN 5.
    if (generation.model == SensorTypeInformation::VNQ)
        return vnqWrites(generation.version);
    if (generation.version >= 7)
        return vn24Writes();
    Layouts writes = firstVnWrites();
    if (generation.version >= 1)
        writes.insert(Group::ExtendedFunctions, { "SW0A", 84 });
    // The group stays and its entry is swapped, from SW08 with 1060 bytes to SW0B with 2110.
    if (generation.version == 5)
        writes[Group::EncoderInput] = { "SW0B", 2110 };
    return writes;
}

// Read requests as the generation tables give them.
QMap<int, QByteArray> readsOf(const SensorPair &generation)
{
    QMap<int, QByteArray> reads
        = { { Group::Sensing, "SR00" },      { Group::ProjectInfo, "SR01" },
            { Group::AreaSequence, "SR02" }, { Group::EDM, "SR03" },
            { Group::Interlock, "SR04" },    { Group::ReferenceMonitor, "SR05" },
            { Group::Muting, "SR06" },       { Group::MasterSlave, "SR07" },
            { Group::EncoderInput, "SR08" }, { Group::IPAddress, "SR09" },
            { Group::ResponseTime, "OR00" } };
    // VN 0 keeps just these eleven reads; for any other group the lookup in the test gives an
    // empty array, so the builder must return nothing.
    if (generation.model == SensorTypeInformation::VN && generation.version == 0)
        return reads;
    // For VN 1 to 6 the groups of later generations answer with the request of the older group
    // that covers them. On VN 3, ProjectInfo2 must read as SR01 although writesOf has no entry for
    // it, so having a read does not imply having a write.
    if (generation.model == SensorTypeInformation::VN && generation.version <= 6) {
        const QByteArray encoder = generation.version == 5 ? "SR0B" : "SR08";
        reads[Group::EncoderInput] = encoder;
        for (const Group group : { Group::ExtendedEncoderInput1, Group::ExtendedEncoderInput2,
                                   Group::ExtendedEncoderInput3 })
            reads.insert(group, encoder);
        for (const Group group : { Group::ProjectInfo2, Group::ProjectInfo3, Group::ProjectInfo4 })
            reads.insert(group, "SR01");
        for (const Group group : { Group::AreaSequence1, Group::AreaSequence2, Group::AreaSequence3,
                                   Group::AreaSequence4 })
            reads.insert(group, "SR02");
        reads.insert(Group::ExtendedFunctions, "SR0A");
        reads.insert(Group::ExtendedFunctions2, "SR0A");
        return reads;
    }
    // From here on only VN 7, VN 8 and the VNQ are left.
    reads.remove(Group::AreaSequence);
    reads.remove(Group::EncoderInput);
    reads[Group::ResponseTime] = "OR01";
    const QMap<int, QByteArray> later
        = { { Group::AuxiliaryOutput, "SR0C" },    { Group::ProjectInfo2, "SR0D" },
            { Group::ProjectInfo3, "SR0E" },       { Group::ProjectInfo4, "SR0F" },
            { Group::AreaSequence1, "SR10" },      { Group::AreaSequence2, "SR11" },
            { Group::AreaSequence3, "SR12" },      { Group::AreaSequence4, "SR13" },
            { Group::ExtendedFunctions2, "SR14" }, { Group::ConfigurationID, "SR18" } };
    for (auto it = later.begin(); it != later.end(); ++it)
        reads.insert(it.key(), it.value());
    if (generation.model == SensorTypeInformation::VN) {
        reads.insert(Group::ExtendedEncoderInput1, "SR15");
        reads.insert(Group::ExtendedEncoderInput2, "SR16");
        reads.insert(Group::ExtendedEncoderInput3, "SR17");
        return reads;
    }
    reads.insert(Group::EncoderPatternComment, "SR19");
    reads.insert(Group::GeneralVexEncoderInput, "SR1A");
    const char *subHeaders[] = { "1B", "1C", "1D", "1E", "1F", "20", "21", "22" };
    // One run over eight values, so the four-input settings must be numbered directly after the
    // two-input ones: k = 4 pairs the fifth value with SR1F, which vnqWrites reaches as
    // Vex4EncoderInputSetting1.
    for (int k = 0; k < 8; ++k)
        reads.insert(Group::Vex2EncoderInputSetting1 + k, QByteArray("SR") + subHeaders[k]);
    return reads;
}
} // namespace

// Every group of every VN and VNQ generation: which ones are written, under which header,
// how long their data is in both forms, and which read request each generation sends.
class TestGenerationLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyGroup_data();
    void everyGroup();
};

void TestGenerationLayouts::everyGroup_data()
{
    QTest::addColumn<QString>("name");
    for (const SensorPair &pair : vnAndVnqPairs())
        QTest::newRow(pair.name) << QString::fromLatin1(pair.name);
}

void TestGenerationLayouts::everyGroup()
{
    QFETCH(QString, name);
    const SensorPair &entry = sensorPair(name.toLatin1().constData());
    const auto builder = makeBuilder(entry);
    QVERIFY(builder);
    // Made for VN in VNQ rows too. The tables fix only headers and lengths; the data itself is
    // compared just between the two forms of the same group.
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    const SafetyCommandGenerator::AreaList areas = userAreas(2);
    const Layouts writes = writesOf(entry);
    const QMap<int, QByteArray> reads = readsOf(entry);
    // Runs over the plain numbers below TotalCount, so groups that appear in no table are checked
    // for staying silent as well.
    for (int value = 0; value < SafetyCommandGenerator::TotalCount; ++value) {
        const Group group = Group(value);
        const QByteArray request = builder->writeCommand(group, &settings, areas, false);
        const QByteArray reply = builder->writeCommand(group, &settings, areas, true);
        const QByteArray read = builder->readCommand(group);
        const QByteArray where = "group " + QByteArray::number(value);
        // A missing key yields an empty array, which makes this line also the check that a group
        // has no read request.
        QVERIFY2(read == reads.value(value), where + ": read " + read);
        // Both forms must be empty here, and the loop moves on because there is no layout to
        // compare with.
        if (!writes.contains(value)) {
            QVERIFY2(request.isEmpty() && reply.isEmpty(), where + ": " + request.left(4));
            continue;
        }
        const Layout layout = writes.value(value);
        QVERIFY2(request.left(4) == layout.header, where + ": " + request.left(4));
        QVERIFY2(request.size() == 4 + layout.length,
                 where + ": " + QByteArray::number(request.size() - 4));
        // The reply form is the answer to the group's read request.
        QCOMPARE(reply, read + "00" + request.mid(4));
    }
}

VAROLAN_TEST(TestGenerationLayouts)
#include "tst_generationlayouts.moc"
