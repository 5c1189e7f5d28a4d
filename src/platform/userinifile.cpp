/*
 * Only composes the path of Settings.ini; neither folder nor file is created.
 */
#include "userinifile.h"

#include <QDir>
#include <QStandardPaths>

QString UserIniFile::path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("Settings.ini"));
}
