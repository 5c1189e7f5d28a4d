/*
 * Creates the cell editors and moves values between them and the model, while keeping a pair of
 * from and to limits for each row. createEditor reads the limits and area texts when an editor
 * opens, setEditorData fills it, and setModelData writes the result back. Limits are set from
 * outside and are not derived from the model here, so the owner has to update them when bands
 * change. An area pick is also sent out immediately through areaComboChanged.
 */
#include "encoderspeedtabledelegate.h"

#include "encoderspeedtablemodel.h"
#include "selectareacombobox.h"

#include <QSpinBox>

EncoderSpeedTableDelegate::EncoderSpeedTableDelegate(QObject *parent)
    : EncoderAreaItemDelegate(parent)
{ }

QWidget *EncoderSpeedTableDelegate::createEditor(QWidget *parent,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (!index.isValid())
        return EncoderAreaItemDelegate::createEditor(parent, option, index);
    switch (index.column()) {
    case EncoderSpeedTableModel::FromSpeedColumn:
    case EncoderSpeedTableModel::ToSpeedColumn: {
        auto *box = new QSpinBox(parent);
        // The limits are copied when the editor opens. A later limit change affects the next spin
        // box, not one already open.
        if (isRow(index.row())) {
            const SpeedMinMax range = index.column() == EncoderSpeedTableModel::FromSpeedColumn
                ? m_rowLimits.at(index.row()).first
                : m_rowLimits.at(index.row()).second;
            box->setRange(range.min, range.max);
        }
        return box;
    }
    case EncoderSpeedTableModel::AreaColumn: {
        auto *picker = new SelectAreaComboBox(parent);
        picker->setAreaComments(m_areaComments);
        picker->setItemCount(m_areaCount);
        // Set before the connection below, so showing the stored area is not reported as a pick by
        // the user.
        picker->setCurrentIndex(index.data(Qt::EditRole).toInt());
        connect(picker, &SelectAreaComboBox::currentIndexChanged, this,
                &EncoderSpeedTableDelegate::areaComboChanged);
        // Keeps an open picker in step when the number of areas changes. The comments have no such
        // connection and are fixed when it is created.
        connect(this, &EncoderSpeedTableDelegate::areaCountChanged, picker,
                &SelectAreaComboBox::setItemCount);
        return picker;
    }
    default:
        return EncoderAreaItemDelegate::createEditor(parent, option, index);
    }
}

// The editor's type decides, not the column. QSpinBox::setValue clamps to the box's range, so a
// stored 5 shows as 11 when the minimum is 11.
void EncoderSpeedTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(value);
    else if (auto *picker = qobject_cast<SelectAreaComboBox *>(editor))
        picker->setCurrentIndex(value);
    else
        EncoderAreaItemDelegate::setEditorData(editor, index);
}

void EncoderSpeedTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor)) {
        // Turns typed text that is still pending into a value, so that value() does not return the
        // number from before the typing.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    } else if (auto *picker = qobject_cast<SelectAreaComboBox *>(editor)) {
        model->setData(index, picker->currentIndex(), Qt::EditRole);
    } else {
        EncoderAreaItemDelegate::setModelData(editor, model, index);
    }
}

SpeedMinMax EncoderSpeedTableDelegate::fromSpeedRange(int row) const
{
    return isRow(row) ? m_rowLimits.at(row).first : SpeedMinMax { m_minSpeed, m_maxSpeed };
}

SpeedMinMax EncoderSpeedTableDelegate::toSpeedRange(int row) const
{
    return isRow(row) ? m_rowLimits.at(row).second : SpeedMinMax { m_minSpeed, m_maxSpeed };
}

// Replaces the limits of the whole table, including the number of rows that count as known.
void EncoderSpeedTableDelegate::setSpeedArgs(SpeedRowLimits limits)
{
    if (limits != m_rowLimits)
        m_rowLimits = limits;
}

// Overwrites both ranges of each existing row, dropping narrower limits. The full range used for
// rows added later stays as it was.
void EncoderSpeedTableDelegate::setSpeedRange(int min, int max)
{
    for (auto &row : m_rowLimits)
        row = { { min, max }, { min, max } };
}

// Kept rows retain their limits and added ones start with the full range: going from 3 rows to 2
// and back gives the third row fresh limits. A negative count is treated as 0.
void EncoderSpeedTableDelegate::setRowCount(int count)
{
    const SpeedMinMax full { m_minSpeed, m_maxSpeed };
    while (m_rowLimits.size() < count)
        m_rowLimits.append({ full, full });
    if (m_rowLimits.size() > qMax(count, 0))
        m_rowLimits.resize(qMax(count, 0));
}

void EncoderSpeedTableDelegate::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(count);
}

// Affects rows added later and queries for unknown rows. Limits already stored are changed only
// through the row setters, setSpeedRange or setSpeedArgs.
void EncoderSpeedTableDelegate::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    m_minSpeed = speed;
    emit minSpeedChanged(speed);
}

void EncoderSpeedTableDelegate::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(speed);
}

void EncoderSpeedTableDelegate::setFromSpeedMin(int row, int min)
{
    // Unknown rows are skipped, including the -1 that the table passes for the last row when it is
    // empty.
    if (isRow(row))
        m_rowLimits[row].first.min = min;
}

void EncoderSpeedTableDelegate::setFromSpeedMax(int row, int max)
{
    if (isRow(row))
        m_rowLimits[row].first.max = max;
}

void EncoderSpeedTableDelegate::setFromSpeedRange(int row, int min, int max)
{
    if (isRow(row))
        m_rowLimits[row].first = { min, max };
}

void EncoderSpeedTableDelegate::setToSpeedMin(int row, int min)
{
    if (isRow(row))
        m_rowLimits[row].second.min = min;
}

void EncoderSpeedTableDelegate::setToSpeedMax(int row, int max)
{
    if (isRow(row))
        m_rowLimits[row].second.max = max;
}

void EncoderSpeedTableDelegate::setToSpeedRange(int row, int min, int max)
{
    if (isRow(row))
        m_rowLimits[row].second = { min, max };
}

void EncoderSpeedTableDelegate::setAreaComments(QStringList comments)
{
    if (comments != m_areaComments)
        m_areaComments = comments;
}
