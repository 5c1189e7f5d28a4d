#include "ksecretmask.h"

namespace {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr int LengthDigits = 4;
constexpr int PasswordSize = 8;
constexpr int PasswordField = 2; // in the comma-separated fields of a version reply
} // namespace

KSecretMask::KSecretMask(Start start)
    : m_start(start)
{
    reset();
}

void KSecretMask::reset()
{
    m_count = 0;
    m_skip = 0;
    m_commas = 0;
    switch (m_start) {
    case AtFrameStart:
        m_state = Idle;
        break;
    case AtLengthField:
        m_state = Length;
        break;
    case AtCommand:
        startCommand();
        break;
    }
}

void KSecretMask::startCommand()
{
    m_state = Command;
    m_count = 0;
}

QByteArray KSecretMask::mask(const QByteArray &bytes)
{
    QByteArray out = bytes;
    for (int i = 0; i < out.size(); ++i) {
        const char c = out.at(i);
        if (c == STX) {
            m_state = Length;
            m_count = 0;
            continue;
        }
        if (c == ETX) {
            m_state = Idle;
            continue;
        }
        switch (m_state) {
        case Idle:
            break;
        case Length:
            if (++m_count == LengthDigits)
                startCommand();
            break;
        case Command:
            if (m_count++ == 0) {
                m_first = c;
                break;
            }
            m_state = Idle;
            if (m_first == 'S' && c == 'M') {
                m_state = Masking;
                m_skip = 0;
                m_count = PasswordSize;
            } else if (m_first == 'U' && c == 'W') {
                m_state = Masking;
                m_skip = 2;
                m_count = PasswordSize;
            } else if (m_first == 'V' && c == 'R') {
                m_state = VersionFields;
                m_commas = 0;
            }
            break;
        case Masking:
            if (m_skip > 0) {
                --m_skip;
                break;
            }
            out[i] = '*';
            if (--m_count == 0)
                m_state = Idle;
            break;
        case VersionFields:
            if (c == ',') {
                if (++m_commas > PasswordField)
                    m_state = Idle;
            } else if (m_commas == PasswordField) {
                out[i] = '*';
            }
            break;
        }
    }
    return out;
}

QByteArray KSecretMask::maskFrames(const QByteArray &bytes)
{
    return KSecretMask(AtFrameStart).mask(bytes);
}

QByteArray KSecretMask::maskFrameBody(const QByteArray &body)
{
    return KSecretMask(AtLengthField).mask(body);
}

QByteArray KSecretMask::maskPayload(const QByteArray &payload)
{
    return KSecretMask(AtCommand).mask(payload);
}
