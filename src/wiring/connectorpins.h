#ifndef CONNECTORPINS_H
#define CONNECTORPINS_H

// The 12-pin I/O connector of the EtherCAT models: which pin each function takes when it is
// wired to the connector. Texts are translated in the context given with each group.
namespace ConnectorPins {

struct PinText
{
    int pin; // 1 to 12
    const char *text;
};

constexpr int PinCount = 12;

// Per wired function 1 and 2.
extern const PinText Interlock[2][2];
extern const PinText Muting[2][5];
// Encoders 1 and 2 on the connector, and encoders 3 and 4 where the model has them.
extern const PinText Encoder12[4];
extern const PinText Encoder34[4];

} // namespace ConnectorPins

#endif // CONNECTORPINS_H
