#include "areas/areaobject.h"
#include "areas/zeb_vn_regionfactory.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/pluginsmanager.h"
#include "settings/fieldbounds.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "testregistry.h"

#include <limits>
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

// The nearest value beyond a bound of a range that does not say "none": below its minimum
// (step -1) or above its maximum (step 1).
int beyond(const FieldRange &range, int step)
{
    int value = (step < 0 ? range.minimum : range.maximum) + step;
    while (range.none.contains(value))
        value += step;
    return value;
}

// The whole numbers and codes of a setting group, by their properties: what a file or a reply
// can fill with any number.
QVector<QMetaProperty> numberProperties(const QObject &group)
{
    QVector<QMetaProperty> numbers;
    const QMetaObject *meta = group.metaObject();
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        if (property.isWritable()
            && (property.userType() == QMetaType::Int || property.isEnumType()))
            numbers.append(property);
    }
    return numbers;
}

// The numbers of the setting groups the range rule leaves as they are, on the model named (-1:
// every model) and the versions named (a bit a version code; 0: every version), and why.
struct NumberWithoutRange
{
    const char *name; // class.property
    int model;
    int versions;
    const char *why;
};
constexpr int EveryModel = -1;
constexpr int EveryVersion = 0;
const NumberWithoutRange NumbersWithoutRange[] = {
    { "SensingSetting.nFilter", EveryModel, EveryVersion,
      "kept by project files; no write carries it" },
    { "SensingSetting.angleOffset", EveryModel, EveryVersion, "no write carries it" },
    { "SensingSetting.sensorType", EveryModel, EveryVersion, "no write carries it" },
    { "SensingSetting.maxMinimumDetectionWidth", EveryModel, EveryVersion,
      "a limit the pages set from the catalogue, not a value of the sensor" },
    { "SensingSetting.maxActiveAreas", EveryModel, EveryVersion, "a limit the pages set" },
    { "EncoderInputSetting.maxActiveAreas", EveryModel, EveryVersion, "a limit the pages set" },
    { "EncoderInputSetting.maxErrorTolerance", EveryModel, EveryVersion, "a limit the pages set" },
    { "InterlockSetting.commErrRestartMode", EveryModel, EveryVersion,
      "written as 0 or 1 where a record carries it; the catalogues that edit it give its codes" },
    { "UdpCommunicationSetting.communicationData", SensorTypeInformation::VN, EveryVersion,
      "the wired models write no UDP output group" },
    { "UdpCommunicationSetting.communicationData", SensorTypeInformation::VNQ, EveryVersion,
      "the wired models write no UDP output group" },
    { "MasterSlaveSetting.currentDevice", SensorTypeInformation::RTV, EveryVersion,
      "the fieldbus models write no master/slave group" },
    { "MasterSlaveSetting.currentDevice", SensorTypeInformation::RTVQ, EveryVersion,
      "the fieldbus models write no master/slave group" },
    { "MasterSlaveSetting.slaveCount", SensorTypeInformation::RTV, EveryVersion,
      "the fieldbus models write no master/slave group" },
    { "MasterSlaveSetting.slaveCount", SensorTypeInformation::RTVQ, EveryVersion,
      "the fieldbus models write no master/slave group" },
    { "EncoderInputSetting.errorTolerance", SensorTypeInformation::VN, 1 << 6 | 1 << 8,
      "the low-cost generations write no encoder group" },
};

bool withoutRange(const QString &name, int model, int version)
{
    for (const NumberWithoutRange &number : NumbersWithoutRange) {
        if (name == QLatin1String(number.name)
            && (number.model == EveryModel || number.model == model)
            && (number.versions == EveryVersion || number.versions & 1 << version))
            return true;
    }
    return false;
}

QStringList correctionLines(const QVector<SettingFieldRanges::Correction> &corrections)
{
    QStringList lines;
    for (const SettingFieldRanges::Correction &correction : corrections)
        lines << SettingFieldRanges::correctionText(correction);
    return lines;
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
    void everyValueOfAreasAndPatternsIsBounded();
    void everyNumberOfTheSettingsIsBounded();
    void laserOffAreaFollowsItsMode_data();
    void laserOffAreaFollowsItsMode();
    void masterSlaveHeldOffKeepsWhatItHolds_data();
    void masterSlaveHeldOffKeepsWhatItHolds();
    void tablesHoldWhatTheModelHolds_data();
    void tablesHoldWhatTheModelHolds();
};

