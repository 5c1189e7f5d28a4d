#ifndef UNSUPPORTRULES_H
#define UNSUPPORTRULES_H

#include "abstractcheckunsupportsettings.h"
#include "settings/fieldrange.h"

#include <QVector>

// Applies one firmware rule in the given variant and returns the flag bits of what it changed;
// a change the user is not told of is SilentCorrection. A rule that names each value it
// changes adds them to `named` (where given) for the warning. A lifted rule, or one that needs
// the settings object and gets none, changes nothing.
int applyUnSupportRule(AbstractCheckUnSupportSettings::Rule rule,
                       AbstractCheckUnSupportSettings::Variant variant,
                       SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas,
                       QVector<FieldCorrection> *named = nullptr);

#endif // UNSUPPORTRULES_H
