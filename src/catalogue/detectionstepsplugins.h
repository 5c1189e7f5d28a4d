#ifndef DETECTIONSTEPSPLUGINS_H
#define DETECTIONSTEPSPLUGINS_H

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>

// Per minimum detection width, the (area size, step count) pairs that say how many scan steps
// a region of a given size must cover.
class DetectionStepsPlugins : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultSteps = 18;

    explicit DetectionStepsPlugins(QObject *parent = nullptr);

    void load(const QJsonObject &object);
    static QList<QPair<int, int>> parseSteps(const QJsonObject &entry);
    int detectedSteps(int minimumDetectionWidth, int areaSize) const;

private:
    QHash<int, QList<QPair<int, int>>> m_steps;
};

#endif // DETECTIONSTEPSPLUGINS_H
