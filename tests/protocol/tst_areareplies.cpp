/*
 * Feeds area replies to a decoder and checks what ends up in the area table. Most tests build a
 * record with steps(), pass it through the rig's judge with feed(), and read single steps back
 * with rangesAt(). Two tests call fetchRegionData directly, to give it a record that is cut short
 * or has a coarser resolution. Steps just inside and just outside a zone are compared, so that a
 * shift by one step shows.
 */
#include "decoderrig.h"
#include "testregistry.h"

#include "protocol/stepword.h"

#include <QtTest>

namespace {
// At four hexadecimal digits a step, a full record has 4324 characters.
constexpr int Steps = 1081;

// 1081 step words: range at every step in [first, last], vertices at both ends.
QByteArray steps(int first, int last, int range)
{
    QByteArray data;
    for (int step = 0; step < Steps; ++step) {
        const bool inside = step >= first && step <= last;
        const bool vertex = inside && (step == first || step == last);
        // The top bit marks a vertex and the lower 15 bits hold the range. A range of 2500 gives
        // 0x89C4 at both ends, 0x09C4 between them and 0x0000 outside.
        data += SafetyCommandGenerator::hexNumber((inside ? range : 0) | (vertex ? 0x8000 : 0), 4);
    }
    return data;
}

// A reply as it comes off the link: letters, header, status "00", step words.
bool feed(DecoderRig &rig, const QByteArray &letters, const QByteArray &header,
          const QByteArray &data)
{
    return rig.judge->judgeReply(ReceivedEventArgs(letters, header + "00" + data));
}

QList<int> rangesAt(const RegionObject *region, const QList<int> &at)
{
    QList<int> ranges;
    for (const int step : at)
        ranges.append(region->pointAt(step).range);
    return ranges;
}
} // namespace

class TestAreaReplies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepWords_data();
    void stepWords();
    void repliesFillTheRegionOfTheirZone();
    void repliesBeyondTheTableChangeNothing();
    void mutingKeepsOnlyWhatDiffersFromItsProtection();
    void shortReplyOverwritesItsStepsOnly();
    void coarseRegionTakesTheStepsItHas();
    void reference();
};

// Each row splits one word into its mark and range: 0x8BB8 is 0x8000 plus 0x0BB8, which is 3000.
// The "longest" row is the largest range that fits below the mark bit.
void TestAreaReplies::stepWords_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("vertex");
    // The step lies at 30 degrees: (range cos 30, -range sin 30).
    QTest::addColumn<QPointF>("point");
    const QPointF at3000(2598.076211353316, -1500);
    QTest::newRow("vertex") << QByteArray("8BB8") << 3000 << true << at3000;
    QTest::newRow("plain") << QByteArray("0BB8") << 3000 << false << at3000;
    QTest::newRow("vertex without range") << QByteArray("8000") << 0 << false << QPointF(0, 0);
    QTest::newRow("longest") << QByteArray("7FFF") << 32767 << false
                             << QPointF(28377.0544058047, -16383.5);
    QTest::newRow("lower case") << QByteArray("8bb8") << 3000 << true << at3000;
    // One bad character voids the whole word, so neither the leading 8's mark nor a partial range
    // survives.
    QTest::newRow("not hexadecimal") << QByteArray("8B+8") << 0 << false << QPointF(0, 0);
}

void TestAreaReplies::stepWords()
{
    QFETCH(QByteArray, word);
    QFETCH(int, range);
    QFETCH(QPointF, point);
    // No row expects a range of 500, so the old value has to be overwritten each time, while the
    // angle of 30 must stay.
    RegionPoint step(true, 500, 30.0);
    applyStepWord(step, hexWordAt(word.constData()));
    QCOMPARE(step.range, range);
    QTEST(step.isVertex, "vertex");
    QCOMPARE(step.angle, 30.0);
    // Compares by distance, since the coordinates come from floating-point sine and cosine.
    QVERIFY2(QLineF(step.point, point).length() < 1e-6,
             qPrintable(QStringLiteral("(%1, %2)").arg(step.point.x()).arg(step.point.y())));
}

