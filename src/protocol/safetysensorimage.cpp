#include "safetysensor.h"

#include "configurationchecksum.h"
#include "safetyprotocol.h"
#include "settingsimage.h"

#include "settings/kcrc32calculator.h"

#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(image) != image.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QPair<QString, QString>
SafetySensor::calculateConfigurationCrc(SafetyData::SafetySensorSettings *settings,
                                        const AreaList &areas)
{
    SafetyProtocol *protocol = currentProtocol();
    if (!protocol)
        return {};
    const RecordJoin join = joinAsFramesOf(protocol);
    const QByteArray dump = protocol->buildWriteCommands(join, settings, areas)
        + protocol->buildAreaCommands(join, settings, areas);
    const KCRC32Calculator crc32;
    return { ConfigurationChecksum::crcText(crc32, dump),
             ConfigurationChecksum::crcText(crc32, protocol->stripInformationRecords(dump)) };
}
