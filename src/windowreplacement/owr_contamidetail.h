#ifndef OWR_CONTAMIDETAIL_H
#define OWR_CONTAMIDETAIL_H

#include "link/sharpgtdata.h"

#include <QObject>
#include <QVector>

// One accepted contamination reading: the measurement record and the eight channel values
// taken from it (channel 1 at index 0).
class OWR_ContamiDetail : public QObject
{
    Q_OBJECT
public:
    explicit OWR_ContamiDetail(QObject *parent = nullptr);
    OWR_ContamiDetail(const OWR_ContamiDetail &other);
    OWR_ContamiDetail &operator=(const OWR_ContamiDetail &other);

    // The values become entries 1 to 8 of the record's second list, or none when either list
    // is empty.
    void setContamiData(const SharpGTData &data);
    SharpGTData contamiData() const { return m_data; }
    QVector<int> values() const { return m_values; }
    void setValues(const QVector<int> &values) { m_values = values; }
    int firstListValueAt(int index) const { return m_data.firstListValueAt(index); }
    int secondListValueAt(int index) const { return m_data.secondListValueAt(index); }
    void clear();

private:
    SharpGTData m_data;
    QVector<int> m_values;
};

Q_DECLARE_METATYPE(OWR_ContamiDetail)

#endif // OWR_CONTAMIDETAIL_H
