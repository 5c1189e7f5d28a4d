/*
 * Decides whether a description applies from its "dependency" value, passing condition objects to
 * the virtual isDependencyMet and stopping at the first one in an array that fails.
 */
#include "parameterprovider.h"

#include <QJsonArray>

bool ParameterProvider::checkDependency(const QJsonObject &description)
{
    const QJsonValue dependency = description.value(QStringLiteral("dependency"));
    if (dependency.isObject())
        return isDependencyMet(dependency.toObject());
    if (dependency.isArray()) {
        for (const QJsonValue &condition : dependency.toArray()) {
            if (condition.isObject() && !isDependencyMet(condition.toObject()))
                return false;
        }
        return true;
    }
    return dependency.toBool(true);
}
