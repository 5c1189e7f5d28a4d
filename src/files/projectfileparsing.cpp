/*
 * Breaks the text of a project file down to lines, keys, values and numbers, and finds and
 * computes its CRC. The functions keep no state and report what they cannot read through their
 * result: false, -1, 0 or an empty text. Whole texts pass through toLineFeeds first, since the CRC
 * functions and the trailer check count on LF line ends. Single lines reach the other functions
 * already decoded.
 */
#include "projectfileparsing.h"

#include "projectlinecodec.h"
#include "settings/kcrc16calculator.h"

#include <QStringList>

#include <cstring>

namespace ProjectFileParsing {

QByteArray toLineFeeds(QByteArray raw)
{
    // One pass over a file of several megabytes, in the buffer read (a second buffer of that
    // size is most of the cost): a CR right before an LF is dropped, the runs between the CRs
    // move down as blocks.
    const int first = raw.indexOf('\r');
    // Without a CR the buffer goes back untouched, so a file with LF line ends costs one search.
    if (first < 0)
        return raw;
    char *const begin = raw.data();
    const char *const end = begin + raw.size();
    // What lies before the first CR is already in place, so both pointers start there and out
    // never passes in.
    char *out = begin + first;
    const char *in = out;
    // "a\r\nb\rc" runs so: the CR at 1 is skipped, "\nb" moves down to 1, the lone CR is copied to
    // 3 and "c" to 4. The result is "a\nb\rc", 5 bytes of the 6.
    while (in != end) {
        const auto *cr = static_cast<const char *>(std::memchr(in, '\r', size_t(end - in)));
        const char *const stop = cr ? cr : end;
        if (out != in)
            std::memmove(out, in, size_t(stop - in));
        out += stop - in;
        in = stop;
        if (in == end)
            break;
        // The bound is tested before the next byte is looked at. A CR without an LF after it is
        // content and stays, also as the last byte.
        if (in + 1 != end && in[1] == '\n')
            ++in;
        else
            *out++ = *in++;
    }
    raw.truncate(int(out - begin));
    return raw;
}

QByteArray withoutLineEnd(QByteArray line)
{
    // The LF has to go first, as the CR stands before it. A last line without an LF still loses a
    // CR at its end.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool isSectionHeader(const QString &line, const QString &header)
{
    return line.trimmed().compare(header, Qt::CaseInsensitive) == 0;
}

bool endsSectionBody(const QString &line)
{
    return line.isEmpty() || line.startsWith(QLatin1Char('['));
}

bool endsSectionBody(const QByteArray &latin1Line)
{
    return latin1Line.isEmpty() || latin1Line.startsWith('[');
}

bool splitKeyValue(const QString &line, QString *key, QString *value)
{
    // As empty parts are dropped, "Key=" has one part and returns false, leaving key and value as
    // they were; "a=b=c" gives "a" and "b".
    const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    *key = parts.at(0);
    *value = parts.at(1);
    return true;
}

bool toBool(const QString &text)
{
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text == QLatin1String("1");
}

int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

IndexedKey indexedKey(const QString &key, const QString &prefix, int maxIndex)
{
    IndexedKey result;
    // Dropping empty parts also ensures that the first word has a last character for back() to
    // return.
    const QStringList words = key.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || !words.first().startsWith(prefix))
        return result;
    const ushort last = words.first().back().unicode();
    // With the prefix "INTERLOCK" and maxIndex 7, "INTERLOCK3 x" gives index 3 and sub-key "x".
    // "INTERLOCK8" is over the bound, and the bare prefix ends in a letter; both leave index at
    // -1.
    if (last < '0' || last > '9' || int(last - '0') > maxIndex)
        return result;
    result.index = last - '0';
    if (words.size() > 1)
        result.subKey = words.at(1);
    return result;
}

QString areaSequenceLine(const AreaSequenceDestination &destination)
{
    QStringList areas;
    for (const int area : destination.destination())
        areas.append(QString::number(area));
    return QStringLiteral("AreaSequenceId=%1:AreaSequenceTable=%2")
        .arg(destination.areaId())
        .arg(areas.join(QLatin1Char('|')));
}

AreaSequenceDestination areaSequenceDestination(const QString &line)
{
    // A line that lacks one of the two items keeps the value given here: area 0 or no following
    // areas. An empty table, written as "AreaSequenceTable=", splits into one part and so also
    // reads as no areas.
    AreaSequenceDestination destination(nullptr, 0, QVector<int>(), false);
    for (const QString &item : line.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pair.size() != 2)
            continue;
        if (pair.at(0) == QLatin1String("AreaSequenceId")) {
            destination.setAreaId(toInt(pair.at(1)));
        } else if (pair.at(0) == QLatin1String("AreaSequenceTable")) {
            QVector<int> areas;
            for (const QString &text : pair.at(1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int area = text.toInt(&ok, 10);
                if (ok)
                    areas.append(area);
            }
            destination.setDestination(areas);
        }
    }
    return destination;
}

bool isVersionWithCrc(const QString &appVersion)
{
    const QStringList items = appVersion.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (items.size() < 2)
        return false;
    const QStringList words = items.first().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    const QStringList numbers = words.at(1).split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (numbers.size() < 2)
        return false;
    const int major = toInt(numbers.at(0));
    const int minor = toInt(numbers.at(1));
    // "Ver_1.3:Rev_5" gives major 1 and minor 3, so true; 1.2 and 0.9 give false, and 2.0 is true
    // whatever its minor number.
    return major == 1 ? minor >= 3 : major >= 2;
}

QByteArray crcTrailerDigits(const QByteArray &lineFeedText, const ProjectLineCodec &codec)
{
    // The encoded "[CRC]" (5 characters, or 10 digits scrambled), a line feed, four digits.
    const int tailLength = codec.isScrambled() ? 15 : 10;
    const QByteArray tail = lineFeedText.right(tailLength);
    // The LF before the four digits is the fifth byte from the end. The size is tested first,
    // since right() returns a shorter text whole.
    if (tail.size() < 5 || tail.at(tail.size() - 5) != '\n')
        return QByteArray();
    if (codec.decode(tail.left(tail.size() - 5)) != QLatin1String("[CRC]"))
        return QByteArray();
    return tail.right(4);
}

QByteArray projectFileCrc(const QByteArray &lineFeedText)
{
    return KCRC16Calculator().calculate(lineFeedText, 4);
}

QByteArray coveredCrc(const QByteArray &lineFeedText)
{
    // The view points into the caller's bytes and is used just for this call. A text shorter than
    // four bytes gives an empty view instead of a negative length.
    return projectFileCrc(
        QByteArray::fromRawData(lineFeedText.constData(), qMax(0, lineFeedText.size() - 4)));
}

int areaLineNumber(const QString &line)
{
    static const QString key = QStringLiteral("Area=");
    if (!line.startsWith(key) || line.size() <= key.size())
        return -1;
    // Without a "|" indexOf gives -1, for which left() returns the whole line, so "Area=7" reads
    // as 7 just as "Area=7|1" does. "Area=|1" has no number part and gives -1.
    const QString first = line.left(line.indexOf(QLatin1Char('|')));
    const QStringList parts = first.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return -1;
    const int number = toInt(parts.at(1));
    return number >= 0 ? number : -1;
}

} // namespace ProjectFileParsing

QString ProjectFileParsing::shownLine(const QString &line)
{
    constexpr int Shown = 40;
    QString shown;
    for (const QChar c : line.left(Shown))
        shown += c.isPrint() ? c : QChar(0xFFFD);
    if (line.size() > Shown)
        shown += QStringLiteral("...");
    return QStringLiteral("\"%1\"").arg(shown);
}
