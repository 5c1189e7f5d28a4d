#ifndef CONVERTER_H
#define CONVERTER_H

#include <QMetaType>
#include <QPointF>

// Scan geometry: which step points straight ahead, how many steps make a full turn, and the
// first and last step the sensor measures. Turns angles into steps and steps into points.
class Converter
{
public:
    Converter() = default;
    Converter(int frontStep, int totalSteps, int firstStep, int lastStep);

    int frontStep() const { return m_frontStep; }
    int totalSteps() const { return m_totalSteps; }
    int firstStep() const { return m_firstStep; }
    int lastStep() const { return m_lastStep; }
    void setFrontStep(int step) { m_frontStep = step; }
    void setTotalSteps(int steps) { m_totalSteps = steps; }
    void setFirstStep(int step) { m_firstStep = step; }
    void setLastStep(int step) { m_lastStep = step; }

    bool isValid() const { return m_frontStep > 0 && m_totalSteps > 0; }

    // The measured step nearest to the angle (radians, 0 straight ahead), clamped to the
    // measured steps. Half a step is added before rounding, so angle 0 gives the step after
    // the front step.
    int radianToStep(double angle) const;
    // Degrees taken modulo 360 into (-180, 180] first.
    int degreeToStep(double degrees) const;
    // The end of a ray of `range` mm at the step's angle (step clamped to the measured
    // steps; a range below 0 is 0; maxRange > 0 caps it), moved by the offsets.
    QPointF stepToPoint(int step, int range, double angleOffset, double xOffset, double yOffset,
                        int maxRange) const;

    bool operator==(const Converter &other) const;
    bool operator!=(const Converter &other) const { return !(*this == other); }

private:
    int m_frontStep = 540;
    int m_totalSteps = 1440;
    int m_firstStep = 0;
    int m_lastStep = 1080;
};

Q_DECLARE_METATYPE(Converter)

#endif // CONVERTER_H