// Every pair's catalogue takes a new configuration as it is: its ranges are not narrower
// than what the program itself starts from.
void TestSettingFieldRanges::defaultsLieInRange()
{
    for (const auto &pair : everyPair()) {
        const FirmwareProfile profile = FirmwareProfile::of(pair.second, pair.first);
        QVERIFY(!profile.isNull());
        QVERIFY(!profile.unSupportChecker()->fieldRanges().isEmpty());
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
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
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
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
        QStringLiteral("Interlock 1 delay: 9999999 is modified to 6 sec."),
        QStringLiteral("Muting 1 maximum muting period: -5 is modified to 1 min."),
        QStringLiteral("Muting 2 maximum override period: 7 is modified to 12 min."),
        QStringLiteral("Reference monitor tolerance: 1000000 [mm] is modified to 10000 [mm]."),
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
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        putOutOfRangeValues(settings, QStringLiteral("Jo"));
        flags |= checker->check(&settings, areas);
    }
    QVERIFY(flags & C::ValuesBroughtIntoRange);
    const QStringList lines = checker->messages(flags);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.first(), QStringLiteral("  - Interlock 1 delay: 9999999 is modified to 6 sec."));
    QCOMPARE(checker->messages(flags).size(), 0);
}

// The EtherCAT models switch their areas over the fieldbus: all 176 areas they hold may be
// active, whatever their switching inputs allow.
void TestSettingFieldRanges::fieldbusModelsCountEveryAreaTheyHold()
{
    for (const int model : { 1, 3 }) {
        const SettingFieldRanges &ranges
            = FirmwareProfile::of(1, model).unSupportChecker()->fieldRanges();
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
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

// Every pair bounds each number an area holds and each number, speed and area of every encoder
// pattern and of its tables: a value beyond either bound comes to that bound (a "none" stays),
// and the correction names the area or the pattern.
void TestSettingFieldRanges::everyValueOfAreasAndPatternsIsBounded()
{
    static ZEB_VN_RegionFactory factory;
    for (const auto &pair : everyPair()) {
        const QString tag = QStringLiteral("model %1 version %2").arg(pair.first).arg(pair.second);
        const SettingFieldRanges &ranges
            = FirmwareProfile::of(pair.second, pair.first).unSupportChecker()->fieldRanges();
        QVERIFY2(!ranges.areaFields().isEmpty(), qPrintable(tag));
        for (const SettingFieldRanges::AreaField &field : ranges.areaFields()) {
            for (const int step : { -1, 1 }) {
                QSharedPointer<AreaObject> area(new AreaObject(nullptr, &factory));
                (area.data()->*field.set)(beyond(field.range, step));
                const QStringList lines = correctionLines(ranges.bringAreasIntoRange({ {}, area }));
                const int bound = step < 0 ? field.range.minimum : field.range.maximum;
                QVERIFY2((area.data()->*field.get)() == bound, qPrintable(tag));
                QCOMPARE(lines,
                         QStringList(QStringLiteral("%1: %2 is modified to %3.")
                                         .arg(QString(field.name).arg(1))
                                         .arg(beyond(field.range, step))
                                         .arg(bound)));
            }
        }

        // A comment with a control character, as a sensor may hold it: the character goes, and
        // the warning says so; Latin-1 letters stay.
        QSharedPointer<AreaObject> commented(new AreaObject(nullptr, &factory));
        commented->setComment(QStringLiteral("T\u00FCr\u0007 2"));
        QCOMPARE(
            correctionLines(ranges.bringAreasIntoRange({ {}, commented })),
            QStringList(QStringLiteral("Area 1 comment: \"T\u00FCr\uFFFD 2\" (6 characters) is "
                                       "modified to \"T\u00FCr 2\" (5 characters).")));
        QCOMPARE(commented->comment(), QStringLiteral("T\u00FCr 2"));

        const EncoderPatternRanges &patterns = ranges.patternRanges();
        QVERIFY2(!patterns.fields().isEmpty() && !patterns.tables().isEmpty(), qPrintable(tag));
        constexpr int ActiveAreas = 3;
        const FieldRange areas = EncoderPatternRanges::areas(ActiveAreas);
        QCOMPARE(areas.maximum, ActiveAreas - 1);
        for (const EncoderPatternRanges::PatternField &field : patterns.fields()) {
            const FieldRange range = field.switchesArea ? areas : field.range;
            for (const int step : { -1, 1 }) {
                SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
                settings.sensingSetting()->setActiveAreas(ActiveAreas);
                EncoderPatternSetting pattern;
                field.write(pattern, beyond(range, step));
                settings.encoderInputSetting()->setPatterns({ EncoderPatternSetting(), pattern });
                const QStringList lines = correctionLines(ranges.bringIntoRange(&settings));
                const int bound = step < 0 ? range.minimum : range.maximum;
                QCOMPARE(field.read(settings.encoderInputSetting()->patterns().at(1)),
                         qint64(bound));
                // The values as the pattern page shows them, where it lists them.
                QCOMPARE(lines,
                         QStringList(QStringLiteral("%1: %2 is modified to %3.")
                                         .arg(QString(field.name).arg(2))
                                         .arg(field.texts.text(beyond(range, step)))
                                         .arg(field.texts.text(bound))));
                // A value that says "none" stays.
                for (const int none : range.none) {
                    field.write(pattern, none);
                    settings.encoderInputSetting()->setPatterns({ pattern });
                    QVERIFY(ranges.bringIntoRange(&settings).isEmpty());
                }
            }
        }
        // A band of each table with speeds and an area beyond their bounds, of a pattern the
        // sensor switches by on the encoders of that table. A table of four encoders, which the
        // VN and the RTV hold none of and no write carries, stays as it is, unnamed.
        const auto model = SensorTypeInformation::SensorModel(pair.first);
        const bool fourEncoders
            = model == SensorTypeInformation::VNQ || model == SensorTypeInformation::RTVQ;
        for (const EncoderPatternRanges::PatternTable &table : patterns.tables()) {
            SafetyData::SafetySensorSettings settings(nullptr, model);
            settings.sensingSetting()->setActiveAreas(ActiveAreas);
            EncoderInputSetting *encoder = settings.encoderInputSetting();
            encoder->setEnabled(true);
            encoder->setInputPattern(1);
            const bool ofFour = table.part != HeldEncoderCells::TwoInputBands;
            encoder->setEncoder34Use(ofFour);
            // On a side, as the pages set encoders 3 and 4.
            encoder->setRightSide(EncoderInputSetting::ENCODER_12_ARE_RIGHT);
            EncoderPatternSetting pattern;
            pattern.setType(EncoderInput);
            (pattern.*table.set)({ EncoderSpeedArgs(beyond(table.speeds, -1),
                                                    beyond(table.speeds, 1), ActiveAreas) });
            encoder->setPatterns({ pattern });
            const QStringList lines = correctionLines(ranges.bringIntoRange(&settings));
            const EncoderSpeedArgs band
                = (settings.encoderInputSetting()->patterns().at(0).*table.get)().at(0);
            if (ofFour && !fourEncoders) {
                QVERIFY2(lines.isEmpty(), qPrintable(tag));
                QCOMPARE(band.fromSpeed(), long(beyond(table.speeds, -1)));
                QCOMPARE(band.area(), ActiveAreas);
                continue;
            }
            QCOMPARE(band.fromSpeed(), long(table.speeds.minimum));
            QCOMPARE(band.toSpeed(), long(table.speeds.maximum));
            QCOMPARE(band.area(), ActiveAreas - 1);
            QCOMPARE(lines.size(), 3);
            QVERIFY2(lines.last().startsWith(QStringLiteral("Encoder pattern 1 area: Area 4 is")),
                     qPrintable(lines.last()));
        }
    }
}

// Each number a setting group holds has a range in the rule of every pair, or is named in
// NumbersWithoutRange with the reason it has none: a number added to a group without a range
// fails here.
void TestSettingFieldRanges::everyNumberOfTheSettingsIsBounded()
{
    constexpr int Wild = 0x5A5A5A5;
    QStringList unbounded;
    for (const auto &pair : everyPair()) {
        AbstractCheckUnSupportSettings *checker
            = FirmwareProfile::of(pair.second, pair.first).unSupportChecker();
        const SafetyData::SafetySensorSettings model(nullptr, pair.first);
        const QObjectList groups = model.children();
        for (int group = 0; group < groups.size(); ++group) {
            for (const QMetaProperty &property : numberProperties(*groups.at(group))) {
                const QString name = QStringLiteral("%1.%2").arg(
                    QLatin1String(groups.at(group)->metaObject()->className()),
                    QLatin1String(property.name()));
                if (withoutRange(name, pair.first, pair.second))
                    continue;
                // What a load does: the firmware's rules, then the ranges.
                SafetyData::SafetySensorSettings settings(nullptr, pair.first);
                QObject *part = settings.children().at(group);
                part->setProperty(property.name(), Wild);
                UnSupportAreaList areas;
                checker->check(&settings, areas);
                if (part->property(property.name()).toInt() == Wild)
                    unbounded << QStringLiteral("%1 (model %2 version %3)")
                                     .arg(name)
                                     .arg(pair.first)
                                     .arg(pair.second);
            }
        }
    }
    QVERIFY2(unbounded.isEmpty(), qPrintable(unbounded.join(QLatin1Char('\n'))));
}

void TestSettingFieldRanges::laserOffAreaFollowsItsMode_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("activeAreas");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("now");
    // -1 says that there is no laser-off area: kept while the mode is off.
    QTest::newRow("off, none") << false << 3 << -1 << -1;
    QTest::newRow("on, none") << true << 3 << -1 << 0;
    QTest::newRow("off, beyond the areas") << false << 3 << 7 << 2;
    // Any count a file gives, the smallest and the largest int included.
    QTest::newRow("smallest count") << true << std::numeric_limits<int>::min() << 5 << 0;
    QTest::newRow("largest count") << true << std::numeric_limits<int>::max() << 5 << 5;
}

void TestSettingFieldRanges::laserOffAreaFollowsItsMode()
{
    QFETCH(bool, enabled);
    QFETCH(int, activeAreas);
    QFETCH(int, found);
    QFETCH(int, now);
    AbstractCheckUnSupportSettings *checker = FirmwareProfile::of(5, 2).unSupportChecker();
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.sensingSetting()->setActiveAreas(activeAreas);
    settings.laserOffModeSetting()->setEnabled(enabled);
    settings.laserOffModeSetting()->setAreaNumber(found);
    UnSupportAreaList areas;
    const int flags = checker->check(&settings, areas);
    const QStringList lines = checker->messages(flags);
    QCOMPARE(settings.laserOffModeSetting()->areaNumber(), now);
    // The area page names areas from 1; -1, the mode off, names none.
    const auto shown = [](int area) {
        return area >= 0 ? QStringLiteral("Area %1").arg(area + 1) : QString::number(area);
    };
    const QString named
        = QStringLiteral("  - Laser off area: %1 is modified to %2.").arg(shown(found), shown(now));
    QCOMPARE(lines.contains(named), found != now);
}

void TestSettingFieldRanges::masterSlaveHeldOffKeepsWhatItHolds_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("named");
    // A slave switches areas as its master does: its first delay, while the coupling is on.
    QTest::newRow("slave, on") << true << 1 << 2
                               << QStringList { QStringLiteral(
                                      "Area input delay: 1 sec is modified to 30 ms.") };
    QTest::newRow("slave, off") << false << 1 << 2 << QStringList();
    QTest::newRow("master, on") << true << 0 << 2 << QStringList();
    // A sensor never coupled holds no slaves; a coupling on has one at least.
    QTest::newRow("never coupled") << false << 0 << 0 << QStringList();
    QTest::newRow("no slaves, on")
        << true << 0 << 0 << QStringList { QStringLiteral("Slave count: 0 is modified to 1.") };
    QTest::newRow("beyond the field, off")
        << false << 0 << 300
        << QStringList { QStringLiteral("Slave count: 300 is modified to 3.") };
}

