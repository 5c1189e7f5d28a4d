#ifndef RESOURCEICON_H
#define RESOURCEICON_H

#include <QIcon>
#include <QPixmap>
#include <QString>

// The icon of a picture in the resources, made once per path and shared afterwards. The
// resources name their pictures without a suffix, so a QIcon made from the path reads the
// picture's content through the MIME database to learn its type, and decodes it, every time:
// editors made by the dozen (a zone's buttons) would pay that for each button. The pictures are
// read by their content instead. GUI thread only.
QIcon resourceIcon(const QString &path);
// A picture of the resources (or any file), a PNG read as such: a name without a suffix would
// otherwise make the image reader load every image format plug-in to learn what it holds. A
// small picture of the resources is decoded once and shared afterwards. GUI thread only.
QPixmap resourcePixmap(const QString &path);

#endif // RESOURCEICON_H
