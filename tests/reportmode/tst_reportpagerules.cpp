/*
 * Checks the part of the report page that works without widgets: flags read from a JSON model,
 * button states for a link, the PDF path, the replacing write, the rows and pictures a report
 * receives, and the blank configuration. The slots build their own input and call the rules
 * directly, so they share no state and can run in any order. The two table-driven slots run once
 * per row of their _data partner. The helpers in the unnamed namespace turn literals into the JSON
 * array and the item model that these rules take.
 */
#include "pdfreport/reportpdfoutput.h"
#include "platform/replacingfilewriter.h"
#include "reportmode/reportblankconfiguration.h"
#include "reportmode/reportlogprofile.h"
#include "settings/encoderinputsetting.h"
#include "settings/generalsetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <QDir>
#include <QJsonDocument>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

// Needed for the test data column of this type: addColumn and QFETCH go through QMetaType. The
// macro specializes a template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ReportLogProfile::TabState)

namespace {
// Malformed text gives a null document, and its array is empty; a typo in a literal therefore
// shows up as missing flags, not as a parse error.
QJsonArray reportArray(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// The model has no parent, so the caller owns it; the tests put it in a QScopedPointer.
QStandardItemModel *errorTable(const QList<QStringList> &rows, int columns)
{
    // The width is given apart from the rows so that a table without rows still has its columns,
    // which the error data depends on.
    auto *model = new QStandardItemModel(0, columns);
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items << new QStandardItem(text);
        // The model takes over the items here and deletes them with itself.
        model->appendRow(items);
    }
    return model;
}
} // namespace

// The report page's rules that do not need its widgets: the profile flags, how a log tab is
// set up for a link, the PDF file name and write, and the data the report gets.
class TestReportPageRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void profileEntriesAreMatchedByTrimmedName();
    void tabStateFollowsTheLink_data();
    void tabStateFollowsTheLink();
    void pdfNameGetsItsSuffixOnce_data();
    void pdfNameGetsItsSuffixOnce();
    void failedWriteLeavesTheExistingReport();
    void errorDataFromTheTables();
    void areaPicturesSkipHiddenAreas();
    void blankConfigurationReplacesAReadOne();
};

void TestReportPageRules::profileEntriesAreMatchedByTrimmedName()
{
    // The first entry has a flag but no name, "Unknown" matches nothing checked below, and 5 is
    // not even an object. They stand among good entries so that reading has to pass over them and
    // still find the rest.
    const ReportLogProfile profile = ReportLogProfile::fromReportModel(reportArray(R"([
        { "isClearEnableByEtherConnected": true },
        { "widget_name": " ErrorLog ", "isClearEnableByEtherConnected": true },
        { "widget_name": "DETECTIONLOG", "isClearEnableByEtherConnected": "true",
          "isSlaveIOVisible": true },
        { "widget_name": "AreaModel", "isScanSkipCountVisible": true },
        { "widget_name": "Unknown" }, 5 ])"));
    QVERIFY(profile.errorClearOverEthernet);
    // A flag written as a string is not a bool: absent.
    QVERIFY(!profile.detectionClearOverEthernet);
    // This flag shares its entry with the string flag above: one unusable value must not cost the
    // entry its other flags.
    QVERIFY(profile.slaveIOVisible);
    QVERIFY(profile.areaModel.value(QStringLiteral("isScanSkipCountVisible")).toBool());
    // No entry names these two, so they must stay empty and not pick up a neighbour's flags.
    QVERIFY(profile.generalModel.isEmpty());
    QVERIFY(profile.functionModel.isEmpty());

    const ReportLogProfile none = ReportLogProfile::fromReportModel(QJsonArray());
    QVERIFY(!none.errorClearOverEthernet && !none.detectionClearOverEthernet
            && !none.slaveIOVisible);
}

