/*
 * Holds shared pattern objects in a vector and shows them to a view as two-line texts. Growing and
 * shrinking go through insertRows and removeRows, whose begin and end calls keep attached views in
 * step. A type set through setUseType is announced to the views; one set directly on a pattern
 * object is not.
 */
#include "encoderpatternmodel.h"

#include "settings/fieldchoicetexts.h"

#include <QFontMetrics>
#include <QSize>

EncoderPatternModel::EncoderPatternModel(QObject *parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Arial"), 12)
{ }

int EncoderPatternModel::rowCount(const QModelIndex &parent) const
{
    // Only the invisible root has rows; a pattern has no children.
    return parent.isValid() ? 0 : m_patterns.size();
}

QString EncoderPatternModel::useTypeText(int type)
{
    return FieldChoiceTexts::textOf(FieldBounds::EncoderPatternUse, type);
}

QVariant EncoderPatternModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_patterns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return tr("Pattern %1").arg(index.row() + 1) + QLatin1Char('\n')
            + useTypeText(m_patterns.at(index.row())->type());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole: {
        // Measured on a sample text whose trailing spaces widen the row, with two line heights for
        // the two lines of the display text.
        const QSize line
            = QFontMetrics(m_font).size(Qt::TextSingleLine, QStringLiteral("Encoder input    "));
        return QSize(line.width(), line.height() * 2);
    }
    default:
        return QVariant();
    }
}

QSharedPointer<EncoderPatternSetting> EncoderPatternModel::newPattern()
{
    // The constructor's values are the new row's: not used, chained default bands, no grid area.
    return QSharedPointer<EncoderPatternSetting>::create();
}

bool EncoderPatternModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to the size is allowed and appends.
    if (parent.isValid() || row < 0 || row > m_patterns.size() || count < 1)
        return false;
    // Qt takes the last row inclusively: row 2 with count 3 announces 2 to 4.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_patterns.insert(row + i, newPattern());
    endInsertRows();
    return true;
}

bool EncoderPatternModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // The last row to go must exist: of 4 rows, row 2 with count 2 ends at 3 and passes, count 3
    // is refused.
    if (parent.isValid() || row < 0 || count < 1 || row + count - 1 >= m_patterns.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Drops the list's share only; a pattern still held elsewhere lives on.
    m_patterns.remove(row, count);
    endRemoveRows();
    return true;
}

QSharedPointer<EncoderPatternSetting> EncoderPatternModel::patternAt(int index) const
{
    if (index < 0 || index >= m_patterns.size())
        return {};
    return m_patterns.at(index);
}

void EncoderPatternModel::setPatternCount(int count)
{
    const int rows = m_patterns.size();
    if (count < 0 || count == rows)
        return;
    if (count < rows)
        removeRows(count, rows - count);
    else
        insertRows(rows, count - rows);
}

void EncoderPatternModel::setUseType(int index, UseType type)
{
    if (index < 0 || index >= m_patterns.size())
        return;
    m_patterns.at(index)->setType(type);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, { Qt::DisplayRole });
}
