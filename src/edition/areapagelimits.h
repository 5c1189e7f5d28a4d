#ifndef AREAPAGELIMITS_H
#define AREAPAGELIMITS_H

class AreaEditionWidget;
struct EditionState;
namespace SafetyData {
class SafetySensorSettings;
}

// What the area page takes from the functions being edited: the protection and warning ranges,
// muting, reference monitoring, dual protection and master/slave, each from a configuration
// (the one the configuration page collects).
class AreaPageLimits
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    AreaPageLimits(AreaEditionWidget *areaPage, const EditionState &state);

    static bool anyMutingEntryEnabled(const Settings *settings);

    // Everything the area page follows of a configuration's functions, as the user edits them.
    void followConfiguration(const Settings *settings);
    // The same of a configuration just loaded: its detection width is no edit of the zones.
    void followLoad(const Settings *settings);
    // The muting switches alone.
    void showMutingOf(const Settings *settings);
    // The limits that depend on the functions: protection range, muting, reference monitoring.
    void showLimitsOf(const Settings *settings);
    // A loaded configuration's limits, muting switches, coupling and area count.
    void loadLimits(const Settings *settings, double warningRangeMm);
    // The protection range of the detection width being edited, where the catalogue offers it.
    void showEditedWidth(int minimumDetectionWidth);

private:
    void follow(const Settings *settings, void (AreaEditionWidget::*takeWidth)(int));
    void showMutingItems(const Settings *settings);
    void showLimits(int widthIndex, bool muting, bool reference, int tolerance);

    AreaEditionWidget *m_areaPage;
    const EditionState &m_state;
};

#endif // AREAPAGELIMITS_H
