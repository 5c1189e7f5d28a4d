#include "heldrecordwriter.h"

HeldRecordWriter::HeldRecordWriter(const QByteArray &held) : m_held(held)
{ }

void HeldRecordWriter::add(const QByteArray &field)
{
    m_data += field;
}

void HeldRecordWriter::keep(const QByteArray &fallback)
{
    m_kept.append({ m_data.size(), fallback.size() });
    m_data += fallback;
}

void HeldRecordWriter::add(bool used, const QByteArray &field, const QByteArray &fallback)
{
    if (used)
        add(field);
    else
        keep(fallback);
}

QByteArray HeldRecordWriter::data() const
{
    // A record of another size is another layout's (or none): nothing of it fits.
    if (m_held.size() != m_data.size())
        return m_data;
    QByteArray data = m_data;
    for (const auto &kept : m_kept)
        data.replace(kept.first, kept.second, m_held.mid(kept.first, kept.second));
    return data;
}
