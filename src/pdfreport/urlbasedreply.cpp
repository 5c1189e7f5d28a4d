#include "urlbasedreply.h"

#include <QBuffer>
#include <QMetaObject>
#include <QtConcurrent>

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image)
    // The job works on its own (implicitly shared, never written) copy of the picture.
    : UrlBasedReply(parent, request, ImageSource([image] { return image; }))
{ }

UrlBasedReply::UrlBasedReply(QObject *parent, const QNetworkRequest &request,
                             const ImageSource &source, QThreadPool *pool)
    : QNetworkReply(parent)
{
    start(request, QByteArrayLiteral("image/png"));
    connect(&m_watcher, &QFutureWatcher<QByteArray>::finished, this, &UrlBasedReply::generateDone);
    m_watcher.setFuture(QtConcurrent::run(pool, [source] { return encodePng(source()); }));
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

QByteArray UrlBasedReply::encodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The fastest compression: the data lives only until the page has decoded it, and at the
    // default level compressing costs as much as drawing the picture.
    if (!image.save(&buffer, "PNG", FastPngQuality))
        return QByteArray();
    return png;
}

void UrlBasedReply::generateDone()
{
    if (m_watcher.isCanceled()) {
        finishWith(QByteArray());
        return;
    }
    const QByteArray png = m_watcher.result();
    emit pngReady(png);
    finishWith(png);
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
