/*
 * Fills the map in the initialiser of a function-local static, which C++ runs once even if several
 * threads make the first call together; later calls return the same object.
 */
#include "wirecolormap.h"

#include "wirecolours.h"
#include "wireswatchresources.h"

const QHash<QString, QString> &wireColorMap()
{
    static const QHash<QString, QString> map = [] {
        initWireSwatches();
        QHash<QString, QString> paths;
        // The key doubles as the file name: "brown" becomes ":/WireConnectionDialog/brown".
        for (const WireColours::Colour &colour : WireColours::Table)
            paths.insert(QLatin1String(colour.key),
                         QStringLiteral(":/WireConnectionDialog/") + QLatin1String(colour.key));
        return paths;
    }();
    return map;
}

QString wireColorPath(const QString &colour)
{
    return wireColorMap().value(colour);
}
