/*
 * Decides whether a path may be read as part of the catalogue by comparing canonical paths, in
 * which links and ".." are resolved. The constructor fixes the folder once, and resolve tests each
 * file against it. fromEnvironment supplies a folder name for the constructor.
 */
#include "cataloguefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtDebug>

CatalogueFolder::CatalogueFolder(const QString &folder)
    : m_canonical(folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath()), m_set(true)
{ }

QString CatalogueFolder::resolve(const QString &path, QString *refusal) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    // The closing slash keeps siblings out: /data/cat must not match /data/cat2/a. The root folder
    // already ends in one.
    const QString inside
        = m_canonical.endsWith(QLatin1Char('/')) ? m_canonical : m_canonical + QLatin1Char('/');
    if (!m_canonical.isEmpty() && canonical.startsWith(inside))
        return canonical;
    if (refusal) {
        *refusal = m_canonical.isEmpty()
            ? QStringLiteral("Catalogue file \"%1\" refused: there is no catalogue folder.")
                  .arg(path)
            : QStringLiteral("Catalogue file \"%1\" refused: it lies outside the catalogue folder "
                             "\"%2\" (as \"%3\").")
                  .arg(path, m_canonical, canonical);
    }
    return QString();
}

QString CatalogueFolder::fromEnvironment(const char *variable, bool *present)
{
    const QByteArray raw = qgetenv(variable);
    *present = !raw.isEmpty();
    if (raw.isEmpty())
        return QString();
    const QString folder = QFile::decodeName(raw);
    // Undecodable bytes do not survive the way to text and back, which is how they are noticed.
    if (QFile::encodeName(folder) != raw) {
        qWarning("%s refused: the folder name is not valid in the local 8-bit encoding.", variable);
        return QString();
    }
    return folder;
}
