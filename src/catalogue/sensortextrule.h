#ifndef SENSORTEXTRULE_H
#define SENSORTEXTRULE_H

#include "settings/fieldrange.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The one rule every text a sensor keeps passes at a load (identity texts, area and pattern
// comments, comments held for areas or patterns not in use): a control character a sensor or a
// file kept is dropped, and the text cut to its field, here where the load's warning names it,
// not by the write without a word.
class SensorTextRule
{
    Q_DECLARE_TR_FUNCTIONS(SensorTextRule)

public:
    // Brings the text to what the field takes (width -1: any length); a change is appended to
    // the corrections under the field's name. True when the text changed.
    static bool bringIntoRange(QString *text, int width, const QString &field,
                               QVector<FieldCorrection> *corrections);
    // A text as a correction shows it: in quotes, shortened, with its length.
    static QString shown(const QString &text);
};

#endif // SENSORTEXTRULE_H
