#ifndef ENCODERHEADERSTABLEDELEGATE_H
#define ENCODERHEADERSTABLEDELEGATE_H

#include <QStyledItemDelegate>

// Spin boxes for the from and to cells of a band editor, limited to the ranges the band checker
// allows. Tab stays inside the editor instead of committing and moving on.
class EncoderHeadersTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum SpeedTableIndex { FromSpeed = 0, ToSpeed = 1 };

    explicit EncoderHeadersTableDelegate(int descending, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    int fromSpeedMin() const { return m_fromMin; }
    int fromSpeedMax() const { return m_fromMax; }
    int toSpeedMin() const { return m_toMin; }
    int toSpeedMax() const { return m_toMax; }
    void setFromSpeedMin(int min) { m_fromMin = min; }
    void setFromSpeedMax(int max) { m_fromMax = max; }
    void setToSpeedMin(int min) { m_toMin = min; }
    void setToSpeedMax(int max) { m_toMax = max; }
    int descending() const { return m_descending; }

signals:
    void editingFinished();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    int m_fromMin = 0;
    int m_fromMax = 0;
    int m_toMin = 0;
    int m_toMax = 0;
    int m_descending;
};

#endif // ENCODERHEADERSTABLEDELEGATE_H
