/*
 * Compares the wiring tables of several sensor models, line by line, with text dumps kept on disk.
 * Each data row carries a model code and one or two functions that alter a plain configuration.
 * The test builds the tables for that code, shows the earlier configuration if the row has one,
 * then the configuration under test, and dumps the result. The name of a data row is also the name
 * of its dump file, so the two must be renamed together.
 */
#include "testregistry.h"
#include "wiring/inputbitassign_rtv.h"
#include "wiring/inputbitassign_rtvq.h"
#include "wiring/outputbitassign_rtv.h"
#include "wiring/outputbitassign_rtvq.h"
#include "wiring/pinassign_rtvq.h"
#include "wiring/pinassign_vnq.h"
#include "wiringtablehelpers.h"

#include <QFile>
#include <QTableWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;
using Setup = std::function<void(SafetySensorSettings &)>;
// Lets addColumn() and QFETCH carry the function through QVariant. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Setup)

namespace {
void areas(SafetySensorSettings &s, int count)
{
    s.sensingSetting()->setActiveAreas(count);
}
void muting(SafetySensorSettings &s, int entry)
{
    s.mutingSetting(entry)->setEnabled(true);
}
void interlock(SafetySensorSettings &s, int entry)
{
    s.interlockSetting(entry)->setEnabled(true);
}
// Only the number of patterns counts here: encoder(s, 4, true) stores four default-constructed
// entries.
void encoder(SafetySensorSettings &s, int patterns, bool wired)
{
    s.encoderInputSetting()->setEnabled(true);
    s.encoderInputSetting()->setHardwareInputUsed(wired);
    s.encoderInputSetting()->setPatterns(QVector<EncoderPatternSetting>(patterns));
}
// Leaves the encoder input's own enabled flag alone, so the rows call encoder() first.
void encoders34(SafetySensorSettings &s, int terminal3, int terminal4)
{
    s.encoderInputSetting()->setEncoder34Use(true);
    s.encoderInputSetting()->setEncoder3Tarminal(terminal3);
    s.encoderInputSetting()->setEncoder4Tarminal(terminal4);
}
// Replaces both lists whole. They may differ in length, as in the row with two muting flags and
// one interlock flag.
void wired(SafetySensorSettings &s, QList<bool> muting, QList<bool> interlock)
{
    s.sensingSetting()->setMutingHardwareInputUsed(muting);
    s.sensingSetting()->setInterlockHardwareInputUsed(interlock);
}

// Every table of one model for one configuration, as the views show them.
struct ModelTables
{
    // Each model writes into the table whose index equals its place in the list. dump() pairs them
    // by that index, so a new model must keep the order pins, inputs, outputs.
    explicit ModelTables(int model)
    {
        switch (model) {
        case 1:
            models = { new PinAssign_RTV(&tables[0], nullptr),
                       new InputBitAssign_RTV(&tables[1], nullptr),
                       new OutputBitAssign_RTV(&tables[2], nullptr) };
            break;
        case 2:
            models = { new PinAssign_VNQ(&tables[0], nullptr) };
            break;
        case 3:
            models = { new PinAssign_RTVQ(&tables[0], nullptr),
                       new InputBitAssign_RTVQ(&tables[1], nullptr),
                       new OutputBitAssign_RTVQ(&tables[2], nullptr) };
            break;
        default:
            // Code 0 lands here, as does a code without a case of its own.
            models = { new PinAssign_VN(&tables[0], nullptr) };
        }
    }
    // The models get no parent, so nothing else deletes them. The body runs before the members are
    // destroyed, so the tables still exist while their models go.
    ~ModelTables() { qDeleteAll(models); }
    void show(SafetySensorSettings *settings)
    {
        for (AbstractPinAassignModel *model : models)
            model->setSensorSettings(settings);
    }
    // Walks the models, not the three tables, so a code with a single model gives a "[pins]"
    // section alone and the unused tables stay out of the dump.
    QStringList dump() const
    {
        static const char *const names[] = { "[pins]", "[inputs]", "[outputs]" };
        QStringList lines;
        for (int index = 0; index < models.size(); ++index)
            lines << QLatin1String(names[index]) << dumpTable(tables[index]);
        return lines;
    }
    // The models are given the addresses of these elements, which a fixed array keeps valid for
    // the life of the object.
    QTableWidget tables[3];
    QList<AbstractPinAassignModel *> models;
};

// Gives an empty list when the file cannot be opened, which the test turns into a failure.
// Skipping empty parts drops the piece after the final newline, but it would drop a blank line
// within a dump too, so dumped lines must not be empty.
QStringList readGolden(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
} // namespace

// Every table of a set of configurations against its recorded dump in tests/fixtures/wiring.
// VAROLAN_WRITE_GOLDEN=1 records the dumps anew (to be read through before committing).
class TestPinAssignGolden : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablesMatchTheirDumps_data();
    void tablesMatchTheirDumps();
};

