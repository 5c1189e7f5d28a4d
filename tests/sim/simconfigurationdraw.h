#ifndef SIMCONFIGURATIONDRAW_H
#define SIMCONFIGURATIONDRAW_H

#include "simdrawnfield.h"
#include "simdrawnplace.h"
#include "simfixture.h"
#include "simgeneration.h"

// Configurations a sensor may hold, drawn field by field from the record layouts: from the
// largest configuration of a pair (SimFullConfiguration), each drawable field (SimFieldLayout)
// is drawn or kept, mostly to a value the sensor takes, sometimes to any value of its width;
// flags switch blocks on and off, the laser-off area lands anywhere, the EtherCAT models take
// from 1 to 176 active areas with or without their encoder input and area sequence rows
// that name destinations, none, or all ("FE" ten times). Project texts and area comments,
// addresses (Ethernet, UDP output), master/slave, the FSoE address, zone counts of the EtherCAT
// areas and zone shapes (SimDrawnZones) and the bands of the encoder tables (SimDrawnBands) are
// drawn after these from a stream of their own; last, from a third stream, the counts that shape
// a configuration (the VN line's input E and encoder records, the RTV pattern count, a wired
// count of active areas beyond what the sensor takes or in lower-case digits) and the fields
// past the active areas (wired scan skip counts and area sequence rows, comments, laser-off
// and static areas), with values outside the sensor's sometimes in lower-case digits or, in an
// address, a part that is no number, and the addresses the low-cost lines keep unread. A seed
// gives the same fields again, and a list of fields (a part of a drawn one) gives the same
// sensor again.
class SimConfigurationDraw
{
public:
    // model: 0 VN, 1 RTV, 2 VNQ, 3 RTVQ; version as the catalogue numbers the generations
    // (VN 0 to 8, VNQ 1 to 5, RTV and RTVQ 1).
    SimConfigurationDraw(int model, int version);

    const SimGeneration &generation() const { return *m_generation; }
    // The fields of the first stream alone (`later` false) are those a seed drew before texts,
    // addresses, master/slave, zone counts and shapes and bands were drawn.
    SimDrawnFields draw(quint32 seed, bool later = true) const;
    // The starting configuration with the fields put in, the pair's identity announced.
    SimFixture fixture(const SimDrawnFields &fields) const;
    // Where the fixture holds the drawn zones and the values of the drawn encoder bands.
    SimDrawnPlaces places(const SimDrawnFields &fields) const;
    // Where every value of the encoder tables lies, drawn or not (SimDrawnBands::tablePlaces).
    SimDrawnPlaces tablePlaces() const;
    // Where every zone of the configuration with these fields lies, drawn or not.
    SimDrawnPlaces zonePlaces(const SimDrawnFields &fields) const;
    // One field a line.
    static QString describe(const SimDrawnFields &fields);

private:
    // The protection and warning zone counts of each area: the wired starting configuration's,
    // or for the EtherCAT models those of the drawn active areas with the drawn counts put in.
    QVector<QPair<int, int>> countsOf(const SimDrawnFields &fields) const;

    int m_model;
    int m_version;
    const SimGeneration *m_generation;
};

#endif // SIMCONFIGURATIONDRAW_H
