#ifndef FUNCTIONPAGEFIELDS_H
#define FUNCTIONPAGEFIELDS_H

#include "settings/sensortypeinformation.h"

#include <functional>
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

// One setting the function page edits: how the page's value goes into a configuration. A
// row that the RTV pages do not show leaves the setting as it was loaded.
struct FunctionPageField
{
    using Settings = SafetyData::SafetySensorSettings;

    QString name;
    bool shownForRtv = true;
    std::function<void(const EditionPageView &, Settings &)> collect;
};

// The function page's fields, declared once in the order they are collected: later rows may
// depend on what earlier ones set (the laser-off area follows its switch).
namespace FunctionPageFields {

const QVector<FunctionPageField> &rows();

// What the general page and the function page show, into the configuration; every field no
// row names keeps its value.
void collect(const EditionPageView &pages, SensorTypeInformation::SensorModel model,
             SafetyData::SafetySensorSettings &settings);

} // namespace FunctionPageFields

#endif // FUNCTIONPAGEFIELDS_H
