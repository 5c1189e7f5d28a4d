#include "files/encoderpatternline.h"
#include "testregistry.h"

#include <QtTest>

using Table = EncoderPatternSetting::SpeedTable;

class TestEncoderPatternLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTheItemsInOrder();
    void readsBackEveryStoredField();
    void commentsReadBackWhateverTheyHold_data();
    void commentsReadBackWhateverTheyHold();
    void missingItemsKeepTheDefaults();
    void tablesTakeTheRowsAllTheirListsHave();
    void gridRowsCountOnlyAfterTheirCounts();
};

namespace {

EncoderPatternSetting twoRowPattern()
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    pattern.setStaticArea(255);
    pattern.setSpeeds({ EncoderSpeedArgs(-2000, 0, 1), EncoderSpeedArgs(0, 2000, 2) });
    return pattern;
}

} // namespace

void TestEncoderPatternLine::writesTheItemsInOrder()
{
    const QString line = EncoderPatternLine::write(twoRowPattern(), 0, false);
    QVERIFY(line.startsWith(QStringLiteral(
        "PatternId=0:UseType=2:PatternComments=:StaticArea=255:SpeedMonitorCheck=1:")));
    QVERIFY(line.endsWith(
        QStringLiteral("EncoderSpeedLow=-2000|0:EncoderSpeedHigh=0|2000:EncoderSelectArea=1|2")));
    QVERIFY(!line.contains(QStringLiteral("4InputEncoder")));
    // An empty table is its keys with nothing after "="; it reads back without rows, as a
    // sensor holds a pattern without bands. One list written empty alone is a damaged line,
    // whose table keeps its default.
    EncoderPatternSetting empty;
    empty.setSpeeds({});
    empty.setSpeeds4Input({});
    empty.setAngularSpeeds4Input({});
    const QString emptyLine = EncoderPatternLine::write(empty, 3, true);
    QVERIFY(emptyLine.contains(
        QStringLiteral(":EncoderSpeedLow=:EncoderSpeedHigh=:EncoderSelectArea=:")));
    QVERIFY(emptyLine.contains(QStringLiteral(":4InputEncoderSpeedLow=:4InputEncoderSpeedHigh=:")));
    QCOMPARE(EncoderPatternLine::read(emptyLine).speeds(), Table());
    QCOMPARE(EncoderPatternLine::read(emptyLine).speeds4Input(), Table());
    QCOMPARE(EncoderPatternLine::read(emptyLine).angularSpeeds4Input(), Table());
    QCOMPARE(
        EncoderPatternLine::read(QStringLiteral("EncoderSpeedLow=:EncoderSpeedHigh=1")).speeds(),
        Table { EncoderSpeedArgs(-2000, 2000, 0) });
}

void TestEncoderPatternLine::commentsReadBackWhateverTheyHold_data()
{
    QTest::addColumn<QString>("comment");
    // The characters that split the line and its items, the escape itself, Latin-1 letters.
    QTest::newRow("separators") << QStringLiteral("a:b=c|d#");
    QTest::newRow("Latin-1 and separators") << QStringLiteral("\u00E4:1=2|3");
    QTest::newRow("escape") << QStringLiteral("100% %3A");
    QTest::newRow("empty") << QString();
}

// A comment a sensor holds, whatever its characters, reads back as it was written.
void TestEncoderPatternLine::commentsReadBackWhateverTheyHold()
{
    QFETCH(QString, comment);
    EncoderPatternSetting pattern = twoRowPattern();
    pattern.setPatternComment(comment);
    const QString line = EncoderPatternLine::write(pattern, 4, true);
    QCOMPARE(line.count(QLatin1Char(':')),
             EncoderPatternLine::write(twoRowPattern(), 4, true).count(QLatin1Char(':')));
    QCOMPARE(EncoderPatternLine::read(line).patternComment(), comment);
}

