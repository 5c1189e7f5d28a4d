/*
 * Moves values between a configuration and the editors of one page by walking a list of fields and
 * calling the functions each field carries. load fills the editors and takes a baseline from what
 * they then show; changedFields compares the editors with that baseline, and reset puts it back.
 * Applying a definition or showing defaults changes editors but leaves the baseline alone, so such
 * values can count as changes.
 */
#include "pagefieldtable.h"

#include "catalogue/jsonvalues.h"
#include "settingvalueequal.h"

PageFieldTable::PageFieldTable(const QVector<PageField> &fields)
{
    for (const PageField &field : fields)
        add(field);
}

void PageFieldTable::add(const PageField &field)
{
    if (field.range.isSet() && field.editor.limit)
        field.editor.limit(field.range.minimum, field.range.maximum);
    m_fields.append(field);
    // Keeps both lists equally long, since load, changedFields and reset use one index for the
    // two.
    m_loaded.append(QVariant());
}

// The first match wins if a name occurs twice. The pointer leads into m_fields, so an add that
// makes the list reallocate leaves it dangling.
const PageField *PageFieldTable::field(const QString &name) const
{
    for (const PageField &field : m_fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

QWidget *PageFieldTable::editor(const QString &name) const
{
    const PageField *found = field(name);
    return found ? found->widget.data() : nullptr;
}

void PageFieldTable::load(const PageField::Settings &settings)
{
    for (int index = 0; index < m_fields.size(); ++index) {
        const PageField &field = m_fields.at(index);
        if (!field.source.read)
            continue;
        const QVariant value = field.source.read(settings);
        field.editor.show(value);
        // What the editor makes of it: a value it cannot show is not a change of the user's.
        m_loaded[index] = field.editor.shown();
    }
}

void PageFieldTable::collect(PageField::Settings &settings) const
{
    for (const PageField &field : m_fields) {
        if (field.source.write)
            field.source.write(settings, field.editor.shown());
    }
}

void PageFieldTable::applyDefinition(const QJsonObject &definition)
{
    for (const PageField &field : m_fields) {
        if (field.catalogueItem.isEmpty())
            continue;
        const bool shown = jsonBoolValue(definition, field.catalogueItem, field.shownWithoutItem);
        // Without a default the hidden field keeps its value. With one, the default goes in even
        // if the field has no row.
        if (!shown && field.defaultValue.isValid())
            field.editor.show(field.defaultValue);
        if (field.row)
            field.row->setVisible(shown);
    }
}

void PageFieldTable::showDefaults()
{
    for (const PageField &field : m_fields) {
        if (field.defaultValue.isValid())
            field.editor.show(field.defaultValue);
    }
}

QStringList PageFieldTable::changedFields() const
{
    QStringList names;
    for (int index = 0; index < m_fields.size(); ++index) {
        const PageField &field = m_fields.at(index);
        if (field.source.read && !sameSettingValue(field.editor.shown(), m_loaded.at(index)))
            names << field.name;
    }
    return names;
}

void PageFieldTable::reset()
{
    for (int index = 0; index < m_fields.size(); ++index) {
        // Until the first load the entry is invalid, and the editor keeps what it shows.
        if (m_fields.at(index).source.read && m_loaded.at(index).isValid())
            m_fields.at(index).editor.show(m_loaded.at(index));
    }
}

QStringList PageFieldTable::failedChecks() const
{
    QStringList texts;
    for (const PageField &field : m_fields) {
        if (!field.check)
            continue;
        const QString text = field.check(field.editor.shown());
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

QStringList PageFieldTable::outOfRangeFields() const
{
    QStringList names;
    for (const PageField &field : m_fields) {
        if (field.range.isSet() && !field.inRange(field.editor.shown()))
            names << field.name;
    }
    return names;
}
