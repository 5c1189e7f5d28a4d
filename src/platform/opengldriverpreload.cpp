#include "opengldriverpreload.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGlobal>

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <link.h>
#endif

namespace {
#if defined(Q_OS_LINUX)
// The folder of the loaded GLX library (Mesa's own, or the dispatching one beside it).
int findLoadedLibrary(struct dl_phdr_info *info, size_t, void *data)
{
    auto *found = static_cast<QByteArray *>(data);
    const QByteArray path(info->dlpi_name ? info->dlpi_name : "");
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    if (!name.startsWith("libGLX_mesa.so") && !name.startsWith("libGL.so"))
        return 0;
    *found = path.left(path.lastIndexOf('/'));
    return name.startsWith("libGLX_mesa.so") ? 1 : 0;
}

QByteArray driversFolder()
{
    const QByteArray named = qgetenv("LIBGL_DRIVERS_PATH");
    if (!named.isEmpty())
        return named.split(':').value(0);
    QByteArray libraryFolder;
    dl_iterate_phdr(findLoadedLibrary, &libraryFolder);
    return libraryFolder.isEmpty() ? QByteArray() : libraryFolder + "/dri";
}
#endif
} // namespace

bool OpenGLDriverPreload::load()
{
#if defined(Q_OS_LINUX)
    // The X11 platform's GLX part and the GLX vendor library come first: the platform loads
    // them on the GUI thread when it is first asked about OpenGL.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QByteArray integration = qgetenv("QT_XCB_GL_INTEGRATION");
        if (integration.isEmpty() || integration == "xcb_glx") {
            const QString plugin = QLibraryInfo::location(QLibraryInfo::PluginsPath)
                + QStringLiteral("/xcbglintegrations/libqxcb-glx-integration.so");
            if (QFileInfo(plugin).isFile())
                dlopen(QFile::encodeName(plugin).constData(), RTLD_NOW | RTLD_LOCAL);
        }
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    }
    const QByteArray folder = driversFolder();
    if (folder.isEmpty())
        return false;
    // The software rasteriser is present wherever the drivers are; where the drivers share one
    // file (as Mesa installs them), it is the hardware driver as well.
    const QByteArray path = folder + "/swrast_dri.so";
    if (!QFileInfo(QString::fromLocal8Bit(path)).isFile())
        return false;
    // Kept loaded: the GLX library uses it for the rest of the process.
    return dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL) != nullptr;
#else
    return false;
#endif
}
