#ifndef ENCODERPATTERNDELEGATE_H
#define ENCODERPATTERNDELEGATE_H

#include <QStyledItemDelegate>

// Gives every row of the pattern list the size its model asks for.
class EncoderPatternDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EncoderPatternDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // ENCODERPATTERNDELEGATE_H
