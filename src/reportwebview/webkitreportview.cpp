// The report's web view, built as a module of its own that the program loads with the first
// report (see pdfreport/reportwebview.h).
#include "pdfreport/reportwebview.h"

#include <QNetworkAccessManager>
#include <QPrinter>
#include <QUrl>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {
class WebKitReportView : public ReportWebView
{
public:
    void setLoadFinished(const LoadFinished &finished) override
    {
        QObject::connect(&m_view, &QWebView::loadFinished, &m_view, finished);
    }

    void startEngine() override
    {
        // The memory cache stays on, at a single byte: a picture shown on every page of a
        // document (the logo) is then one resource, decoded once, while nothing the page no
        // longer uses is kept. Switched off, every <img> would load and decode a picture of its
        // own. The first call starts the web engine.
        QWebSettings::setObjectCacheCapacities(0, 0, 1);
    }

    void makePage(QNetworkAccessManager *resources) override
    {
        // Without the view as its parent: the page's frame is made when the view takes it.
        m_page = new QWebPage;
        QWebSettings *settings = m_page->settings();
        settings->setAttribute(QWebSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebSettings::PluginsEnabled, false);
        settings->setAttribute(QWebSettings::JavaEnabled, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
        m_page->setNetworkAccessManager(resources);
        // The page is never shown: on the screen its body has no layout, neither while it loads
        // nor when a print ends (each a long step that no event can interrupt). The print uses
        // the print media, where the rule does not apply, and lays the page out once.
        const QByteArray unshown = QByteArrayLiteral("@media screen { body { display: none } }");
        settings->setUserStyleSheetUrl(QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,")
                                            + QString::fromLatin1(unshown.toBase64())));
    }

    // The view takes the page, and with it the page's frame is made; the page goes with the
    // view.
    void attachPage() override
    {
        m_page->setParent(&m_view);
        m_view.setPage(m_page);
    }

    void clearCaches() override { QWebSettings::clearMemoryCaches(); }
    void load(const QUrl &url) override { m_view.load(url); }
    void stop() override { m_view.stop(); }
    void print(QPrinter *printer) override { m_view.print(printer); }

private:
    QWebView m_view;
    QWebPage *m_page = nullptr;
};
} // namespace

extern "C" Q_DECL_EXPORT ReportWebView *varolanCreateReportWebView()
{
    return new WebKitReportView;
}
