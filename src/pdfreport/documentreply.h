#ifndef DOCUMENTREPLY_H
#define DOCUMENTREPLY_H

#include <QByteArray>
#include <QNetworkReply>

// The report page itself, given to the web engine a piece at a time from the event loop: the
// engine parses each piece as it arrives, so the window answers between pieces instead of
// waiting for the whole page to be parsed at once.
class DocumentReply : public QNetworkReply
{
    Q_OBJECT
public:
    // Bytes given to the engine at each turn of the event loop.
    static constexpr int PieceSize = 8 * 1024;

    DocumentReply(QObject *parent, const QNetworkRequest &request, const QByteArray &html);

    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }
    void abort() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void giveNextPiece();

    QByteArray m_html;
    // What has been given so far, and what of it has been read.
    qint64 m_given = 0;
    qint64 m_read = 0;
    bool m_aborted = false;
};

#endif // DOCUMENTREPLY_H
