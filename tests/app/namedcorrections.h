#ifndef NAMEDCORRECTIONS_H
#define NAMEDCORRECTIONS_H

#include "../protocol/sensorpairs.h"
#include "simdrawnfield.h"
#include "simdrawnplace.h"

#include "catalogue/settingfieldranges.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

// What the warnings after a sensor's reads named as brought into range, and whether a record
// written otherwise than it was read differs only where and as they named: a drawn field from
// the value found to the one written, a drawn text by its lengths, a drawn zone whose steps
// beyond one range were cut to it, a value of a drawn encoder band.
class NamedCorrections
{
public:
    // The drawn fields of a sensor of the pair.
    NamedCorrections(const SensorPair &pair, const SimDrawnFields &drawn);

    // One line of a warning, without its "- " ("<field>: <found> is modified to <now>."); false
    // when it was named before.
    bool add(const QString &line);
    const QStringList &lines() const { return m_lines; }
    // Whether every difference of the record written from the one read is a correction named.
    // The records read and written (`readRecords`, `writtenRecords`) give a muting zone's the
    // steps of its protection zone, which it follows.
    bool explain(const QByteArray &request, const QByteArray &read, const QByteArray &written,
                 const QMap<QByteArray, QByteArray> &readRecords = {},
                 const QMap<QByteArray, QByteArray> &writtenRecords = {}) const;
    // The records read as a write gives them back where the warning named zones cut from
    // areas (an EtherCAT model numbers its zones of a kind over all areas): the zones kept,
    // numbered on from 0, their headers' totals less the zones cut; the records beyond the
    // zones written as they were read. A cut of a kind over all areas to the zones the
    // requests number leaves the areas after the last of them none (the zone counts record)
    // and the headers that many. `movedFrom` gets the record each moved zone was read from,
    // by the record it is written to.
    QMap<QByteArray, QByteArray> withNamedZoneCuts(const QMap<QByteArray, QByteArray> &read,
                                                   QMap<QByteArray, QByteArray> *movedFrom) const;

private:
    // A drawn text covers this character of the record.
    bool inDrawnText(const QByteArray &request, int at) const;
    bool textChangeNamed(const SimDrawnField &drawn, const QByteArray &written) const;
    // The zone's steps beyond one range were cut to it, and the warning named the zone so,
    // from its farthest step; or its steps outside its vertex marks were emptied, a
    // muting zone's steps beyond its protection zone brought to it, as named. A muting zone's
    // steps that follow its protection zone (the steps of which, read and written, are
    // `protectionRead` and `protectionWritten`; empty when not known) change with it.
    bool zoneCutNamed(const SimDrawnPlace &zone, const QByteArray &read, const QByteArray &written,
                      const QByteArray &protectionRead = {},
                      const QByteArray &protectionWritten = {}) const;
    // A cell of a table with a cell per area changed as a named move of a band (or of the
    // static area) from one area to another: the cell moved from is empty now, the cell moved
    // to holds what the other held. The cell's place, or null when no move explains it.
    const SimDrawnPlace *cellMoveNamed(const SimDrawnPlaces &cells, const QByteArray &request,
                                       int at, const QByteArray &read,
                                       const QByteArray &written) const;
    // Whether the warning named a speed of the pattern brought from the value read (four
    // hexadecimal digits, two's complement) to the one written, in one change or several.
    bool speedChangeNamed(int pattern, const QByteArray &found, const QByteArray &now) const;

    SensorPair m_pair;
    SimDrawnFields m_drawn;
    SimDrawnPlaces m_places;
    // The pair's ranges, whose texts the warning names list values by.
    SettingFieldRanges m_ranges;
    QStringList m_lines;
};

#endif // NAMEDCORRECTIONS_H
