#ifndef PROJECTFILEPARSING_H
#define PROJECTFILEPARSING_H

#include "settings/areasequencedestination.h"

#include <QByteArray>
#include <QString>

class ProjectLineCodec;

// The reading steps of the project file format, each on its own: how a line is recognised,
// split and read. The file object strings them together.
namespace ProjectFileParsing {

// The file's text with the CR of every CR LF line end dropped: the form the CRC covers.
QByteArray toLineFeeds(QByteArray raw);
// One line as read, without its LF and the CR before it.
QByteArray withoutLineEnd(QByteArray line);

// A header line matches whatever its letter case and surrounding blanks.
bool isSectionHeader(const QString &line, const QString &header);
// An empty line or the next header ends a section's body.
bool endsSectionBody(const QString &line);
// The same for a line decoded to its Latin-1 bytes.
bool endsSectionBody(const QByteArray &latin1Line);
// Key and value of a body line split at "=" (empty parts dropped); false for fewer than two
// parts. The key is not trimmed; a value holding "=" is cut there.
bool splitKeyValue(const QString &line, QString *key, QString *value);

// "true" or "1" in any letter case.
bool toBool(const QString &text);
// A decimal integer; 0 when the text is not one.
int toInt(const QString &text);

// A key of the form <prefix><digit>[ <sub-key>] of the interlock and muting sections. Only the
// last character of the first word counts as the index ("INTERLOCK12" is index 2); an index
// that is not a digit or is above maxIndex leaves index at -1.
struct IndexedKey
{
    int index = -1;
    QString subKey; // empty for the enabled flag
};
IndexedKey indexedKey(const QString &key, const QString &prefix, int maxIndex);

// An area sequence line: "AreaSequenceId=<id>:AreaSequenceTable=<n>|<n>...".
QString areaSequenceLine(const AreaSequenceDestination &destination);
// Items that are not decimal numbers are dropped.
AreaSequenceDestination areaSequenceDestination(const QString &line);

// Whether an application version text "Ver_<major>.<minor>...:Rev_<n>" is 1.3 or later: such
// files must carry the CRC trailer. False for a text not of that form.
bool isVersionWithCrc(const QString &appVersion);

// The four characters after the trailer's "[CRC]" line, or empty when the text does not end in
// that line, a line feed and four characters.
QByteArray crcTrailerDigits(const QByteArray &lineFeedText, const ProjectLineCodec &codec);
// Four upper-case hexadecimal digits: the CRC-16 the trailer carries.
QByteArray projectFileCrc(const QByteArray &lineFeedText);
// The CRC of a whole read text but for its last four bytes (the trailer's digits, which stay
// out of the sum); a view of the text, not a copy of a file of megabytes.
QByteArray coveredCrc(const QByteArray &lineFeedText);

// The number of an "Area=<n>|..." line (key compared with case); -1 for any other line or a
// missing or negative number. A number that is not numeric reads as 0.
int areaLineNumber(const QString &line);
// A line of a file as a warning names it: quoted, its first 40 characters, a character that
// does not print replaced.
QString shownLine(const QString &line);

} // namespace ProjectFileParsing

#endif // PROJECTFILEPARSING_H
