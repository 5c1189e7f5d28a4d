#include "undoredosupport.h"

#include <QSet>
#include <QtGlobal>

namespace {
const QChar LineBreak = QLatin1Char('\n');
// Fast compression: the lines are long runs of similar numbers.
constexpr int CompressionLevel = 1;
} // namespace

UndoRedoSupport::~UndoRedoSupport() = default;

QString UndoRedoSupport::Line::text() const
{
    if (!m_isPacked)
        return m_plain;
    const QByteArray bytes = qUncompress(m_packed);
    if (m_isLatin1)
        return QString::fromLatin1(bytes);
    return QString(reinterpret_cast<const QChar *>(bytes.constData()),
                   bytes.size() / int(sizeof(QChar)));
}

void UndoRedoSupport::Line::pack()
{
    if (m_isPacked)
        return;
    // Latin-1 halves what is compressed; any other text is kept as its exact UTF-16 units.
    m_isLatin1 = true;
    for (const QChar c : qAsConst(m_plain)) {
        if (c.unicode() > 0xff) {
            m_isLatin1 = false;
            break;
        }
    }
    const QByteArray bytes = m_isLatin1
        ? m_plain.toLatin1()
        : QByteArray(reinterpret_cast<const char *>(m_plain.constData()),
                     m_plain.size() * int(sizeof(QChar)));
    m_packed = qCompress(bytes, CompressionLevel);
    m_packed.squeeze(); // the compressor leaves room for the worst case
    m_plain = QString();
    m_isPacked = true;
}

void UndoRedoSupport::Line::unpack()
{
    if (!m_isPacked)
        return;
    m_plain = text();
    m_packed = QByteArray();
    m_isPacked = false;
}

qint64 UndoRedoSupport::Line::bytes() const
{
    return qint64(m_plain.capacity()) * qint64(sizeof(QChar)) + m_packed.capacity();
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
    QStringList texts;
    for (const Snapshot &snapshot : m_snapshots)
        texts.append(textOf(snapshot));
    return texts;
}

qint64 UndoRedoSupport::undoHistoryBytes() const
{
    QSet<const Line *> counted;
    qint64 bytes = qint64(m_snapshots.capacity()) * qint64(sizeof(Snapshot));
    for (const Snapshot &snapshot : m_snapshots) {
        bytes += qint64(snapshot.capacity()) * qint64(sizeof(LinePointer));
        for (const LinePointer &line : snapshot) {
            if (!counted.contains(line.data())) {
                counted.insert(line.data());
                bytes += qint64(sizeof(Line)) + line->bytes();
            }
        }
    }
    return bytes;
}

void UndoRedoSupport::moveTo(int index)
{
    const Snapshot left
        = m_index >= 0 && m_index < m_snapshots.size() ? m_snapshots.at(m_index) : Snapshot();
    m_index = index;
    const Snapshot current = m_snapshots.value(index);
    for (const LinePointer &line : current)
        line->unpack();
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

void UndoRedoSupport::saveUndoState()
{
    if (m_restoring)
        return;
    QString state;
    snapshot(state);
    const QStringList texts = state.split(LineBreak);
    const Snapshot current
        = m_index >= 0 && m_index < m_snapshots.size() ? m_snapshots.at(m_index) : Snapshot();
    Snapshot next;
    next.reserve(texts.size());
    bool same = texts.size() == current.size();
    for (int i = 0; i < texts.size(); ++i) {
        if (i < current.size() && current.at(i)->text() == texts.at(i)) {
            next.append(current.at(i));
        } else {
            next.append(LinePointer::create(texts.at(i)));
            same = false;
        }
    }
    // The current state again is no new state: keep the redo branch as it is.
    if (same && !current.isEmpty())
        return;
    while (m_snapshots.size() > m_index + 1)
        m_snapshots.removeLast();
    m_snapshots.append(next);
    moveTo(m_snapshots.size() - 1);
    // At least the state just saved stays, whatever maximum was set.
    const int maximum = qMax(1, m_maximum);
    while (m_snapshots.size() > maximum) {
        m_snapshots.removeFirst();
        --m_index;
    }
    onUndoStackChanged();
}

void UndoRedoSupport::resetUndoState()
{
    m_index = -1;
    m_snapshots.clear();
    m_leftBehind.clear();
    saveUndoState();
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
    return isUndoRedoAllowed() && m_index >= 0 && m_index + 1 < m_snapshots.size();
}

void UndoRedoSupport::step(int delta)
{
    m_restoring = true;
    moveTo(m_index + delta);
    restore(textOf(m_snapshots.at(m_index)));
    m_restoring = false;
    onUndoStackChanged();
}
