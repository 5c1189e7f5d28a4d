#ifndef AREASEQUENCETABLEDELEGATE_H
#define AREASEQUENCETABLEDELEGATE_H

#include <QHash>
#include <QStyledItemDelegate>
#include <QVector>

// Centres the "Select all" boxes, toggles them by a click anywhere in the cell, and edits a
// row's destinations in a drop-down of check boxes that offers every area but the row's own.
class AreaSequenceTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AreaSequenceTableDelegate(QObject *parent = nullptr);

    void setMaxSequenceCheck(bool active, int max);
    bool isCheckActive() const { return m_checkActive; }
    int maxSequenceCount() const { return m_maxSequenceCount; }
    QHash<int, int> areaIdHash() const { return m_areaIdHash; }
    // The areas a row may be followed by: all rows' areas but its own, ascending.
    QVector<int> candidateAreas(int row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void setAreaIdHash(const QHash<int, int> &hash);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintClosedDropDown(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const;

    QHash<int, int> m_areaIdHash;
    bool m_checkActive = false;
    int m_maxSequenceCount = 1;
};

#endif // AREASEQUENCETABLEDELEGATE_H