// A master/slave coupling held off keeps its device and count, and leaves the sensor its own
// area input delay.
void TestSettingFieldRanges::masterSlaveHeldOffKeepsWhatItHolds()
{
    QFETCH(bool, enabled);
    QFETCH(int, device);
    QFETCH(int, count);
    QFETCH(QStringList, named);
    for (const auto &pair : { qMakePair(7, 0), qMakePair(4, 2) }) {
        const SettingFieldRanges &ranges
            = FirmwareProfile::of(pair.first, pair.second).unSupportChecker()->fieldRanges();
        SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
        settings.setModel(pair.second);
        MasterSlaveSetting *masterSlave = settings.masterSlaveSetting();
        masterSlave->setEnabled(enabled);
        masterSlave->setCurrentDevice(device);
        masterSlave->setSlaveCount(count);
        settings.sensingSetting()->setAreaInputDelay(3);
        QCOMPARE(correctionLines(ranges.bringIntoRange(&settings)), named);
        QCOMPARE(masterSlave->currentDevice(), device);
    }
}

void TestSettingFieldRanges::tablesHoldWhatTheModelHolds_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("patterns");
    QTest::addColumn<int>("bands");
    QTest::addColumn<int>("areas");
    // The wired models' records hold eight patterns, the EtherCAT models' 32; a band for each
    // area the model holds.
    QTest::newRow("VN 2.4") << 0 << 7 << 8 << 128 << 128;
    QTest::newRow("VNQ 1.3") << 2 << 4 << 8 << 128 << 128;
    QTest::newRow("RTV") << 1 << 1 << 32 << 176 << 176;
    QTest::newRow("RTVQ") << 3 << 1 << 32 << 176 << 176;
}

