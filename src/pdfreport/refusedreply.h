#ifndef REFUSEDREPLY_H
#define REFUSEDREPLY_H

#include <QNetworkReply>

// The answer of the report page's access manager to anything it does not serve: an error,
// given from the event loop, with no data. The page never reaches files or the network.
class RefusedReply : public QNetworkReply
{
    Q_OBJECT
public:
    RefusedReply(QObject *parent, QNetworkAccessManager::Operation operation,
                 const QNetworkRequest &request);

    void abort() override { }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
};

#endif // REFUSEDREPLY_H
