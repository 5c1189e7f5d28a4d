#ifndef ENCODERANGULARSPEEDTABLEMODEL_H
#define ENCODERANGULARSPEEDTABLEMODEL_H

#include "settings/encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

// The area grid of a four-encoder pattern: rows are velocity bands, columns angular velocity
// bands, and each cell holds the area used there (255: none, shown "--"). The grid is kept per
// column, as the pattern stores it. The cell holding standstill and the cell a calculation points
// to are coloured.
class EncoderAngularSpeedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)

public:
    using Grid = QVector<QVector<EncoderSpeedArgs>>;
    enum { NoArea = 255 };

    explicit EncoderAngularSpeedTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int divisorCount() const { return m_divisorCount; }
    int angularVelocityDivisorCount() const { return m_angularVelocityDivisorCount; }
    int areaCount() const { return m_areaCount; }
    QStringList areaComments() const { return m_areaComments; }
    Grid grid() const { return m_grid; }
    // The area of a cell, -1 outside the grid.
    int selectArea(int row, int column) const;
    // The grid by column; one empty cell when the grid is empty.
    QList<QList<EncoderSpeedArgs>> areaArgs() const;
    QColor cellColor(int row, int column) const;

    void setZeroCell(int row, int column);
    void setCalculationCell(bool enabled, int row, int column);

signals:
    void divisorCountChanged();
    void areaCountChanged(int areaCount);
    void areaCommentsChanged(QStringList comments);
    void zeroSpeedChanged();

public slots:
    void setDivisorCount(int count);
    void setAngularVelocityDivisorCount(int count);
    void updateDivisorCount();
    void setAreaCount(int count);
    void setSelectArea(int row, int column, int area);
    void setSelectArea(QVector<QVector<EncoderSpeedArgs>> grid);
    void setAreaComments(QStringList comments);

private:
    bool isCell(int row, int column) const;
    EncoderSpeedArgs newCell() const { return EncoderSpeedArgs(m_maxSpeed, m_minSpeed, NoArea); }

    Grid m_grid;
    int m_divisorCount = 0;
    int m_angularVelocityDivisorCount = 0;
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    int m_areaCount = 0;
    QStringList m_areaComments;
    int m_zeroRow = 0;
    int m_zeroColumn = 0;
    bool m_calculationEnabled = false;
    int m_calculationRow = -1;
    int m_calculationColumn = -1;
    QColor m_zeroLineColor { QStringLiteral("#F5FAF3") };
    QColor m_zeroCellColor { QStringLiteral("#EDEFEF") };
    QColor m_calculationColor { QStringLiteral("#f0e68c") };
    QColor m_cellColor { QStringLiteral("#FFFFFF") };
};

#endif // ENCODERANGULARSPEEDTABLEMODEL_H
