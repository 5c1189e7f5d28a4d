/*
 * Inflates a size-prefixed zlib block into memory under a hard limit on the output. The claimed
 * size allows an early refusal and then only sets the first buffer; the loop inflates, checks what
 * was produced and enlarges the buffer until the stream ends. InflateStream ties zlib's state to
 * the scope, so each early return releases it.
 */
#include "boundeduncompress.h"

#include <zlib.h>
#include <QtEndian>

namespace {
constexpr int HeaderSize = 4;
constexpr int FirstChunk = 4096;

class InflateStream
{
public:
    InflateStream() { m_ok = inflateInit(&m_stream) == Z_OK; }
    ~InflateStream()
    {
        if (m_ok)
            inflateEnd(&m_stream);
    }
    InflateStream(const InflateStream &) = delete;
    InflateStream &operator=(const InflateStream &) = delete;

    bool isOk() const { return m_ok; }
    z_stream *get() { return &m_stream; }

private:
    // Zeroed because inflateInit reads the allocator and input fields; null allocators select
    // zlib's own.
    z_stream m_stream = {};
    bool m_ok = false;
};
} // namespace

QByteArray boundedUncompress(const QByteArray &block, int maximumSize, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    // A negative limit has to go here, since the cast to quint32 below would turn it into a huge
    // one.
    if (block.size() <= HeaderSize || maximumSize < 0)
        return QByteArray();
    const quint32 claimed = qFromBigEndian<quint32>(block.constData());
    if (claimed > quint32(maximumSize)) {
        if (tooLarge)
            *tooLarge = true;
        return QByteArray();
    }

    InflateStream inflater;
    if (!inflater.isOk())
        return QByteArray();
    z_stream *stream = inflater.get();
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(block.constData() + HeaderSize));
    stream->avail_in = uInt(block.size() - HeaderSize);

    // One byte beyond the limit tells a stream that is too long from one that ends there.
    const int ceiling = maximumSize + 1;
    // With a limit of 10000 and a claim of 0 the buffer grows from 4096 to 8192 and then 10001
    // bytes.
    QByteArray out(qBound(1, qMax(int(claimed), FirstChunk), ceiling), Qt::Uninitialized);
    int produced = 0;
    for (;;) {
        // Taken anew in each turn, as resize may move the buffer.
        stream->next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        stream->avail_out = uInt(out.size() - produced);
        const int result = inflate(stream, Z_NO_FLUSH);
        produced = out.size() - int(stream->avail_out);
        // Tested before the end of the stream, so that a stream ending exactly one byte past the
        // limit is refused too.
        if (produced > maximumSize) {
            if (tooLarge)
                *tooLarge = true;
            return QByteArray();
        }
        if (result == Z_STREAM_END)
            break;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return QByteArray(); // corrupt data or a preset dictionary
        if (stream->avail_out > 0)
            return QByteArray(); // the input ended inside the stream
        // A buffer filled to the ceiling was refused above, so this always adds room and the loop
        // cannot stall.
        out.resize(qMin(qMax(out.size(), FirstChunk / 2) * 2, ceiling));
    }
    out.resize(produced);
    return out;
}
