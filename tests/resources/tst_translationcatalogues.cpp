/*
 * Checks that the English, Japanese, Chinese and German .ts files hold a finished translation for
 * every text the code asks for, and that the catalogues embedded in the program agree with those
 * files. initTestCase() runs lupdate over the source tree and adds the runtime texts, which gives
 * m_extracted, the list each .ts file is measured against. A table of small fixtures tries that
 * comparison itself. The last test loads the embedded catalogues as the program does and looks the
 * finished texts up in them.
 */
#include "runtimetexts.h"
#include "testregistry.h"
#include "tscatalogue.h"

#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Ends the failure message of cataloguesCoverTheCode(). It is wrapped in QLatin1String there, so
// it has to stay within Latin-1.
const char *const RefreshAdvice
    = "Refresh the catalogues with `cmake --build build --target varolan_lupdate` (new texts "
      "arrive unfinished, English ones finished), then translate the unfinished entries of "
      "src/resources/translations/varolan_*.ts (`linguist` or a text editor) and remove their "
      "type=\"unfinished\".";

// Expects whole <context> elements, not bare messages: parse() takes a message's context from the
// <name> before it.
QByteArray tsFixture(const char *messages)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n")
        + messages + "</TS>\n";
}

// A context as the code has it: a text, the same text disambiguated, markers, plural forms.
const char *const CompleteFormContext
    = "<context><name>Form</name>\n"
      "<message><source>Save</source><translation>Speichern</translation></message>\n"
      "<message><source>Save</source><comment>verb on a file</comment>"
      "<translation>Sichern</translation></message>\n"
      "<message><source>Area %1 of %2</source><translation>Bereich %1 von "
      "%2</translation></message>\n"
      "<message numerus=\"yes\"><source>%n zone(s)</source><translation>"
      "<numerusform>%n Zone</numerusform><numerusform>%n Zonen</numerusform></translation>"
      "</message>\n"
      "</context>\n";

} // namespace

// The four interface languages must cover every text the code translates, and the build must
// embed them where the language menu loads them.
class TestTranslationCatalogues : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other slots. A failure in it keeps all of them from running.
    void initTestCase();
    void checkFindsWhatKeepsACatalogueIncomplete_data();
    void checkFindsWhatKeepsACatalogueIncomplete();
    void lupdateReadsEveryText();
    void cataloguesCoverTheCode_data();
    void cataloguesCoverTheCode();
    void builtCataloguesLoadFromResources_data();
    void builtCataloguesLoadFromResources();

private:
    // What the code needs: lupdate's findings plus the texts known only at run time. Only its keys
    // and descriptions are used, never its translations.
    TsCatalogue m_extracted;
    // Kept for lupdateReadsEveryText() rather than checked in initTestCase(), where a complaint
    // would stop the catalogue tests as well.
    QStringList m_lupdateComplaints;
};

// Builds m_extracted in a fixed order: run lupdate, sort its output, load the file, then add the
// runtime texts. The scratch folder is deleted when this function returns, so the file has to be
// loaded here.
void TestTranslationCatalogues::initTestCase()
{
    // The same extraction as the refresh, into a scratch file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("extracted.ts"));
    QProcess lupdate;
    // Warnings on the error channel then arrive in the same readAll() as the progress lines.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Only the listed extensions are scanned, and without locations the file holds no line
    // references. What follows -ts is the output file, so the source folder has to come before it.
    lupdate.start(QStringLiteral(VAROLAN_LUPDATE),
                  { "-recursive", "-extensions", "cpp,h,ui", "-locations", "none",
                    "-source-language", "en", QStringLiteral(VAROLAN_SOURCE_DIR), "-ts", ts });
    // Also false when the program could not be started. The limit is in milliseconds, so one
    // minute.
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QCOMPARE(lupdate.exitCode(), 0);
    // Anything but its progress lines means a text lupdate could not take in.
    static const QRegularExpression progress(
        QStringLiteral("^(Scanning directory|Updating|\\s*Found \\d+ source text)"));
    // The pattern is tied to the start of the line only, so the path or count after it may vary: "
    // Found 12 source text(s)" is progress, while a line that starts with a file name is kept as a
    // complaint.
    for (const QString &line : QString::fromLocal8Bit(lupdate.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !progress.match(line).hasMatch())
            m_lupdateComplaints << line;
    }
    QString error;
    QVERIFY2(m_extracted.load(ts, &error), qPrintable(error));
    // An empty extraction would ask for nothing, and each catalogue would then seem complete.
    QVERIFY(!m_extracted.messages().isEmpty());
    const auto runtimeTexts = runtimeTranslatedTexts();
    QVERIFY(!runtimeTexts.isEmpty());
    // Added after load(), which clears the catalogue first. add() skips texts lupdate has already
    // found. These texts carry no disambiguation, so a catalogue covers them only with an entry
    // that has none either.
    for (const auto &text : runtimeTexts)
        m_extracted.add(text.first, text.second);
}