// A file may list any number of patterns, bands and area sequence rows: they are cut to what
// the model holds, and the cuts named, before any rule goes through them.
void TestSettingFieldRanges::tablesHoldWhatTheModelHolds()
{
    QFETCH(int, model);
    QFETCH(int, version);
    QFETCH(int, patterns);
    QFETCH(int, bands);
    QFETCH(int, areas);
    AbstractCheckUnSupportSettings *checker
        = FirmwareProfile::of(version, model).unSupportChecker();
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    settings.setModel(model);
    EncoderPatternSetting pattern;
    pattern.setSpeeds(EncoderPatternSetting::SpeedTable(300, EncoderSpeedArgs(-100, 100, 0)));
    settings.encoderInputSetting()->setPatterns(QVector<EncoderPatternSetting>(40, pattern));
    QVector<AreaSequenceDestination> rows;
    for (int row = 0; row < 20984; ++row)
        rows.append(AreaSequenceDestination(nullptr, row % 300, { row % 200, 250 }));
    settings.areaSequenceSetting()->setDestination(rows);
    UnSupportAreaList noAreas;
    const QStringList lines = checker->messages(checker->check(&settings, noAreas));

    QVERIFY(settings.encoderInputSetting()->patterns().size() <= patterns);
    for (const EncoderPatternSetting &kept : settings.encoderInputSetting()->patterns())
        QCOMPARE(kept.speeds().size(), bands);
    // One row an area of the model, the first of each; areas it leads to that the model lacks
    // are dropped.
    const QVector<AreaSequenceDestination> kept = settings.areaSequenceSetting()->destination();
    QCOMPARE(kept.size(), areas);
    QCOMPARE(kept.at(areas - 1).areaId(), areas - 1);
    QCOMPARE(kept.at(areas - 1).destination(), QVector<int> { areas - 1 });
    const auto told
        = [&lines](const QString &line) { return lines.contains(QStringLiteral("  - ") + line); };
    QVERIFY(
        told(QStringLiteral("Area sequence from area %1: %1, 251 is modified to %1.").arg(areas)));
    QVERIFY(told(QStringLiteral("Encoder patterns: 40 is modified to %1.").arg(patterns)));
    QVERIFY(told(
        QStringLiteral("Encoder pattern 1 speed table rows: 300 is modified to %1.").arg(bands)));
    QVERIFY(told(QStringLiteral("Area sequence rows: 20984 is modified to %1.").arg(areas)));
}

VAROLAN_TEST(TestSettingFieldRanges)
#include "tst_settingfieldranges.moc"
