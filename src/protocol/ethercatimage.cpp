/*
 * Collects the write commands of a whole configuration in sending order and hands them to
 * SettingsImage::build, which makes the image from them. The generator supplies the framing and
 * group commands, the zones object the zone commands.
 */
#include "ethercatimage.h"

#include "ethercatzones.h"
#include "generationrequests.h"
#include "safetyprotocol_t05.h"
#include "settingsimage.h"

namespace EtherCatImage {

QByteArray build(SafetyProtocol_t05 &protocol, const EtherCatZones &zones,
                 const SafetyProtocol::RecordJoin &infoJoin,
                 const SafetyProtocol::RecordJoin &requestJoin,
                 const ProtocolGeneration::Groups &groups)
{
    // Without a generator the image is still built, but from an empty command sequence.
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return SettingsImage::build(protocol, infoJoin, requestJoin, {});
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    const SafetyProtocol::AreaList areas = protocol.allAreas(1);
    // The totals are set before the first command is generated, so group and zone commands work
    // from the same ones.
    zones.setTotals(areas);
    // A builder without a write guard writes none.
    QByteArrayList sequence;
    if (!generator->writeGuardCommand().isEmpty())
        sequence.append(generator->writeGuardCommand());
    sequence << generator->flashStartCommand()
             << GenerationRequests::generationOf(protocol).versionCodeForFiles;
    for (const ProtocolGeneration::Group group : groups) {
        const QByteArray record = generator->writeCommand(group, settings, areas, false);
        if (record.isEmpty()) {
            protocol.reportError(QStringLiteral("Settings image"),
                                 QStringLiteral("Setting group %1 cannot be written, so no "
                                                "settings image was made.")
                                     .arg(int(group)));
            // Returning here drops the commands collected so far, so one empty group record
            // discards the whole sequence.
            return QByteArray();
        }
        sequence.append(record);
    }
    // The last argument asks for write requests instead of the read-reply form.
    sequence += zones.writeCommands(settings, areas, false);
    sequence.append(generator->flashEndCommand(SafetyProtocolCommand::Complete));
    sequence.append(generator->flashEndCommand(SafetyProtocolCommand::Confirm));
    return SettingsImage::build(protocol, infoJoin, requestJoin, sequence);
}

} // namespace EtherCatImage