void TestPinAssignGolden::tablesMatchTheirDumps_data()
{
    // The columns stand in the order in which add() streams its values; QFETCH finds them by name
    // and type.
    QTest::addColumn<int>("model");
    QTest::addColumn<Setup>("previous");
    QTest::addColumn<Setup>("setup");
    const Setup none;
    // The arguments put the setup before the optional previous one, while the row stores them the
    // other way round. Without a fourth argument the previous function is empty, and the test
    // skips that step.
    const auto add = [&](const char *name, int model, Setup setup, Setup previous = {}) {
        QTest::newRow(name) << model << previous << setup;
    };
    add("vn-all-off", 0, [](SafetySensorSettings &) {});
    add("vn-dual-protection", 0,
        [](SafetySensorSettings &s) { s.auxiliarySetting()->setDualProtectionEnabled(true); });
    // The count is captured by value because the function runs long after this loop has ended. The
    // name is a temporary, of which newRow() keeps its own copy.
    for (int count : { 2, 3, 4, 5, 8, 9, 16, 17 })
        add(qPrintable(QStringLiteral("vn-pair-areas-%1").arg(count)), 0,
            [count](SafetySensorSettings &s) { areas(s, count); });
    add("vn-edm-both-32-areas", 0, [](SafetySensorSettings &s) {
        areas(s, 32);
        s.edmSetting(0)->setEnabled(true);
        s.edmSetting(1)->setEnabled(true);
    });
    add("vn-edm1-interlock1-aux1", 0, [](SafetySensorSettings &s) {
        s.edmSetting(0)->setEnabled(true);
        interlock(s, 0);
        s.sensingSetting()->setAuxOutput1(1);
    });
    // The row above plus muting entry 0, so the two dumps differ by what muting changes.
    add("vn-edm1-interlock1-aux1-muting1", 0, [](SafetySensorSettings &s) {
        s.edmSetting(0)->setEnabled(true);
        interlock(s, 0);
        muting(s, 0);
        s.sensingSetting()->setAuxOutput1(1);
    });
    add("vn-encoder-4-patterns", 0, [](SafetySensorSettings &s) { encoder(s, 4, false); });
    add("vn-encoder-8-patterns", 0, [](SafetySensorSettings &s) { encoder(s, 8, false); });
    add("vn-slave-own-outputs", 0, [](SafetySensorSettings &s) {
        areas(s, 32);
        s.masterSlaveSetting()->setEnabled(true);
        s.masterSlaveSetting()->setCurrentDevice(1);
        s.masterSlaveSetting()->setSlaveOutputsUsed(true);
    });
    // The second function is the previous configuration. A plain one then follows on the same
    // tables, so the dump shows what the change leaves in the cells.
    add(
        "vn-master-slave-off-after-no-outputs", 0, [](SafetySensorSettings &) {},
        [](SafetySensorSettings &s) {
            s.masterSlaveSetting()->setEnabled(true);
            s.masterSlaveSetting()->setSlaveOutputsUsed(false);
        });
    add("vnq-fixed-7-areas-muting2", 2, [](SafetySensorSettings &s) {
        s.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
        areas(s, 7);
        muting(s, 1);
    });
    add("vnq-encoder3-on-reset", 2, [](SafetySensorSettings &s) {
        encoder(s, 2, false);
        encoders34(s, 2, -1);
        interlock(s, 0);
        interlock(s, 1);
    });
    // Row 11 showed "OVERRIDE2" for the previous configuration; no rule claims it now.
    add(
        "vnq-fixed-7-areas-muting1-after-muting2", 2,
        [](SafetySensorSettings &s) {
            s.sensingSetting()->setInputModeType(SensingSetting::FixedInputMode);
            areas(s, 7);
            muting(s, 0);
        },
        [](SafetySensorSettings &s) { muting(s, 1); });
    add("rtv-plain", 1, [](SafetySensorSettings &) {});
    add("rtv-wired-interlock1-muting1", 1, [](SafetySensorSettings &s) {
        wired(s, { true, false }, { true, false });
        interlock(s, 0);
        muting(s, 0);
    });
    add("rtv-aux1-code2", 1, [](SafetySensorSettings &s) { s.sensingSetting()->setAuxOutput1(2); });
    // Entry 2 gets muting without an interlock, while entries 0, 1 and 7 get both.
    add("rtv-process-data-functions", 1, [](SafetySensorSettings &s) {
        wired(s, { true, false }, { true });
        for (int entry : { 0, 1, 2, 7 })
            muting(s, entry);
        for (int entry : { 0, 1, 7 })
            interlock(s, entry);
    });
    add("rtv-encoder34-wired", 1, [](SafetySensorSettings &s) {
        encoder(s, 4, true);
        encoders34(s, 0, 1);
        wired(s, { false, false }, { true, false });
        interlock(s, 0);
    });
    add("rtv-encoder-process-data", 1, [](SafetySensorSettings &s) { encoder(s, 4, false); });
    add("rtvq-plain", 3, [](SafetySensorSettings &) {});
    add("rtvq-encoder34-wired-interlock1", 3, [](SafetySensorSettings &s) {
        encoder(s, 4, true);
        encoders34(s, 0, 1);
        wired(s, { false, false }, { true, false });
        interlock(s, 0);
    });
    add("rtvq-static-functions", 3, [](SafetySensorSettings &s) {
        wired(s, { true, false }, { false, false });
        muting(s, 0);
        muting(s, 2);
        interlock(s, 1);
    });
    add("rtvq-encoder-functions", 3, [](SafetySensorSettings &s) {
        encoder(s, 4, false);
        muting(s, 0);
        muting(s, 2);
        interlock(s, 1);
    });
    Q_UNUSED(none)
}

