#ifndef URLBASEDRENDERER_H
#define URLBASEDRENDERER_H

#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QString>

// The access manager of the report page. It serves GET requests for the registered pictures
// (sensor:// and area:// addresses) and for the report stylesheet, and refuses everything else,
// so that text printed in the report can never make the page fetch a file or reach a host.
class UrlBasedRenderer : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit UrlBasedRenderer(QObject *parent = nullptr);

    static QString stylesheetUrl();

    QHash<QString, QImage> images() const { return m_images; }
    void setImages(const QHash<QString, QImage> &images) { m_images = images; }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QHash<QString, QImage> m_images;
};

#endif // URLBASEDRENDERER_H
