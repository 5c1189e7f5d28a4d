#ifndef SDCARDSETTINGS_H
#define SDCARDSETTINGS_H

#include <QByteArray>
#include <QMetaType>
#include <QPair>
#include <QVector>

// A settings dump split into its parts: the identification records of its header as
// (name, value) and its request frames, each from its start to its ETX. Valid when at least
// one record or frame was found.
struct SDCardSettings
{
    QVector<QPair<QByteArray, QByteArray>> records;
    QVector<QByteArray> frames;
    bool valid = false;

    static void registerMetaType();
};

Q_DECLARE_METATYPE(SDCardSettings)

#endif // SDCARDSETTINGS_H
