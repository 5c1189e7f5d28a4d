/*
 * Picks the concrete manager by comparing the type string with each known name in turn, and keeps
 * nothing between calls. A new kind of editor needs its own branch here, since an unmatched string
 * falls through to null, which callers must test for.
 */
#include "widgetmanagerfactory.h"

#include "checkboxmanager.h"
#include "comboboxmanager.h"
#include "minmaxspinbox.h"
#include "slidermanager.h"
#include "spinboxmanager.h"

#include <QString>

WidgetManager *createWidgetManager(const QString &widgetType, QWidget *parent,
                                   ParameterProvider *provider)
{
    if (widgetType == QLatin1String("combobox"))
        return new ComboBoxManager(parent, provider);
    if (widgetType == QLatin1String("spinbox"))
        return new SpinBoxManager(parent, provider);
    if (widgetType == QLatin1String("slider"))
        return new SliderManager(parent, provider);
    if (widgetType == QLatin1String("checkbox"))
        return new CheckBoxManager(parent, provider);
    if (widgetType == QLatin1String("minmaxspinbox"))
        return new MinMaxSpinBox(parent, provider);
    return nullptr;
}
