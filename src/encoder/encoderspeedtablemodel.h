#ifndef ENCODERSPEEDTABLEMODEL_H
#define ENCODERSPEEDTABLEMODEL_H

#include "settings/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

// The speed bands of a single-velocity pattern: one row per band with its from and to speed
// (cm/s, running upwards and chained) and its area. Editing a to speed re-chains the rows after it.
class EncoderSpeedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(
        QColor disabledColor READ disabledColor WRITE setDisabledColor NOTIFY disabledColorChanged)
    Q_PROPERTY(
        QColor warningColor READ warningColor WRITE setWarningColor NOTIFY warningColorChanged)

public:
    enum SpeedTableColumn { FromSpeedColumn = 0, ToSpeedColumn = 1, AreaColumn = 2, ColumnCount };

    explicit EncoderSpeedTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int divisorCount() const { return m_divisorCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int areaCount() const { return m_areaCount; }
    QColor disabledColor() const { return m_disabledColor; }
    QColor warningColor() const { return m_warningColor; }
    QStringList areaComments() const { return m_areaComments; }
    bool isMinMaxSpeedEditEnabled() const { return m_minMaxSpeedEditEnabled; }
    QVector<EncoderSpeedArgs> speedArgs() const { return m_rows; }

    // -1 for a row outside the table.
    long fromSpeed(int row) const;
    long toSpeed(int row) const;
    int selectArea(int row) const;
    QList<long> fromSpeeds() const;
    QList<long> toSpeeds() const;
    QList<int> selectAreas() const;

    // Bounds the user may not edit: from speeds that follow the chain, and the outer bounds
    // unless min/max editing is on.
    bool isEditLocked(int row, int column) const;
    // Bounds drawn as warnings because they lie near standstill.
    bool isInDeadBand(int row, int column) const;
    QString areaComment(int area) const;

signals:
    void divisorCountChanged(int divisorCount);
    void minSpeedChanged(int minSpeed);
    void maxSpeedChanged(int maxSpeed);
    void areaCountChanged(int areaCount);
    void disabledColorChanged(QColor color);
    void warningColorChanged(QColor color);
    void areaCommentsChanged(QStringList comments);

public slots:
    void setDivisorCount(int count);
    void setSpeedArgs(QVector<EncoderSpeedArgs> args);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setAreaCount(int count);
    void setDisabledColor(QColor color);
    void setWarningColor(QColor color);
    void setAreaComments(QStringList comments);
    void setMinMaxSpeedEditEnabled(bool enabled);
    void setFromSpeed(int row, long speed);
    void setToSpeed(int row, long speed);
    void setSelectArea(int row, int area);
    // Rows from "Key=value" lines ("FromSpeed", "ToSpeed", "SelectArea", separated by ":").
    void setContent(QString content);

private:
    bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void storeFromSpeed(int row, long speed);
    void storeToSpeed(int row, long speed);
    // Announces the cell written and every row whose bounds changed with it.
    void announceChanges(const QVector<EncoderSpeedArgs> &before, int row, int column);

    int m_divisorCount = 0;
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    QVector<EncoderSpeedArgs> m_rows;
    int m_areaCount = 0;
    QColor m_disabledColor { QStringLiteral("#C0C0C0") };
    QColor m_warningColor { Qt::red };
    QStringList m_areaComments;
    bool m_minMaxSpeedEditEnabled = false;
};

#endif // ENCODERSPEEDTABLEMODEL_H
