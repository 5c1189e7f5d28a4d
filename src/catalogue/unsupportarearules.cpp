#include "unsupportarearules.h"

#include "areas/areaobject.h"
#include "settings/safetysensorsettings.h"

#include <QSignalBlocker>

namespace UnSupportAreaRules {
namespace {
using C = AbstractCheckUnSupportSettings;

constexpr int FullResolutionStepsCount = 1081;
constexpr int FullResolutionStepsFactor = 1;
constexpr int FullResolutionTotalSteps = 1440;
// The width that every firmware takes when the areas disagree: 70 mm.
constexpr int SharedDetectionWidth = SensingSetting::Max_MinDetectWidth_Ver1_0_X;
constexpr int NoWidth = -1;

// Calls the change on every area that the test picks; whether any was picked.
template<typename Test, typename Change>
bool changeAreas(const UnSupportAreaList &areas, Test test, Change change)
{
    bool changed = false;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area && test(*area)) {
            change(*area);
            changed = true;
        }
    }
    return changed;
}

// The detection width the areas share; false when they disagree. An area without protection
// zones (or the laser-off area) gives no width, wherever it stands, and so agrees.
bool commonAreaWidth(const UnSupportAreaList &areas, int *common)
{
    *common = NoWidth;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (!area)
            continue;
        int width = NoWidth;
        if (!area->commonMinDetectionWidth(&width))
            return false;
        if (width == NoWidth)
            continue;
        if (*common == NoWidth)
            *common = width;
        else if (width != *common)
            return false;
    }
    return true;
}
} // namespace

int scanSkip(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &areas)
{
    const bool changed = changeAreas(
        areas, [](const AreaObject &area) { return area.scanSkipCount() != 0; },
        [](AreaObject &area) { area.setScanSkipCount(0); });
    return changed ? C::ScanSkipDisabled : 0;
}

int rainFilter(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &areas)
{
    const bool changed = changeAreas(
        areas, [](const AreaObject &area) { return area.isRainFilterUsed(); },
        [](AreaObject &area) { area.setRainFilterEnable(false); });
    return changed ? C::RainFilterDisabled : 0;
}

// The sensing width follows the areas. Variant A also brings disagreeing areas to one width;
// variant B keeps a width per area and only settles the sensing width.
int commonMinDetectionWidth(Variant variant, SafetyData::SafetySensorSettings *settings,
                            UnSupportAreaList &areas)
{
    SensingSetting *sensing = settings->sensingSetting();
    if (!sensing)
        return 0;
    int common = NoWidth;
    const bool agree = commonAreaWidth(areas, &common);
    // No area gives a width: the sensing width stays, as -1 is no width code.
    const int width = agree ? common : SharedDetectionWidth;
    int flags = 0;
    if (width != NoWidth && width != sensing->minimumDetectionWidth()) {
        const QSignalBlocker blocker(sensing);
        sensing->setMinimumDetectionWidth(width);
        flags = C::SilentCorrection;
    }
    if (agree || variant != C::VariantA)
        return flags;
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area)
            area->setMinDetectionWidth(SharedDetectionWidth);
    }
    return C::MinDetectionWidth70;
}

int areaResolution(Variant, SafetyData::SafetySensorSettings *, UnSupportAreaList &areas)
{
    const bool changed = changeAreas(
        areas,
        [](const AreaObject &area) {
            return area.stepsCount() != FullResolutionStepsCount
                || area.stepsFactor() != FullResolutionStepsFactor
                || area.totalSteps() != FullResolutionTotalSteps;
        },
        [](AreaObject &area) {
            area.setStepsCount(FullResolutionStepsCount);
            area.setStepsFactor(FullResolutionStepsFactor);
            area.setTotalSteps(FullResolutionTotalSteps);
        });
    return changed ? C::SilentCorrection : 0;
}
} // namespace UnSupportAreaRules
