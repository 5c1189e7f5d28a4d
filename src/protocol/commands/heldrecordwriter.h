#ifndef HELDRECORDWRITER_H
#define HELDRECORDWRITER_H

#include <QByteArray>
#include <QPair>
#include <QVector>

// A setting record built field by field. A field the configuration does not use is written as
// the sensor held it in the record read last, so an unchanged configuration gives the record
// back as read; where no record of the same size was read, as its fallback.
class HeldRecordWriter
{
public:
    explicit HeldRecordWriter(const QByteArray &held);

    // A field the configuration uses.
    void add(const QByteArray &field);
    // A field it does not use, with the value written where the sensor held none.
    void keep(const QByteArray &fallback);
    void add(bool used, const QByteArray &field, const QByteArray &fallback);

    QByteArray data() const;

private:
    QByteArray m_held;
    QByteArray m_data;
    QVector<QPair<int, int>> m_kept; // where and how long
};

#endif // HELDRECORDWRITER_H
