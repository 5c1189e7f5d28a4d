/*
 * Answers the report page's requests from what the program already holds. createRequest() looks a
 * GET address up among the registered pictures first, then compares it with the stylesheet and
 * document addresses; whatever is left gets a RefusedReply. Picture replies share the renderer's
 * pool and its pacer, and report back when delivered, so that m_served can count the addresses
 * done since the table was last set.
 */
#include "urlbasedrenderer.h"

#include "documentreply.h"
#include "refusedreply.h"
#include "reportresources.h"
#include "urlbasedreply.h"

#include <QFile>

namespace {
QByteArray reportStylesheet()
{
    initReportResources();
    QFile file(QStringLiteral(":/pdf/main.css"));
    // A stylesheet that cannot be opened is served as empty data.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

UrlBasedRenderer::UrlBasedRenderer(QObject *parent) : QNetworkAccessManager(parent)
{
    m_pictureThreads.setMaxThreadCount(PictureThreads);
}

// The replies first: each drops its picture not yet begun and waits for one being made, so
// that the pool has nothing left to run when it ends its threads.
UrlBasedRenderer::~UrlBasedRenderer()
{
    qDeleteAll(findChildren<QNetworkReply *>(QString(), Qt::FindDirectChildrenOnly));
}

QHash<QString, UrlBasedRenderer::ImageSource>
UrlBasedRenderer::sourcesOf(const QHash<QString, QImage> &images)
{
    QHash<QString, ImageSource> sources;
    for (auto image = images.constBegin(); image != images.constEnd(); ++image) {
        // The source captures this implicitly shared copy, so it does not depend on the caller's
        // hash.
        const QImage ready = image.value();
        sources.insert(image.key(), [ready] { return ready; });
    }
    return sources;
}

void UrlBasedRenderer::setImageSources(const QHash<QString, ImageSource> &sources)
{
    m_images = sources;
    // The count belongs to one table and starts again with the next.
    m_served.clear();
}

QString UrlBasedRenderer::stylesheetUrl()
{
    return QStringLiteral("qrc:/pdf/main.css");
}

QString UrlBasedRenderer::documentUrl()
{
    return QStringLiteral("qrc:/pdf/report.html");
}

QNetworkReply *UrlBasedRenderer::createRequest(Operation operation, const QNetworkRequest &request,
                                               QIODevice *outgoingData)
{
    Q_UNUSED(outgoingData)
    const QString url = request.url().toString();
    if (operation == GetOperation) {
        const auto image = m_images.constFind(url);
        if (image != m_images.constEnd()) {
            auto *reply
                = new UrlBasedReply(this, request, image.value(), &m_pictureThreads, &m_picturesIn);
            connect(reply, &UrlBasedReply::pictureReady, this, [this, url] {
                // A reply may finish after the table was replaced, so its address must still be
                // registered. A repeated address counts once: two requests for one picture and one
                // for another end at 2.
                if (m_images.contains(url) && !m_served.contains(url)) {
                    m_served.insert(url);
                    emit imageServed(m_served.size());
                }
            });
            return reply;
        }
        if (url == stylesheetUrl())
            return new UrlBasedReply(this, request, reportStylesheet(), "text/css");
        if (url == documentUrl())
            return new DocumentReply(this, request, m_document);
    }
    // Operations other than GET end here too, even for a registered address.
    return new RefusedReply(this, operation, request);
}
