#ifndef XMLZONEDETAIL_H
#define XMLZONEDETAIL_H

#include <QList>

// One "Region" of an XML area file as read, before any check or correction.
struct XmlZoneDetail
{
    // Zone kinds of the reader (not the area model's region types).
    enum Kind { ReferenceKind = 0, ProtectionKind = 1, WarningKind = 2, MutingKind = 3 };
    // The highest zone index the reader keeps: no sensor holds more zones than this in all.
    static constexpr int MaximumIndex = 176;

    int type = -1;
    int index = -1;
    int onDelay = 9;
    int offDelay = 5;
    int minDetectionWidth = 2;
    QList<int> points;
    QList<int> vertices;
};

#endif // XMLZONEDETAIL_H
