#ifndef CATALOGUEFOLDER_H
#define CATALOGUEFOLDER_H

#include <QString>

// The folder that catalogue reads stay in. It is resolved once to its canonical path; a file
// is read only when its own canonical path (symbolic links followed) lies inside it, whether
// its name came from an include or from the catalogue's content.
class CatalogueFolder
{
public:
    CatalogueFolder() = default;
    explicit CatalogueFolder(const QString &folder);

    // Set up from a folder (a folder that does not exist confines to nothing).
    bool isSet() const { return m_set; }
    QString path() const { return m_canonical; }

    // The canonical path to read for `path`. Empty when there is nothing to read (no such
    // file) or when the file lies outside; in the latter case `refusal` tells why.
    QString resolve(const QString &path, QString *refusal = nullptr) const;

    // A folder named by an environment variable, taken as the local 8-bit path it is.
    // `present` tells whether the variable is set; the result is empty (with a warning) when
    // its bytes have no exact text form, so that no look-alike folder is read instead.
    static QString fromEnvironment(const char *variable, bool *present);

private:
    QString m_canonical;
    bool m_set = false;
};

#endif // CATALOGUEFOLDER_H
