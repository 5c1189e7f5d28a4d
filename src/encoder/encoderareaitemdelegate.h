#ifndef ENCODERAREAITEMDELEGATE_H
#define ENCODERAREAITEMDELEGATE_H

#include <QStyledItemDelegate>

// What the delegates of the encoder tables share: editors fill their cell, and an area picker
// that gets hidden closes as an editor.
class EncoderAreaItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EncoderAreaItemDelegate(QObject *parent = nullptr);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};

#endif // ENCODERAREAITEMDELEGATE_H
