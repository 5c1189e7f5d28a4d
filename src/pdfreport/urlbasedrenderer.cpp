#include "urlbasedrenderer.h"

#include "refusedreply.h"
#include "reportresources.h"
#include "urlbasedreply.h"

#include <QFile>

namespace {
QByteArray reportStylesheet()
{
    initReportResources();
    QFile file(QStringLiteral(":/pdf/main.css"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

UrlBasedRenderer::UrlBasedRenderer(QObject *parent) : QNetworkAccessManager(parent)
{ }

QString UrlBasedRenderer::stylesheetUrl()
{
    return QStringLiteral("qrc:/pdf/main.css");
}

QNetworkReply *UrlBasedRenderer::createRequest(Operation operation, const QNetworkRequest &request,
                                               QIODevice *outgoingData)
{
    Q_UNUSED(outgoingData)
    const QString url = request.url().toString();
    if (operation == GetOperation) {
        const auto image = m_images.constFind(url);
        if (image != m_images.constEnd())
            return new UrlBasedReply(this, request, image.value());
        if (url == stylesheetUrl())
            return new UrlBasedReply(this, request, reportStylesheet(), "text/css");
    }
    return new RefusedReply(this, operation, request);
}
