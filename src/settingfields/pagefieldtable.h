#ifndef PAGEFIELDTABLE_H
#define PAGEFIELDTABLE_H

#include "pagefield.h"

#include <QJsonObject>
#include <QStringList>
#include <QVector>

// The fields of one setting page, in the order the page loads and collects them. It keeps the
// value each field was loaded with, so that the page can tell what the user changed and put it
// back.
class PageFieldTable
{
    Q_DISABLE_COPY(PageFieldTable)

public:
    PageFieldTable() = default;
    explicit PageFieldTable(const QVector<PageField> &fields);

    // Adds a field at the end and bounds its editor to the field's range.
    void add(const PageField &field);
    const QVector<PageField> &fields() const { return m_fields; }
    // The field of that name; null when the page has none.
    const PageField *field(const QString &name) const;
    QWidget *editor(const QString &name) const;

    // Shows the configuration's values, in table order, and remembers them.
    void load(const PageField::Settings &settings);
    // Writes what every written field shows, in table order.
    void collect(PageField::Settings &settings) const;
    // Shows and hides the rows by their catalogue items; a hidden row takes its default.
    void applyDefinition(const QJsonObject &definition);
    // Puts each field's default into its editor, as a new configuration holds it.
    void showDefaults();

    // The fields whose editor shows another value than the one last loaded.
    QStringList changedFields() const;
    bool isChanged() const { return !changedFields().isEmpty(); }
    // Puts the loaded values back into the editors.
    void reset();
    // The texts of the checks that fail on what the editors show, in table order.
    QStringList failedChecks() const;
    // The fields whose editor shows a value outside the field's range.
    QStringList outOfRangeFields() const;

private:
    QVector<PageField> m_fields;
    QVector<QVariant> m_loaded;
};

#endif // PAGEFIELDTABLE_H