void TestReportPageRules::tabStateFollowsTheLink_data()
{
    // The type is a plain number so that a row can also hold one the rule does not know.
    QTest::addColumn<int>("connectionType");
    QTest::addColumn<bool>("overEthernet");
    QTest::addColumn<ReportLogProfile::TabState>("expected");
    // read, message, clear, refresh
    QTest::newRow("tcp, not allowed")
        << 2 << false << ReportLogProfile::TabState { true, true, false, true };
    QTest::newRow("tcp, allowed") << 2 << true
                                  << ReportLogProfile::TabState { true, false, true, true };
    // Clearing is on although overEthernet is false: that flag matters for the tcp type 2, not for
    // the serial type 1.
    QTest::newRow("serial") << 1 << false << ReportLogProfile::TabState { true, false, true, true };
    // The flag is true on purpose: permission to clear must not turn on a button while there is no
    // link.
    QTest::newRow("no link") << 0 << true
                             << ReportLogProfile::TabState { false, false, false, false };
    // A type outside the known ones must act like no link, with the four states off.
    QTest::newRow("unknown type") << 7 << false
                                  << ReportLogProfile::TabState { false, false, false, false };
}

void TestReportPageRules::tabStateFollowsTheLink()
{
    QFETCH(int, connectionType);
    QFETCH(bool, overEthernet);
    QFETCH(ReportLogProfile::TabState, expected);
    QVERIFY(ReportLogProfile::tabState(connectionType, overEthernet) == expected);
}

void TestReportPageRules::pdfNameGetsItsSuffixOnce_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("target");
    QTest::newRow("bare") << "/tmp/x"
                          << "/tmp/x.pdf";
    // The suffix is recognised in capitals too, and the path comes back as typed, neither lowered
    // nor extended.
    QTest::newRow("capitals") << "/tmp/x.PDF"
                              << "/tmp/x.PDF";
    // A foreign suffix is kept and the new one goes behind it, so x.txt becomes x.txt.pdf and not
    // x.pdf.
    QTest::newRow("other suffix") << "/tmp/x.txt"
                                  << "/tmp/x.txt.pdf";
    // The ".pdf" here belongs to the folder. The file x has no suffix and must still get one.
    QTest::newRow("dotted folder") << "/tmp/a.pdf/x"
                                   << "/tmp/a.pdf/x.pdf";
}

void TestReportPageRules::pdfNameGetsItsSuffixOnce()
{
    QFETCH(QString, chosen);
    QFETCH(QString, target);
    QCOMPARE(ReportPdfOutput::targetPath(chosen), target);
}

void TestReportPageRules::failedWriteLeavesTheExistingReport()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Report file.pdf"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old report");
    // Closing flushes the text to disk and frees the file, which on Windows could not be replaced
    // while open. The same object is reopened below to read the result.
    old.close();

    auto writeText = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QString seen;
    // The callback leaves ten bytes behind and then returns false: the writer has to go by the
    // returned value, not by the presence of a file.
    QVERIFY(!ReplacingFileWriter::write(target, [&](const QString &path) {
        seen = path;
        writeText(path, "half a rep");
        return false;
    }));
    // The path handed to the callback differs from the target but keeps its ending, so code that
    // picks a format by suffix still works on it.
    QVERIFY(seen.endsWith(QLatin1String(".pdf")));
    QVERIFY(seen != target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old report"));
    old.close();
    // Hidden files are listed as well, so a leftover temporary file with a leading dot would be
    // found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("Report file.pdf")));

    QVERIFY(ReplacingFileWriter::write(
        target, [&](const QString &path) { return writeText(path, "new report"); }));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("new report"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("Report file.pdf")));
}

void TestReportPageRules::errorDataFromTheTables()
{
    using Entry = SafetyErrorData::Entry;
    const QString line = QStringLiteral("Update time: 2026/12/13 10:00:00");

    // The width of the table decides where time goes. With two columns the entries get an empty
    // time and the update line becomes the text; with three, the third cell is the entry's time
    // and the line is dropped.
    QScopedPointer<QStandardItemModel> untimed(
        errorTable({ { "E1", "first" }, { "E2", "second" } }, 2));
    SafetyErrorData ram = ReportPdfOutput::errorData(untimed.data(), true, line);
    QCOMPARE(ram.entries, QVector<Entry>({ { "E1", "first", "" }, { "E2", "second", "" } }));
    QCOMPARE(ram.text, line);

    QScopedPointer<QStandardItemModel> timed(errorTable({ { "E3", "third", "12 s" } }, 3));
    ram = ReportPdfOutput::errorData(timed.data(), true, line);
    QCOMPARE(ram.entries, QVector<Entry>({ { "E3", "third", "12 s" } }));
    QVERIFY(ram.text.isEmpty());

    // The flash log never carries a time stamp nor the line.
    const SafetyErrorData flash = ReportPdfOutput::errorData(timed.data(), false, line);
    QCOMPARE(flash.entries, QVector<Entry>({ { "E3", "third", "" } }));
    QVERIFY(flash.text.isEmpty());

    // A table without rows still gives one entry of three empty strings, so the report has a row
    // to print.
    QScopedPointer<QStandardItemModel> empty(errorTable({}, 1));
    QCOMPARE(ReportPdfOutput::errorData(empty.data(), false, line).entries,
             QVector<Entry>({ { "", "", "" } }));
}

