#ifndef SECTIONFIELD_H
#define SECTIONFIELD_H

#include "projectfileparsing.h"

#include <functional>
#include <QString>
#include <QStringList>
#include <QVector>

// One "Key=Value" line of a setting section: how the value is written from a setting group and
// how a value read is applied to it. One table of fields serves both directions.
template<class S> struct SectionField
{
    QString key;
    std::function<QString(const S &)> write; // null: the line is not written
    std::function<void(S &, const QString &)> read; // null: the line is not read
    // A text: its value is the whole rest of the line after the first "=", "=" and an empty
    // text included, so that a file gives back the text it was given.
    bool wholeValue = false;
};

namespace SectionFields {

// A flag written "1" or "0" and read with toBool.
template<class S, class R, class A>
SectionField<S> flag(const QString &key, R (S::*get)() const, void (S::*set)(A))
{
    return { key,
             [get](const S &s) {
                 return QString((s.*get)() ? QLatin1Char('1') : QLatin1Char('0'));
             },
             [set](S &s, const QString &v) { (s.*set)(ProjectFileParsing::toBool(v)); } };
}

// A whole number (or a code of an enumeration) written and read in decimal.
template<class S, class R, class A>
SectionField<S> number(const QString &key, R (S::*get)() const, void (S::*set)(A))
{
    return { key, [get](const S &s) { return QString::number(int((s.*get)())); },
             [set](S &s, const QString &v) {
                 (s.*set)(static_cast<A>(ProjectFileParsing::toInt(v)));
             } };
}

// A text written unchanged; read as it stands or trimmed.
template<class S, class A>
SectionField<S> text(const QString &key, QString (S::*get)() const, void (S::*set)(A),
                     bool trimmedOnRead = false)
{
    return { key, [get](const S &s) { return (s.*get)(); },
             [set, trimmedOnRead](S &s, const QString &v) {
                 (s.*set)(trimmedOnRead ? v.trimmed() : v);
             },
             true };
}

// The "Key=Value" lines of the fields that are written, in table order.
template<class S> QStringList lines(const QVector<SectionField<S>> &fields, const S &setting)
{
    QStringList result;
    for (const SectionField<S> &field : fields) {
        if (field.write)
            result.append(field.key + QLatin1Char('=') + field.write(setting));
    }
    return result;
}

// Applies the body lines whose key (compared whole, with case) names a field that is read.
template<class S>
void apply(const QStringList &body, const QVector<SectionField<S>> &fields, S &setting)
{
    QString key;
    QString value;
    for (const QString &line : body) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        for (const SectionField<S> &field : fields) {
            if (!field.read || line.leftRef(equals) != field.key)
                continue;
            // A number or a flag as the lines always gave it (an empty one passed by).
            if (field.wholeValue)
                field.read(setting, line.mid(equals + 1));
            else if (ProjectFileParsing::splitKeyValue(line, &key, &value))
                field.read(setting, value);
            break;
        }
    }
}

} // namespace SectionFields

#endif // SECTIONFIELD_H
