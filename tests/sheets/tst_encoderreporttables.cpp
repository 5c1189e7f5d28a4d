/*
 * Fills an EncoderInputSetting and an EncoderPatternSetting, builds the encoder report table
 * models from them and compares the resulting rows with expected texts. Row 0 of a built table is
 * a header, and expected rows end in an empty cell for the last column. Tests that need just the
 * texts go through encoderRows, while those that also look at colours, widths or lifetime keep a
 * model of their own. A changed setting is checked by building a new model, not by expecting an
 * existing one to notice.
 */
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/sensortypeinformation.h"
#include "sheets/reportvariabletable2inputencodermodel.h"
#include "sheets/reportvariabletable4inputencodermodel.h"
#include "sheets/reportvariabletalbestaticencoder.h"
#include "sheets/reportvariabletalbestaticfsoeencoder_angular.h"
#include "sheets/reportvariabletalbestaticfsoeencoder_independent.h"
#include "sheets/reportvariabletalbestaticfsoeencoder_velocity.h"
#include "sheettesting.h"
#include "testregistry.h"

#include <QtTest>

using namespace SheetTesting;

namespace {

// The rows a table model builds from the setting and the pattern.
template<typename Model>
QList<QStringList> encoderRows(const EncoderInputSetting &input,
                               const EncoderPatternSetting &pattern)
{
    // The model lives for this call alone; the returned strings are what a test may keep after the
    // settings change.
    Model model;
    model.setEncoderSettings(&input, &pattern);
    return tableTexts(&model);
}

// Turns UTF-8 literals into a QStringList, so that an expected row compares directly with one read
// from a model.
QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

// Qt Test runs the private slots one by one and pairs staticVelocityRows with its _data slot by
// name, so the two must be renamed together.
class TestEncoderReportTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void staticVelocityRows_data();
    void staticVelocityRows();
    void twoInputBands();
    void fourInputGrid();
    void fsoeTablesFollowHardwareInput();
    void settingsMayGoAfterTheTableIsBuilt();
};

// Gives the labels expected below the header for each mix of checks. With two encoders the
// independent check needs the speed check: both give a row per encoder, speed alone gives one
// joined row, independent alone gives none. With four encoders and every check on, the order is
// joined row, four single rows, angular row: 1 + 4 + 1 = 6 labels.
void TestEncoderReportTables::staticVelocityRows_data()
{
    // Column names and types must match the QFETCH lines in staticVelocityRows, which look the
    // values up by name at run time.
    QTest::addColumn<bool>("encoders34");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<bool>("angular");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("no check") << false << false << false << false << QStringList();
    QTest::newRow("independent without speed") << false << false << true << false << QStringList();
    QTest::newRow("speed and independent")
        << false << true << true << false
        << QStringList { "Encoder1 Velocity", "Encoder2 Velocity" };
    QTest::newRow("speed alone") << false << true << false << false
                                 << QStringList { "Encoder1,2 Velocity" };
    QTest::newRow("four, angular only")
        << true << false << false << true << QStringList { "Angular Velocity" };
    QTest::newRow("four, every check")
        << true << true << true << true
        << QStringList { "Encoder1,2,3,4 Velocity", "Encoder1 Velocity", "Encoder2 Velocity",
                         "Encoder3 Velocity",       "Encoder4 Velocity", "Angular Velocity" };
}

// Checks the header, the labels and then the limits. A failing QCOMPARE returns from the function,
// so the indexed reads further down run after the label count has been confirmed.
void TestEncoderReportTables::staticVelocityRows()
{
    QFETCH(bool, encoders34);
    QFETCH(bool, speed);
    QFETCH(bool, independent);
    QFETCH(bool, angular);
    QFETCH(QStringList, labels);
    EncoderInputSetting input(SensorTypeInformation::VN);
    input.setEncoder34Use(encoders34);
    EncoderPatternSetting pattern;
    pattern.setCheckSpeed(speed);
    pattern.setCheckIndepend(independent);
    pattern.setCheckAngularSpeed(angular);
    // These two limits show up in row 1 both for the joined "Encoder1,2" row and for the single
    // "Encoder1" row.
    pattern.setIndepend1_or_Static12_FromSpeed_2Input(-300);
    pattern.setIndepend1_or_Static12_ToSpeed_2Input(400);
    pattern.setStaticAngularFromSpeed_4Input(-45);
    pattern.setStaticAngularToSpeed_4Input(90);
    const QList<QStringList> rows = encoderRows<ReportVariableTalbeStaticEncoder>(input, pattern);
    QCOMPARE(rows.first(), cells({ "Velocity monitoring", "From velocity", "To velocity", "" }));
    QStringList shown;
    // Starts at 1 to skip the header; with a header alone the loop does not run and the list stays
    // empty, as "no check" expects.
    for (int i = 1; i < rows.size(); ++i)
        shown << rows.at(i).first();
    QCOMPARE(shown, labels);
    // Without the speed check a two-encoder table has no row 1, so the condition also guards the
    // index. Columns 1 and 2 hold the limits with their unit.
    if (!encoders34 && speed)
        QCOMPARE(rows.at(1).mid(1, 2), cells({ "-300 [cm/sec]", "400 [cm/sec]" }));
    // The angular row comes last, whichever other checks are on, and carries its own unit.
    if (encoders34 && angular)
        QCOMPARE(rows.last().mid(1, 2), cells({ "-45 [deg/sec]", "90 [deg/sec]" }));

    // encoderRows returns texts only, so width and header colour need a model that is still alive.
    ReportVariableTalbeStaticEncoder model;
    model.setEncoderSettings(&input, &pattern);
    QCOMPARE(model.minimumColumnWidth(), 200);
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(),
             QColor(QStringLiteral("#eeeeee")));
}

