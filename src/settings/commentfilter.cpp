/*
 * Filters text character by character according to the comment mode. Both filters share
 * isAllowedTextChar(), but only filterText() also limits the length and reports whether it altered
 * the text.
 */
#include "commentfilter.h"

bool isAllowedTextChar(int mode, QChar character)
{
    const ushort code = character.unicode();
    if (mode == ExtendedCommentMode) {
        if (code < 32 || code > 126)
            return false;
        return code != '#' && code != ':' && code != '=' && code != '|';
    }
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
        || (code >= 'a' && code <= 'z') || code == 0;
}

bool filterText(int mode, QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : qAsConst(text)) {
        if (isAllowedTextChar(mode, c))
            result.append(c);
    }
    // Filtering only removes characters, so comparing lengths is enough to detect a change. With
    // 70 allowed characters this is still false, and the cut to 64 below sets it.
    bool changed = result.size() != text.size();
    if (result.size() > MaximumCommentLength) {
        result.truncate(MaximumCommentLength);
        changed = true;
    }
    text = result;
    return changed;
}

QString removeUnsupportedCharacters(const QString &text, int mode)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isAllowedTextChar(mode, c))
            result.append(c);
    }
    return result;
}
