/*
 * Keeps a set of named parameter values whose defaults, allowed values and linked fields come from
 * a JSON model. setModel has the model parsed, or taken from a cache shared by all sets, and then
 * reads the former values back in as text, so that those the new model accepts survive. setValue
 * checks a value against the allowed list and passes it to store, which also looks up the field
 * that goes with it. Changes run between beginUpdate and endUpdate: signals are blocked meanwhile,
 * and parametersChanged follows at the end.
 */
#include "regionparams.h"

#include "catalogue/jsonvariant.h"

#include <QMutex>
#include <QMutexLocker>

#include <limits>

namespace {
// A text under this name is also accepted by a model that has HysteresisType and HysteresisPercent
// in its place; see setParametersContent.
const QString Hysteresis = QStringLiteral("Hysteresis");
const QString HysteresisType = QStringLiteral("HysteresisType");
const QString HysteresisPercent = QStringLiteral("HysteresisPercent");
// The allowed values of one parameter model, generated ones included, never pass this: the
// catalogue's lists hold some dozens.
constexpr int MaximumAllowedValues = 100000;

// Only a whole JSON number is taken: the text "5" and the number 2.5 both give the default.
int intMember(const QJsonObject &object, const QString &key, int defaultValue)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toInt(defaultValue) : defaultValue;
}

// Texts written by older versions for the single hysteresis value.
QString migratedHysteresis(const QString &text)
{
    if (text == QLatin1String("6.25"))
        return QStringLiteral("128");
    if (text == QLatin1String("3.125") || text == QLatin1String("3.17"))
        return QStringLiteral("64");
    return text;
}
} // namespace

RegionParams::RegionParams(QObject *parent) : QObject(parent)
{ }

void RegionParams::onBeginUpdate()
{
    blockSignals(true);
}

void RegionParams::onEndUpdate()
{
    // Signals must be let through again before the emit, or parametersChanged itself would be
    // swallowed.
    blockSignals(false);
    emit parametersChanged();
}

QVariant RegionParams::value(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(key, defaultValue);
}

bool RegionParams::isDefault() const
{
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (it.value() != m_defaults.value(it.key()))
            return false;
    }
    return true;
}

// A key that is unknown or has no listed values allows nothing.
bool RegionParams::isAllowedValue(const QString &key, const QVariant &value) const
{
    return m_allowed.value(key).contains(value);
}

// Does no checking; setValue decides what may be stored. The field is looked up anew with each
// value, because setValueForField and setValueWithField write to the parameter it names.
void RegionParams::store(const QString &key, const QVariant &value)
{
    beginUpdate();
    m_values.insert(key, value);
    // The model's description as setModel kept it: searching the model for it each time costs
    // more than the rest of the change.
    m_fields.insert(key, fieldForValue(m_descriptions.value(key), value));
    endUpdate();
}