// The area is stored from zero and shown from one: 0 reads "Area 1" and 6 reads "Area 7".
void TestEncoderReportTables::twoInputBands()
{
    EncoderInputSetting input(SensorTypeInformation::VN);
    EncoderPatternSetting pattern;
    pattern.setSpeeds({ EncoderSpeedArgs(-100, 50, 0), EncoderSpeedArgs(51, 300, 6) });
    const QList<QStringList> rows
        = encoderRows<ReportVariableTable2InputEncoderModel>(input, pattern);
    QCOMPARE(rows,
             QList<QStringList>(
                 { cells({ "From velocity[cm/sec]", "To velocity[cm/sec]", "Area", "" }),
                   cells({ "-100", "50", "Area 1", "" }), cells({ "51", "300", "Area 7", "" }) }));
    // With no bands the header stays as the single row.
    pattern.setSpeeds({});
    QCOMPARE(encoderRows<ReportVariableTable2InputEncoderModel>(input, pattern).size(), 1);
}

// Velocity bands run down and angular bands run across, behind two header rows and two limit
// columns. The area list is indexed by angular band first, then by velocity band, and shown one
// higher: entry 4 of angular band 0 becomes "5" in the first velocity row. The value 255 and a
// missing entry both read "--".
void TestEncoderReportTables::fourInputGrid()
{
    EncoderInputSetting input(SensorTypeInformation::VN);
    input.setEncoder34Use(true);
    EncoderPatternSetting pattern;
    // The bands' own area argument stays 0 and does not reach the grid; the row for 101 to 200
    // shows dashes throughout.
    pattern.setSpeeds4Input({ EncoderSpeedArgs(0, 100, 0), EncoderSpeedArgs(101, 200, 0),
                              EncoderSpeedArgs(201, 300, 0) });
    pattern.setAngularSpeeds4Input(
        { EncoderSpeedArgs(-10, 10, 0), EncoderSpeedArgs(11, 20, 0), EncoderSpeedArgs(21, 30, 0) });
    // Angular band 0 full, band 1 shorter than the velocity bands, band 2 missing.
    pattern.setSelectAreas4InputList(QVector<QVector<EncoderSpeedArgs>> {
        { EncoderSpeedArgs(0, 0, 4), EncoderSpeedArgs(0, 0, 255), EncoderSpeedArgs(0, 0, 0) },
        { EncoderSpeedArgs(0, 0, 1) } });
    ReportVariableTable4InputEncoderModel model;
    model.setEncoderSettings(&input, &pattern);
    const QList<QStringList> rows = tableTexts(&model);
    // The two header rows split each angular band: lower limits above, upper limits below,
    // starting at column 2.
    QCOMPARE(rows.at(0), cells({ "From", "[deg/sec]", "-10", "11", "21", "" }));
    QCOMPARE(rows.at(1), cells({ "[cm/sec]", "to", "10", "20", "30", "" }));
    // Velocity band 0 reads the first entry of each angular band: 4 gives "5", 1 gives "2", and
    // the missing third band gives "--".
    QCOMPARE(rows.at(2), cells({ "0", "100", "5", "2", "--", "" }));
    QCOMPARE(rows.at(3), cells({ "101", "200", "--", "--", "--", "" }));
    QCOMPARE(rows.at(4), cells({ "201", "300", "1", "--", "--", "" }));
    QCOMPARE(model.minimumColumnWidth(), -1);
    QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(),
             ReportVariableTable4InputEncoderModel::fromColor());
    QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(),
             ReportVariableTable4InputEncoderModel::toColor());

    // Without angular bands the grid loses its area columns but keeps the velocity limits.
    pattern.setAngularSpeeds4Input({});
    const QList<QStringList> bare
        = encoderRows<ReportVariableTable4InputEncoderModel>(input, pattern);
    QCOMPARE(bare.at(0), cells({ "From", "[deg/sec]", "" }));
    QCOMPARE(bare.at(2), cells({ "0", "100", "" }));
}

