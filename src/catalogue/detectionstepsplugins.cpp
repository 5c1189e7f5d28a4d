/*
 * Keeps pairs of area size and step count for each minimum detection width, read from JSON. load
 * replaces the whole table; detectedSteps searches it and falls back to DefaultSteps.
 */
#include "detectionstepsplugins.h"

#include "jsonvalues.h"

DetectionStepsPlugins::DetectionStepsPlugins(QObject *parent)
    : QObject(parent)
{
}

void DetectionStepsPlugins::load(const QJsonObject &object)
{
    m_steps.clear();
    const QJsonArray entries = object.value(QStringLiteral("DetectedSteps")).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const int width = jsonIntValue(entry, QStringLiteral("MinDetection"), -1);
        if (width == -1)
            continue;
        const QList<QPair<int, int>> steps = parseSteps(entry);
        if (!steps.isEmpty())
            m_steps.insert(width, steps);
    }
}

QList<QPair<int, int>> DetectionStepsPlugins::parseSteps(const QJsonObject &entry)
{
    QList<QPair<int, int>> result;
    const QJsonArray steps = entry.value(QStringLiteral("steps")).toArray();
    for (const QJsonValue &value : steps) {
        const QJsonObject step = value.toObject();
        const int size = jsonIntValue(step, QStringLiteral("area_size"), -1);
        const int count = jsonIntValue(step, QStringLiteral("step"), -1);
        // -1 marks a value that is not there, so an incomplete pair is dropped while its
        // neighbours are kept.
        if (size != -1 && count != -1)
            result.append(qMakePair(size, count));
    }
    return result;
}

int DetectionStepsPlugins::detectedSteps(int minimumDetectionWidth, int areaSize) const
{
    const auto it = m_steps.constFind(minimumDetectionWidth);
    if (it == m_steps.constEnd())
        return DefaultSteps;
    // The first size strictly above areaSize wins, so the pairs must be listed by ascending size.
    // With (100, 2) and (200, 4), an area of 100 gives 4 and one of 200 gives DefaultSteps.
    for (const auto &pair : *it) {
        if (pair.first > areaSize)
            return pair.second;
    }
    return DefaultSteps;
}
