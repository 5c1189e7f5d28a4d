#ifndef FUNCTIONPAGEFIELDS_H
#define FUNCTIONPAGEFIELDS_H

#include "settings/sensortypeinformation.h"

#include <functional>
#include <QList>
#include <QString>
#include <QVector>

class AreaEditionWidget;
class FunctionSelector;
class GeneralSettingWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The editing pages of the configuration page, as the collection reads them (the general page
// through its own field table).
struct EditionPageView
{
    GeneralSettingWidget *general = nullptr;
    const FunctionSelector *functions = nullptr;
    const AreaEditionWidget *areas = nullptr;
};

// The function page as a configuration is loaded into it, with what the rows need to know of
// the pair.
struct FunctionPageLoad
{
    FunctionSelector *functions = nullptr;
    SensorTypeInformation::SensorModel model = SensorTypeInformation::SensorModel(-1);
    // The protection outputs whose interlock and muting entries the page shows.
    int protectionCount = 1;
};

// One setting the function page edits, bound both ways: how a configuration's value is shown on
// the page (load) and how the page's value goes back into a configuration (collect). A row
// without a load is shown by a neighbour's load (the encoder settings go in whole); a row
// without a collect is a step of the loading only. A row that the RTV pages do not show leaves
// the setting as it was loaded.
struct FunctionPageField
{
    using Settings = SafetyData::SafetySensorSettings;
    using Collect = std::function<void(const EditionPageView &, Settings &)>;
    using Load = std::function<void(const FunctionPageLoad &, const Settings &)>;

    QString name;
    bool shownForRtv = true;
    Collect collect;
    Load load;
};

// The function page's fields, declared once in the order they are loaded and collected: the
// page's reactions to a loaded value depend on what was loaded before it (the auxiliary output
// choices follow the interlock and muting entries), and later rows of a collection may depend
// on what earlier ones set (the laser-off area follows its switch).
namespace FunctionPageFields {

const QVector<FunctionPageField> &rows();

// What the general page and the function page show, into the configuration; every field no
// row names keeps its value.
void collect(const EditionPageView &pages, SensorTypeInformation::SensorModel model,
             SafetyData::SafetySensorSettings &settings);

// The configuration's function settings shown on the function page. What the page announces
// while it is filled reaches nothing outside it: a load is no edit, and the other pages are
// given the configuration once it is whole.
void load(const FunctionPageLoad &page, const SafetyData::SafetySensorSettings &settings);

template<typename Entry> bool anyEntryEnabled(const QList<Entry *> &entries)
{
    for (const Entry *entry : entries)
        if (entry && entry->enabled())
            return true;
    return false;
}

} // namespace FunctionPageFields

#endif // FUNCTIONPAGEFIELDS_H
