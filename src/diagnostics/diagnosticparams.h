#ifndef DIAGNOSTICPARAMS_H
#define DIAGNOSTICPARAMS_H

#include <QList>
#include <QString>

// One item of a diagnostic panel model: what it is called, whether it is an input or an
// output, how its value reaches a tab, the value decoded from the last status, and its row
// in each tab of the model (-1 where a tab does not show it). An item shown on two tabs is
// one item with two rows, so both rows always show the same value.
class DiagnosticParams
{
public:
    enum DataType { BoolType = 0, StringType = 1 };

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString type() const { return m_type; }
    void setType(const QString &type) { m_type = type; }
    DataType dataType() const { return m_dataType; }
    void setDataType(DataType type) { m_dataType = type; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }
    QList<int> indexes() const { return m_indexes; }
    void setIndexes(const QList<int> &indexes) { m_indexes = indexes; }
    // Replaces the row of one tab; a position outside the list changes nothing.
    void setIndex(int position, int value);
    int index(int tab) const { return m_indexes.value(tab, -1); }

private:
    QString m_name;
    QString m_type;
    DataType m_dataType = BoolType;
    QString m_value;
    QList<int> m_indexes;
};

#endif // DIAGNOSTICPARAMS_H
