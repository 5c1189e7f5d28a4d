#include "generationconfiguration.h"
#include "generationprotocols.h"
#include "generationrig.h"
#include "testregistry.h"

#include "areas/abstractregionobject.h"
#include "areas/areaobject.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/firmwareprofile.h"
#include "catalogue/settingfieldranges.h"
#include "protocol/settingsimage.h"
#include "protocol/settingsimagekey.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {
using Settings = SafetyData::SafetySensorSettings;
using Pattern = EncoderPatternSetting;

// One bounded value of a configuration: put into the source's settings or areas, and read
// from a configuration that was decoded from the records.
struct Probe
{
    QString name;
    FieldRange range;
    std::function<void(GenerationRig &, int)> put;
    std::function<qint64(GenerationRig &)> take;
};

// The project-side area of a row, as the builders take them, and the same area decoded.
AreaObject *sourceArea(GenerationRig &rig, int row)
{
    return rig->allAreas(1).value(row).data();
}

AreaObject *decodedArea(GenerationRig &rig, int row)
{
    return rig->allAreas(2).value(row).data();
}

AbstractRegionObject *firstProtectionZone(AreaObject *area)
{
    for (int index = 0; area && index < area->regionCount(); ++index) {
        if (area->regionAt(index)->zoneType() == RegionType::ProtectionRegionType)
            return area->regionAt(index);
    }
    return nullptr;
}

Pattern patternOf(GenerationRig &rig, int index)
{
    return rig.settings.encoderInputSetting()->patterns().value(index);
}

void changePattern(GenerationRig &rig, int index, const std::function<void(Pattern &)> &change)
{
    QVector<Pattern> patterns = rig.settings.encoderInputSetting()->patterns();
    if (index < patterns.size()) {
        change(patterns[index]);
        rig.settings.encoderInputSetting()->setPatterns(patterns);
    }
}

