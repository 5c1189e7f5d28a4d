#ifndef UNTOLDCORRECTIONS_H
#define UNTOLDCORRECTIONS_H

#include "settings/fieldrange.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

// Corrections are told once each, looked up by their text.
uint qHash(const FieldCorrection &correction, uint seed = 0);

// The values a load brought into range, kept for the next warning that lists them: each once,
// in the order first told. A field brought into range in steps (the read takes no more than it
// can ask for, a rule then brings the value further) is one change from the value found to the
// value kept, told as one: the user is never told of a value the field did not hold and does
// not hold now. Looked up by hash, so that a load telling thousands takes time in proportion.
class UntoldCorrections
{
public:
    // Keeps the correction; false when it tells nothing new (told before, or a step of a change
    // already told).
    bool tell(const FieldCorrection &correction);
    // The corrections kept, in the order told; none are kept after.
    QVector<FieldCorrection> take();
    bool isEmpty() const { return m_order.isEmpty(); }

private:
    // Each correction kept, by the place it was first told at.
    QHash<FieldCorrection, int> m_order;
    // The last correction kept of each field, which a further step of the field continues.
    QHash<QString, FieldCorrection> m_lastOfField;
    // The steps of a field told as one change with those before or after them: told again (a
    // later check passes over the same value), they are no new change.
    QSet<FieldCorrection> m_joined;
    int m_told = 0;
};

#endif // UNTOLDCORRECTIONS_H