void TestReportPageRules::areaPicturesSkipHiddenAreas()
{
    auto area = [](AreaObject::AreaType type, bool enabled) {
        // Both constructor arguments are null: type and enabled flag are what this test needs.
        QSharedPointer<AreaObject> made(new AreaObject(nullptr, nullptr));
        made->setAreaType(type);
        made->setEnabled(enabled);
        return made;
    };
    // Two enabled safety areas count in both calls, while the disabled one and the null pointer
    // are skipped. Asking for the reference area adds one, 2 + 1 = 3, although its own enabled
    // flag is off.
    const QVector<QSharedPointer<AreaObject>> areas { area(AreaObject::ReferenceArea, false),
                                                      area(AreaObject::SafetyArea, true),
                                                      area(AreaObject::SafetyArea, false),
                                                      QSharedPointer<AreaObject>(),
                                                      area(AreaObject::SafetyArea, true) };
    QCOMPARE(ReportPdfOutput::areaPictures(areas, false).size(), 2);
    const QVector<AreaPicture> withReference = ReportPdfOutput::areaPictures(areas, true);
    QCOMPARE(withReference.size(), 3);
    QVERIFY(!withReference.first().isNull());
}

void TestReportPageRules::blankConfigurationReplacesAReadOne()
{
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    // The values set before the call differ from the blank ones, so the checks below prove an
    // overwrite and not a default left alone.
    settings.generalSetting()->setUserName(QStringLiteral("Operator"));
    settings.referenceMonitorSetting()->setEnabled(true);
    settings.encoderInputSetting()->setEncoderPulse(QList<int> { 7, 9 });
    // A fixed day keeps the result independent of the clock; 4 March 2026 must come out padded, as
    // 2026/03/04.
    ReportBlankConfiguration::apply(&settings, QDate(2026, 3, 4));

    QCOMPARE(settings.generalSetting()->date(), QStringLiteral("2026/03/04"));
    QCOMPARE(settings.generalSetting()->productID(), QStringLiteral("Undefined"));
    QCOMPARE(settings.generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(settings.ipAddressSetting()->ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(settings.ipAddressSetting()->subnetMask(), QStringLiteral("255.255.255.0"));
    QCOMPARE(settings.ipAddressSetting()->defaultGateway(), QStringLiteral("192.168.0.1"));
    QVERIFY(!settings.referenceMonitorSetting()->enabled());

    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    QCOMPARE(encoder->encoderPulse(), QList<int>({ 50, 50 }));
    QCOMPARE(encoder->staticSpeedLow(), QVector<long>(8, -2000).toList());
    QCOMPARE(encoder->staticSpeedHigh(), QVector<long>(8, 2000).toList());
    QCOMPARE(encoder->speedLow().size(), 8);
    for (int pattern = 0; pattern < 8; ++pattern) {
        for (const auto &pair : { qMakePair(encoder->speedLow().at(pattern), -2000L),
                                  qMakePair(encoder->speedHigh().at(pattern), 2000L) }) {
            // Of a pattern's 128 entries just the first holds the limit, -2000 or 2000; the other
            // 127 hold 32767.
            QList<long> expected = QVector<long>(128, 32767).toList();
            expected[0] = pair.second;
            QCOMPARE(pair.first, expected);
        }
    }
    ReportBlankConfiguration::apply(nullptr); // nothing to fill
}

VAROLAN_TEST(TestReportPageRules)
#include "tst_reportpagerules.moc"