// True means that nothing had to be adjusted: the value was allowed, was held already, or its key
// is unknown and ignored. False means that it was refused or replaced by a lower one. With 64, 128
// and 256 allowed, 200 stores 128 and returns false; 50 has nothing below it, so the old value
// stays.
bool RegionParams::setValue(const QString &key, const QVariant &value)
{
    if (!m_values.contains(key))
        return true;
    if (m_values.value(key) == value)
        return true;
    if (isAllowedValue(key, value)) {
        store(key, value);
        return true;
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return false;
    // The last allowed entry below the number wins: the greatest one in an ascending list.
    QVariant roundedDown;
    for (const QVariant &allowed : m_allowed.value(key)) {
        bool allowedIsNumber = false;
        const double allowedNumber = allowed.toDouble(&allowedIsNumber);
        if (allowedIsNumber && allowedNumber < number)
            roundedDown = allowed;
    }
    if (roundedDown.isValid() && roundedDown != m_values.value(key))
        store(key, roundedDown);
    return false;
}

// Changes only what isDefault compares with and reset returns to; the current value stays.
void RegionParams::setDefaultValue(const QString &key, const QVariant &defaultValue)
{
    if (!m_defaults.contains(key) || m_defaults.value(key) == defaultValue)
        return;
    beginUpdate();
    m_defaults.insert(key, defaultValue);
    endUpdate();
}

// The key names the parameter that does the choosing: the field belonging to its current value is
// the name of the parameter that is written.
void RegionParams::setValueForField(const QString &key, const QVariant &value)
{
    const QString field = m_fields.value(key);
    if (!field.isEmpty())
        setValue(field, value);
}

void RegionParams::setValueWithField(const QString &key, const QVariant &value,
                                     const QVariant &fieldValue)
{
    beginUpdate();
    setValue(key, value);
    // Looked up after setValue, since storing the new value can change which field applies.
    const QString field = m_fields.value(key);
    if (!field.isEmpty())
        setValue(field, fieldValue);
    endUpdate();
}

void RegionParams::reset()
{
    beginUpdate();
    for (const QString &name : qAsConst(m_names))
        m_values.insert(name, m_defaults.value(name));
    endUpdate();
}

void RegionParams::setModel(const QJsonArray &model)
{
    if (model == m_model)
        return;
    // Taken before the members are replaced, as it is built from the old names and values.
    const QStringList saved = parametersContent();
    beginUpdate();
    m_model = model;
    const ModelParameters parameters = parametersOf(model);
    m_names = parameters.names;
    m_values = parameters.defaults;
    m_allowed = parameters.allowed;
    m_defaults = parameters.defaults;
    m_fields = parameters.fields;
    m_descriptions = parameters.descriptions;
    endUpdate();
    // Comes after endUpdate because signals are blocked until then. Directly connected receivers
    // still see the new model's defaults, as the saved values return only afterwards.
    emit modelChanged(model);
    // Names the new model lacks are dropped, and numbers it does not allow are lowered to an
    // allowed one where there is one.
    setParametersContent(saved);
}

RegionParams::ModelParameters RegionParams::parametersOf(const QJsonArray &model)
{
    // A handful of models serve a whole catalogue; the parameter sets share what they hold.
    constexpr int MostModels = 16;
    // The cache is shared by every parameter set in the process, so finding and adding entries
    // both happen under the lock.
    static QMutex lock;
    static QVector<QPair<QJsonArray, ModelParameters>> known;
    QMutexLocker locker(&lock);
    for (const auto &entry : qAsConst(known)) {
        if (entry.first == model)
            return entry.second;
    }
    ModelParameters parameters;
    int room = MaximumAllowedValues;
    addParameters(model, room, parameters);
    // Once the cache is full, further models still work but are parsed on every call.
    if (known.size() < MostModels)
        known.append(qMakePair(model, parameters));
    return parameters;
}

// Flattens the model: an object with "items" is only a group, even if it has a name, and its
// members are added in order at any depth. Entries without items or a name are passed over. The
// room is shared by the whole walk.
void RegionParams::addParameters(const QJsonArray &items, int &room, ModelParameters &parameters)
{
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        if (object.contains(QStringLiteral("items")))
            addParameters(object.value(QStringLiteral("items")).toArray(), room, parameters);
        else if (object.value(QStringLiteral("name")).isString())
            addParameter(object, room, parameters);
    }
}

void RegionParams::addParameter(const QJsonObject &description, int &room,
                                ModelParameters &parameters)
{
    const QString name = description.value(QStringLiteral("name")).toString();
    const QVariant defaultValue = defaultValueOf(description);
    const QVariantList allowed = allowedValuesOf(description, room);
    // What one parameter uses up is gone for the following ones: after 60000 values, 40000 of the
    // 100000 remain.
    room -= allowed.size();
    parameters.names.append(name);
    parameters.allowed.insert(name, allowed);
    parameters.defaults.insert(name, defaultValue);
    parameters.fields.insert(name, fieldForValue(description, defaultValue));
    // Of descriptions with the same name the first is kept, the one findParameter would return.
    if (!parameters.descriptions.contains(name))
        parameters.descriptions.insert(name, description);
}