void TestPinAssignGolden::tablesMatchTheirDumps()
{
    QFETCH(int, model);
    QFETCH(Setup, previous);
    QFETCH(Setup, setup);
    ModelTables tables(model);
    // An empty std::function tests false, so rows without a previous configuration go straight to
    // the one under test.
    if (previous) {
        auto before = plainConfiguration();
        previous(*before);
        tables.show(before.get());
    }
    auto settings = plainConfiguration();
    setup(*settings);
    tables.show(settings.get());
    const QStringList actual = tables.dump();

    // The row "rtv-plain", for example, is compared with wiring/rtv-plain.txt in the fixtures
    // folder.
    const QString path = QStringLiteral(VAROLAN_FIXTURES_DIR "/wiring/%1.txt")
                             .arg(QLatin1String(QTest::currentDataTag()));
    // The value must be a number other than 0; an unset variable or a word such as "yes" reads as
    // 0 and records nothing. The file object ends with this block, which flushes and closes it
    // before the dump is read back, so a recording run compares the output with itself.
    if (qEnvironmentVariableIntValue("VAROLAN_WRITE_GOLDEN")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(actual.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    const QStringList expected = readGolden(path);
    QVERIFY2(!expected.isEmpty(), qPrintable(path));
    for (int line = 0; line < qMax(actual.size(), expected.size()); ++line)
        QCOMPARE(actual.value(line), expected.value(line));
}

VAROLAN_TEST(TestPinAssignGolden)
#include "tst_pinassigngolden.moc"
