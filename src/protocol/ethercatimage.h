#ifndef ETHERCATIMAGE_H
#define ETHERCATIMAGE_H

#include "protocolgeneration.h"
#include "safetyprotocol.h"

class EtherCatZones;
class SafetyProtocol_t05;

// The settings image of the EtherCAT models: write guard, "FS00", the version record, the
// group write requests, the zone write requests of the project-side areas, then "FE00" and
// "FE01". A group the builder cannot write makes no image: the error is reported and the
// image is empty, as an image without it would configure the sensor wrongly.
namespace EtherCatImage {
QByteArray build(SafetyProtocol_t05 &protocol, const EtherCatZones &zones,
                 const SafetyProtocol::RecordJoin &infoJoin,
                 const SafetyProtocol::RecordJoin &requestJoin,
                 const ProtocolGeneration::Groups &groups);
} // namespace EtherCatImage

#endif // ETHERCATIMAGE_H