// Each row is a candidate catalogue, measured against the four messages of CompleteFormContext.
// The expected lines follow the order of those four, not the order in the candidate.
void TestTranslationCatalogues::checkFindsWhatKeepsACatalogueIncomplete_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("complete") << tsFixture(CompleteFormContext) << QStringList();

    // "Save" under Other does not stand in for "Save" under Form, and neither does Form's
    // disambiguated "Save", since context and comment are both part of the key. The surplus entry
    // under Other is no problem in itself.
    QTest::newRow("text only in another context") << tsFixture(
        "<context><name>Other</name>\n"
        "<message><source>Save</source><translation>Speichern</translation></message>\n"
        "</context>\n"
        "<context><name>Form</name>\n"
        "<message><source>Save</source><comment>verb on a file</comment>"
        "<translation>Sichern</translation></message>\n"
        "<message><source>Area %1 of %2</source><translation>Bereich %1 von %2</translation>"
        "</message>\n"
        "<message numerus=\"yes\"><source>%n zone(s)</source><translation>"
        "<numerusform>%n Zone</numerusform><numerusform>%n Zonen</numerusform>"
        "</translation></message>\n"
        "</context>\n") << QStringList { "missing     Form: \"Save\"" };

    // parse() drops both kinds, so their lines say "missing" and not "unfinished", although the
    // translations are still in the file.
    QTest::newRow("vanished and obsolete entries count as missing")
        << tsFixture(
               "<context><name>Form</name>\n"
               "<message><source>Save</source><translation "
               "type=\"vanished\">Speichern</translation>"
               "</message>\n"
               "<message><source>Save</source><comment>verb on a file</comment>"
               "<translation type=\"obsolete\">Sichern</translation></message>\n"
               "<message><source>Area %1 of %2</source><translation>Bereich %1 von %2</translation>"
               "</message>\n"
               "<message numerus=\"yes\"><source>%n zone(s)</source><translation>"
               "<numerusform>%n Zone</numerusform><numerusform>%n Zonen</numerusform>"
               "</translation></message>\n"
               "</context>\n")
        << QStringList { "missing     Form: \"Save\"",
                         "missing     Form: \"Save\" (verb on a file)" };

    // One defect for each message. The first has a usable text, but its type alone makes it
    // unfinished. The third keeps {2} of the markers {1, 2}. The last has its first plural form
    // filled and the second empty, which counts as unfinished as a whole.
    QTest::newRow("unfinished, empty, lost marker, empty plural form")
        << tsFixture("<context><name>Form</name>\n"
                     "<message><source>Save</source>"
                     "<translation type=\"unfinished\">Speichern</translation></message>\n"
                     "<message><source>Save</source><comment>verb on a file</comment>"
                     "<translation></translation></message>\n"
                     "<message><source>Area %1 of %2</source><translation>Bereich %2</translation>"
                     "</message>\n"
                     "<message numerus=\"yes\"><source>%n zone(s)</source><translation>"
                     "<numerusform>%n Zone</numerusform><numerusform></numerusform></translation>"
                     "</message>\n"
                     "</context>\n")
        << QStringList { "unfinished  Form: \"Save\"",
                         "unfinished  Form: \"Save\" (verb on a file)",
                         "markers     Form: \"Area %1 of %2\" -> \"Bereich %2\"",
                         "unfinished  Form: \"%n zone(s)\"" };
}

void TestTranslationCatalogues::checkFindsWhatKeepsACatalogueIncomplete()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, problems);
    TsCatalogue extracted;
    TsCatalogue candidate;
    QString error;
    QVERIFY2(extracted.parse(tsFixture(CompleteFormContext), &error), qPrintable(error));
    // Guards the yardstick: if parse() lost a message of the fixture, less would be asked of the
    // candidate and the "complete" row could pass for the wrong reason.
    QCOMPARE(extracted.messages().size(), 4);
    QVERIFY2(candidate.parse(catalogue, &error), qPrintable(error));
    // The direction matters. The candidate is asked for what extracted holds, and entries that
    // only the candidate has are not reported.
    QCOMPARE(candidate.problemsAgainst(extracted), problems);
}

void TestTranslationCatalogues::lupdateReadsEveryText()
{
    QVERIFY2(m_lupdateComplaints.isEmpty(),
             qPrintable(QStringLiteral("lupdate cannot take in every text of the code, so these "
                                       "would stay untranslated:\n")
                        + m_lupdateComplaints.join(QLatin1Char('\n'))));
}

