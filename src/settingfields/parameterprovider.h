#ifndef PARAMETERPROVIDER_H
#define PARAMETERPROVIDER_H

#include <QByteArray>
#include <QJsonObject>
#include <QVariant>

// What a settings container lets its rows ask about other parameters: whether a description's
// condition holds, whether a setting exists, and its current value.
class ParameterProvider
{
public:
    virtual ~ParameterProvider() = default;

    virtual bool isDependencyMet(const QJsonObject &dependency) = 0;
    virtual bool hasParameter(const QByteArray &name) = 0;
    virtual QVariant parameterValue(const QByteArray &name) = 0;

    // Applies the description's "dependency": an object is one condition, an array a list of
    // conditions that must all hold (non-objects skipped), a boolean itself; anything else, and
    // no "dependency" at all, keeps the description.
    bool checkDependency(const QJsonObject &description);
};

#endif // PARAMETERPROVIDER_H
