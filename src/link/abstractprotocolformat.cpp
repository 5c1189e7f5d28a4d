#include "abstractprotocolformat.h"

#include "kconnection.h"

#include "settings/kcrc16calculator.h"

namespace {
const int s_typesRegistered = [] {
    qRegisterMetaType<ReceivedEventArgs>("ReceivedEventArgs");
    qRegisterMetaType<AbstractProtocolFormat::FormatErrorType>(
        "AbstractProtocolFormat::FormatErrorType");
    return 0;
}();
} // namespace

AbstractProtocolFormat::AbstractProtocolFormat(const QByteArray &header, const QByteArray &footer,
                                               KCRC16Calculator *calculator)
    : m_calculator(calculator), m_header(header), m_footer(footer)
{
    Q_UNUSED(s_typesRegistered)
}

QByteArray AbstractProtocolFormat::extractFrame(QByteArray &buffer, bool removeConsumed)
{
    int footerAt = buffer.indexOf(m_footer);
    while (footerAt >= 0) {
        const int headerAt = buffer.indexOf(m_header);
        if (headerAt < 0) {
            buffer.remove(0, footerAt + m_footer.size());
            return QByteArray();
        }
        if (headerAt < footerAt) {
            const int start = headerAt + m_header.size();
            const QByteArray frame = buffer.mid(start, footerAt - start);
            if (removeConsumed)
                buffer.remove(0, footerAt + m_footer.size());
            emit CompleteCommand(frame);
            return frame;
        }
        // A footer before the first header: a stray footer or the tail of a torn frame.
        buffer.remove(0, headerAt);
        footerAt = buffer.indexOf(m_footer);
    }
    return QByteArray();
}

QByteArray AbstractProtocolFormat::crcOf(const QByteArray &data) const
{
    return m_calculator ? m_calculator->calculate(data, 4) : QByteArray();
}

void AbstractProtocolFormat::setConnection(KConnection *connection)
{
    m_connection = connection;
}

KConnection *AbstractProtocolFormat::connection() const
{
    return m_connection;
}
