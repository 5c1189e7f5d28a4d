#ifndef APPLICATIONVERSION_H
#define APPLICATIONVERSION_H

#include <QString>

// The application's own version and revision, as every configuration it hands on, every
// scan log it writes and its about box name them.
struct ApplicationVersion
{
    static QString number() { return QStringLiteral("4.2.0"); }
    static QString revision() { return QStringLiteral("3787"); }
    // The general setting's application version text: "Ver_4.2.0:Rev_3787".
    static QString settingText()
    {
        return QStringLiteral("Ver_%0:Rev_%1").arg(number(), revision());
    }
};

#endif // APPLICATIONVERSION_H