QJsonObject RegionParams::findParameter(const QJsonArray &model, const QString &name)
{
    for (const QJsonValue &item : model) {
        const QJsonObject object = item.toObject();
        if (object.contains(QStringLiteral("items"))) {
            const QJsonObject found
                = findParameter(object.value(QStringLiteral("items")).toArray(), name);
            // A match has at least a name, so an empty object can only mean that this group does
            // not hold it.
            if (!found.isEmpty())
                return found;
        } else if (object.value(QStringLiteral("name")).isString()
                   && object.value(QStringLiteral("name")).toString() == name) {
            return object;
        }
    }
    return QJsonObject();
}

QVariantList RegionParams::allowedValuesOf(const QJsonObject &description)
{
    return allowedValuesOf(description, MaximumAllowedValues);
}

// "values" may be an array or a single object, and each object either lists one "value" or
// describes a generated series. The room limits only generated values; listed ones are all taken.
QVariantList RegionParams::allowedValuesOf(const QJsonObject &description, int room)
{
    QVariantList result;
    if (!description.contains(QStringLiteral("values")))
        return result;
    const QJsonValue values = description.value(QStringLiteral("values"));
    if (!values.isArray()) {
        const QJsonObject object = values.toObject();
        if (object.contains(QStringLiteral("value")))
            result.append(jsonValueToVariant(object.value(QStringLiteral("value"))));
        else
            result = generatedValues(object, room);
        return result;
    }
    for (const QJsonValue &entry : values.toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.isEmpty())
            continue;
        // Generated values count like listed ones.
        if (object.contains(QStringLiteral("value")))
            result.append(jsonValueToVariant(object.value(QStringLiteral("value"))));
        else
            result.append(generatedValues(object, room - result.size()));
    }
    return result;
}

QVariantList RegionParams::generatedValues(const QJsonObject &generator)
{
    return generatedValues(generator, MaximumAllowedValues);
}

