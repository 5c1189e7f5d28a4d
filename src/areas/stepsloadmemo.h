#ifndef STEPSLOADMEMO_H
#define STEPSLOADMEMO_H

#include "regionpoint.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QVector>

// While a configuration is loaded, zones whose step lists read alike share one parsed step array
// instead of each building its own: the project's and the sensor's copy of an area, an area read
// from a file and then into the page, the same outline in several areas. Reading a list into an
// empty zone depends only on the text and on the zone's geometry, type and ranges, which the key
// holds; outside a load scope nothing is kept.
class StepsLoadMemo
{
public:
    // Opens a load; scopes nest, and the arrays kept are let go when the outermost one closes.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
    };

    // Lends the Latin-1 lines the areas of a load are read from, which the caller keeps until
    // the object goes: a list read from one of them is keyed by a view of its bytes there
    // instead of a copy. The lists so keyed are forgotten when the object goes.
    class LentLines
    {
    public:
        LentLines();
        ~LentLines();
        LentLines(const LentLines &) = delete;
        LentLines &operator=(const LentLines &) = delete;
        // The lines of the area read next.
        void lend(const QList<QByteArray> &lines);
    };

    struct Key
    {
        // The list, one byte a character: a load keeps the lists of all its zones, copied or as
        // a view of the lent line that holds it.
        QByteArray text;
        bool lent = false;
        const void *input = nullptr; // the shared empty array the zone started from
        // Instead of a text: steps that a zone in the key's state made normal, which such a
        // zone takes as they are (kept with them, so that the address stays theirs).
        const void *steps = nullptr;
        int type = 0;
        int tolerance = 0;
        int stepsFactor = 0;
        double resolution = 0.0;
        double maxRange = 0.0;
        double minRange = 0.0;
        double fieldOfView = 0.0;
        double stepResolution = 0.0; // the zone's own, which lays out its steps
        QChar pointSeparator;
        QChar valueSeparator;
        bool operator==(const Key &other) const;
    };

    // What a zone made of a list: its steps, made normal, and the steps that are vertices.
    struct Entry
    {
        RegionSteps steps;
        QVector<int> vertexIndexes;
    };

    static bool isActive();
    // The list as the key's text; false for a list with characters beyond ASCII, which no
    // written list holds and which is read on its own.
    static bool takeText(const QStringRef &list, Key *key);
    // What a zone in the key's state made of the key's text during this load, if anything.
    static bool find(const Key &key, Entry *entry);
    static void remember(const Key &key, const Entry &entry);
    // Lets the lists go and keeps the steps made normal: the lists take room as long as the
    // file's text, the steps are held by their zones anyway.
    static void forgetTexts();

private:
    static bool lentText(const QStringRef &list, Key *key);
};

uint qHash(const StepsLoadMemo::Key &key, uint seed = 0);

#endif // STEPSLOADMEMO_H
