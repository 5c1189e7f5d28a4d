#ifndef REPORTWEBMODULE_H
#define REPORTWEBMODULE_H

#include <QString>

#include <memory>

class ReportWebView;

// The report's web view module, beside the program: loaded once, with the first report, and
// kept to the end (the web engine it starts is not to be unloaded).
class ReportWebModule
{
public:
    // Loads the module, and the plug-ins the engine takes on first use; may run on any thread.
    // False, with the reason in error, when the module is missing or not a report view module.
    static bool load(QString *error = nullptr);
    static bool isLoaded();
    // A new view; null unless load() succeeded. GUI thread only.
    static std::unique_ptr<ReportWebView> createView();
    static QString filePath();

private:
    static void loadPlugins();
};

#endif // REPORTWEBMODULE_H