void TestAreaReplies::repliesFillTheRegionOfTheirZone()
{
    DecoderRig rig;
    rig.sense(6, true);
    // Switched off first, so that the check below proves the reply enables the area.
    rig.area(5)->setEnabled(false);
    // Protection zone 1 of area index 4 is the second protection region of row 5.
    QVERIFY(feed(rig, "PR", "104", steps(200, 800, 2500)));
    const RegionObject *second = rig.region(5, RegionType::ProtectionRegionType, 1);
    // Steps 199 and 801 are the neighbours just outside the zone and must stay at 0.
    QCOMPARE(rangesAt(second, { 199, 200, 800, 801 }), (QList<int> { 0, 2500, 2500, 0 }));
    QCOMPARE(second->vertexIndexes(), (QVector<int> { 200, 800 }));
    QVERIFY(second->isEnabled());
    QVERIFY(rig.area(5)->isEnabled());
    // The area's other protection region must not receive the data.
    QCOMPARE(rangesAt(rig.region(5, RegionType::ProtectionRegionType, 0), { 500 }),
             QList<int> { 0 });
    // The raw data is kept without header and status, exactly the step words that were sent.
    QCOMPARE(rig.protocol.readData(), steps(200, 800, 2500));

    // Warning zone 2 fills the second warning region.
    rig.sense(3, false);
    // Warning zones count from 1 in the header, unlike protection zones: "202" is zone 2 of area
    // index 2, which is region 1 of row 3.
    QVERIFY(feed(rig, "WR", "202", steps(10, 20, 7000)));
    QCOMPARE(rangesAt(rig.region(3, RegionType::WarningRegionType, 1), { 15 }),
             QList<int> { 7000 });
    QCOMPARE(rangesAt(rig.region(3, RegionType::WarningRegionType, 0), { 15 }), QList<int> { 0 });
}

void TestAreaReplies::repliesBeyondTheTableChangeNothing()
{
    DecoderRig rig;
    rig.sense(31, false); // 32 rows: the reference row and 31 areas
    QVERIFY(feed(rig, "PR", "01E", steps(0, 10, 1000)));
    // Header "01E" is area index 30, so row 31, the last one there is. Index 31 ("01F") below
    // would need a row 32.
    QCOMPARE(rangesAt(rig.region(31, RegionType::ProtectionRegionType, 0), { 5 }),
             QList<int> { 1000 });
    // Taken after the valid reply, so the comparison covers a table that already holds data.
    const QString before = rig.table.remoteContent();
    QVERIFY(feed(rig, "PR", "01F", steps(0, 10, 1000)));
    QVERIFY(feed(rig, "MR", "005", steps(0, 10, 1000))); // no muting region
    QCOMPARE(rig.table.remoteContent(), before);
}

void TestAreaReplies::mutingKeepsOnlyWhatDiffersFromItsProtection()
{
    DecoderRig rig;
    rig.sense(2, false);
    emit rig.judge->mutingReadCommandDone("0100002207D007D0"
                                          "0000002207D007D0");
    // The protection reply has to come first, because the muting steps are compared with its
    // ranges.
    QVERIFY(feed(rig, "PR", "001", steps(100, 900, 3000)));
    // Values that differ from the expected 1440 and 1, so the checks at the end show that the
    // muting reply set them.
    rig.area(2)->setTotalSteps(720);
    rig.area(2)->setStepsFactor(2);
    // As the sensor stores it: the protection ranges, shorter from 300 to 400.
    QByteArray muting = steps(100, 900, 3000);
    // Four characters a step: this swaps the 404 characters from offset 1200, steps 300 to 400,
    // for those of a zone with range 1200.
    muting.replace(300 * 4, 101 * 4, steps(300, 400, 1200).mid(300 * 4, 101 * 4));
    QVERIFY(feed(rig, "MR", "001", muting));

    // The unmarked steps at the protection ranges follow the protection zone; the two that
    // carry a vertex mark of their own (100 and 900) stay, or a write would drop the marks.
    const RegionObject *region = rig.region(2, RegionType::MutingRegionType, 0);
    // Steps 101, 299, 401 and 899 equal the protection range without a mark and drop to 0. Steps
    // 300 to 400 differ and stay at 1200.
    QCOMPARE(rangesAt(region, { 99, 100, 101, 299, 300, 350, 400, 401, 899, 900 }),
             (QList<int> { 0, 3000, 0, 0, 1200, 1200, 1200, 0, 0, 3000 }));
    // The spliced block brought its own marks at 300 and 400, so there are four vertices.
    QCOMPARE(region->vertexIndexes(), (QVector<int> { 100, 300, 400, 900 }));
    // A step that follows the protection zone loses its coordinates as well as its range.
    QCOMPARE(region->pointAt(101).point, QPointF());
    QCOMPARE(rig.area(2)->totalSteps(), 1440.0);
    QCOMPARE(rig.area(2)->stepsFactor(), 1);
}

