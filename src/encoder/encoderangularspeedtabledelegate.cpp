/*
 * Puts an area picker into a grid cell and translates between the picker's item index and the area
 * the model stores. An editor is created with the current comments and item count, filled from the
 * model's EditRole, and written back through setData(). Picks are also announced at once as
 * areaComboChanged, separately from that write. The area count and comments must be set here
 * before an editor opens for it to start with them.
 */
#include "encoderangularspeedtabledelegate.h"

#include "encoderangularspeedtablemodel.h"
#include "vnq_selectareacombobox.h"

EncoderAngularSpeedTableDelegate::EncoderAngularSpeedTableDelegate(QObject *parent)
    : EncoderAreaItemDelegate(parent)
{ }

QWidget *EncoderAngularSpeedTableDelegate::createEditor(QWidget *parent,
                                                        const QStyleOptionViewItem &option,
                                                        const QModelIndex &index) const
{
    if (!index.isValid())
        return EncoderAreaItemDelegate::createEditor(parent, option, index);
    auto *picker = new VNQ_SelectAreaComboBox(parent);
    picker->setAreaComments(m_areaComments);
    picker->setItemCount(m_areaCount);
    const int row = index.row();
    const int column = index.column();
    // Editors are made in a const call; the choice is still this delegate's to announce.
    auto *self = const_cast<EncoderAngularSpeedTableDelegate *>(this);
    // Connected once the items are in, so filling the picker does not reach areaComboChanged. Row
    // and column are captured by value and stay those of the cell the editor was made for.
    connect(picker, &SelectAreaComboBox::currentIndexChanged, self,
            [self, row, column](int areaIndex) {
                emit self->areaComboChanged(row, column, areaIndex);
            });
    // An open picker follows a change of the area count; its comments stay those it was made with.
    connect(this, &EncoderAngularSpeedTableDelegate::areaCountChanged, picker,
            &SelectAreaComboBox::setItemCount);
    return picker;
}

void EncoderAngularSpeedTableDelegate::setEditorData(QWidget *editor,
                                                     const QModelIndex &index) const
{
    auto *picker = qobject_cast<SelectAreaComboBox *>(editor);
    if (!picker) {
        EncoderAreaItemDelegate::setEditorData(editor, index);
        return;
    }
    const int area = index.data(Qt::EditRole).toInt();
    // Item 0 is "--", so areas sit one item further down: area 4 selects item 5, and 255 selects
    // item 0.
    picker->setCurrentIndex(area == EncoderAngularSpeedTableModel::NoArea ? 0 : area + 1);
}

void EncoderAngularSpeedTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                    const QModelIndex &index) const
{
    auto *picker = qobject_cast<SelectAreaComboBox *>(editor);
    if (!picker) {
        EncoderAreaItemDelegate::setModelData(editor, model, index);
        return;
    }
    const int picked = picker->currentIndex();
    // Reverses the shift of setEditorData(): item 5 stores area 4, item 0 stores 255.
    model->setData(index, picked == 0 ? int(EncoderAngularSpeedTableModel::NoArea) : picked - 1,
                   Qt::EditRole);
}

void EncoderAngularSpeedTableDelegate::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(count);
}

void EncoderAngularSpeedTableDelegate::setAreaComments(QStringList comments)
{
    if (comments != m_areaComments)
        m_areaComments = comments;
}
