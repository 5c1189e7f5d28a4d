#ifndef URLBASEDREPLY_H
#define URLBASEDREPLY_H

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QNetworkReply>
#include <QThreadPool>

#include <functional>

// The answer to one GET of the report page for data held in memory: a picture, made and
// encoded as PNG on a thread pool, or bytes that are ready (the stylesheet). It finishes on the
// GUI thread once its data is there.
class UrlBasedReply : public QNetworkReply
{
    Q_OBJECT
public:
    using ImageSource = std::function<QImage()>;

    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QImage &image);
    // `source` runs on a thread of `pool`: it may use values only, never objects of the GUI
    // thread.
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const ImageSource &source,
                  QThreadPool *pool = QThreadPool::globalInstance());
    UrlBasedReply(QObject *parent, const QNetworkRequest &request, const QByteArray &data,
                  const QByteArray &contentType);
    ~UrlBasedReply() override;

    qint64 pos() const override { return m_position; }
    qint64 size() const override { return m_data.size(); }
    bool seek(qint64 position) override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return false; }

    // Lossless as every PNG; 80 is zlib's level 1.
    static constexpr int FastPngQuality = 80;
    static QByteArray encodePng(const QImage &image);

Q_SIGNALS:
    // The picture's PNG data, once encoded (not for a cancelled picture).
    void pngReady(const QByteArray &png);

public Q_SLOTS:
    void generateDone();
    // A picture not yet begun is never made; one being made is left to finish.
    void abort() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void start(const QNetworkRequest &request, const QByteArray &contentType);
    void finishWith(const QByteArray &data);

    QFutureWatcher<QByteArray> m_watcher;
    QByteArray m_contentType;
    QByteArray m_data;
    qint64 m_position = 0;
};

#endif // URLBASEDREPLY_H
