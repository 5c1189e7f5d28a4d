#ifndef HARDWIREDCABLE_H
#define HARDWIREDCABLE_H

#include <QString>

// The cable of the hard-wired models: the names of the signals its wires can carry and the
// 18 signal wires with their colours and the text each shows before any function claims it.
// Shared by every view of that cable.
namespace HardwiredCable {

struct SignalText
{
    const char *key;
    const char *text; // shown as it stands, not translated
};

struct Wire
{
    const char *colour;
    // The signal key of the wire's initial text, or null for the inverted inputs, whose
    // initial text is the translated "(Inv)" text of `invertedPair` (0 = A … 4 = E).
    const char *signalKey;
    int invertedPair;
};

constexpr int SignalCount = 34;
constexpr int WireCount = 18;

extern const SignalText Signals[SignalCount];
extern const Wire Wires[WireCount];

// The display text of a signal key; empty for an unknown key.
QString signalText(const QString &key);

} // namespace HardwiredCable

#endif // HARDWIREDCABLE_H
