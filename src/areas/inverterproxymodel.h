#ifndef INVERTERPROXYMODEL_H
#define INVERTERPROXYMODEL_H

#include <QAbstractProxyModel>
#include <QMetaObject>
#include <QVector>

// The area table transposed: areas across the columns, fields down the rows. Its state cells
// show whether an area has been confirmed rather than its error or change state.
class InverterProxyModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit InverterProxyModel(QObject *parent = nullptr);

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Replacing the source also cuts every connection to the previous one.
    void setSourceModel(QAbstractItemModel *model) override;

private:
    bool isForceValid(int area) const;
    void connectSource(QAbstractItemModel *model);

    QVector<QMetaObject::Connection> m_sourceConnections;
    bool m_moving = false;
};

#endif // INVERTERPROXYMODEL_H
