#include "catalogue/abstractcheckunsupportsettings.h"
#include "settings/fieldbounds.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "settings/safetysensorsettings.h"
#include "testregistry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {
using C = AbstractCheckUnSupportSettings;

const QVector<QPair<int, int>> &everyPair()
{
    static const QVector<QPair<int, int>> pairs = {
        { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 0, 6 }, { 0, 7 },
        { 0, 8 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 3, 1 },
    };
    return pairs;
}

// Values no editor shows and no sensor takes, as a file may carry them.
void putOutOfRangeValues(SafetyData::SafetySensorSettings &settings, const QString &userName)
{
    settings.referenceMonitorSetting()->setTolerance(1000000);
    settings.interlockSetting(0)->setDelay(9999999);
    settings.mutingSetting(0)->setMaximumMutingPeriod(-5);
    settings.generalSetting()->setSlaveAddress(999);
    settings.generalSetting()->setUserName(userName);
}

// The paths of the field descriptions below a description: each object with a "widget_type"
// but a check box (a flag is never out of range), by its keys joined with "/", an item of a list
// by its "name".
void describedFields(const QJsonValue &value, const QString &path, QStringList *paths)
{
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (int index = 0; index < items.size(); ++index) {
            const QString name
                = items.at(index).toObject().value(QStringLiteral("name")).toString();
            describedFields(
                items.at(index),
                path + QLatin1Char('/') + (name.isEmpty() ? QString::number(index) : name), paths);
        }
        return;
    }
    const QJsonObject object = value.toObject();
    const QString type = object.value(QStringLiteral("widget_type")).toString().toLower();
    if (!type.isEmpty() && type != QLatin1String("checkbox"))
        paths->append(path.mid(1));
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != QLatin1String("values"))
            describedFields(it.value(), path + QLatin1Char('/') + it.key(), paths);
    }
}

QString longUserName()
{
    return QStringLiteral("Jo\001") + QString(197, QLatin1Char('n'));
}
} // namespace

// The ranges the shipped catalogue gives the fields of a configuration, and the firmware
// checker that brings a loaded configuration into them.
class TestSettingFieldRanges : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { PluginsManager::deleteInstance(); }
    void defaultsLieInRange();
    void everyDescribedFieldHasARange();
    void valuesComeToTheNearestInRange_data();
    void valuesComeToTheNearestInRange();
    void checkerNamesEachCorrectionOnce();
    void fieldbusModelsCountEveryAreaTheyHold();
};

// Every pair's catalogue takes a new configuration as it is: its ranges are not narrower
// than what the program itself starts from.
void TestSettingFieldRanges::defaultsLieInRange()
{
    for (const auto &pair : everyPair()) {
        const FirmwareProfile profile = FirmwareProfile::of(pair.second, pair.first);
        QVERIFY(!profile.isNull());
        QVERIFY(!profile.unSupportChecker()->fieldRanges().isEmpty());
        SafetyData::SafetySensorSettings settings;
        settings.generalSetting()->setUserName(
            QString(FieldBounds::UserNameWidth, QLatin1Char('u')));
        QVERIFY2(
            profile.unSupportChecker()->fieldRanges().bringIntoRange(&settings).isEmpty(),
            qPrintable(QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second)));
    }
}

// Each field the catalogue of a pair describes with a choice or a number has its range in the
// rule, taken from that description.
void TestSettingFieldRanges::everyDescribedFieldHasARange()
{
    for (const auto &pair : everyPair()) {
        const FirmwareProfile profile = FirmwareProfile::of(pair.second, pair.first);
        const SettingFieldRanges &ranges = profile.unSupportChecker()->fieldRanges();
        QStringList described;
        describedFields(profile.settingEditionModel(), QString(), &described);
        QVERIFY(!described.isEmpty());
        QStringList ranged = ranges.describedPaths();
        for (const QString &path : qAsConst(described))
            QVERIFY2(ranged.contains(path),
                     qPrintable(QStringLiteral("model %1 version %2: %3")
                                    .arg(pair.first)
                                    .arg(pair.second)
                                    .arg(path)));
    }
}

void TestSettingFieldRanges::valuesComeToTheNearestInRange_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("slaveAddress");
    // The wired models hide the FSoE address: it holds its default alone.
    QTest::newRow("VN 2.4") << 0 << 7 << 1;
    QTest::newRow("VNQ 1.0") << 2 << 1 << 1;
    QTest::newRow("RTV") << 1 << 1 << 999;
}

