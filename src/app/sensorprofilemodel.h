#ifndef SENSORPROFILEMODEL_H
#define SENSORPROFILEMODEL_H

#include <QAbstractTableModel>
#include <QJsonObject>
#include <QVector>

// The sensor profiles the catalogue folder holds (every catalogue file there that names a
// product), one row each: order, title, version, the program revision it needs and whether it
// is supported directly or only through import. Rows that need a newer program are yellow.
class SensorProfileModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum ParametersColumn {
        OrderColumn = 0,
        ProductColumn = 1,
        VersionColumn = 2,
        MinVersionColumn = 3,
        SupportedColumn = 4,
        LastColumn = 5
    };

    // Reads the "plugins" folder beside the program.
    explicit SensorProfileModel(const QString &revision, QObject *parent = nullptr);
    // Reads the given folder.
    SensorProfileModel(const QString &revision, const QString &folder, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Order first, then title in plain code-unit order.
    static bool profileLessThan(const QJsonObject &a, const QJsonObject &b);

private:
    void load(const QString &folder);

    QString m_revision;
    QVector<QJsonObject> m_profiles;
};

#endif // SENSORPROFILEMODEL_H
