#include "heldrecordwriter.h"

#include <algorithm>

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
    for (const auto &kept : m_kept) {
        // The load brought every held record into its layout's ranges; a field of other
        // characters than the sensor's digits that came by another way keeps the fallback.
        const QByteArray held = m_held.mid(kept.first, kept.second);
        const bool digits = std::all_of(held.cbegin(), held.cend(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        });
        if (digits)
            data.replace(kept.first, kept.second, held);
    }
    return data;
}
