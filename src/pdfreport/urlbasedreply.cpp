#include "urlbasedreply.h"

#include "turnpacer.h"

#include <QMetaObject>
#include <QPointer>
#include <QSysInfo>
#include <QtConcurrent>
#include <QtEndian>

#include <cstring>

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image)
    // The job works on its own (implicitly shared, never written) copy of the picture.
    : UrlBasedReply(parent, request, ImageSource([image] { return image; }))
{ }

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request,
                             const ImageSource &source, QThreadPool *pool, TurnPacer *pacer)
    : QNetworkReply(parent), m_pacer(pacer)
{
    start(request, QByteArrayLiteral("image/bmp"));
    connect(&m_watcher, &QFutureWatcher<QByteArray>::finished, this, &UrlBasedReply::generateDone);
    m_watcher.setFuture(QtConcurrent::run(pool, [source] { return encodeBitmap(source()); }));
}

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request,
                             const QByteArray &data, const QByteArray &contentType)
    : QNetworkReply(parent)
{
    start(request, contentType);
    // Finished from the event loop, as the web engine expects of a reply it was just given.
    QMetaObject::invokeMethod(
        this, [this, data] { finishWith(data); }, Qt::QueuedConnection);
}

// A reply deleted with its renderer may still have its job running: wait for it, so that no
// result arrives at a deleted object. A job not yet begun is dropped.
UrlBasedReply::~UrlBasedReply()
{
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void UrlBasedReply::abort()
{
    m_watcher.cancel();
}

void UrlBasedReply::start(const QNetworkRequest &request, const QByteArray &contentType)
{
    m_contentType = contentType;
    setRequest(request);
    setOperation(QNetworkAccessManager::GetOperation);
    setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setUrl(request.url());
}

namespace {
void putBitmapField(char *at, quint32 value)
{
    qToLittleEndian(value, at);
}
} // namespace

QByteArray UrlBasedReply::encodeBitmap(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    constexpr int FileHeader = 14;
    constexpr int InfoHeader = 40;
    const int rowBytes = pixels.width() * 4;
    QByteArray bitmap(FileHeader + InfoHeader + rowBytes * pixels.height(), '\0');
    char *header = bitmap.data();
    header[0] = 'B';
    header[1] = 'M';
    putBitmapField(header + 2, quint32(bitmap.size()));
    putBitmapField(header + 10, FileHeader + InfoHeader);
    char *info = header + FileHeader;
    putBitmapField(info, InfoHeader);
    putBitmapField(info + 4, quint32(pixels.width()));
    // A negative height: the rows from the top, as the image holds them.
    putBitmapField(info + 8, quint32(-pixels.height()));
    qToLittleEndian(quint16(1), info + 12);
    qToLittleEndian(quint16(32), info + 14);
    putBitmapField(info + 20, quint32(rowBytes * pixels.height()));
    char *row = info + InfoHeader;
    // Blue, green, red, alpha in this order, as ARGB32 lies in memory on a little-endian host.
    for (int y = 0; y < pixels.height(); ++y, row += rowBytes) {
        const auto *line = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            memcpy(row, line, size_t(rowBytes));
        else
            qToLittleEndian<quint32>(line, pixels.width(), row);
    }
    return bitmap;
}

void UrlBasedReply::generateDone()
{
    if (m_watcher.isCanceled()) {
        finishWith(QByteArray());
        return;
    }
    const QByteArray data = m_watcher.result();
    if (!m_pacer) {
        deliver(data);
        return;
    }
    m_pacer->add([reply = QPointer<UrlBasedReply>(this), data] {
        if (reply)
            reply->deliver(data);
    });
}

void UrlBasedReply::deliver(const QByteArray &data)
{
    emit pictureReady(data);
    finishWith(data);
}

void UrlBasedReply::finishWith(const QByteArray &data)
{
    setHeader(QNetworkRequest::ContentTypeHeader, m_contentType);
    setHeader(QNetworkRequest::ContentLengthHeader, data.size());
    m_position = 0;
    m_data = data;
    emit readyRead();
    emit finished();
}

bool UrlBasedReply::seek(qint64 position)
{
    if (position < 0 || position >= m_data.size())
        return false;
    m_position = position;
    return QNetworkReply::seek(position);
}

qint64 UrlBasedReply::bytesAvailable() const
{
    return m_data.size() - m_position;
}

qint64 UrlBasedReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_data.size() - m_position);
    if (count <= 0)
        return 0;
    memcpy(data, m_data.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}
