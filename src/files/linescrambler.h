#ifndef LINESCRAMBLER_H
#define LINESCRAMBLER_H

#include <QByteArray>
#include <QString>

// One line of a text file stored scrambled: each byte XORed with the repeating key and written
// as two lower-case hexadecimal digits. Project, SD-card and scan-log files share the key.
// Neither function checks integrity: any text of digit pairs unscrambles to some line.

// The scrambled form of data; empty when data or key is empty.
QByteArray scrambleLine(const QByteArray &key, const QByteArray &data);
// The plain form of text: one byte per digit pair (a pair that is not hexadecimal counts as 0,
// a trailing odd digit is ignored); empty when text or key is empty.
QByteArray unscrambleLine(const QByteArray &key, const QByteArray &text);
// unscrambleLine into out, which has room for size / 2 bytes; returns the bytes written.
int unscrambleLineInto(const QByteArray &key, const char *text, int size, char *out);
// QString::fromLatin1 of unscrambleLine (so it ends at a zero byte), in one pass.
QString unscrambleLineText(const QByteArray &key, const QByteArray &text);
// Whether unscrambleLine(key, text) begins with prefix, without making the plain line.
bool unscrambledStartsWith(const QByteArray &key, const QByteArray &text, const QByteArray &prefix);

// The key the files are scrambled with: the build setting VAROLAN_LINE_KEY ("Wulfo" unless set
// otherwise), overridden by the environment variable of the same name. Never log it.
QByteArray lineScramblerKey();

#endif // LINESCRAMBLER_H
