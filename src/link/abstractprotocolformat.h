#ifndef ABSTRACTPROTOCOLFORMAT_H
#define ABSTRACTPROTOCOLFORMAT_H

#include "receivedeventargs.h"

#include <QObject>
#include <QPointer>

class KCRC16Calculator;
class KConnection;

// One kind of frame: builds the wire bytes of a payload, cuts one frame out of a received
// byte stream and checks and splits a received frame. The CRC calculator is lent by the
// owning protocol; a format that only cuts frames needs none.
class AbstractProtocolFormat : public QObject
{
    Q_OBJECT
public:
    enum FormatErrorType {
        STXLackError = 1,
        CRCError = 2,
        CommandSizeError = 3,
        CommandMinError = 4
    };
    Q_ENUM(FormatErrorType)

    // Both frame kinds end their payload in four hexadecimal CRC digits.
    static constexpr int CrcDigits = 4;

    AbstractProtocolFormat(const QByteArray &header, const QByteArray &footer,
                           KCRC16Calculator *calculator);

    virtual QByteArray buildFrame(const QByteArray &payload) = 0;
    // The bytes between the first complete header/footer pair, or an empty array. Bytes
    // that cannot belong to a frame are dropped from the buffer.
    virtual QByteArray extractFrame(QByteArray &buffer, bool removeConsumed);
    virtual ReceivedEventArgs parseFrame(const QByteArray &frame) = 0;
    // Where marker first occurs in buffer from the given index on, -1 when it does not. A
    // frame marker is one byte, looked for with the C library's block search: a scan reply
    // is several kilobytes and is searched on every piece the link delivers.
    static int indexOfMarker(const QByteArray &buffer, const QByteArray &marker, int from = 0);

    void setCalculator(KCRC16Calculator *calculator) { m_calculator = calculator; }
    // The link whose frames this format parses (what it knows of the sensor decides the CRC
    // exemption); none for a format that only cuts or decodes stored frames.
    void setConnection(KConnection *connection);
    KConnection *connection() const;
    KCRC16Calculator *calculator() const { return m_calculator; }
    const QByteArray &header() const { return m_header; }
    const QByteArray &footer() const { return m_footer; }

Q_SIGNALS:
    void errorDetected(AbstractProtocolFormat::FormatErrorType error, QByteArray receiveData);
    void info(QString header, QString message);
    void warn(QString header, QString message);
    void error(QString header, QString message);
    void CompleteCommand(QByteArray command);

protected:
    // The CRC text of data, or an empty text when no calculator is lent.
    QByteArray crcOf(const QByteArray &data) const;

private:
    KCRC16Calculator *m_calculator;
    QPointer<KConnection> m_connection;
    const QByteArray m_header;
    const QByteArray m_footer;
};

Q_DECLARE_METATYPE(AbstractProtocolFormat::FormatErrorType)

#endif // ABSTRACTPROTOCOLFORMAT_H
