/*
 * Cuts single frames out of a receive buffer by their header and footer markers, and supplies the
 * checksum and connection access that go with a frame format. The calculator and connection are
 * set from outside and may be absent.
 */
#include "abstractprotocolformat.h"

#include "kconnection.h"

#include "settings/kcrc16calculator.h"

#include <cstring>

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

int AbstractProtocolFormat::indexOfMarker(const QByteArray &buffer, const QByteArray &marker,
                                          int from)
{
    from = qMax(0, from);
    if (marker.size() != 1)
        return buffer.indexOf(marker, from);
    // Without this exit the length passed to memchr could go negative and wrap to a huge size_t.
    if (from >= buffer.size())
        return -1;
    const char *data = buffer.constData();
    const void *at = std::memchr(data + from, marker.at(0), size_t(buffer.size() - from));
    return at ? int(static_cast<const char *>(at) - data) : -1;
}

// Yields the first complete frame without its markers. With header "[" and footer "]", "x]a[bc]d"
// is first trimmed to "[bc]d", then gives "bc" and leaves "d". Leading junk is removed even when
// removeConsumed is false. An empty result means no complete frame, or one with nothing between
// its markers.
QByteArray AbstractProtocolFormat::extractFrame(QByteArray &buffer, bool removeConsumed)
{
    int footerAt = indexOfMarker(buffer, m_footer);
    while (footerAt >= 0) {
        const int headerAt = indexOfMarker(buffer, m_header);
        if (headerAt < 0) {
            buffer.remove(0, footerAt + m_footer.size());
            return QByteArray();
        }
        if (headerAt < footerAt) {
            const int start = headerAt + m_header.size();
            const QByteArray frame = buffer.mid(start, footerAt - start);
            if (removeConsumed)
                buffer.remove(0, footerAt + m_footer.size());
            // Emitted after the removal, so listeners find the buffer already advanced; the frame
            // is a copy and stays valid.
            emit CompleteCommand(frame);
            return frame;
        }
        // A footer before the first header: a stray footer or the tail of a torn frame.
        buffer.remove(0, headerAt);
        footerAt = indexOfMarker(buffer, m_footer);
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
