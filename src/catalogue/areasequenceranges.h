#ifndef AREASEQUENCERANGES_H
#define AREASEQUENCERANGES_H

#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QVector>

class AreaSequenceSetting;

// The rows an area sequence may hold: one for each area the model holds, none twice, each
// leading to areas of the model. A file may list any number of rows (one of 20,984 lines was
// seen); what the model cannot hold is cut when it is loaded, and named.
class AreaSequenceRanges
{
    Q_DECLARE_TR_FUNCTIONS(AreaSequenceRanges)

public:
    // No pair: the sequence is not bounded.
    AreaSequenceRanges() = default;
    explicit AreaSequenceRanges(int modelAreas) : m_modelAreas(modelAreas) { }

    int modelAreas() const { return m_modelAreas; }
    // Drops the rows of areas the model does not have (and a second row of an area), then the
    // areas a row leads to that the model does not have; the corrections made, in row order.
    QVector<FieldCorrection> bringIntoRange(AreaSequenceSetting *sequence) const;

private:
    bool holdsArea(int area) const { return area >= 0 && area < m_modelAreas; }

    int m_modelAreas = 0;
};

#endif // AREASEQUENCERANGES_H
