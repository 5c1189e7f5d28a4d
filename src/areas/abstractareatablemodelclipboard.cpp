// Copy, cut and paste of one area, the whole-table texts and drag and drop of rows.
#include "abstractareatablemodel.h"

#include <QDataStream>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QVector>

// The payload is a QDataStream of strings, one per dragged row, each with the remote text, the
// separator and the local text.
const char *const AbstractAreaTableModel::MimeType = "application/areas.list";
const char *const AbstractAreaTableModel::SourceMimeType = "application/x-varolan-areas-source";

namespace {

// Marks looked for inside a zone's line to tell its kind; pasteContent() picks the lines by them.
const QString ProtectionLine = QStringLiteral("Type=%1").arg(3);
const QString WarningLine = QStringLiteral("Type=%1").arg(4);
const QString MutingLine = QStringLiteral("Type=%1").arg(19);

// Replaces the whole number after every "key" (not one digit of it).
void rewriteCount(QString &text, const QString &key, int count)
{
    // A text without the key, or with it at the very start, is left as it is.
    if (text.indexOf(key) <= 0)
        return;
    // With count 3, "ProtectionCount=12" becomes "ProtectionCount=3". A key with no digits after
    // it matches as well and gets the number.
    text.replace(QRegularExpression(QRegularExpression::escape(key) + QStringLiteral("\\d*")),
                 key + QString::number(count));
}

} // namespace

bool AbstractAreaTableModel::isCopyBufferEmpty() const
{
    return m_copyBuffer.isEmpty();
}

void AbstractAreaTableModel::resetCopy()
{
    m_copyBuffer.clear();
}

void AbstractAreaTableModel::resetCopyBuffer()
{
    // Nothing changes for an empty buffer, so no signal is sent.
    if (m_copyBuffer.isEmpty())
        return;
    m_copyBuffer = QLatin1String("");
    announceAllRows();
}

void AbstractAreaTableModel::copyArea(int index)
{
    // The reference area is never copied.
    if (index < 1 || index >= rowCount() || !isEnabled(index))
        return;
    // Takes the project version, whatever the sensor holds.
    m_copyBuffer = localContent(index);
    emit actionStateChanged(this->index(index, 0), this->index(index, 0));
}

void AbstractAreaTableModel::cutArea(int index)
{
    if (index < 1 || index >= rowCount() || !isEnabled(index))
        return;
    // The text has to be saved before the deletion, which would otherwise leave nothing to paste.
    m_copyBuffer = localContent(index);
    deleteLocalArea(index);
    emit actionStateChanged(this->index(index, 0), this->index(index, 0));
}

void AbstractAreaTableModel::pasteArea(int index)
{
    // Trimmed at the time of pasting, so the room counts as it is now and not as it was when
    // copying.
    const QString text = pasteContent();
    if (index < 1 || index >= rowCount() || !isEnabled(index) || text.isEmpty())
        return;
    // An edit and not a load, so that the row's undo history can record the paste.
    editLocalContent(index, text);
}

QString AbstractAreaTableModel::pasteContent() const
{
    const int rest = restRegions();
    const QStringList lines = m_copyBuffer.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The first line is the area's head and each further line a zone, so a single line means there
    // is no zone to paste.
    if (m_copyBuffer.isEmpty() || lines.size() <= 1)
        return QString();
    const int regionLines = lines.size() - 1;
    // Everything fits, so the text goes out unchanged, counts included.
    if (rest >= regionLines)
        return m_copyBuffer;
    if (rest <= 0)
        return QString();

    bool hasMuting = false;
    // One muting line anywhere is enough to switch to pairs below.
    for (int i = 1; i <= regionLines; ++i)
        hasMuting = hasMuting || lines.at(i).contains(MutingLine);

    // The head is taken over with the counts of the whole area, which are corrected at the end.
    QString result = lines.at(0) + QLatin1Char('\n');
    // With muting every protection zone brings its partner, so half the room is theirs.
    const int protectionRoom = hasMuting ? rest / 2 : rest;
    int protections = 0;
    // Only the first protectionRoom zone lines are looked at, so protection zones are expected at
    // the front. For P P P M M M W W and room for 4, protectionRoom is 2 and the first two P are
    // taken.
    for (int i = 0; i < protectionRoom && i < regionLines; ++i) {
        if (lines.at(i + 1).contains(ProtectionLine)) {
            result += lines.at(i + 1) + QLatin1Char('\n');
            ++protections;
        }
    }
    int mutings = 0;
    if (hasMuting) {
        // Takes as many muting lines as protection zones, in their order. In the example that is
        // two M, which uses up the 4 places.
        for (int i = 1; i <= regionLines && mutings < protections; ++i) {
            if (lines.at(i).contains(MutingLine)) {
                result += lines.at(i) + QLatin1Char('\n');
                ++mutings;
            }
        }
    }
    int warnings = 0;
    // Starts behind the places already used, so the total cannot exceed rest. For P M W W and room
    // for 3, one P and one M are taken, i starts at 2 and the first W fills the last place.
    for (int i = protections + mutings; i < rest && i < regionLines; ++i) {
        if (lines.at(i + 1).contains(WarningLine)) {
            result += lines.at(i + 1) + QLatin1Char('\n');
            ++warnings;
        }
    }
    // The counts in the head must match the zone lines kept: the first example ends with
    // ProtectionCount=2 and WarningCount=0.
    rewriteCount(result, QStringLiteral("ProtectionCount="), protections);
    rewriteCount(result, QStringLiteral("WarningCount="), warnings);
    return result;
}