void TestSettingFieldRanges::valuesComeToTheNearestInRange()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, slaveAddress);
    const SettingFieldRanges &ranges
        = FirmwareProfile::of(version, model).unSupportChecker()->fieldRanges();
    SafetyData::SafetySensorSettings settings;
    putOutOfRangeValues(settings, longUserName());
    settings.mutingSetting(1)->setMaximumOverridePeriod(7);
    const QVector<SettingFieldRanges::Correction> corrections = ranges.bringIntoRange(&settings);

    QCOMPARE(settings.referenceMonitorSetting()->tolerance(), 10000);
    QCOMPARE(settings.interlockSetting(0)->delay(), 5);
    QCOMPARE(settings.mutingSetting(0)->maximumMutingPeriod(), 0);
    QCOMPARE(settings.mutingSetting(1)->maximumOverridePeriod(), 2);
    QCOMPARE(settings.generalSetting()->slaveAddress(), slaveAddress);
    // Cut to the field the General page shows, the control character dropped.
    QCOMPARE(settings.generalSetting()->userName(),
             QStringLiteral("Jo") + QString(48, QLatin1Char('n')));

    QStringList named;
    for (const SettingFieldRanges::Correction &correction : corrections)
        named << SettingFieldRanges::correctionText(correction);
    QStringList expected = {
        QStringLiteral("Interlock 1 delay: 9999999 is modified to 5."),
        QStringLiteral("Muting 1 maximum muting period: -5 is modified to 0."),
        QStringLiteral("Muting 2 maximum override period: 7 is modified to 2."),
        QStringLiteral("Reference monitor tolerance: 1000000 is modified to 10000."),
        QStringLiteral("User name: \"Jo\uFFFDnnnnnnnnnnnnnnnnnnnnn...\" (200 characters) is "
                       "modified to \"Jonnnnnnnnnnnnnnnnnnnnnn...\" (50 characters)."),
    };
    if (slaveAddress == 1)
        expected.insert(4, QStringLiteral("FSoE address: 999 is modified to 1."));
    QCOMPARE(named, expected);

    // What is in range stays.
    QVERIFY(ranges.bringIntoRange(&settings).isEmpty());
}

// A file read twice (areas first, then the settings again) names each value once; the lines
// are told once.
void TestSettingFieldRanges::checkerNamesEachCorrectionOnce()
{
    AbstractCheckUnSupportSettings *checker = FirmwareProfile::of(7, 0).unSupportChecker();
    UnSupportAreaList areas;
    int flags = 0;
    for (int read = 0; read < 2; ++read) {
        SafetyData::SafetySensorSettings settings;
        putOutOfRangeValues(settings, QStringLiteral("Jo"));
        flags |= checker->check(&settings, areas);
    }
    QVERIFY(flags & C::ValuesBroughtIntoRange);
    const QStringList lines = checker->messages(flags);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.first(), QStringLiteral("  - Interlock 1 delay: 9999999 is modified to 5."));
    QCOMPARE(checker->messages(flags).size(), 0);
}

// The EtherCAT models switch their areas over the fieldbus: all 176 areas they hold may be
// active, whatever their switching inputs allow.
void TestSettingFieldRanges::fieldbusModelsCountEveryAreaTheyHold()
{
    for (const int model : { 1, 3 }) {
        const SettingFieldRanges &ranges
            = FirmwareProfile::of(1, model).unSupportChecker()->fieldRanges();
        SafetyData::SafetySensorSettings settings;
        settings.sensingSetting()->setActiveAreas(176);
        QVERIFY2(ranges.bringIntoRange(&settings).isEmpty(), qPrintable(QString::number(model)));
        settings.sensingSetting()->setActiveAreas(177);
        const QVector<SettingFieldRanges::Correction> corrections
            = ranges.bringIntoRange(&settings);
        QCOMPARE(corrections.size(), 1);
        QCOMPARE(SettingFieldRanges::correctionText(corrections.first()),
                 QStringLiteral("Active areas: 177 is modified to 176."));
    }
}

VAROLAN_TEST(TestSettingFieldRanges)
#include "tst_settingfieldranges.moc"
