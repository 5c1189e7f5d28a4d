#ifndef REPORTWEBVIEW_H
#define REPORTWEBVIEW_H

#include <functional>

class QNetworkAccessManager;
class QPrinter;
class QUrl;

// The invisible web view that lays out a report's page and prints it. It lives in a module of
// its own (src/reportwebview/), loaded with the first report: the web engine and the many
// libraries it needs then stay out of the program's start. Plain virtual calls and callbacks
// only, so that the module needs nothing of the program.
class ReportWebView
{
public:
    using LoadStarted = std::function<void()>;
    using LoadFinished = std::function<void(bool ok)>;

    virtual ~ReportWebView() = default;

    virtual void setLoadNotices(const LoadStarted &started, const LoadFinished &finished) = 0;
    // Starts the web engine, with a memory cache of a single byte.
    virtual void startEngine() = 0;
    // Scripts, plug-ins and file access off; the page and its pictures come through resources.
    virtual void prepare(QNetworkAccessManager *resources) = 0;
    // From now on the page has no screen layout; what is printed stays as it is.
    virtual void dropScreenLayout() = 0;
    virtual void clearCaches() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void stop() = 0;
    virtual void print(QPrinter *printer) = 0;
};

// The module's one entry point.
using CreateReportWebView = ReportWebView *(*)();
#define VAROLAN_REPORT_WEB_VIEW_ENTRY "varolanCreateReportWebView"

#endif // REPORTWEBVIEW_H
