#ifndef URLBASEDREPLY_H
#define URLBASEDREPLY_H

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QNetworkReply>
#include <QThreadPool>

#include <functional>

class TurnPacer;

// The answer to one GET of the report page for data held in memory: a picture, made on a
// thread pool and served as an uncompressed bitmap, or bytes that are ready (the stylesheet).
// It finishes on the GUI thread once its data is there.
class UrlBasedReply : public QNetworkReply
{
    Q_OBJECT
public:
    using ImageSource = std::function<QImage()>;

    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image);
    // `source` runs on a thread of `pool`: it may use values only, never objects of the GUI
    // thread. With a `pacer` the made picture goes to the page at the pacer's turn (the page
    // takes in each picture at once, a step of the GUI thread), else as soon as it is made.
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const ImageSource &source,
                  QThreadPool *pool = QThreadPool::globalInstance(), TurnPacer *pacer = nullptr);
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QByteArray &data,
                  const QByteArray &contentType);
    ~UrlBasedReply() override;

    qint64 pos() const override { return m_position; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 position) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return false; }

    // The picture as a 32-bit bitmap file, rows from the top, with its alpha: the page decodes
    // it with a copy of its rows, where compressed data (PNG) would be inflated again on the
    // GUI thread only to be compressed into the PDF anew. Empty for a null picture.
    static QByteArray encodeBitmap(const QImage &image);

Q_SIGNALS:
    // The picture's data, once made (not for a cancelled picture).
    void pictureReady(const QByteArray &data);

public Q_SLOTS:
    void generateDone();
    // A picture not yet begun is never made; one being made is left to finish.
    void abort() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void start(const QNetworkRequest &request, const QByteArray &contentType);
    void finishWith(const QByteArray &data);
    void deliver(const QByteArray &data);

    QFutureWatcher<QByteArray> m_watcher;
    TurnPacer *m_pacer = nullptr;
    QByteArray m_contentType;
    QByteArray m_data;
    qint64 m_position = 0;
};

#endif // URLBASEDREPLY_H
