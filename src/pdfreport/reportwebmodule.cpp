#include "reportwebmodule.h"

#include "reportwebview.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QPrinterInfo>
#include <QSslSocket>

#include <atomic>

namespace {
// Held while the module loads; the entry is read without it, so that a look never waits for a
// load under way on another thread.
QMutex webModuleMutex;
std::atomic<CreateReportWebView> webModuleEntry { nullptr };
} // namespace

QString ReportWebModule::filePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/varolan_reportview");
}

bool ReportWebModule::load(QString *error)
{
    const QMutexLocker lock(&webModuleMutex);
    if (webModuleEntry)
        return true;
    QLibrary module(filePath());
    module.setLoadHints(QLibrary::PreventUnloadHint);
    const auto entry
        = reinterpret_cast<CreateReportWebView>(module.resolve(VAROLAN_REPORT_WEB_VIEW_ENTRY));
    if (!entry) {
        if (error)
            *error = module.errorString();
        return false;
    }
    loadPlugins();
    webModuleEntry = entry;
    return true;
}

bool ReportWebModule::isLoaded()
{
    return webModuleEntry != nullptr;
}

// The plug-ins and libraries the printer and the web engine load the first time they are used,
// each then a long step of the GUI thread: the image formats (the engine's own pictures), the
// print support (a printer's making), the network's bearer plug-ins (an access manager's
// making) and the TLS library (the engine asks whether it has one on its first load). Loaded
// here, they are there when those ask for them.
void ReportWebModule::loadPlugins()
{
    QImageReader::supportedImageFormats();
    QPrinterInfo::defaultPrinterName();
    {
        QNetworkAccessManager bearers;
    }
    QSslSocket::supportsSsl();
}

std::unique_ptr<ReportWebView> ReportWebModule::createView()
{
    const CreateReportWebView entry = webModuleEntry;
    return std::unique_ptr<ReportWebView>(entry ? entry() : nullptr);
}