// Every bounded value of the pair's rule: the numbers of the configuration, of areas 1 and
// 2 and of the first protection zone of area 1, of every encoder pattern given and of a band of
// each of its speed tables that the encoders in use take.
QVector<Probe> probesOf(const SettingFieldRanges &ranges, const Settings &settings, int patterns,
                        bool fourEncoders)
{
    QVector<Probe> probes;
    for (const SettingFieldRanges::NumberField &field : ranges.numberFields()) {
        probes.append(
            { field.title(), field.rangeIn(settings),
              [field](GenerationRig &rig, int value) { field.write(rig.settings, value); },
              [field](GenerationRig &rig) {
                  int value = 0;
                  return field.read(rig.settings, &value) ? qint64(value) : qint64(-99999);
              } });
    }
    for (const SettingFieldRanges::AreaField &field : ranges.areaFields()) {
        for (const int row : { 1, 2 }) {
            probes.append({ QString(field.name).arg(row), field.range,
                            [field, row](GenerationRig &rig, int value) {
                                if (AreaObject *area = sourceArea(rig, row))
                                    (area->*field.set)(value);
                            },
                            [field, row](GenerationRig &rig) {
                                AreaObject *area = decodedArea(rig, row);
                                return area ? qint64((area->*field.get)()) : qint64(-99999);
                            } });
        }
    }
    if (!ranges.zoneWidths().isOpen()) {
        probes.append({ QStringLiteral("zone width"), ranges.zoneWidths(),
                        [](GenerationRig &rig, int value) {
                            if (AbstractRegionObject *zone
                                = firstProtectionZone(sourceArea(rig, 1)))
                                zone->setMinDetectionWidth(value);
                        },
                        [](GenerationRig &rig) {
                            AbstractRegionObject *zone = firstProtectionZone(decodedArea(rig, 1));
                            return zone ? qint64(zone->minDetectionWidth()) : qint64(-99999);
                        } });
    }
    // The patterns given: the records carry no others.
    const EncoderPatternRanges &patternRanges = ranges.patternRanges();
    const FieldRange areas = EncoderPatternRanges::areas(settings.sensingSetting()->activeAreas());
    // Each pattern has its fields in the same places: the first two (one by speed, one static)
    // and the last one stand for them all.
    QVector<int> probed = { 0, 1, patterns - 1 };
    probed.erase(std::unique(probed.begin(), probed.end()), probed.end());
    for (const int index : qAsConst(probed)) {
        if (index < 0 || index >= patterns)
            continue;
        int place = 0;
        for (const EncoderPatternRanges::PatternField &field : patternRanges.fields()) {
            probes.append(
                { QStringLiteral("%1 #%2").arg(QString(field.name).arg(index + 1)).arg(place++),
                  field.switchesArea ? areas : field.range,
                  [field, index](GenerationRig &rig, int value) {
                      changePattern(rig, index, [&](Pattern &p) { field.write(p, value); });
                  },
                  [field, index](GenerationRig &rig) {
                      return field.read(patternOf(rig, index));
                  } });
        }
        // A table of one band: the speeds of its ends, or the area it switches to.
        for (const EncoderPatternRanges::PatternTable &table : patternRanges.tables()) {
            // The two-encoder table goes only with two encoders, the others only with four.
            if ((table.get == &Pattern::speeds) == fourEncoders)
                continue;
            const QString name = QString(table.speedName).arg(index + 1);
            const FieldRange speeds = table.speeds;
            const auto put = [table, index](GenerationRig &rig, const EncoderSpeedArgs &band) {
                changePattern(rig, index,
                              [&](Pattern &p) { (p.*table.set)(Pattern::SpeedTable { band }); });
            };
            const auto band = [table, index](GenerationRig &rig) {
                return (patternOf(rig, index).*table.get)().value(0, EncoderSpeedArgs(0, 0, -1));
            };
            probes.append({ name + QStringLiteral(" band"), speeds,
                            [put](GenerationRig &rig, int value) {
                                put(rig, EncoderSpeedArgs(value, value, 0));
                            },
                            [band](GenerationRig &rig) {
                                const EncoderSpeedArgs found = band(rig);
                                return found.fromSpeed() == found.toSpeed()
                                    ? qint64(found.fromSpeed())
                                    : qint64(-99999);
                            } });
            probes.append({ name + QStringLiteral(" band area"), areas,
                            [put, speeds](GenerationRig &rig, int value) {
                                put(rig, EncoderSpeedArgs(speeds.minimum, speeds.maximum, value));
                            },
                            [band](GenerationRig &rig) { return qint64(band(rig).area()); } });
        }
    }
    return probes;
}

// The request of the records that differ first, as the image carries it (scrambled).
QByteArray firstDifferingRequest(const QByteArray &one, const QByteArray &other)
{
    int at = 0;
    while (at < one.size() && at < other.size() && one.at(at) == other.at(at))
        ++at;
    const char start = char(0x02 ^ settingsImageKey());
    const int frame = one.lastIndexOf(start, at);
    QByteArray head = one.mid(frame + 1, 10);
    for (char &byte : head)
        byte = char(quint8(byte) ^ settingsImageKey());
    return head.mid(4);
}

// The source's configuration as its pair writes it: the records of a settings image.
QByteArray recordsOf(GenerationRig &source)
{
    return source->buildSettingsImage(SettingsImage::recordCrcJoin(),
                                      SettingsImage::frameJoin(source.protocol.get()), false);
}
} // namespace

// Every value a range of the rule allows, at the narrowest and at the widest of its range, as
// every builder of the sixteen pairs writes it: what is decoded from the records is what was
// written, so no field is wider than its place in a record. A value no record of the pair
// carries (the records are the same at both ends of its range) is no width of that pair.
class TestBuilderWidths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rangeEndsComeBack_data();
    void rangeEndsComeBack();
};

