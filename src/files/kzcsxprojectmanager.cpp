#include "kzcsxprojectmanager.h"

#include "linescrambler.h"
#include "projectfilekeys.h"
#include "projectfilelines.h"
#include "projectfilesuffixes.h"

#include "platform/inputfile.h"

#include <QFile>

namespace {

bool isMarker(const QByteArray &text)
{
    return QString::fromLatin1(text).trimmed().compare(
               ProjectFileKeys::sectionHeader(QStringLiteral("newSDTag")), Qt::CaseInsensitive)
        == 0;
}

} // namespace

QString KzcsxProjectManager::description() const
{
    return tr("SD card File");
}

QString KzcsxProjectManager::extension() const
{
    return QStringLiteral("kzcsx");
}

KzcsxProjectManager::FirstLine KzcsxProjectManager::classifyFirstLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (isMarker(unscrambleLine(lineScramblerKey(), trimmed)))
        return FirstLine::MarkerScrambled;
    // A file saved without scrambling carries the marker as it stands.
    if (isMarker(trimmed))
        return FirstLine::MarkerPlain;
    return FirstLine::Legacy;
}

int KzcsxProjectManager::load(const QString &fileName, int *unsupportedFlags)
{
    QFile file;
    if (InputFile::open(file, fileName, largestFileOfSuffix(extension()), QIODevice::Text)
        != InputFile::Opened) {
        emit projectFileErrorDetected(
            FileErrorResponse(QString(), FileErrorResponse::FileNotReadable));
        return FileAccessError;
    }
    // The marker is a short line; a longer first line is no marker, and the rest of it is not
    // read here.
    QByteArray firstLine;
    if (InputFile::readLine(&file, &firstLine, ProjectFileLines::LargestLine,
                            InputFile::StopAtBound)
        > ProjectFileLines::LargestLine)
        firstLine.clear();
    file.close();
    switch (classifyFirstLine(firstLine)) {
    case FirstLine::MarkerScrambled:
        return loadNewFormat(fileName, unsupportedFlags, true);
    case FirstLine::MarkerPlain:
        return loadNewFormat(fileName, unsupportedFlags, false);
    case FirstLine::Legacy:
        break;
    }
    return loadLegacyFormat(fileName, unsupportedFlags);
}

int KzcsxProjectManager::loadNewFormat(const QString &fileName, int *unsupportedFlags,
                                       bool scrambled)
{
    // The file's own form decides how its lines are read: the marker showed it.
    return loadProject(currentFile(), fileName, unsupportedFlags, scrambled, Order::SettingsFirst);
}

int KzcsxProjectManager::loadLegacyFormat(const QString &fileName, int *unsupportedFlags)
{
    // Unlike a kzcx file, the areas are announced first.
    return loadProject(legacyFile(), fileName, unsupportedFlags, isScrambled(), Order::AreasFirst,
                       true);
}

int KzcsxProjectManager::save(const QString &fileName, bool remoteAreas)
{
    return saveProject(currentFile(), fileName, remoteAreas, true);
}
