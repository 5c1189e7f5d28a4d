/*
 * Records the host's state as text cut at line breaks, one snapshot per state, and walks back and
 * forth through them. A save compares the new text with the snapshot at m_index, reuses the Line
 * objects that match, drops what could be redone and appends the result. Undo and redo join a
 * snapshot's lines again and hand the text to the host. Both paths go through moveTo, which sets
 * the position and packs lines left behind earlier. While m_restoring is set, saves are ignored.
 */
#include "undoredosupport.h"

#include <QSet>
#include <QtGlobal>

namespace {
const QChar LineBreak = QLatin1Char('\n');
// Fast compression: the lines are long runs of similar numbers.
constexpr int CompressionLevel = 1;
} // namespace

UndoRedoSupport::~UndoRedoSupport() = default;

UndoRedoSupport::HeldState::~HeldState() = default;

bool UndoRedoSupport::Line::equals(const QStringRef &text) const
{
    if (!m_isPacked)
        return QStringRef(&m_whole, m_from, m_size) == text;
    // A line of the current snapshot can be packed all the same: a copied history shares the Line
    // objects and packs them as it moves.
    return this->text() == text;
}

QString UndoRedoSupport::Line::text() const
{
    if (!m_isPacked)
        return m_whole.mid(m_from, m_size);
    const QByteArray bytes = qUncompress(m_packed);
    if (m_isLatin1)
        return QString::fromLatin1(bytes);
    // This constructor copies the units, so the result outlives the local buffer.
    return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                   bytes.size() / int(sizeof(QChar)));
}

void UndoRedoSupport::Line::setPlain(const QString &whole, int from, int size)
{
    m_whole = whole;
    m_from = from;
    m_size = size;
    m_packed = QByteArray();
    m_isPacked = false;
}

void UndoRedoSupport::Line::pack()
{
    if (m_isPacked)
        return;
    const QStringRef plain(&m_whole, m_from, m_size);
    // Latin-1 halves what is compressed; any other text is kept as its exact UTF-16 units.
    m_isLatin1 = true;
    for (const QChar c : plain) {
        if (c.unicode() > 0xff) {
            m_isLatin1 = false;
            break;
        }
    }
    const QByteArray bytes = m_isLatin1
        ? plain.toLatin1()
        : QByteArray(reinterpret_cast<const char *>(plain.constData()),
                     plain.size() * int(sizeof(QChar)));
    m_packed = qCompress(bytes, CompressionLevel);
    m_packed.squeeze(); // the compressor leaves room for the worst case
    // Let go only now, as plain is a view into m_whole. The state's text is freed once no other
    // line or string refers to it.
    m_whole = QString();
    m_isPacked = true;
}

qint64 UndoRedoSupport::Line::bytes() const
{
    return qint64(sizeof(Line)) + m_packed.capacity();
}

UndoRedoSupport &UndoRedoSupport::operator=(const UndoRedoSupport &other)
{
    if (this != &other) {
        m_index = other.m_index;
        // The lines are shared with the other history; packing never changes their text.
        m_snapshots = other.m_snapshots;
        m_leftBehind = other.m_leftBehind;
        m_maximum = other.m_maximum;
        m_restoring = other.m_restoring;
        m_current = other.m_current;
    }
    return *this;
}

QString UndoRedoSupport::textOf(const Snapshot &snapshot)
{
    QStringList lines;
    lines.reserve(snapshot.size());
    for (const LinePointer &line : snapshot)
        lines.append(line->text());
    return lines.join(LineBreak);
}

QStringList UndoRedoSupport::undoSnapshots() const
{
    if (m_snapshots.isEmpty() && m_current)
        return QStringList(m_current->text());
    QStringList texts;
    for (const Snapshot &snapshot : m_snapshots)
        texts.append(textOf(snapshot));
    return texts;
}

qint64 UndoRedoSupport::undoHistoryBytes() const
{
    // Holds the addresses of lines and of state texts alike, as many plain lines can refer to one
    // text.
    QSet<const void *> counted;
    qint64 bytes = qint64(m_snapshots.capacity()) * qint64(sizeof(Snapshot));
    for (const Snapshot &snapshot : m_snapshots) {
        bytes += qint64(snapshot.capacity()) * qint64(sizeof(LinePointer));
        for (const LinePointer &line : snapshot) {
            if (!counted.contains(line.data())) {
                counted.insert(line.data());
                bytes += line->bytes();
            }
            const QString &whole = line->whole();
            if (!line->isPacked() && !counted.contains(whole.constData())) {
                counted.insert(whole.constData());
                bytes += qint64(whole.capacity()) * qint64(sizeof(QChar));
            }
        }
    }
    return bytes;
}

// The snapshot must have as many lines as the text. For "ab\n\nc" the parts (from, size) are (0,
// 2), (3, 0) and (4, 1); the last line has no break and ends with the text.
void UndoRedoSupport::makePlain(const Snapshot &snapshot, const QString &whole)
{
    int from = 0;
    for (const LinePointer &line : snapshot) {
        int end = whole.indexOf(LineBreak, from);
        if (end < 0)
            end = whole.size();
        line->setPlain(whole, from, end - from);
        from = end + 1;
    }
}

