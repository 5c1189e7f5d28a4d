#include "stepsloadmemo.h"

#include <QHash>

#include <cstring>

namespace {
struct StepsLoadMemoState
{
    int depth = 0;
    QHash<StepsLoadMemo::Key, StepsLoadMemo::Entry> steps;
    const QList<QByteArray> *lentLines = nullptr;
    int nextLine = 0;
    int nextOffset = 0;
};

// Per thread: a read in a worker thread never meets the page's load.
StepsLoadMemoState &stepsLoadMemoState()
{
    static thread_local StepsLoadMemoState state;
    return state;
}
} // namespace

StepsLoadMemo::Scope::Scope()
{
    ++stepsLoadMemoState().depth;
}

StepsLoadMemo::Scope::~Scope()
{
    StepsLoadMemoState &state = stepsLoadMemoState();
    if (--state.depth <= 0) {
        state.depth = 0;
        state.steps.clear();
    }
}

StepsLoadMemo::LentLines::LentLines() = default;

StepsLoadMemo::LentLines::~LentLines()
{
    StepsLoadMemoState &state = stepsLoadMemoState();
    state.lentLines = nullptr;
    for (auto entry = state.steps.begin(); entry != state.steps.end();) {
        if (entry.key().lent)
            entry = state.steps.erase(entry);
        else
            ++entry;
    }
}

void StepsLoadMemo::LentLines::lend(const QList<QByteArray> &lines)
{
    StepsLoadMemoState &state = stepsLoadMemoState();
    state.lentLines = &lines;
    state.nextLine = 0;
    state.nextOffset = 0;
}

bool StepsLoadMemo::Key::operator==(const Key &other) const
{
    return input == other.input && steps == other.steps && type == other.type
        && tolerance == other.tolerance && stepsFactor == other.stepsFactor
        && resolution == other.resolution && maxRange == other.maxRange
        && minRange == other.minRange && fieldOfView == other.fieldOfView
        && stepResolution == other.stepResolution && pointSeparator == other.pointSeparator
        && valueSeparator == other.valueSeparator && text == other.text;
}

uint qHash(const StepsLoadMemo::Key &key, uint seed)
{
    return qHash(key.text, seed) ^ qHash(key.input) ^ qHash(key.steps) ^ uint(key.type)
        ^ (uint(key.tolerance) << 8) ^ qHash(key.maxRange);
}

bool StepsLoadMemo::isActive()
{
    return stepsLoadMemoState().depth > 0;
}

bool StepsLoadMemo::takeText(const QStringRef &list, Key *key)
{
    // Four characters at a time: a list runs to thousands of them, in every zone of a load.
    const QChar *c = list.unicode();
    const QChar *const end = c + list.size();
    quint64 beyondAscii = 0;
    for (; end - c >= 4; c += 4) {
        quint64 four;
        std::memcpy(&four, c, sizeof four);
        beyondAscii |= four;
    }
    for (; c != end; ++c)
        beyondAscii |= c->unicode();
    if (beyondAscii & Q_UINT64_C(0xff80ff80ff80ff80))
        return false;
    if (!lentText(list, key))
        key->text = list.toLatin1();
    return true;
}

bool StepsLoadMemo::lentText(const QStringRef &list, Key *key)
{
    // The zones read their lists in the order the lines hold them: the search goes on from the
    // list found last, through every "Points=" of the lent lines, until the bytes after one are
    // the list's characters. A line holds one zone or, scrambled, a whole area.
    StepsLoadMemoState &state = stepsLoadMemoState();
    const QList<QByteArray> *lines = state.lentLines;
    if (!lines || lines->isEmpty())
        return false;
    static const QByteArray field = QByteArrayLiteral("Points=");
    const int count = lines->size();
    const QChar *const characters = list.unicode();
    const int size = list.size();
    for (int n = 0; n <= count; ++n) {
        const int index = (state.nextLine + n) % count;
        const QByteArray &line = lines->at(index);
        int from = n == 0 ? state.nextOffset : 0;
        for (int at = line.indexOf(field, from); at >= 0; at = line.indexOf(field, from)) {
            from = at + field.size();
            if (line.size() - from < size)
                break;
            const char *const bytes = line.constData() + from;
            // Qt's own comparison of characters with Latin-1 bytes, many at a time.
            if (QStringView(characters, size) != QLatin1String(bytes, size))
                continue;
            key->text = QByteArray::fromRawData(bytes, size);
            key->lent = true;
            state.nextLine = index;
            state.nextOffset = from + size;
            return true;
        }
    }
    return false;
}

bool StepsLoadMemo::find(const Key &key, Entry *entry)
{
    const StepsLoadMemoState &state = stepsLoadMemoState();
    if (state.depth <= 0)
        return false;
    const auto found = state.steps.constFind(key);
    if (found == state.steps.constEnd())
        return false;
    *entry = *found;
    return true;
}

void StepsLoadMemo::remember(const Key &key, const Entry &entry)
{
    StepsLoadMemoState &state = stepsLoadMemoState();
    if (state.depth > 0)
        state.steps.insert(key, entry);
}

void StepsLoadMemo::forgetTexts()
{
    StepsLoadMemoState &state = stepsLoadMemoState();
    for (auto entry = state.steps.begin(); entry != state.steps.end();) {
        if (entry.key().text.isEmpty())
            ++entry;
        else
            entry = state.steps.erase(entry);
    }
}