void TestBuilderWidths::rangeEndsComeBack_data()
{
    QTest::addColumn<QByteArray>("pair");
    QTest::addColumn<bool>("fourEncoders");
    for (const SensorPair &pair : allSensorPairs()) {
        QTest::newRow(pair.name) << QByteArray(pair.name) << false;
        // The models with encoders 3 and 4 write other records with them.
        if (pair.model == SensorTypeInformation::VNQ || pair.model == SensorTypeInformation::RTVQ)
            QTest::addRow("%s, four encoders", pair.name) << QByteArray(pair.name) << true;
    }
}

void TestBuilderWidths::rangeEndsComeBack()
{
    QFETCH(QByteArray, pair);
    QFETCH(bool, fourEncoders);
    const auto primed = [fourEncoders](GenerationRig &rig) {
        GenerationConfiguration::prime(rig.pair, rig.settings, rig.table);
        rig.settings.encoderInputSetting()->setEncoder34Use(fourEncoders);
    };
    GenerationRig source(pair.constData(), 1);
    primed(source);
    const FirmwareProfile profile = FirmwareProfile::of(source.pair.version, source.pair.model);
    const SettingFieldRanges &ranges = profile.unSupportChecker()->fieldRanges();
    AbstractCheckUnSupportSettings *checker = profile.unSupportChecker();
    // As a configuration is before a write: what the firmware takes, within the ranges.
    const auto takeable = [checker](GenerationRig &rig) {
        UnSupportAreaList areas = rig->allAreas(1);
        checker->check(&rig.settings, areas);
        checker->messages(~0);
    };
    takeable(source);
    // The patterns the configuration uses, where the pair has encoder input at all.
    const EncoderInputSetting *encoder = source.settings.encoderInputSetting();
    const bool encoderInput = profile.settingEditionModel()
                                  .value(QStringLiteral("encoder_input"))
                                  .toObject()
                                  .value(QStringLiteral("enable"))
                                  .toBool(true);
    const int patterns
        = encoderInput ? qMin(encoder->patternCount(), int(encoder->patterns().size())) : 0;

    QStringList failures;
    QStringList unwritten;
    int written = 0;
    for (const Probe &probe : probesOf(ranges, source.settings, patterns, fourEncoders)) {
        if (probe.range.isOpen() || probe.range.minimum == probe.range.maximum)
            continue;
        QByteArray records[2];
        const int ends[2] = { probe.range.minimum, probe.range.maximum };
        for (int end = 0; end < 2; ++end) {
            GenerationRig changed(pair.constData(), 1);
            primed(changed);
            takeable(changed);
            probe.put(changed, ends[end]);
            records[end] = recordsOf(changed);
        }
        if (records[0] == records[1]) {
            unwritten << probe.name;
            continue;
        }
        qint64 decoded[2] = { 0, 0 };
        for (int end = 0; end < 2; ++end) {
            GenerationRig target(pair.constData(), 1);
            SafetyProtocolCommand *judge
                = GenerationProtocols::makeJudge(target.pair, target.protocol.get());
            target->setProtocolCommand(judge);
            GenerationConfiguration::replayImage(records[end], *target, *judge);
            decoded[end] = probe.take(target);
        }
        ++written;
        for (int end = 0; end < 2; ++end) {
            if (decoded[end] != ends[end])
                failures << QStringLiteral("%1: %2 written, %3 read (%4)")
                                .arg(probe.name)
                                .arg(ends[end])
                                .arg(decoded[end])
                                .arg(QString::fromLatin1(
                                    firstDifferingRequest(records[0], records[1])));
        }
    }
    for (const QString &failure : qAsConst(failures))
        qWarning("%s", qPrintable(failure));
    qInfo("%d values written, %d in no record", written, int(unwritten.size()));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures").arg(failures.size())));
    QVERIFY(written > 10);
}

VAROLAN_TEST(TestBuilderWidths)
#include "tst_builderwidths.moc"
