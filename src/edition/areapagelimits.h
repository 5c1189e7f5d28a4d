#ifndef AREAPAGELIMITS_H
#define AREAPAGELIMITS_H

class AreaEditionWidget;
class FunctionSelector;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// What the area page takes from the functions being edited: the protection and warning ranges,
// muting, reference monitoring, dual protection and master/slave. The values come either from
// a configuration (the function setting window's form) or from the function page.
class AreaPageLimits
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    AreaPageLimits(AreaEditionWidget *areaPage, const FunctionSelector *functionPage,
                   const EditionState &state);

    static bool anyMutingEntryEnabled(const Settings *settings);

    // Everything the area page follows of a configuration's functions.
    void followConfiguration(const Settings *settings);
    // The muting switches alone.
    void showMutingOf(const Settings *settings);
    void showSelectorMuting();
    // The limits that depend on the functions: protection range, muting, reference monitoring.
    void showLimitsOf(const Settings *settings);
    void showSelectorLimits();
    // A loaded configuration's limits and area count; the muting switches are left to the caller.
    void loadLimits(const Settings *settings, double warningRangeMm);
    // The function page's state at the start, with the default detection width.
    void startFromSelector(double warningRangeMm, int minimumDetectionWidth);
    // The protection range of the detection width being edited, where the catalogue offers it.
    void showEditedWidth(int minimumDetectionWidth);

private:
    void showMutingItems(const Settings *settings);
    void showLimits(int widthIndex, bool muting, bool reference, int tolerance);

    AreaEditionWidget *m_areaPage;
    const FunctionSelector *m_functionPage;
    const EditionState &m_state;
};

#endif // AREAPAGELIMITS_H
