#ifndef URLBASEDRENDERER_H
#define URLBASEDRENDERER_H

#include "turnpacer.h"

#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>

// The access manager of the report page. It serves GET requests for the page itself, for the
// registered pictures (sensor:// and area:// addresses) and for the report stylesheet, and
// refuses everything else, so that text printed in the report can never make the page fetch a
// file or reach a host.
class UrlBasedRenderer : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit UrlBasedRenderer(QObject *parent = nullptr);
    ~UrlBasedRenderer() override;

    // Makes a picture when it is asked for, on a thread of the renderer's own pool: it may hold
    // values only. The pool's threads end with the renderer, and with them what they kept (the
    // fonts of the pictures' labels).
    using ImageSource = std::function<QImage()>;

    static QString stylesheetUrl();
    // Where the page set with setDocument() is served, beside the stylesheet.
    static QString documentUrl();

    // The page, served a piece at a time (DocumentReply).
    void setDocument(const QByteArray &html) { m_document = html; }

    int imageCount() const { return m_images.size(); }
    // Pictures that are ready.
    void setImages(const QHash<QString, QImage> &images) { setImageSources(sourcesOf(images)); }
    static QHash<QString, ImageSource> sourcesOf(const QHash<QString, QImage> &images);
    // Pictures made when the page asks for them, each on a pool thread before it is encoded.
    void setImageSources(const QHash<QString, ImageSource> &sources);

Q_SIGNALS:
    // A registered picture was made and encoded; `served` counts the different pictures since
    // the table was set.
    void imageServed(int served);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

    // Each thread that makes pictures takes a heap of its own from the C library, which keeps
    // about a megabyte of it after the report; two make a report's pictures as fast as more on
    // a machine that runs other work.
    static constexpr int PictureThreads = 2;
    // The page takes in one made picture at each turn of the event loop: pictures made while
    // the GUI thread was busy would otherwise all go in at its next turn.
    static constexpr int PicturesPerTurn = 1;

private:
    QThreadPool m_pictureThreads;
    TurnPacer m_picturesIn { PicturesPerTurn };
    QByteArray m_document;
    QHash<QString, ImageSource> m_images;
    // The pictures made so far. Their data is not kept: the page's cache holds a picture shown
    // again, and another request for it makes it anew.
    QSet<QString> m_served;
};

#endif // URLBASEDRENDERER_H
