/*
 * Takes a row's size from the model's Qt::SizeHintRole data and falls back to the style's size for
 * an invalid index.
 */
#include "encoderpatterndelegate.h"

EncoderPatternDelegate::EncoderPatternDelegate(QObject *parent) : QStyledItemDelegate(parent)
{ }

QSize EncoderPatternDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (index.isValid() && index.model())
        return index.data(Qt::SizeHintRole).toSize();
    return QStyledItemDelegate::sizeHint(option, index);
}
