/*
 * Walks a held record along the runs of the layout that fits its group and length, and overwrites
 * the fields that break their rules with text of the same width. recordsInRange hands each
 * non-empty record to recordInRange, which finds the layout, asks the owner's Fields for rules and
 * names, and appends one correction per change. The file-local helpers turn field text into a
 * number, fit that number to its rule and turn it back into text. An object built without a table
 * returns records untouched.
 */
#include "heldrecordlayouts.h"

#include <algorithm>

namespace {
// Hexadecimal digits of either case, as the reply readers read every field: a value in
// lower-case digits is that number, named by it, not a text that is no number.
bool isHeldRecordDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The value of a field of hexadecimal digits, a signed one as a number of its width.
qint64 heldRecordFieldValue(const QByteArray &text, bool signedValue)
{
    qint64 value = text.toLongLong(nullptr, 16);
    // Four digits are read as two's complement: "FFFE" is 65534, which becomes -2. Other widths
    // stay unsigned whatever the rule says.
    if (signedValue && text.size() == 4 && value >= 0x8000)
        value -= 0x10000;
    return value;
}

QByteArray heldRecordFieldText(qint64 value, int width)
{
    // The mask cuts a negative number to its field: -2 at width 4 gives "FFFE", not sixteen
    // digits. Shifting a 64-bit value by 64 is undefined, so widths from 16 up take the full mask.
    const quint64 mask = width >= 16 ? ~quint64(0) : (quint64(1) << (4 * width)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QString heldRecordQuoted(const QByteArray &text)
{
    return QStringLiteral("\"%1\"").arg(QString::fromLatin1(text));
}

qint64 heldRecordInRange(const HeldRecordLayouts::FieldRule &rule, qint64 value)
{
    if (rule.range.contains(value))
        return value;
    // A replacement given by the rule goes before the nearest value: with a range of 0 to 1 and
    // outside 0, a 5 becomes 0, not 1.
    return rule.outside ? *rule.outside : rule.range.nearest(value);
}
} // namespace

int HeldRecordLayouts::Layout::length() const
{
    int characters = 0;
    // Runs of 1 x 12, three of 4 x 2 and one of 256 x 4 give 12 + 24 + 1024 = 1060 characters.
    for (const Run &run : runs)
        characters += run.count * run.width;
    return characters;
}

// The object counts as bounded even when no row matches the model: the layouts are then empty, and
// recordInRange drops whatever it is given.
HeldRecordLayouts::HeldRecordLayouts(const QVector<ModelLayouts> &table, int model)
    : m_bounded(true)
{
    for (const ModelLayouts &modelLayouts : table) {
        if (model < 0 || modelLayouts.model == model)
            m_layouts += modelLayouts.layouts;
    }
}

const HeldRecordLayouts::Layout *HeldRecordLayouts::layoutOf(int group, int length) const
{
    // The group range is half-open: group 5 with 4 groups covers 5 to 8. The pointer returned
    // leads into m_layouts, so it must not outlive this object.
    for (const Layout &layout : m_layouts) {
        if (group >= layout.group && group < layout.group + layout.groups
            && layout.length() == length)
            return &layout;
    }
    return nullptr;
}

const HeldRecordLayouts::Layout *HeldRecordLayouts::firstOfGroup(int group) const
{
    for (const Layout &layout : m_layouts) {
        if (group >= layout.group && group < layout.group + layout.groups)
            return &layout;
    }
    return nullptr;
}

QByteArray HeldRecordLayouts::recordInRange(int group, const QByteArray &record,
                                            const Fields &fields,
                                            QVector<FieldCorrection> *corrections) const
{
    if (!m_bounded)
        return record;
    const Layout *layout = layoutOf(group, record.size());
    if (!layout) {
        //: A kept record that no write can use is dropped: its length as found, and none.
        corrections->append({ fields.recordName(group, record.size()),
                              tr("%1 characters").arg(record.size()), tr("nothing") });
        return QByteArray();
    }
    QByteArray now = record;
    const QSet<int> taken = fields.takenElsewhere(group, record.size());
    int at = 0;
    int field = 0;
    for (const Run &run : layout->runs) {
        const FieldRule rule = fields.ruleOf(run.kind);
        for (int index = 0; index < run.count; ++index, at += run.width) {
            // Counted before the skip below, so a field's number is its place in the whole record,
            // unchecked fields included.
            ++field;
            if (rule.check == Skipped || taken.contains(at))
                continue;
            const QByteArray text = record.mid(at, run.width);
            const bool digits = std::all_of(text.cbegin(), text.cend(), isHeldRecordDigit);
            QByteArray fixed = text;
            if (rule.check == Characters) {
                if (!digits)
                    fixed = heldRecordFieldText(0, run.width);
            } else {
                const qint64 value
                    = digits ? heldRecordFieldValue(text, rule.signedValue) : rule.notANumber;
                // A value in range goes back as the sensor held it, in its own digits.
                const qint64 now = heldRecordInRange(rule, value);
                // Text that is no number must be rewritten even when notANumber is itself in
                // range; comparing the values alone would leave it in place.
                if (!digits || now != value)
                    fixed = heldRecordFieldText(now, run.width);
            }
            if (fixed == text)
                continue;
            // The new text has exactly the run's width, so the offsets of the fields after it
            // still hold.
            now.replace(at, run.width, fixed);
            // A field kept as held shows its characters; a value, its number.
            const bool number = rule.check == Value;
            corrections->append(
                { fields.fieldName(group, record.size(), run, index, field),
                  number && digits ? QString::number(heldRecordFieldValue(text, rule.signedValue))
                                   : heldRecordQuoted(text),
                  number ? QString::number(heldRecordFieldValue(fixed, rule.signedValue))
                         : heldRecordQuoted(fixed) });
        }
    }
    return now;
}

QMap<int, QByteArray> HeldRecordLayouts::recordsInRange(const QMap<int, QByteArray> &records,
                                                        const Fields &fields,
                                                        QVector<FieldCorrection> *corrections) const
{
    if (!m_bounded)
        return records;
    QMap<int, QByteArray> kept;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // A dropped record comes back empty, with its correction already appended.
        const QByteArray record = recordInRange(it.key(), it.value(), fields, corrections);
        if (!record.isEmpty())
            kept.insert(it.key(), record);
    }
    return kept;
}
