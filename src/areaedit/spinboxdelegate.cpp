/*
 * Edits the number cells of a vertex table in a spin box whose limits depend on the coordinate
 * type and the column. Values travel under the edit role from the model to the box and back. The
 * maximum and the type are read when an editor is made, so a change does not reach one already
 * open.
 */
#include "spinboxdelegate.h"

#include <QDoubleSpinBox>

SpinBoxDelegate::SpinBoxDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    auto *editor = new QDoubleSpinBox(parent);
    if (m_coordinateType == ControlsTableModel::CartesianCoordinate) {
        // Both Cartesian columns share these limits: a maximum of 4000 allows -4000 to 4000.
        editor->setRange(-m_maximum, m_maximum);
        editor->setDecimals(4);
    } else if (index.column() == ControlsTableModel::FirstColumn) {
        editor->setRange(0.0, m_maximum);
        editor->setDecimals(0);
    } else if (index.column() == ControlsTableModel::SecondColumn) {
        editor->setRange(-359.9999, 359.9999);
        editor->setDecimals(4);
    }
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The box clamps and rounds to the limits set in createEditor: a radius of 1234.6 opens as
    // 1235.
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
        spin->setValue(index.data(Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin)
        return;
    // Takes in text still being typed, which value() might otherwise miss.
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void SpinBoxDelegate::setMinRange(double minimum)
{
    if (minimum == m_minimum)
        return;
    m_minimum = minimum;
    emit minRangeChanged(minimum);
}

void SpinBoxDelegate::setMaxRange(double maximum)
{
    // An unchanged value sends no notice, so linked properties cannot set each other endlessly.
    if (maximum == m_maximum)
        return;
    m_maximum = maximum;
    emit maxRangeChanged(maximum);
}

void SpinBoxDelegate::setCoordinateType(ControlsTableModel::CoordinateType coordinateType)
{
    if (coordinateType == m_coordinateType)
        return;
    m_coordinateType = coordinateType;
    emit coordinateTypeChanged(coordinateType);
}
