#ifndef KSECRETMASK_H
#define KSECRETMASK_H

#include <QByteArray>

// Hides the sensor password wherever link bytes are shown or stored (info texts, trace lines,
// capture files): the 8 password characters of "SM" requests and replies, those of "UW", and
// the password field of a version reply are replaced by '*', keeping every length.
// The mask follows a byte stream across calls, so a frame split over several pieces is
// masked as well as a whole one.
class KSecretMask
{
public:
    enum Start { AtFrameStart, AtLengthField, AtCommand };

    explicit KSecretMask(Start start = AtFrameStart);

    QByteArray mask(const QByteArray &bytes);
    void reset();

    // Stateless helpers: frames with their STX, a frame without STX, a bare payload.
    static QByteArray maskFrames(const QByteArray &bytes);
    static QByteArray maskFrameBody(const QByteArray &body);
    static QByteArray maskPayload(const QByteArray &payload);

private:
    enum State { Idle, Length, Command, Masking, VersionFields };

    void startCommand();

    Start m_start;
    State m_state = Idle;
    int m_count = 0;
    int m_skip = 0;
    int m_commas = 0;
    char m_first = 0;
};

#endif // KSECRETMASK_H