// With items_count 3, index_offset 1 and index_multiple 2 the indexes are 1, 3 and 5. If "use" is
// "index" or missing, these are the values; otherwise a multiple of 10 and an offset of 5 turn
// them into 15, 35 and 55.
QVariantList RegionParams::generatedValues(const QJsonObject &generator, int room)
{
    // A negative count gives an empty list, and one beyond the room is cut short. The room can be
    // below zero after long listed values, hence the qMax.
    const int count
        = qBound(0, intMember(generator, QStringLiteral("items_count"), 0), qMax(room, 0));
    const int indexOffset = intMember(generator, QStringLiteral("index_offset"), 0);
    const int indexMultiple = intMember(generator, QStringLiteral("index_multiple"), 1);
    const int multiple = intMember(generator, QStringLiteral("multiple"), 0);
    const int offset = generator.contains(QStringLiteral("value_offset"))
        ? intMember(generator, QStringLiteral("value_offset"), 0)
        : intMember(generator, QStringLiteral("offset"), 0);
    const QString use = generator.value(QStringLiteral("use")).toString(QStringLiteral("index"));
    const bool useIndex = use.trimmed().toLower() == QLatin1String("index");
    // Worked out in 64 bits: a generator with a value past the int range yields nothing.
    const auto fits = [](qint64 value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    QVariantList result;
    result.reserve(count);
    for (int j = 0; j < count; ++j) {
        const qint64 index = qint64(indexOffset) + qint64(j) * indexMultiple;
        // Checked before the index is multiplied: the product of two int values cannot overflow 64
        // bits.
        if (!fits(index))
            return QVariantList();
        const qint64 value = useIndex ? index : multiple * index + offset;
        if (!fits(value))
            return QVariantList();
        result.append(int(value));
    }
    return result;
}

QVariant RegionParams::defaultValueOf(const QJsonObject &description)
{
    // The int 0 also sets the type: parseValue reads later texts for this parameter as whole
    // numbers.
    if (!description.contains(QStringLiteral("default_value")))
        return 0;
    const QJsonValue value = description.value(QStringLiteral("default_value"));
    if (!value.isArray())
        return jsonValueToVariant(value);
    QVariantList list;
    for (const QJsonValue &element : value.toArray())
        list.append(jsonValueToVariant(element));
    return list;
}

// Only entries listed with their own value can carry a field. Generated values, and "values" given
// as a single object, have none.
QString RegionParams::fieldForValue(const QJsonObject &description, const QVariant &value)
{
    for (const QJsonValue &entry : description.value(QStringLiteral("values")).toArray()) {
        const QJsonObject object = entry.toObject();
        if (object.contains(QStringLiteral("field")) && object.contains(QStringLiteral("value"))
            && jsonValueToVariant(object.value(QStringLiteral("value"))) == value)
            return object.value(QStringLiteral("field")).toString();
    }
    return QString();
}

// The list 1, 2.5 becomes "1,2.5", which parseValue splits at the commas again.
QString RegionParams::valueText(const QVariant &value)
{
    if (value.type() != QVariant::List)
        return value.toString();
    QStringList texts;
    for (const QVariant &element : value.toList())
        texts.append(valueText(element));
    return texts.join(QLatin1Char(','));
}

// The type comes from a value already held, since the text does not show it. A list needs as many
// pieces as its model, each read in the type of the element at its place; otherwise an invalid
// value is returned.
QVariant RegionParams::parseValue(const QString &text, const QVariant &like)
{
    switch (like.type()) {
    case QVariant::Double:
        return text.toDouble();
    case QVariant::List: {
        const QVariantList templates = like.toList();
        const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (pieces.size() != templates.size())
            return QVariant();
        QVariantList list;
        for (int i = 0; i < pieces.size(); ++i)
            list.append(parseValue(pieces.at(i), templates.at(i)));
        return list;
    }
    case QVariant::String:
        return text;
    // Text that is not a whole number reads as 0 here.
    default:
        return text.toInt();
    }
}

QStringList RegionParams::parametersContent() const
{
    QStringList content;
    // Name and value go in with a single arg call, so a percent sign in either, such as the
    // hysteresis type "%", is not mistaken for a placeholder.
    for (const QString &name : m_names)
        content.append(QStringLiteral("%1=%2").arg(name, valueText(m_values.value(name))));
    return content;
}

void RegionParams::setParametersContent(const QStringList &content)
{
    beginUpdate();
    for (const QString &text : content) {
        const QStringList pieces = text.split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Also passes over "name=", whose empty part is skipped: such a text leaves the value as
        // it was.
        if (pieces.size() != 2)
            continue;
        const QString name = pieces.at(0).trimmed();
        QString valueText = pieces.at(1).trimmed();
        // Converted before the parameter is chosen, so "Hysteresis=6.25" arrives as 128 under
        // either form of the model.
        if (name == Hysteresis)
            valueText = migratedHysteresis(valueText);
        if (m_values.contains(name)) {
            setValue(name, parseValue(valueText, m_values.value(name)));
        } else if (name == Hysteresis && m_values.contains(HysteresisType)
                   && m_values.contains(HysteresisPercent)) {
            // Selects "%" first, then writes the number to the field that the type in force names.
            setValueWithField(HysteresisType, QStringLiteral("%"),
                              parseValue(valueText, m_values.value(HysteresisPercent)));
        }
    }
    endUpdate();
}

void RegionParams::copyFrom(const RegionParams *other)
{
    // Leaves before beginUpdate, so that copying nothing announces no change.
    if (!other || other == this)
        return;
    beginUpdate();
    m_model = other->m_model;
    m_names = other->m_names;
    m_values = other->m_values;
    m_defaults = other->m_defaults;
    m_fields = other->m_fields;
    m_descriptions = other->m_descriptions;
    endUpdate();
}
