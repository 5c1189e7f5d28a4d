#include "safetysensor.h"

#include "configurationchecksum.h"
#include "configurationcrcmemo.h"
#include "generationrequests.h"
#include "safetyprotocol_t05.h"
#include "settingsimage.h"

#include "protocol/commands/safetycommandgenerator.h"
#include "protocol/commands/writeguardcodes.h"

#include "platform/replacingfilewriter.h"
#include "settings/kcrc32calculator.h"

#include <QPointer>

#include <algorithm>

SafetySensor::RecordJoin SafetySensor::joinWithRecordCrc()
{
    return SettingsImage::recordCrcJoin();
}

SafetySensor::RecordJoin SafetySensor::joinAsFrames() const
{
    const QPointer<const SafetySensor> sensor(this);
    return [sensor](const QByteArrayList &records) {
        return SettingsImage::frameJoin(sensor ? sensor->currentProtocol() : nullptr)(records);
    };
}

SafetySensor::RecordJoin SafetySensor::joinAsFramesOf(SafetyProtocol *protocol)
{
    return SettingsImage::frameJoin(protocol);
}

QByteArray SafetySensor::buildSettingsImage(quint8 confirmCode)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol)
        return QByteArray();
    return protocol->buildSettingsImage(joinWithRecordCrc(), joinAsFrames(), confirmCode != 0);
}

bool SafetySensor::saveSettingsImage(const QString &path, bool confirm)
{
    const QByteArray image = buildSettingsImage(confirm ? 1 : 0);
    if (image.isEmpty())
        return false;
    // Every target device's password is in the image: the file is its owner's alone, also
    // where it replaces one that others could read.
    if (!ReplacingFileWriter::writeBytes(path, image, ReplacingFileWriter::OwnerOnly))
        return false;
    if (isWriteGuardMissing()) {
        emit warning(QStringLiteral("Settings image"),
                     QStringLiteral("The settings image %1 carries no write guard: no code is "
                                    "configured for this sensor model (%2).")
                         .arg(path,
                              m_model == SensorTypeInformation::RTV
                                  ? QStringLiteral("VAROLAN_WRITE_GUARD_RTV")
                                  : QStringLiteral("VAROLAN_WRITE_GUARD_RTVQ")));
        emit settingsImageWithoutWriteGuard(path);
    }
    return true;
}

bool SafetySensor::isWriteGuardMissing() const
{
    const SafetyProtocol *protocol = currentProtocol();
    const SafetyCommandGenerator *builder = protocol ? protocol->commandGenerator() : nullptr;
    return builder && WriteGuardCodes::isGuarded(m_model) && builder->writeGuardCommand().isEmpty();
}

QPair<QString, QString>
SafetySensor::calculateConfigurationCrc(SafetyData::SafetySensorSettings *settings,
                                        const AreaList &areas)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol)
        return {};
    // The replies a read of this configuration gets, in the order it gets them: every group
    // it reads, then the zones; the groups the settings do not use count on neither side.
    auto *generation = qobject_cast<SafetyProtocol_t05 *>(protocol);
    const QByteArrayList groups = generation
        ? GenerationRequests::groupRecords(*generation,
                                           GenerationRequests::generationOf(*generation).readList,
                                           settings, areas, true)
        : QByteArrayList();
    const QByteArrayList unused = protocol->unusedGroupRequests(settings);
    const auto recordsWithout = [&groups](const QByteArrayList &excluded) {
        QByteArrayList kept;
        for (const QByteArray &record : groups) {
            const bool left = std::any_of(
                excluded.cbegin(), excluded.cend(),
                [&record](const QByteArray &code) { return record.startsWith(code); });
            if (!left)
                kept.append(record);
        }
        return kept;
    };
    const QByteArrayList fullRecords
        = recordsWithout(SafetyProtocol::checksumExclusions(false) + unused);
    const QByteArrayList partialRecords
        = recordsWithout(SafetyProtocol::checksumExclusions(true) + unused);
    // The zone records of every area are most of the work: a configuration asked for again
    // unchanged is answered with what was computed for it.
    const auto keyNow = [&] {
        return ConfigurationCrcMemo::keyOf(protocol, protocol->commandGenerator(), fullRecords,
                                           partialRecords, areas);
    };
    if (const auto known = m_crcMemo.find(keyNow()))
        return *known;
    const RecordJoin frames = joinAsFramesOf(protocol);
    const KCRC32Calculator crc32;
    // The information records the partial ID leaves out are among the groups: the zones'
    // frames, megabytes of a full configuration, go into both checksums one by one as they
    // are made, never joined into a dump of their own or copied behind the groups.
    quint32 full = crc32.update(crc32.start(), frames(fullRecords));
    quint32 partial
        = crc32.update(crc32.start(), protocol->stripInformationRecords(frames(partialRecords)));
    const QPointer<SafetyProtocol> framer(protocol);
    const RecordJoin zoneFrames = [&](const QByteArrayList &records) {
        for (const QByteArray &record : records) {
            if (!framer)
                break;
            const QByteArray frame = framer->makeFrame(record);
            full = crc32.update(full, frame);
            partial = crc32.update(partial, frame);
        }
        return QByteArray();
    };
    protocol->buildAreaCommands(zoneFrames, settings, areas);
    const QPair<QString, QString> identifiers { ConfigurationChecksum::crcText(crc32, full),
                                                ConfigurationChecksum::crcText(crc32, partial) };
    // Taken after the records: writing them may switch an area on (the laser-off area), and
    // the areas as they are now give these identifiers.
    m_crcMemo.remember(keyNow(), identifiers);
    return identifiers;
}
