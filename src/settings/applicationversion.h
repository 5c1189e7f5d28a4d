#ifndef APPLICATIONVERSION_H
#define APPLICATIONVERSION_H

#include <QString>

// The program's version and revision as every configuration, log and file records them.
namespace ApplicationVersion {
inline QString version()
{
    return QStringLiteral("4.2.0");
}
inline QString revision()
{
    return QStringLiteral("3787");
}
// "Ver_4.2.0:Rev_3787"
inline QString text()
{
    return QStringLiteral("Ver_%0:Rev_%1").arg(version(), revision());
}
} // namespace ApplicationVersion

#endif // APPLICATIONVERSION_H
