#ifndef AREATABLEVIEW_H
#define AREATABLEVIEW_H

#include <QPointer>
#include <QTableView>
#include <QVector>

class AreaActionMenu;

// A compact strip of area cells sized by the model's size hints, in either layout: areas down
// the rows (the area table itself) or across the columns (through the inverter proxy).
class AreaTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool isVirgin READ isVirgin WRITE setVirgin NOTIFY isVirginChanged)
public:
    explicit AreaTableView(QWidget *parent = nullptr);

    bool isVirgin() const { return m_virgin; }
    int currentSelectedIndex() const;
    int areaCount() const;
    bool isItemHidden(int index) const;
    void setActionMenu(AreaActionMenu *menu);
    AreaActionMenu *actionMenu() const { return m_actionMenu; }
    // Areas run down the rows of the current model.
    bool isVerticalModel() const;

public Q_SLOTS:
    void setModel(QAbstractItemModel *model) override;
    void setCurrentSelectedIndex(int current);
    void setItemVisible(int index, bool visible);
    void setVirgin(bool state);
    void setDraggable(bool state);

Q_SIGNALS:
    void currentSelectionChanged(int index);
    void isVirginChanged(bool state);

protected Q_SLOTS:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void recalculateSeizes();
    void resizeColumns(const QModelIndex &parent, int first, int last);
    void resizeHeaders(Qt::Orientation orientation, int first, int last);
    void resizeRows(const QModelIndex &parent, int first, int last);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void showActionMenu(const QPoint &position);

private:
    int areaIndexOf(const QModelIndex &index) const;
    void updateFixedSize();

    bool m_virgin = true;
    bool m_firstAreaVisible = true;
    QPointer<AreaActionMenu> m_actionMenu;
    bool m_shown = false;
    QVector<QMetaObject::Connection> m_modelConnections;
};

#endif // AREATABLEVIEW_H
