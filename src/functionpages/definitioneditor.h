#ifndef DEFINITIONEDITOR_H
#define DEFINITIONEDITOR_H

#include <QJsonArray>
#include <QJsonObject>
#include <QVariant>

class QWidget;
class WidgetManager;

// The editors the function pages build from the catalogue's setting definitions.
namespace DefinitionEditor {

// The editor of `definition` ("widget_type" in any case), owned by `page`, its widget appended
// to the layout of `row`. An unknown type gives no editor and a warning naming `key`.
WidgetManager *create(const QString &key, const QJsonObject &definition, QWidget *page,
                      QWidget *row);

// New choices for an editor that keeps its value where the new list offers it.
void refreshChoices(WidgetManager *editor, const QJsonArray &values, const QVariant &defaultValue);

} // namespace DefinitionEditor

#endif // DEFINITIONEDITOR_H