void UndoRedoSupport::moveTo(int index)
{
    const Snapshot left = m_snapshots.value(m_index);
    m_index = index;
    const Snapshot current = m_snapshots.value(index);
    // After a save that replaces line A by line B, A waits here unpacked. An undo then finds A in
    // the current snapshot and leaves it plain, while B takes its place in the list.
    for (const LinePointer &line : qAsConst(m_leftBehind)) {
        if (!current.contains(line))
            line->pack();
    }
    m_leftBehind.clear();
    for (const LinePointer &line : left) {
        if (!current.contains(line))
            m_leftBehind.append(line);
    }
}

void UndoRedoSupport::writeHeldStart()
{
    if (!m_snapshots.isEmpty() || !m_current || m_index != 0)
        return;
    const QString state = m_current->text();
    Snapshot start;
    // With <= an empty state still gives one empty line, and "a\n" gives two, the last one empty.
    for (int from = 0; from <= state.size();) {
        int end = state.indexOf(LineBreak, from);
        if (end < 0)
            end = state.size();
        start.append(LinePointer::create());
        from = end + 1;
    }
    makePlain(start, state);
    m_snapshots.append(start);
}

void UndoRedoSupport::saveUndoState()
{
    if (m_restoring)
        return;
    // The host still in the state of the current snapshot: nothing to write or compare.
    if (m_current && isInHeldState(*m_current))
        return;
    // The start has to be a snapshot before the comparison, or the first edit would have nothing
    // to go back to.
    writeHeldStart();
    QString state;
    snapshot(state);
    const HeldStatePointer held = stateHeld();
    const Snapshot current = m_snapshots.value(m_index);
    Snapshot next;
    QVector<int> starts;
    // Stays true when the new text merely ends some lines earlier, hence the comparison of sizes
    // below.
    bool same = true;
    for (int from = 0; from <= state.size();) {
        int end = state.indexOf(LineBreak, from);
        if (end < 0)
            end = state.size();
        const int i = next.size();
        // Lines are matched by place only: from "a\nb\nc" to "a\nx\nc" the first and last are
        // shared, but a line inserted at the front shifts the others out of place.
        if (i < current.size() && current.at(i)->equals(QStringRef(&state, from, end - from))) {
            next.append(current.at(i));
        } else {
            next.append(LinePointer::create());
            same = false;
        }
        starts.append(from);
        from = end + 1;
    }
    // The current state again is no new state: keep the redo branch as it is.
    if (same && next.size() == current.size()) {
        m_current = held;
        return;
    }
    // An end mark, as if one more line followed: "ab\nc" gives the starts 0, 3 and 5, so the sizes
    // are 3 - 0 - 1 = 2 and 5 - 3 - 1 = 1.
    starts.append(state.size() + 1);
    // Reused lines are pointed at the new text too, so that they do not keep the previous one in
    // memory.
    for (int i = 0; i < next.size(); ++i)
        next.at(i)->setPlain(state, starts.at(i), starts.at(i + 1) - starts.at(i) - 1);
    // A state after the one the history started at, not the start itself.
    const bool edited = m_index >= 0;
    while (m_snapshots.size() > m_index + 1)
        m_snapshots.removeLast();
    m_snapshots.append(next);
    m_current = held;
    moveTo(m_snapshots.size() - 1);
    // At least the state just saved stays, whatever maximum was set.
    const int maximum = qMax(1, m_maximum);
    // The oldest go first, and the index drops with them to stay on the state just saved: 51
    // snapshots with a maximum of 50 take it from 50 to 49.
    while (m_snapshots.size() > maximum) {
        m_snapshots.removeFirst();
        --m_index;
    }
    onUndoStackChanged();
    if (edited)
        onEdited();
}

void UndoRedoSupport::resetUndoState()
{
    // With -1 the save below counts as the start of the history, so it does not call onEdited.
    m_index = -1;
    // Forgotten with the room they took.
    m_snapshots = QVector<Snapshot>();
    m_leftBehind = Snapshot();
    m_current.reset();
    if (m_restoring)
        return; // a restore never records itself
    m_current = stateHeld();
    if (!m_current) {
        saveUndoState();
        return;
    }
    // The history starts at the host's state; its text is written once the host leaves it.
    m_index = 0;
    onUndoStackChanged();
}

void UndoRedoSupport::undo()
{
    if (canUndo())
        step(-1);
}

void UndoRedoSupport::redo()
{
    if (canRedo())
        step(1);
}

bool UndoRedoSupport::canUndo() const
{
    return isUndoRedoAllowed() && m_index > 0 && m_index < m_snapshots.size();
}

bool UndoRedoSupport::canRedo() const
{
    // An empty history at -1 fails the second check, which -1 + 1 < size alone would not ensure
    // after a save; an unwritten start, at 0 without snapshots, fails the last.
    return isUndoRedoAllowed() && m_index >= 0 && m_index + 1 < m_snapshots.size();
}

void UndoRedoSupport::step(int delta)
{
    m_restoring = true;
    // What the host is restored to is known by its text only.
    m_current.reset();
    const Snapshot &target = m_snapshots.at(m_index + delta);
    const QString state = textOf(target);
    makePlain(target, state);
    moveTo(m_index + delta);
    // The host already sees the new position here, and a save it makes while restoring is ignored,
    // so it cannot cut off the redo branch.
    restore(state);
    m_restoring = false;
    onUndoStackChanged();
    onEdited();
}
