#ifndef REPORTWEBVIEW_H
#define REPORTWEBVIEW_H

#include <functional>

class QNetworkAccessManager;
class QPrinter;
class QUrl;

// The invisible web page that lays out a report's page and prints it. It lives in a module of
// its own (src/reportwebview/), loaded with the first report: the web engine and the many
// libraries it needs then stay out of the program's start. Plain virtual calls and callbacks
// only, so that the module needs nothing of the program.
class ReportWebView
{
public:
    using LoadFinished = std::function<void(bool ok)>;

    virtual ~ReportWebView() = default;

    // Called when a load has finished, whether or not every resource came.
    virtual void setLoadFinished(const LoadFinished &finished) = 0;
    // Starts the web engine, with a memory cache of a single byte.
    virtual void startEngine() = 0;
    // The page: scripts, plug-ins and file access off; the page and its pictures come through
    // resources. Its frame is made by makeFrame(); each a long step of its own.
    virtual void makePage(QNetworkAccessManager *resources) = 0;
    virtual void makeFrame() = 0;
    virtual void clearCaches() = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void stop() = 0;
    virtual void print(QPrinter *printer) = 0;
};

// The module's one entry point.
using CreateReportWebView = ReportWebView *(*)();
#define VAROLAN_REPORT_WEB_VIEW_ENTRY "varolanCreateReportWebView"

#endif // REPORTWEBVIEW_H
