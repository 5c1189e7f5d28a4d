#ifndef FIXEDINPUTTABLEDATA_H
#define FIXEDINPUTTABLEDATA_H

#include <QMap>
#include <QObject>

// The input codes of the fixed input mode: for n inputs (2, 4, 6, 8 or 10) every n-bit code
// with exactly n/2 bits set, in descending order; area k takes the k-th code (bit 0 is the
// first input column used). Ten inputs keep the first 128 of their 252 codes.
class FixedInputTableData : public QObject
{
    Q_OBJECT
public:
    explicit FixedInputTableData(QObject *parent = nullptr);

    // 0 below 2 areas; else the fewest inputs whose table holds that many areas (10 at most).
    static int inputCountForAreas(int areaCount);
    // 0 when the count needs no inputs or the table has no such area.
    int pattern(int areaCount, int areaNumber) const;
    const QMap<int, int> &table(int inputs) const;

private:
    QMap<int, int> m_table2;
    QMap<int, int> m_table4;
    QMap<int, int> m_table6;
    QMap<int, int> m_table8;
    QMap<int, int> m_table10;
};

#endif // FIXEDINPUTTABLEDATA_H