// English has a row too, since its catalogue is held to the same coverage as the others.
// builtCataloguesLoadFromResources_data() reuses these rows.
void TestTranslationCatalogues::cataloguesCoverTheCode_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : { "en", "ja", "zh", "de" })
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Coverage is checked for each language. For English the wording is checked as well, because there
// the right translation can be worked out from the source.
void TestTranslationCatalogues::cataloguesCoverTheCode()
{
    QFETCH(QString, code);
    const QString path = QStringLiteral(VAROLAN_TS_DIR "/varolan_%1.ts").arg(code);
    TsCatalogue catalogue;
    QString error;
    QVERIFY2(catalogue.load(path, &error), qPrintable(path + QStringLiteral(": ") + error));
    // Entries the code no longer uses pass unnoticed, because only extracted texts are looked up.
    QStringList problems = catalogue.problemsAgainst(m_extracted);
    // English is the source language: its texts are the code's own, except where the English
    // catalogue mends a source text that stays as it is (a misspelling, or a name that other
    // stored data knows the text by): there it shows the mended text.
    static const QHash<QString, QString> mendedEnglish {
        { QStringLiteral("The clipboard has records exeeding the list capability"),
          QStringLiteral("The clipboard has records exceeding the list capacity") },
        { QStringLiteral("Pattarn selection"), QStringLiteral("Pattern selection") },
        { QStringLiteral("Enable 4 encoder configuration in the ecoder setting tab."),
          QStringLiteral("Enable 4 encoder configuration in the encoder setting tab.") },
        { QStringLiteral("Check the configured area swiching pattern."),
          QStringLiteral("Check the configured area switching pattern.") },
        { QStringLiteral("Power supply errror."), QStringLiteral("Power supply error.") },
        { QStringLiteral("Multuple masters are detected in the system, please check the "
                         "configuration of all devices."),
          QStringLiteral("Multiple masters are detected in the system, please check the "
                         "configuration of all devices.") },
        { QStringLiteral("Encoder patttern count setting in master and slave units mismatch."),
          QStringLiteral("Encoder pattern count setting in master and slave units mismatch.") },
        { QStringLiteral("Erhernet information"), QStringLiteral("Ethernet information") },
        { QStringLiteral("Please check the sensor sepcification."),
          QStringLiteral("Please check the sensor specification.") },
        { QStringLiteral("The sensor is unpluged from the computer.\nThe application is closing "
                         "the connection."),
          QStringLiteral("The sensor is unplugged from the computer.\nThe application is closing "
                         "the connection.") },
        { QStringLiteral("The sensor is unpluged from the computer."),
          QStringLiteral("The sensor is unplugged from the computer.") },
        { QStringLiteral("Muti-Line Numeric Input"), QStringLiteral("Multi-Line Numeric Input") },
        { QStringLiteral("Transmitting and verifying funtional settings..."),
          QStringLiteral("Transmitting and verifying functional settings...") },
        { QStringLiteral("Fuctional settings transmission completed."),
          QStringLiteral("Functional settings transmission completed.") },
        { QStringLiteral("Dimention"), QStringLiteral("Dimension") },
        { QStringLiteral("Rain/Dist filter is disabled."),
          QStringLiteral("Rain/Dust filter is disabled.") },
        { QStringLiteral("Rain/Dist filter"), QStringLiteral("Rain/Dust filter") },
        { QStringLiteral(
              "Warning: Active areas of the master unit should\n match with all the salve units."),
          QStringLiteral(
              "Warning: Active areas of the master unit should\nmatch with all the slave units.") },
        { QStringLiteral("EncoderPattern"), QStringLiteral("Encoder pattern") },
        { QStringLiteral("EncoderFinalVelocity"), QStringLiteral("Encoder final velocity") },
        { QStringLiteral("EncoderFinalAngularVelocity"),
          QStringLiteral("Encoder final angular velocity") },
        { QStringLiteral("AngularVelocityCalculator"),
          QStringLiteral("Angular velocity calculator") },
        { QStringLiteral("Muting_Override"), QStringLiteral("Muting/Override") },
        { QStringLiteral("Encoder1Direction"), QStringLiteral("Encoder 1 direction") },
        { QStringLiteral("Encoder1PulseCount"), QStringLiteral("Encoder 1 pulse count") },
        { QStringLiteral("Encoder1Velocity"), QStringLiteral("Encoder 1 velocity") },
        { QStringLiteral("Encoder2Direction"), QStringLiteral("Encoder 2 direction") },
        { QStringLiteral("Encoder2PulseCount"), QStringLiteral("Encoder 2 pulse count") },
        { QStringLiteral("Encoder2Velocity"), QStringLiteral("Encoder 2 velocity") },
        { QStringLiteral("Encoder3Direction"), QStringLiteral("Encoder 3 direction") },
        { QStringLiteral("Encoder3PulseCount"), QStringLiteral("Encoder 3 pulse count") },
        { QStringLiteral("Encoder3Velocity"), QStringLiteral("Encoder 3 velocity") },
        { QStringLiteral("Encoder4Direction"), QStringLiteral("Encoder 4 direction") },
        { QStringLiteral("Encoder4PulseCount"), QStringLiteral("Encoder 4 pulse count") },
        { QStringLiteral("Encoder4Velocity"), QStringLiteral("Encoder 4 velocity") },
    };
    // Unlike the coverage check, this goes through the catalogue's own entries, including those
    // the extraction does not have.
    if (code == QLatin1String("en")) {
        for (const TsCatalogue::Message &message : catalogue.messages()) {
            // A source outside the table has to be shown as it is: "Zone" gives "Zone", while
            // "Pattarn selection" gives "Pattern selection". The table is keyed by source alone,
            // so a mended text is expected in every context that uses it, and a new mend in the
            // English catalogue needs its pair here or the test fails.
            const QString shown = mendedEnglish.value(message.source, message.source);
            // Unfinished entries are left to the coverage check. The list must hold exactly one
            // text, so a finished entry with several plural forms is reported whatever they say.
            if (!message.unfinished && message.translations != QStringList { shown })
                problems << QStringLiteral("not source  ") + TsCatalogue::describe(message);
        }
    }
    // The problems and the advice are filled in by one arg() call, the last one. The problems
    // quote texts with markers of their own, such as "Area %1 of %2", which a later call would
    // replace.
    QVERIFY2(
        problems.isEmpty(),
        qPrintable(QStringLiteral(
                       "%1: %2 text(s) of the code missing, unfinished or mistranslated:\n  %3\n%4")
                       .arg(path)
                       .arg(problems.size())
                       .arg(problems.join(QStringLiteral("\n  ")), QLatin1String(RefreshAdvice))));
}