// With hardware input off the velocity and independent tables list FSoE rows; with it on, a ZEB
// row takes the first place below the header.
void TestEncoderReportTables::fsoeTablesFollowHardwareInput()
{
    EncoderInputSetting input(SensorTypeInformation::VN);
    EncoderPatternSetting pattern;
    pattern.setCheckSpeed(true);
    pattern.setStatic1234_FromSpeed_4Input(5);
    pattern.setStatic1234_ToSpeed_4Input(500);
    pattern.setFSoEVelocityMonitoringEncoderCheck(true);
    pattern.setFSoEVelocityMonitoring_Encoder_From(-20);
    pattern.setFSoEVelocityMonitoring_Encoder_To(20);
    // The check is off although a lower limit of 7 is set next, so the row must show "--" and not
    // 7.
    pattern.setFSoEVelocityMonitoringMainDeviceCheck(false);
    pattern.setFSoEVelocityMonitoring_MainDevice_From(7);
    pattern.setFSoEIndependMonitoringCheck(true);
    // Just one limit is set for each encoder, which is why the comparisons below pick single cells
    // instead of whole rows.
    pattern.setFSoEIndepend_Encoder1_From(1);
    pattern.setFSoEIndepend_Encoder2_To(22);

    input.setHardwareInputUsed(false);
    QCOMPARE(encoderRows<ReportVariableTalbeStaticFSoEEncoder_Velocity>(input, pattern),
             QList<QStringList>({ cells({ "Velocity monitoring", "Status", "From velocity[cm/sec]",
                                          "To velocity[cm/sec]", "" }),
                                  cells({ "FSoE Encoder Velocity", "Enable", "-20", "20", "" }),
                                  cells({ "FSoE AGV Velocity", "Disable", "--", "--", "" }) }));
    const QList<QStringList> angular
        = encoderRows<ReportVariableTalbeStaticFSoEEncoder_Angular>(input, pattern);
    QCOMPARE(angular.size(), 3);
    QCOMPARE(angular.at(0).at(2), QStringLiteral("From velocity[deg/sec]"));
    QCOMPARE(angular.at(1).at(0), QStringLiteral("FSoE Encoder Velocity"));
    const QList<QStringList> fsoeOnly
        = encoderRows<ReportVariableTalbeStaticFSoEEncoder_Independent>(input, pattern);
    QCOMPARE(fsoeOnly.size(), 3);
    QCOMPARE(fsoeOnly.at(1).mid(0, 3), cells({ "FSoE Encoder1 Velocity", "Enable", "1" }));
    QCOMPARE(fsoeOnly.at(2).at(0), QStringLiteral("FSoE Encoder2 Velocity"));
    QCOMPARE(fsoeOnly.at(2).at(3), QStringLiteral("22"));

    // The same pattern is reused, so the limits 5 and 500 set at the top now appear in the ZEB
    // row.
    input.setHardwareInputUsed(true);
    input.setEncoder34Use(true);
    pattern.setCheckIndepend(false);
    const QList<QStringList> velocity
        = encoderRows<ReportVariableTalbeStaticFSoEEncoder_Velocity>(input, pattern);
    QCOMPARE(velocity.at(1), cells({ "ZEB Encoder Velocity", "Enable", "5", "500", "" }));
    const QList<QStringList> independent
        = encoderRows<ReportVariableTalbeStaticFSoEEncoder_Independent>(input, pattern);
    // Six rows are the header, one joined ZEB row and four FSoE rows, one for each encoder.
    QCOMPARE(independent.size(), 6);
    QCOMPARE(independent.at(1),
             cells({ "ZEB Encoder1,2,3,4 Velocity", "Disable", "--", "--", "" }));
    QCOMPARE(independent.at(2).first(), QStringLiteral("FSoE Encoder1 Velocity"));
    QCOMPARE(independent.at(5).first(), QStringLiteral("FSoE Encoder4 Velocity"));
}

// The model must stay usable once both settings are destroyed.
void TestEncoderReportTables::settingsMayGoAfterTheTableIsBuilt()
{
    ReportVariableTable2InputEncoderModel model;
    {
        EncoderInputSetting input(SensorTypeInformation::VN);
        EncoderPatternSetting pattern;
        pattern.setSpeeds({ EncoderSpeedArgs(1, 2, 3) });
        model.setEncoderSettings(&input, &pattern);
    }
    // The pointers given to setEncoderSettings dangle by now, so this call has to work from what
    // the model kept itself. Area 3 still reads "Area 4".
    model.resetReportVariableTableArgs();
    QCOMPARE(rowTexts(&model, 1), cells({ "1", "2", "Area 4", "" }));
}

// The moc include below is needed because a class with Q_OBJECT is defined in a source file.
VAROLAN_TEST(TestEncoderReportTables)
#include "tst_encoderreporttables.moc"
