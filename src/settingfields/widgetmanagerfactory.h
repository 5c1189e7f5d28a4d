#ifndef WIDGETMANAGERFACTORY_H
#define WIDGETMANAGERFACTORY_H

class ParameterProvider;
class QString;
class QWidget;
class WidgetManager;

// The manager for "combobox", "spinbox", "slider", "checkbox" or "minmaxspinbox" (exact case),
// owned by parent; null for any other type.
WidgetManager *createWidgetManager(const QString &widgetType, QWidget *parent,
                                   ParameterProvider *provider);

#endif // WIDGETMANAGERFACTORY_H
