#ifndef CATALOGUECONTROL_H
#define CATALOGUECONTROL_H

#include <QJsonObject>

class QWidget;
class WidgetManager;

// The control the catalogue describes by its lower-cased "widget_type", owned by parent, its
// editor placed into the container's layout and showing the definition's default; null when the
// type names no known control.
WidgetManager *createCatalogueControl(const QJsonObject &definition, QWidget *parent,
                                      QWidget *container);
// Rebuilds the control's choices from the definition's "values" array and "default_value",
// keeping the value it showed when that is still offered.
void reconfigureCatalogueControl(WidgetManager *control, const QJsonObject &definition);

#endif // CATALOGUECONTROL_H