void TestAreaReplies::shortReplyOverwritesItsStepsOnly()
{
    DecoderRig rig;
    rig.sense(1, false);
    QVERIFY(feed(rig, "PR", "000", steps(0, 1080, 1500)));
    RegionObject *region = rig.region(1, RegionType::ProtectionRegionType, 0);
    // The judge passes whole replies only; the decoder takes what a record holds.
    RegionDataArgs record;
    // Ten whole words and three characters of the eleventh. The incomplete word is ignored, so
    // step 10 keeps its 1500.
    record.data = steps(0, 1080, 900).left(10 * 4 + 3);
    rig.protocol.fetchRegionData(RegionType::ProtectionRegionType, record);
    QCOMPARE(rangesAt(region, { 0, 9, 10, 1080 }), (QList<int> { 900, 900, 1500, 1500 }));
    // The mark at 1080 comes from the first reply, as the short record does not reach that far.
    QCOMPARE(region->vertexIndexes(), (QVector<int> { 0, 1080 }));
}

void TestAreaReplies::coarseRegionTakesTheStepsItHas()
{
    DecoderRig rig;
    rig.sense(1, false);
    RegionDataArgs record;
    // Resolution type 2 makes each step four times as wide: 1440 / 4 = 360 steps to the full
    // circle.
    record.resolutionType = 2;
    record.data = steps(0, 1080, 800);
    rig.protocol.fetchRegionData(RegionType::ProtectionRegionType, record);
    const RegionObject *region = rig.region(1, RegionType::ProtectionRegionType, 0);
    QCOMPARE(rig.area(1)->totalSteps(), 360.0);
    QCOMPARE(rig.area(1)->stepsFactor(), 4);
    // The record still has 1081 words, more than the region has points. The surplus must not be
    // written past the end, and the last point must still be filled.
    QVERIFY(region->pointCount() < Steps);
    QCOMPARE(region->pointAt(region->pointCount() - 1).range, 800);
}

void TestAreaReplies::reference()
{
    DecoderRig rig;
    rig.sense(1, false);
    // Reference headers have no area number; the two digits only select which of the three records
    // this is.
    QVERIFY(feed(rig, "RR", "00", steps(0, 1080, 4000)));
    const RegionObject *region = rig.region(0, RegionType::ReferenceRegionType, 0);
    QCOMPARE(rangesAt(region, { 0, 540 }), (QList<int> { 4000, 4000 }));
    QCOMPARE(region->vertexIndexes(), (QVector<int> { 0, 1080 }));
    // Min is not decoded; Max ends the reference read.
    QVERIFY(feed(rig, "RR", "01", steps(0, 1080, 3000)));
    QCOMPARE(rangesAt(region, { 540 }), QList<int> { 4000 });
    QCOMPARE(rig.recorder.count("referenceAreaReadCompleted"), 0);
    QVERIFY(feed(rig, "RR", "02", steps(0, 1080, 5000)));
    QCOMPARE(rangesAt(region, { 540 }), QList<int> { 4000 });
    QCOMPARE(rig.recorder.count("referenceAreaReadCompleted"), 1);
    // The last record is still available as raw data, although the region was not changed by it.
    QCOMPARE(rig.protocol.readData(), steps(0, 1080, 5000));
}

VAROLAN_TEST(TestAreaReplies)
#include "tst_areareplies.moc"