void TestEncoderPatternLine::readsBackEveryStoredField()
{
    EncoderPatternSetting pattern = twoRowPattern();
    pattern.setPatternComment(QStringLiteral("dock 3"));
    pattern.setCheckSpeed(false);
    pattern.setCheckIndepend(true);
    pattern.setCheckAngularSpeed(true);
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-300);
    pattern.setIndepend2_ToSpeed_2Input(700);
    pattern.setFSoEVelocityMonitoringMainDeviceCheck(true);
    pattern.setFSoEVelocityMonitoring_MainDevice_To(1500);
    pattern.setFSoEIndependMonitoringCheck(true);
    pattern.setFSoEIndepend_Encoder3_From(-40);
    pattern.setFSoEAngularVelocityMonitoringEncoderCheck(true);
    pattern.setFSoEAngularVelocityMonitoring_MainDevice_From(-90);
    pattern.setIndepend4_ToSpeed_4Input(1200);
    pattern.setStaticAngularFromSpeed_4Input(-45);
    pattern.setSpeeds4Input({ EncoderSpeedArgs(2000, 100, 0), EncoderSpeedArgs(100, -2000, 0) });
    pattern.setAngularSpeeds4Input(
        { EncoderSpeedArgs(-360, 0, 0), EncoderSpeedArgs(0, 90, 0), EncoderSpeedArgs(90, 360, 0) });
    EncoderPatternSetting::AreaGrid grid;
    for (int row = 0; row < 3; ++row)
        grid.append({ EncoderSpeedArgs(-2000, 2000, 10 * row + 1),
                      EncoderSpeedArgs(-2000, 2000, 10 * row + 2) });
    pattern.setSelectAreas4InputList(grid);

    const QString line = EncoderPatternLine::write(pattern, 5, true);
    QVERIFY(line.contains(QStringLiteral(":4InputEncoderSelectArea01=11|12:")));
    const EncoderPatternSetting read = EncoderPatternLine::read(line);
    QCOMPARE(read, pattern);
    QCOMPARE(EncoderPatternLine::write(read, 5, true), line);
}

void TestEncoderPatternLine::missingItemsKeepTheDefaults()
{
    const EncoderPatternSetting read = EncoderPatternLine::read(
        QStringLiteral("PatternId=9:UseType=1:SpeedMonitorCheck=TRUE:StaticArea=x:Bogus=3"));
    EncoderPatternSetting expected;
    expected.setType(StaticInput);
    QCOMPARE(read, expected);
    QCOMPARE(EncoderPatternLine::read(QStringLiteral("SpeedMonitorCheck=yes")).checkSpeed(), false);
}

void TestEncoderPatternLine::tablesTakeTheRowsAllTheirListsHave()
{
    // An altered line with lists of different lengths gives the rows all of them have;
    // items that are not numbers are dropped.
    const EncoderPatternSetting read = EncoderPatternLine::read(QStringLiteral(
        "EncoderSpeedLow=-2000|0|500:EncoderSpeedHigh=0|x|2000:EncoderSelectArea=1|2|3:"
        "4InputEncoderSpeedLow=2000|0:4InputEncoderSpeedHigh=0"));
    QCOMPARE(read.speeds(),
             (Table { EncoderSpeedArgs(-2000, 0, 1), EncoderSpeedArgs(0, 2000, 2) }));
    QCOMPARE(read.speeds4Input(), Table { EncoderSpeedArgs(2000, 0, 0) });
    // A list missing altogether leaves the default table.
    QCOMPARE(
        EncoderPatternLine::read(QStringLiteral("EncoderSpeedLow=1:EncoderSpeedHigh=2")).speeds(),
        Table { EncoderSpeedArgs(-2000, 2000, 0) });
}

void TestEncoderPatternLine::gridRowsCountOnlyAfterTheirCounts()
{
    const QString counts = QStringLiteral("4InputEncoderSpeedLow=1|2:4InputEncoderSpeedHigh=3|4:"
                                          "4InputEncoderAngularSpeedLow=5:"
                                          "4InputEncoderAngularSpeedHigh=6");
    // Before the counting items a row is dropped, and the grid keeps its default.
    const EncoderPatternSetting early
        = EncoderPatternLine::read(QStringLiteral("4InputEncoderSelectArea00=7|8:") + counts);
    QCOMPARE(early.selectAreas4Input(), EncoderPatternSetting().selectAreas4Input());
    // After them: rows up to the angular count, cells up to the speed count.
    const EncoderPatternSetting late = EncoderPatternLine::read(
        counts + QStringLiteral(":4InputEncoderSelectArea00=7|8|9:4InputEncoderSelectArea01=1"));
    const EncoderPatternSetting::AreaGrid expected
        = { { EncoderSpeedArgs(-2000, 2000, 7), EncoderSpeedArgs(-2000, 2000, 8) } };
    QCOMPARE(late.selectAreas4Input(), expected);
    // Rows of different widths come only from a damaged line: the grid keeps its default
    // rather than growing every short row to the widest.
    const EncoderPatternSetting ragged = EncoderPatternLine::read(QStringLiteral(
        "4InputEncoderSpeedLow=1|2:4InputEncoderAngularSpeedLow=5|6:4InputEncoderSelectArea00=7|8:"
        "4InputEncoderSelectArea01=9"));
    QCOMPARE(ragged.selectAreas4Input(), EncoderPatternSetting().selectAreas4Input());
}

VAROLAN_TEST(TestEncoderPatternLine)
#include "tst_encoderpatternline.moc"
