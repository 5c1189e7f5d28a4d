/*
 * Holds a sensor's properties as key and text pairs in order of arrival, and converts them only
 * when an accessor asks. fill and the setters go through setValue, the accessors through getValue,
 * each with its own fallback for a missing key. Distances are also multiplied by the stored range
 * resolution.
 */
#include "kltinformation.h"

#include <QJsonObject>

namespace {
const QString NotSet = QStringLiteral("Not set");
constexpr long DefaultErrDistLimit = 0xFFFFF;
} // namespace

KltInformation::KltInformation(QObject *parent) : QObject(parent)
{ }

QString KltInformation::getValue(const QString &key, const QString &value) const
{
    for (const auto &pair : m_pairs) {
        // A stored key only has to begin with the one asked for, and the first such pair wins, so
        // the order of arrival can matter. setValue compares whole keys.
        if (pair.first.startsWith(key))
            return pair.second;
    }
    return value;
}

void KltInformation::setValue(const QString &key, const QString &value)
{
    for (auto &pair : m_pairs) {
        if (pair.first == key) {
            pair.second = value;
            return;
        }
    }
    m_pairs.append({ key, value });
}

void KltInformation::setProductName(const QString &name)
{
    setValue(QStringLiteral("product_name"), name);
}

void KltInformation::clear()
{
    m_pairs.clear();
}

int KltInformation::number(const QString &key, const QString &fallback) const
{
    // The fallback stands in for a missing key only; stored text that is no whole number gives 0.
    return getValue(key, fallback).toInt();
}

long KltInformation::range(const QString &key) const
{
    // A stored range of 4000 with a resolution of 2 gives 8000; without a stored resolution the
    // factor is 1.
    return getValue(key, QStringLiteral("0")).toLong() * rangeResolution();
}

int KltInformation::frontStep() const
{
    return number(QStringLiteral("front_step"), QStringLiteral("0"));
}

int KltInformation::totalSteps() const
{
    return number(QStringLiteral("num_steps"), QStringLiteral("0"));
}

int KltInformation::firstStep() const
{
    return number(QStringLiteral("first_step"), QStringLiteral("0"));
}

int KltInformation::lastStep() const
{
    return number(QStringLiteral("last_step"), QStringLiteral("0"));
}

int KltInformation::fieldOfView() const
{
    return number(QStringLiteral("field_of_view"), QStringLiteral("0"));
}

QString KltInformation::productName() const
{
    return getValue(QStringLiteral("product_name"), NotSet);
}

QString KltInformation::serialNumber() const
{
    return getValue(QStringLiteral("serial_number"), NotSet).trimmed();
}

QString KltInformation::firmwareVersion() const
{
    return getValue(QStringLiteral("firmware_version"), NotSet);
}

int KltInformation::maxAreas() const
{
    return number(QStringLiteral("max_areas"), QStringLiteral("0"));
}

int KltInformation::maxRegions() const
{
    return number(QStringLiteral("max_regions"), QStringLiteral("0"));
}

int KltInformation::rangeResolution() const
{
    return number(QStringLiteral("range_resolution"), QStringLiteral("1"));
}

int KltInformation::errDistThreshold() const
{
    return number(QStringLiteral("error_dist_threshold"), QStringLiteral("10000"));
}

long KltInformation::errDistLimit() const
{
    QString text
        = getValue(QStringLiteral("error_dist_limit"), QStringLiteral("0xFFFFF")).trimmed();
    // The text is read as hex with or without the prefix: 0x2710 and 2710 both give 10000. Text
    // that does not parse gives the default limit.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const long value = text.toLong(&ok, 16);
    return ok ? value : DefaultErrDistLimit;
}

long KltInformation::maxRange() const
{
    return range(QStringLiteral("max_range"));
}

long KltInformation::areaMaxRange() const
{
    return range(QStringLiteral("area_max_range"));
}

long KltInformation::minRange() const
{
    return range(QStringLiteral("min_range"));
}

void KltInformation::fill(const QString &productName, const QJsonArray &information)
{
    // Set before the entries, so a product_name among them replaces the name passed in.
    if (!productName.isEmpty())
        setProductName(productName);
    for (const QJsonValue &value : information) {
        const QJsonObject entry = value.toObject();
        const QString nameKey = QStringLiteral("name");
        const QString valueKey = QStringLiteral("value");
        if (!entry.contains(nameKey) || !entry.contains(valueKey))
            continue;
        const QJsonValue stored = entry.value(valueKey);
        QString text;
        // toInt gives 0 for a number with a fraction, so 2.5 is stored as 0. Values that are
        // neither number nor string are stored as empty text, which then hides the accessors'
        // fallbacks.
        if (stored.isDouble())
            text = QString::number(stored.toInt());
        else if (stored.isString())
            text = stored.toString();
        setValue(entry.value(nameKey).toString(), text);
    }
}
