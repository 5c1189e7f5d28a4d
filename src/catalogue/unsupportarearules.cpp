#include "unsupportarearules.h"

// Filled in once the area object is available.
namespace UnSupportAreaRules {
int scanSkip(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &) { return 0; }
int rainFilter(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &) { return 0; }
int commonMinDetectionWidth(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &)
{
    return 0;
}
int areaResolution(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &) { return 0; }
} // namespace UnSupportAreaRules
