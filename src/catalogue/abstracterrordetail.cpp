#include "abstracterrordetail.h"

#include <QtGlobal>

AbstractErrorDetail::AbstractErrorDetail(QObject *parent) : QObject(parent)
{ }

int AbstractErrorDetail::model() const
{
    return -1;
}

int AbstractErrorDetail::versionType() const
{
    return -1;
}

void AbstractErrorDetail::addEntries(QHash<int, QString> &table, const Entry *entries,
                                     std::size_t count, Translate tr)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Entry &entry = entries[i];
        QString text = tr(entry.description, nullptr, -1);
        if (entry.remedy)
            text += QLatin1Char('\n') + tr(entry.remedy, nullptr, -1);
        for (const CodeRange &range : entry.codes) {
            const int last = qMin(range.last, int(LastCode));
            for (int code = qMax(range.first, int(FirstCode)); code <= last; ++code)
                table.insert(code, text);
        }
    }
}
