#ifndef UNSUPPORTAREARULES_H
#define UNSUPPORTAREARULES_H

#include "abstractcheckunsupportsettings.h"

// The firmware rules that read or change the areas of a configuration.
namespace UnSupportAreaRules {
using Variant = AbstractCheckUnSupportSettings::Variant;

int scanSkip(Variant variant, SafetyData::SafetySensorSettings *settings, UnSupportAreaList &areas);
int rainFilter(Variant variant, SafetyData::SafetySensorSettings *settings,
               UnSupportAreaList &areas);
int commonMinDetectionWidth(Variant variant, SafetyData::SafetySensorSettings *settings,
                            UnSupportAreaList &areas);
int areaResolution(Variant variant, SafetyData::SafetySensorSettings *settings,
                   UnSupportAreaList &areas);
} // namespace UnSupportAreaRules

#endif // UNSUPPORTAREARULES_H