// Whole-table texts

QString AbstractAreaTableModel::localContent() const
{
    QStringList parts;
    for (int row = 0; row < rowCount(); ++row)
        parts.append(localContent(row));
    return parts.join(m_areaSeparator);
}

QString AbstractAreaTableModel::remoteContent() const
{
    QStringList parts;
    for (int row = 0; row < rowCount(); ++row)
        parts.append(remoteContent(row));
    return parts.join(m_areaSeparator);
}

void AbstractAreaTableModel::setLocalContent(const QString &content)
{
    const QStringList parts = content.split(m_areaSeparator, Qt::SkipEmptyParts);
    // Surplus parts are dropped, and rows without a part keep their text.
    for (int row = 0; row < rowCount() && row < parts.size(); ++row)
        setLocalContent(row, parts.at(row));
    resetCopyBuffer();
}

void AbstractAreaTableModel::setRemoteContent(const QString &content)
{
    const QStringList parts = content.split(m_areaSeparator, Qt::SkipEmptyParts);
    for (int row = 0; row < rowCount() && row < parts.size(); ++row)
        setRemoteContent(row, parts.at(row));
}

// Drag and drop

QStringList AbstractAreaTableModel::mimeTypes() const
{
    // Replaces Qt's default item list type, so that views offer rows only in this format.
    return { QString::fromLatin1(MimeType) };
}

QMimeData *AbstractAreaTableModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    for (const QModelIndex &index : indexes) {
        // A selected row comes with one index per cell, so each row is taken only once.
        if (isValidIndex(index) && !rows.contains(index.row()))
            rows.append(index.row());
    }
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // dropMimeData() relies on this order: remote text first, local text second.
    for (int row : qAsConst(rows))
        stream << (remoteContent(row) + m_areaSeparator + localContent(row));
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(MimeType), payload);
    data->setData(QString::fromLatin1(SourceMimeType), m_identity);
    return data;
}

bool AbstractAreaTableModel::isKnownPayload(const QMimeData *data) const
{
    // If the source format is absent, data() returns an empty array, which differs from the
    // 16-byte identity.
    return data && data->hasFormat(QString::fromLatin1(MimeType))
        && data->data(QString::fromLatin1(SourceMimeType)) == m_identity;
}

bool AbstractAreaTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int row, int,
                                             const QModelIndex &) const
{
    if (!isKnownPayload(data))
        return false;
    // Inserting in front of a row that is not draggable would push that row down, so it is
    // refused.
    return row >= rowCount() || isDraggable(row);
}

bool AbstractAreaTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                          int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Qt's convention: an ignored drop counts as handled and changes nothing.
    if (action == Qt::IgnoreAction)
        return true;
    if (row == -1)
        row = rowCount();

    // The entries are checked before any row is inserted: a move of this table's rows brings
    // no more rows than the table has, each as its sensor and its project version. A refused
    // drop leaves the view the dragged rows.
    QVector<QStringList> areas;
    const QByteArray payload = data->data(QString::fromLatin1(MimeType));
    QDataStream stream(payload);
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        const QStringList parts = text.split(m_areaSeparator, Qt::SkipEmptyParts);
        // Refuses a damaged stream, an entry without exactly two texts, and more entries than the
        // table has rows.
        if (stream.status() != QDataStream::Ok || parts.size() != 2 || areas.size() >= rowCount())
            return false;
        areas.append(parts);
    }
    if (areas.isEmpty())
        return false;

    // Has to be saved before insertRows(), which shifts the rows and so the order of the remote
    // texts.
    m_remoteBackup = remoteContent();
    if (!insertRows(row, areas.size()))
        return false;
    int target = row;
    for (const QStringList &parts : qAsConst(areas)) {
        // Only temporary, until recoverRemoteArea() puts each row's own sensor version back.
        setRemoteContent(target, parts.at(0));
        // Goes through the edit path, so the new row's history can record the moved text.
        editLocalContent(target, parts.at(1));
        ++target;
    }
    // The view removes the dragged rows after the drop; the sensor versions are put back in
    // their rows once that happened, so that only the project versions move.
    QTimer::singleShot(0, this, &AbstractAreaTableModel::recoverRemoteArea);
    return true;
}

void AbstractAreaTableModel::recoverRemoteArea()
{
    // Restores by position. With projects A, B, C and sensors a, b, c, moving the third row before
    // the second gives A, C, B with a, c, b; afterwards it is A, C, B with a, b, c.
    setRemoteContent(m_remoteBackup);
}
