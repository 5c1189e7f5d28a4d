#ifndef SIMENCODERRULE_H
#define SIMENCODERRULE_H

#include "simgeneration.h"

#include <QByteArray>
#include <QMap>
#include <QVector>

// The area sequence rows of the 128-area layout (VN 2.4, VNQ: "SR10" to "SR13", 32 rows of 128
// flags each after the check's two characters) as a configurator writes them by the encoder
// rule: while encoder switching is on, the row of an area no encoder pattern uses is open to
// every area. Which areas the patterns use comes from the encoder records, by their layouts:
// a static pattern's area and the band areas of a pattern by speed among the patterns counted
// (VN 2.4: four, or eight with input E; VNQ: the record's count). A VNQ pattern by speed with
// encoders 3 and 4 switches by the cells of its four-input grid within its speed and angular
// bands (patterns 1 to 4), otherwise by the area column of its two-input table.
class SimEncoderRule
{
public:
    using Records = QMap<QByteArray, QByteArray>;

    explicit SimEncoderRule(const SimGeneration &generation);

    // Whether encoder switching is on in these encoder records, and the areas its patterns use.
    bool switchesOn(const Records &encoder) const;
    QVector<int> encoderAreas(const Records &encoder) const;
    // The area sequence records of `rows` with every row the rule opens, by the encoder records
    // of `encoder`, filled with "1"; the other records as they are.
    Records opened(const Records &rows, const Records &encoder) const;

private:
    enum Layout { None, VnBlocks, Vnq };
    Layout m_layout = None;
};

#endif // SIMENCODERRULE_H
