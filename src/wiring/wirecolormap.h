#ifndef WIRECOLORMAP_H
#define WIRECOLORMAP_H

#include <QHash>
#include <QString>

// The process-wide map from wire colour key to the resource path of its swatch under
// ":/WireConnectionDialog/", filled on first use. An unknown key gives an empty path.
const QHash<QString, QString> &wireColorMap();
QString wireColorPath(const QString &colour);

#endif // WIRECOLORMAP_H
