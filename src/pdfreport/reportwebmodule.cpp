#include "reportwebmodule.h"

#include "reportwebview.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex webModuleMutex;
CreateReportWebView webModuleEntry = nullptr;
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
    webModuleEntry
        = reinterpret_cast<CreateReportWebView>(module.resolve(VAROLAN_REPORT_WEB_VIEW_ENTRY));
    if (!webModuleEntry && error)
        *error = module.errorString();
    return webModuleEntry != nullptr;
}

std::unique_ptr<ReportWebView> ReportWebModule::createView()
{
    const QMutexLocker lock(&webModuleMutex);
    return std::unique_ptr<ReportWebView>(webModuleEntry ? webModuleEntry() : nullptr);
}
