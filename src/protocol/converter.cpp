/*
 * Maps angles to scan steps and steps to points by one linear scale, with the front step at angle
 * 0. The two directions are not exact inverses because of the half step added in radianToStep.
 */
#include "converter.h"

#include <QtMath>

Converter::Converter(int frontStep, int totalSteps, int firstStep, int lastStep)
    : m_frontStep(frontStep), m_totalSteps(totalSteps), m_firstStep(firstStep), m_lastStep(lastStep)
{ }

int Converter::radianToStep(double angle) const
{
    const double steps = m_totalSteps / (2.0 * M_PI) * angle;
    const int nearest = qRound(steps + 0.5);
    // With the default geometry angle 0 gives qRound(0.5) = 1 and so step 1 + 540 - 0 = 541.
    return qBound(m_firstStep, nearest + m_frontStep - m_firstStep, m_lastStep);
}

int Converter::degreeToStep(double degrees) const
{
    double angle = qDegreesToRadians(std::fmod(degrees, 360.0));
    if (angle > M_PI)
        angle -= 2.0 * M_PI;
    return radianToStep(angle);
}

QPointF Converter::stepToPoint(int step, int range, double angleOffset, double xOffset,
                               double yOffset, int maxRange) const
{
    // A maxRange of 0 or less means no cap.
    int r = qMax(range, 0);
    if (maxRange > 0 && r > maxRange)
        r = maxRange;
    const int s = qBound(m_firstStep, step, m_lastStep);
    // An invalid geometry has no angle per step; its points lie at the offsets.
    const double theta = m_totalSteps != 0
        ? (s - m_frontStep) * 2.0 * M_PI / m_totalSteps + angleOffset
        : angleOffset;
    return QPointF(r * std::cos(theta) + xOffset, r * std::sin(theta) + yOffset);
}

bool Converter::operator==(const Converter &other) const
{
    return m_frontStep == other.m_frontStep && m_totalSteps == other.m_totalSteps
        && m_firstStep == other.m_firstStep && m_lastStep == other.m_lastStep;
}
