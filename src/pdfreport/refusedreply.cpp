/*
 * Builds a network reply that fails with ContentAccessDenied and yields no data.
 */
#include "refusedreply.h"

#include <QMetaObject>

RefusedReply::RefusedReply(QObject *parent, QNetworkAccessManager::Operation operation,
                           const QNetworkRequest &request)
    : QNetworkReply(parent)
{
    setRequest(request);
    setOperation(operation);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Queued, so that the caller has the reply and can connect to its signals before they are
    // emitted. Nothing is called if the reply is deleted first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto error = QNetworkReply::ContentAccessDenied;
            setError(error,
                     QStringLiteral("The report page loads only its own pictures and stylesheet."));
            emit errorOccurred(error);
            emit finished();
        },
        Qt::QueuedConnection);
}

qint64 RefusedReply::readData(char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}
