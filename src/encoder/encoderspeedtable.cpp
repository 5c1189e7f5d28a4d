/*
 * Presents speed bands as editable rows and keeps the model's values, the delegate's editor limits
 * and outside listeners in step. Setters write to the model, which chains the bands and reports
 * through dataChanged or modelReset; the slots here turn those reports into encoderSpeedChanged
 * and encoderAreaChanged. The first of these also drives followFromSpeeds, which moves the editor
 * minima. Some bulk writes block the table's own signals and announce once at the end. A paste is
 * checked with isValidContent, then needs setRowCount before applyContent.
 */
#include "encoderspeedtable.h"

#include "encoderclipboardtext.h"
#include "encoderspeedtabledelegate.h"
#include "encoderspeedtablemodel.h"
#include "settings/encoderspeedtableascendingchecker.h"

#include <QHeaderView>
#include <QSignalBlocker>

EncoderSpeedTable::EncoderSpeedTable(QWidget *parent)
    : QTableView(parent),
      m_model(new EncoderSpeedTableModel(this)),
      m_delegate(new EncoderSpeedTableDelegate(this))
{
    setStyleSheet(QStringLiteral("QTableWidget::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // CurrentChanged opens the editor as soon as a cell becomes current, so no double click is
    // needed.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::EditKeyPressed);
    setItemDelegate(m_delegate);
    setModel(m_model);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The model's setters emit dataChanged themselves, so edits in a cell and writes from code
    // both arrive here.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &EncoderSpeedTable::modelDataChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &EncoderSpeedTable::announceSpeedAndArea);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &EncoderSpeedTable::announceSpeedAndArea);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &EncoderSpeedTable::announceSpeedAndArea);
    // Qt calls slots in the order they were connected. Connecting in the constructor lets the
    // delegate's minima be updated before outside listeners hear the signal.
    connect(this, &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderSpeedTable::followFromSpeeds);
    connect(m_delegate, &EncoderSpeedTableDelegate::areaComboChanged, this,
            &EncoderSpeedTable::areaComboChanged);
}

int EncoderSpeedTable::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

long EncoderSpeedTable::fromSpeed(int row) const
{
    return m_model ? m_model->fromSpeed(row) : -1;
}

long EncoderSpeedTable::toSpeed(int row) const
{
    return m_model ? m_model->toSpeed(row) : -1;
}

QList<long> EncoderSpeedTable::fromSpeeds() const
{
    return m_model ? m_model->fromSpeeds() : QList<long>();
}

QList<long> EncoderSpeedTable::toSpeeds() const
{
    return m_model ? m_model->toSpeeds() : QList<long>();
}

QList<int> EncoderSpeedTable::selectAreas() const
{
    return m_model ? m_model->selectAreas() : QList<int>();
}

// Areas are stored from 0 but written from 1: a band from 11 to 2000 with stored area 2 gives the
// fields 11, 2000 and 3. Without a model rowCount() is 0, so the loop does not reach the null
// pointer.
QString EncoderSpeedTable::content() const
{
    QString text;
    for (int row = 0; row < rowCount(); ++row) {
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(m_model->fromSpeed(row))
                    .arg(m_model->toSpeed(row))
                    .arg(m_model->selectArea(row) + 1);
    }
    return text;
}

// The line count is measured against the areas, not the present rows, because the table is resized
// only after this check. applyContent then compares with rowCount().
bool EncoderSpeedTable::isValidContent(const QString &text) const
{
    const QStringList lines = EncoderClipboardText::lines(text);
    if (!m_model || lines.isEmpty() || lines.size() > m_model->areaCount())
        return false;
    for (const QString &line : lines) {
        if (!EncoderClipboardText::startsWithBand(line))
            return false;
    }
    return true;
}

bool EncoderSpeedTable::applyContent(const QString &text)
{
    const QStringList lines = EncoderClipboardText::lines(text);
    if (!m_model || lines.size() > rowCount())
        return false;
    QVector<EncoderSpeedArgs> rows;
    for (const QString &line : lines) {
        const QStringList fields = EncoderClipboardText::fields(line);
        // A line with fewer than two fields gives no band, so the bands after it move up one row.
        if (fields.size() < 2)
            continue;
        long from = 0;
        long to = 0;
        long area = 0;
        EncoderClipboardText::toDecimal(fields.at(0), &from);
        EncoderClipboardText::toDecimal(fields.at(1), &to);
        // The area is 1-based in the text. With 8 areas a field of 3 is stored as 2, while a
        // missing field, 0 or 9 falls back to area 1, stored as 0.
        if (fields.size() < 3 || !EncoderClipboardText::toDecimal(fields.at(2), &area)
            || area - 1 < 0 || area - 1 > m_model->areaCount() - 1)
            area = 1;
        rows.append(EncoderSpeedArgs(from, to, int(area - 1)));
    }
    EncoderSpeedTableAscendingChecker checker;
    checker.setSpeedLimits(m_model->minSpeed(), m_model->maxSpeed());
    checker.rechainArgs(rows, 0);
    // With the outer bounds locked, the pasted start and end give way to the limits, as they do in
    // setRowCount.
    if (!m_model->isMinMaxSpeedEditEnabled() && !rows.isEmpty()) {
        rows.first().setFromSpeed(m_model->minSpeed());
        rows.last().setToSpeed(m_model->maxSpeed());
    }
    // Rows must be written from the top. Each to speed rechains the whole list, so if row 0 still
    // ended at an old 1500, writing 100 to row 1 first would lift it to 1501.
    for (int i = 0; i < rows.size(); ++i) {
        m_model->setFromSpeed(i, rows.at(i).fromSpeed());
        m_model->setToSpeed(i, rows.at(i).toSpeed());
        m_model->setSelectArea(i, rows.at(i).area());
    }
    announceSpeedAndArea();
    return true;
}

// The four range getters read the delegate's editor limits, not the band values. A row without
// limits of its own answers the full range.
int EncoderSpeedTable::getFromSpeedMin(int row) const
{
    return m_delegate ? m_delegate->fromSpeedRange(row).min : 0;
}

int EncoderSpeedTable::getFromSpeedMax(int row) const
{
    return m_delegate ? m_delegate->fromSpeedRange(row).max : 0;
}

int EncoderSpeedTable::getToSpeedMin(int row) const
{
    return m_delegate ? m_delegate->toSpeedRange(row).min : 0;
}

int EncoderSpeedTable::getToSpeedMax(int row) const
{
    return m_delegate ? m_delegate->toSpeedRange(row).max : 0;
}

void EncoderSpeedTable::setAreaComments(QStringList comments)
{
    if (m_model)
        m_model->setAreaComments(comments);
    if (m_delegate)
        m_delegate->setAreaComments(comments);
}

void EncoderSpeedTable::setRowCount(int count)
{
    const int old = m_rowCount;
    if (count == old || !m_model || !m_delegate)
        return;
    // The reset inside this call already announces a change while the delegate still has the old
    // number of rows; it ignores limits for rows it does not know. The announcement at the end
    // covers the finished state.
    m_model->setDivisorCount(count);
    m_delegate->setRowCount(count);
    {
        // This silences only the table. The model's signals still arrive, so the view and
        // modelDataChanged keep working, but followFromSpeeds does not run until the block is
        // gone.
        const QSignalBlocker blocker(this);
        const int n = m_model->rowCount();
        // Each new row takes the last value of the row before it; a single band spanning
        // standstill is split at 10/11 instead.
        if (old > 0 && old < n) {
            for (int i = old; i < n; ++i) {
                const int p = i - 1;
                const long f = m_model->fromSpeed(p);
                const long t = m_model->toSpeed(p);
                // A first band of -2000 to 2000 becomes -2000 to 10 and 11 to 2000.
                if (i == 1 && f < 10 && t > 10) {
                    m_model->setToSpeed(0, 10);
                    m_model->setFromSpeed(1, 11);
                    m_model->setToSpeed(1, t);
                } else {
                    // A band of 11 to 2000 becomes 11 to 1999, and the new row gets 2000 to 2000.
                    // A band of one value, 2000 to 2000, cannot give up its end, so the new row
                    // gets 2001 and the loop below pulls it back.
                    const long end = f != t ? t - 1 : t;
                    m_model->setToSpeed(p, end);
                    m_model->setFromSpeed(i, end + 1);
                    m_model->setToSpeed(i, end + 1);
                }
            }
        }
        // Every row leaves one unit for each row after it.
        for (int r = 0; r < n; ++r) {
            // With a maximum of 2000 and three rows the limits are 1998, 1999 and 2000. Going down
            // the rows matters: lowering one row's end rechains the next row's start, so the last
            // row's 2001 can drop to 2000.
            const int limit = m_model->maxSpeed() - (n - 1 - r);
            m_model->setFromSpeed(r, qMin(m_model->fromSpeed(r), long(limit)));
            m_model->setToSpeed(r, qMin(m_model->toSpeed(r), long(limit)));
            m_delegate->setToSpeedMax(r, limit);
            m_delegate->setFromSpeedMax(r, limit);
        }
        m_rowCount = count;
        // Locked outer bounds cannot be corrected by the user, so the first start and last end are
        // put on the limits here. With no rows the model ignores both writes.
        if (!m_minMaxSpeedEditEnabled) {
            m_model->setFromSpeed(0, m_model->minSpeed());
            m_model->setToSpeed(count - 1, m_model->maxSpeed());
        }
    }
    // Must come after the blocker's scope ends, otherwise neither listeners nor followFromSpeeds
    // would learn of the new bands.
    announceSpeedAndArea();
}

void EncoderSpeedTable::setSpeedRange(int min, int max)
{
    // This resets the limits of each row in the delegate, and the signal below then lets
    // followFromSpeeds raise the to minima to the from speeds again.
    if (m_delegate)
        m_delegate->setSpeedRange(min, max);
    emit encoderSpeedChanged();
}

// Model and delegate each hold their own copy of the limit, so both are told. Bands already in the
// table keep their values.
void EncoderSpeedTable::setMinSpeed(int speed)
{
    if (m_model)
        m_model->setMinSpeed(speed);
    if (m_delegate)
        m_delegate->setMinSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setMaxSpeed(int speed)
{
    if (m_model)
        m_model->setMaxSpeed(speed);
    if (m_delegate)
        m_delegate->setMaxSpeed(speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setContent(QString content)
{
    if (m_model)
        m_model->setContent(content);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setAreaCount(int count)
{
    if (m_model)
        m_model->setAreaCount(count);
    if (m_delegate)
        m_delegate->setAreaCount(count);
    emit encoderAreaChanged();
}

// Surplus speeds are ignored and rows without a new speed keep theirs. The last signal is sent
// even for an empty list.
void EncoderSpeedTable::setFromSpeeds(QList<long> speeds)
{
    for (int row = 0; row < qMin(speeds.size(), rowCount()); ++row) {
        m_model->setFromSpeed(row, speeds.at(row));
        emit encoderSpeedChanged();
    }
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setToSpeeds(QList<long> speeds)
{
    for (int row = 0; row < qMin(speeds.size(), rowCount()); ++row) {
        m_model->setToSpeed(row, speeds.at(row));
        emit encoderSpeedChanged();
    }
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setSelectAreas(QList<int> areas)
{
    {
        // Each area write makes the model emit dataChanged, which modelDataChanged would pass on
        // as a speed change. The block leaves one area signal for the whole list.
        const QSignalBlocker blocker(this);
        for (int row = 0; row < qMin(areas.size(), rowCount()); ++row)
            m_model->setSelectArea(row, areas.at(row));
    }
    emit encoderAreaChanged();
}

void EncoderSpeedTable::setFromSpeed(int row, long speed)
{
    if (m_model)
        m_model->setFromSpeed(row, speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setToSpeed(int row, long speed)
{
    if (m_model)
        m_model->setToSpeed(row, speed);
    emit encoderSpeedChanged();
}

void EncoderSpeedTable::setFromSpeedTopLeft(long speed)
{
    setFromSpeed(0, speed);
}

// On an empty table the row is -1, which the model ignores. The bottom right limit setters rely on
// the same check in the delegate.
void EncoderSpeedTable::setToSpeedBottomRight(long speed)
{
    setToSpeed(rowCount() - 1, speed);
}

void EncoderSpeedTable::setSelectArea(int row, int area)
{
    if (m_model)
        m_model->setSelectArea(row, area);
    emit encoderAreaChanged();
}

void EncoderSpeedTable::setFromSpeedMin(int row, int min)
{
    if (m_delegate)
        m_delegate->setFromSpeedMin(row, min);
}

void EncoderSpeedTable::setFromSpeedMax(int row, int max)
{
    if (m_delegate)
        m_delegate->setFromSpeedMax(row, max);
}

void EncoderSpeedTable::setToSpeedMin(int row, int min)
{
    if (m_delegate)
        m_delegate->setToSpeedMin(row, min);
}

void EncoderSpeedTable::setToSpeedMax(int row, int max)
{
    if (m_delegate)
        m_delegate->setToSpeedMax(row, max);
}

void EncoderSpeedTable::setFromSpeedMinTopLeft(int min)
{
    setFromSpeedMin(0, min);
}

void EncoderSpeedTable::setFromSpeedMaxTopLeft(int max)
{
    setFromSpeedMax(0, max);
}

void EncoderSpeedTable::setToSpeedMinBottomRight(int min)
{
    setToSpeedMin(rowCount() - 1, min);
}

void EncoderSpeedTable::setToSpeedMaxBottomRight(int max)
{
    setToSpeedMax(rowCount() - 1, max);
}

void EncoderSpeedTable::setMinMaxSpeedEditEnabled(bool enabled)
{
    // Stored before the model is told, because the model's reset emits signals at once and a
    // listener may ask isMinMaxSpeedEditEnabled().
    m_minMaxSpeedEditEnabled = enabled;
    if (m_model)
        m_model->setMinMaxSpeedEditEnabled(enabled);
}

// Relies on the model reporting a lone to speed write as exactly one cell. If one band's end is
// set to 500, the from editor then stops at 500. Area changes also pass through here and are
// announced as speed changes.
void EncoderSpeedTable::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // A single band's from may not pass its to.
    if (topLeft.row() == bottomRight.row()
        && topLeft.column() == EncoderSpeedTableModel::ToSpeedColumn
        && bottomRight.column() == EncoderSpeedTableModel::ToSpeedColumn && rowCount() == 1
        && m_delegate)
        m_delegate->setFromSpeedMax(0, int(m_model->toSpeed(0)));
    emit encoderSpeedChanged();
}

// Gives each to editor its own row's from speed as minimum: a band starting at 11 cannot be given
// an end below 11 in the editor.
void EncoderSpeedTable::followFromSpeeds()
{
    if (!m_model || !m_delegate)
        return;
    for (int row = 0; row < rowCount(); ++row)
        m_delegate->setToSpeedMin(row, int(m_model->fromSpeed(row)));
}

// Stores the pick at once instead of waiting for the editor to close. The picker belongs to the
// current cell, so its row is taken from there; without a current cell the row is -1 and the model
// ignores it.
void EncoderSpeedTable::areaComboChanged(int index)
{
    if (m_model)
        m_model->setSelectArea(currentIndex().row(), index);
    emit encoderAreaChanged();
}

void EncoderSpeedTable::announceSpeedAndArea()
{
    emit encoderSpeedChanged();
    emit encoderAreaChanged();
}

EncoderSpeedTableModel *EncoderSpeedTable::speedModel() const
{
    return m_model;
}
