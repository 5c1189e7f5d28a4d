#ifndef XMLAREADETAIL_H
#define XMLAREADETAIL_H

#include "xmlzonedetail.h"

#include <QHash>
#include <QString>

// One "Area" of an XML area file: its texts and its zones by kind, then index.
struct XmlAreaDetail
{
    enum Type { ReferenceType = 0, NormalType = 1 };

    int type = -1;
    int id = -1;
    QString comment;
    int scanSkipCount = 0;
    QHash<int, QHash<int, XmlZoneDetail>> zones;

    int zoneCount(int kind) const { return zones.value(kind).size(); }
    // Stores the zone under its kind and index, replacing one already there; a zone of no
    // known kind is ignored.
    void addZone(const XmlZoneDetail &zone);
};

#endif // XMLAREADETAIL_H
