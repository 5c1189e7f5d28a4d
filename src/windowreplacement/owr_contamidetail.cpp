/*
 * Value holder for one record and its channel values, made copyable although it is a QObject.
 */
#include "owr_contamidetail.h"

OWR_ContamiDetail::OWR_ContamiDetail(QObject *parent) : QObject(parent)
{ }

OWR_ContamiDetail::OWR_ContamiDetail(const OWR_ContamiDetail &other)
    : QObject(nullptr), m_data(other.m_data), m_values(other.m_values)
{ }

OWR_ContamiDetail &OWR_ContamiDetail::operator=(const OWR_ContamiDetail &other)
{
    m_data = other.m_data;
    m_values = other.m_values;
    return *this;
}

void OWR_ContamiDetail::setContamiData(const SharpGTData &data)
{
    m_data = data;
    m_values.clear();
    if (data.firstList.isEmpty() || data.secondList.isEmpty())
        return;
    // Entry 0 is skipped, so entry 1 lands at index 0.
    for (int index = 1; index <= 8; ++index)
        m_values.append(data.secondListValueAt(index));
}

void OWR_ContamiDetail::clear()
{
    m_data = SharpGTData();
    m_values.clear();
}
