/*
 * Serves an HTML page held in memory as if it were a network download. The constructor fills in
 * the headers and opens the reply; each zero timer then raises m_given and signals readyRead, and
 * reads consume the bytes between m_read and m_given. The counters keep the order m_read <=
 * m_given <= page size.
 */
#include "documentreply.h"

#include <QTimer>

#include <cstring>

DocumentReply::DocumentReply(QObject *parent, const QNetworkRequest &request,
                             const QByteArray &html)
    : QNetworkReply(parent), m_html(html)
{
    setRequest(request);
    setOperation(QNetworkAccessManager::GetOperation);
    setUrl(request.url());
    setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/html; charset=utf-8"));
    setHeader(QNetworkRequest::ContentLengthHeader, m_html.size());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // The first piece from the event loop, as the web engine expects of a reply it was just
    // given.
    QTimer::singleShot(0, this, &DocumentReply::giveNextPiece);
}

void DocumentReply::giveNextPiece()
{
    if (m_aborted)
        return;
    // A page of 20000 bytes is released up to 8192, then 16384, then 20000, where qMin cuts the
    // last step and the reply finishes.
    m_given = qMin<qint64>(m_html.size(), m_given + PieceSize);
    emit readyRead();
    if (m_given < m_html.size()) {
        QTimer::singleShot(0, this, &DocumentReply::giveNextPiece);
        return;
    }
    setFinished(true);
    emit finished();
}

void DocumentReply::abort()
{
    if (m_aborted || isFinished())
        return;
    m_aborted = true;
    setError(OperationCanceledError, QStringLiteral("The report page was stopped."));
    emit errorOccurred(OperationCanceledError);
    setFinished(true);
    emit finished();
}

qint64 DocumentReply::bytesAvailable() const
{
    return m_given - m_read + QNetworkReply::bytesAvailable();
}

qint64 DocumentReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_given - m_read);
    // With nothing to hand over, 0 means more will come and -1 means the end.
    if (count <= 0)
        return m_given >= m_html.size() || m_aborted ? -1 : 0;
    std::memcpy(data, m_html.constData() + m_read, size_t(count));
    m_read += count;
    return count;
}
