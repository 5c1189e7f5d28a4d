#include "simgeneration.h"

namespace {
const QVector<SimGeneration> &generations()
{
    static const QVector<SimGeneration> table = [] {
        QVector<SimGeneration> list;

        SimGeneration t05;
        t05.name = QStringLiteral("t05");
        t05.recordLengths = {
            {"00", 8},    {"01", 4480}, {"02", 2050}, {"04", 12}, {"05", 6},
            {"06", 32},   {"08", 1060}, {"09", 36},   {"0A", 84}, {"14", 84},
        };
        t05.versionFieldWidths = {20, 20, 8, 2, 8, 20, 27};
        list.append(t05);

        return list;
    }();
    return table;
}
} // namespace

const SimGeneration *SimGeneration::find(const QString &name)
{
    for (const SimGeneration &generation : generations()) {
        if (generation.name == name)
            return &generation;
    }
    return nullptr;
}

QStringList SimGeneration::names()
{
    QStringList list;
    for (const SimGeneration &generation : generations())
        list.append(generation.name);
    return list;
}
