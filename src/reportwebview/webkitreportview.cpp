// The report's web view, built as a module of its own that the program loads with the first
// report (see pdfreport/reportwebview.h).
#include "pdfreport/reportwebview.h"

#include <QNetworkAccessManager>
#include <QPrinter>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {
// The mark the page's body takes once printing has begun.
constexpr const char *PrintedClass = "printed";

class WebKitReportView : public ReportWebView
{
public:
    void setLoadNotices(const LoadStarted &started, const LoadFinished &finished) override
    {
        QObject::connect(&m_view, &QWebView::loadStarted, &m_view, started);
        QObject::connect(&m_view, &QWebView::loadFinished, &m_view, finished);
    }

    void startEngine() override
    {
        // The memory cache stays on, at a single byte: a picture shown on every page (the
        // logo) is then one resource, decoded once and stored in the PDF once, while nothing
        // the page no longer uses is kept. Switched off, every <img> would load and decode a
        // picture of its own. The first call starts the web engine.
        QWebSettings::setObjectCacheCapacities(0, 0, 1);
    }

    void prepare(QNetworkAccessManager *resources) override
    {
        QWebSettings *settings = m_view.page()->settings();
        settings->setAttribute(QWebSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebSettings::PluginsEnabled, false);
        settings->setAttribute(QWebSettings::JavaEnabled, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, false);
        m_view.page()->setNetworkAccessManager(resources);
        // Once printing has begun the page on screen is not wanted any more (see
        // dropScreenLayout).
        const QByteArray unprinted = QByteArrayLiteral("@media screen { body.") + PrintedClass
            + QByteArrayLiteral(" { display: none } }");
        settings->setUserStyleSheetUrl(QUrl(QStringLiteral("data:text/css;charset=utf-8;base64,")
                                            + QString::fromLatin1(unprinted.toBase64())));
    }

    // When a print ends the engine lays the whole page out again for the screen, a long step
    // that no event can interrupt. Marked, the body has no screen layout to make then; the
    // print uses the print media, where the mark matches no rule.
    void dropScreenLayout() override
    {
        m_view.page()->mainFrame()->findFirstElement(QStringLiteral("body")).addClass(
            QLatin1String(PrintedClass));
    }

    void clearCaches() override { QWebSettings::clearMemoryCaches(); }
    void load(const QUrl &url) override { m_view.load(url); }
    void stop() override { m_view.stop(); }
    void print(QPrinter *printer) override { m_view.print(printer); }

private:
    QWebView m_view;
};
} // namespace

extern "C" Q_DECL_EXPORT ReportWebView *varolanCreateReportWebView()
{
    return new WebKitReportView;
}