void TestTranslationCatalogues::builtCataloguesLoadFromResources_data()
{
    cataloguesCoverTheCode_data();
}

// Compares what is embedded with the .ts file in the source tree, one language per row, so a
// catalogue built from an older .ts fails at the first text that differs.
void TestTranslationCatalogues::builtCataloguesLoadFromResources()
{
    QFETCH(QString, code);
    // Registers the collection before the first lookup. Resources linked in from a static library
    // may not be registered without this. It runs again for each row, which does no harm.
    Q_INIT_RESOURCE(translations);
    // The resource is named by the bare language code, without a suffix: ":/translations/de".
    const QString resource = QStringLiteral(":/translations/") + code;
    QVERIFY(QResource(resource).isValid());
    // The catalogue must also be stored compressed; one that is merely present fails here.
    QVERIFY(QResource(resource).compressionAlgorithm() != QResource::NoCompression);

    // The language menu's load: the file named by the code in ":/translations".
    QTranslator translator;
    QVERIFY(translator.load(code, QStringLiteral(":/translations")));
    TsCatalogue catalogue;
    QString error;
    QVERIFY(catalogue.load(QStringLiteral(VAROLAN_TS_DIR "/varolan_%1.ts").arg(code), &error));
    // Every finished entry is in the built catalogue, so the build compiled the current source.
    int checked = 0;
    // Entries are compared one by one, and QCOMPARE leaves the function at the first difference,
    // so a run names one stale text at most for each language.
    for (const TsCatalogue::Message &message : catalogue.messages()) {
        // Unfinished entries are not required to match. Those with several plural forms are passed
        // over because the lookup below gives no number to choose a form by; a plural entry with a
        // single form is still compared.
        if (message.unfinished || message.translations.size() != 1)
            continue;
        // QTranslator looks texts up by UTF-8 bytes, so context, source and comment are converted
        // first.
        const QByteArray context = message.context.toUtf8();
        const QByteArray source = message.source.toUtf8();
        const QByteArray comment = message.comment.toUtf8();
        // A text without a disambiguation is looked up with a null pointer, which is also the
        // default of translate(). A text the built catalogue lacks comes back as a null string and
        // so differs from any translation that has text.
        QCOMPARE(translator.translate(context.constData(), source.constData(),
                                      comment.isEmpty() ? nullptr : comment.constData()),
                 message.translations.first());
        ++checked;
    }
    // Without this, a catalogue in which the loop skipped every entry would pass with nothing
    // compared.
    QVERIFY(checked > 0);
}

VAROLAN_TEST(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
