#ifndef BITASSIGNNAMES_H
#define BITASSIGNNAMES_H

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

// The process-data functions that get bits of their own: the enabled entries among the first
// `entryCount`; entries 0 and 1 wired to the connector (their flag in `wired` set) have none.
template<typename Setting>
QVector<int> processDataEntries(const QList<Setting *> &functions, const QList<bool> &wired,
                                int entryCount)
{
    QVector<int> entries;
    for (int index = 0; index < functions.size() && index < entryCount; ++index) {
        const Setting *function = functions.at(index);
        if (!function || !function->enabled())
            continue;
        if (index < 2 && wired.value(index, false))
            continue;
        entries.append(index);
    }
    return entries;
}

// The names of a bit table's rows, by row index.
class BitRowNames
{
public:
    void set(int from, int to, const QString &name)
    {
        for (int row = from; row <= to; ++row)
            m_names.insert(row, name);
    }
    // The row's name, created empty when the row has none.
    QString take(int row) { return m_names[row]; }
    int count() const { return m_names.size(); }
    void clear() { m_names.clear(); }

private:
    QHash<int, QString> m_names;
};

#endif // BITASSIGNNAMES_H
