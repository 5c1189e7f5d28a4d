// The report's web view, built as a module of its own that the program loads with the first
// report (see pdfreport/reportwebview.h).
#include "pdfreport/reportwebview.h"

#include <QNetworkAccessManager>
#include <QPrinter>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>

namespace {
// A page without a view widget: nothing of it is ever on a screen, and a page with a view asks
// the display where the mouse is at the end of every load (a round trip to the display server).
class WebKitReportView : public ReportWebView
{
public:
    void setLoadFinished(const LoadFinished &finished) override { m_loadFinished = finished; }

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
        // The page's frame is made on first use, in a step of its own (makeFrame).
        m_page = std::make_unique<QWebPage>();
        QObject::connect(m_page.get(), &QWebPage::loadFinished, m_page.get(), [this](bool ok) {
            if (m_loadFinished)
                m_loadFinished(ok);
        });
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

    void makeFrame() override { m_page->mainFrame(); }
    void clearCaches() override { QWebSettings::clearMemoryCaches(); }
    void load(const QUrl &url) override { m_page->mainFrame()->load(url); }
    void stop() override { m_page->triggerAction(QWebPage::Stop); }
    void print(QPrinter *printer) override { m_page->mainFrame()->print(printer); }

private:
    LoadFinished m_loadFinished;
    std::unique_ptr<QWebPage> m_page;
};
} // namespace

extern "C" Q_DECL_EXPORT ReportWebView *varolanCreateReportWebView()
{
    return new WebKitReportView;
}
