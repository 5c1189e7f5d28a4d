/*
 * Builds a setting's editor from its JSON definition and later renews the choices while trying to
 * keep the value. A type without an editor is logged and gives null, which the refresh accepts and
 * ignores.
 */
#include "definitioneditor.h"

#include "settingfields/widgetmanager.h"
#include "settingfields/widgetmanagerfactory.h"

#include <QLayout>
#include <QWidget>

namespace DefinitionEditor {

WidgetManager *create(const QString &key, const QJsonObject &definition, QWidget *page,
                      QWidget *row)
{
    const QString type = definition.value(QStringLiteral("widget_type")).toString();
    WidgetManager *editor = createWidgetManager(type.toLower(), page, nullptr);
    if (!editor) {
        qWarning("Setting definition \"%s\": unknown widget type \"%s\"; the row has no editor.",
                 qPrintable(key), qPrintable(type));
        return nullptr;
    }
    // Without a row or a layout the editor is still created and returned, just not placed.
    if (row && row->layout())
        row->layout()->addWidget(editor->widget());
    return editor;
}

void refreshChoices(WidgetManager *editor, const QJsonArray &values, const QVariant &defaultValue)
{
    if (!editor)
        return;
    // Read before initialize() installs the new list, then offered as preferred value and set
    // again afterwards.
    const QVariant kept = editor->localValue();
    if (kept.isValid())
        editor->setPreferredValue(kept);
    editor->initialize(values, defaultValue);
    // An editor that had no value takes the list's default rather than its first entry.
    if (kept.isValid())
        editor->setLocalValue(kept);
}

} // namespace DefinitionEditor
