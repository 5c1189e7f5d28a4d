/*
 * Creates a settings control from a catalogue definition and later refills it in place, so that
 * the control and its connections survive a changed definition.
 */
#include "cataloguecontrol.h"

#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"
#include "settings/jsondescriptionvalues.h"

#include <QLayout>
#include <QWidget>

WidgetManager *createCatalogueControl(const QJsonObject &definition, QWidget *parent,
                                      QWidget *container)
{
    WidgetManager *control = createWidgetManager(
        definition.value(QStringLiteral("widget_type")).toString().toLower(), parent, nullptr);
    if (!control)
        return nullptr;
    // The container must already have a layout; it is left untouched when the type is unknown.
    container->layout()->addWidget(control->widget());
    // A new editor starts at the definition's default, not at its empty range's value.
    control->initializeFromDescription(definition);
    control->setDefault();
    return control;
}

void reconfigureCatalogueControl(WidgetManager *control, const QJsonObject &definition)
{
    const QVariant remembered = control->localValue();
    const QJsonValue values = definition.value(QStringLiteral("values"));
    if (values.isArray()) {
        // The old value is announced as preferred before the list is replaced, then set again
        // below once the new entries exist.
        if (remembered.isValid())
            control->setPreferredValue(remembered);
        control->initialize(values.toArray(), jsonDefaultValue(definition));
    }
    control->setLocalValue(remembered);
}
