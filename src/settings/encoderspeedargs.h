#ifndef ENCODERSPEEDARGS_H
#define ENCODERSPEEDARGS_H

#include <QObject>

// One speed band: from one speed to another (either way round) and the area used in it
// (255 = no area). Stored by value in band tables and area grids.
class EncoderSpeedArgs : public QObject
{
    Q_OBJECT

public:
    explicit EncoderSpeedArgs(long fromSpeed = -2000, long toSpeed = 2000, int area = 0,
                              QObject *parent = nullptr);
    EncoderSpeedArgs(const EncoderSpeedArgs &other);
    EncoderSpeedArgs &operator=(const EncoderSpeedArgs &other);
    bool operator==(const EncoderSpeedArgs &other) const;
    bool operator!=(const EncoderSpeedArgs &other) const { return !(*this == other); }

    long fromSpeed() const { return m_fromSpeed; }
    void setFromSpeed(long speed) { m_fromSpeed = speed; }
    long toSpeed() const { return m_toSpeed; }
    void setToSpeed(long speed) { m_toSpeed = speed; }
    int area() const { return m_area; }
    void setArea(int area) { m_area = area; }

private:
    long m_fromSpeed;
    long m_toSpeed;
    int m_area;
};

Q_DECLARE_METATYPE(EncoderSpeedArgs)

#endif // ENCODERSPEEDARGS_H
