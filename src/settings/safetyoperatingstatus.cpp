/*
 * Stores a status as a map from key text to value text and converts on every access. The macro
 * tables in the header generate the plain getters and setters: a setter formats its value into the
 * map, a getter looks the text up and parses it. Lists go through one shared splitter, which feeds
 * either a typed list or a word of bits. The zone and terminal accessors sit on top and pick
 * single items by a fixed position. Nothing decoded is cached, so a caller needing many items
 * should fetch the list or Flags once.
 */
#include "safetyoperatingstatus.h"

namespace SafetyData {

namespace {

// Text forms: numbers in base 10, flags "1" or "0"; a list is every item followed by ",".
QString format(int value)
{
    return QString::number(value);
}

QString format(qint64 value)
{
    return QString::number(value);
}

QString format(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A list is written with every status: its items go into one text without a string each.
void appendItem(QString &text, int value)
{
    // The longest int text, "-2147483648", takes 11 characters plus the terminator, so 16 bytes
    // are enough.
    char digits[16];
    const int length = qsnprintf(digits, sizeof digits, "%d", value);
    text.append(QLatin1String(digits, length));
}

void appendItem(QString &text, bool value)
{
    text.append(QLatin1Char(value ? '1' : '0'));
}

// A pair is flattened into two items and setList adds the closing comma: (3, 7) and (10, 12)
// become "3,7,10,12,".
void appendItem(QString &text, const SafetyOperatingStatus::StepPair &pair)
{
    appendItem(text, pair.first);
    text.append(QLatin1Char(','));
    appendItem(text, pair.second);
}

// Reading is lenient on purpose: text that does not parse gives 0 or false, never a fault.
template<typename T> T parse(const QString &text);

template<> int parse<int>(const QString &text)
{
    return text.toInt(nullptr, 10);
}

template<> qint64 parse<qint64>(const QString &text)
{
    return text.toLongLong(nullptr, 10);
}

template<> bool parse<bool>(const QString &text)
{
    // The match is exact: "true", "01" or " 1" all read as false.
    return text == QLatin1String("1");
}

// The items of a list text (every item followed by ','; empty parts skipped), each handed
// over as a view into the text: a status is read on every scan, and splitting it made a
// string of every item.
template<typename Visit> void forEachListPart(const QString &text, Visit visit)
{
    const QChar *data = text.constData();
    const int size = text.size();
    int start = 0;
    // The loop runs one step past the last character so that the end of the text closes an item
    // too. "4,5" hands over "4" at index 1 and "5" at index 3; in "4,5," the final step finds
    // nothing left and hands over nothing.
    for (int at = 0; at <= size; ++at) {
        if (at < size && data[at] != QLatin1Char(','))
            continue;
        // Skipping an empty part moves later items down: "1,,0," holds two items, and the 0 has
        // index 1.
        if (at > start)
            visit(text.midRef(start, at - start));
        start = at + 1;
    }
}

template<typename T> T parsePart(const QStringRef &part);

template<> int parsePart<int>(const QStringRef &part)
{
    return part.toInt(nullptr, 10);
}

template<> bool parsePart<bool>(const QStringRef &part)
{
    return part.size() == 1 && part.at(0) == QLatin1Char('1');
}

template<typename T> T itemAt(const QList<T> &items, int index, T missing)
{
    return index >= 0 && index < items.size() ? items.at(index) : missing;
}

// Guards the accessors that compute a position from the zone. Without it, zone 5 would make
// mutingInput1 read item 10, which is the override input of zone 0.
bool isInputZone(int zone)
{
    return zone >= 0 && zone < SafetyOperatingStatus::InputZoneCount;
}

void registerAtStart()
{
    SafetyOperatingStatus::registerMetaTypes();
}

} // namespace

// Runs the registration during static initialisation, before main, so no caller has to remember
// it.
Q_CONSTRUCTOR_FUNCTION(registerAtStart)

int SafetyOperatingStatus::registerMetaTypes()
{
    // The static local runs the lambda once, even with several threads calling; later calls just
    // return the stored id.
    static const int id = [] {
        const int type
            = qRegisterMetaType<SafetyOperatingStatus>("SafetyData::SafetyOperatingStatus");
        // Qt looks types up by the name as spelled, so the unqualified spelling needs its own
        // registration.
        qRegisterMetaType<SafetyOperatingStatus>("SafetyOperatingStatus");
        return type;
    }();
    return id;
}

// The default applies only to an absent key. With a default of -1, a missing key gives -1, while a
// stored text such as "abc" gives 0.
template<typename T> T SafetyOperatingStatus::scalar(const QString &key, T missing) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.constEnd() ? missing : parse<T>(*it);
}

template<typename T> void SafetyOperatingStatus::setScalar(const QString &key, T value)
{
    m_values.insert(key, format(value));
}

template<typename T> QList<T> SafetyOperatingStatus::list(const QString &key) const
{
    QList<T> items;
    // The temporary text returned by value() lives until the whole call ends, so the views into it
    // stay valid while the items are parsed and copied out. An absent key gives a null text and so
    // no items.
    forEachListPart(m_values.value(key),
                    [&items](const QStringRef &part) { items.append(parsePart<T>(part)); });
    return items;
}

// Pairs are read two parts at a time; a last part without its partner is dropped, so a
// truncated text never invents an end step.
template<>
QList<SafetyOperatingStatus::StepPair>
SafetyOperatingStatus::list<SafetyOperatingStatus::StepPair>(const QString &key) const
{
    QList<StepPair> pairs;
    int first = 0;
    bool haveFirst = false;
    forEachListPart(m_values.value(key), [&](const QStringRef &part) {
        const int value = parsePart<int>(part);
        if (haveFirst)
            pairs.append(StepPair(first, value));
        else
            first = value;
        // Toggling after each part makes every second one complete a pair: "3,7,10," gives (3, 7),
        // and the 10 is left waiting in first.
        haveFirst = !haveFirst;
    });
    return pairs;
}

// "1,0,1," gives bits 5 (binary 101) and count 3.
SafetyOperatingStatus::Flags SafetyOperatingStatus::flags(const QString &key) const
{
    Flags flags;
    forEachListPart(m_values.value(key), [&flags](const QStringRef &part) {
        // Shifting a 64-bit value by 64 or more is undefined, so later items are counted but not
        // stored.
        if (flags.count < Flags::MaxCount && parsePart<bool>(part))
            flags.bits |= quint64(1) << flags.count;
        ++flags.count;
    });
    return flags;
}

// An empty list is stored as an empty text, so its key still shows up in keys(), unlike a key
// never written.
template<typename T> void SafetyOperatingStatus::setList(const QString &key, const QList<T> &items)
{
    QString text;
    // Room for one digit and one comma per item, which is exact for flags; longer numbers make the
    // text grow.
    text.reserve(items.size() * 2);
    for (const T &item : items) {
        appendItem(text, item);
        text.append(QLatin1Char(','));
    }
    m_values.insert(key, text);
}

// Expands to one getter and setter for each line of the header's table. The type given there
// selects both the parse and the format overload, so changing it changes how existing texts are
// read.
#define VAROLAN_DEFINE_SCALAR(Type, getter, setter, key, missing)                                  \
    Type SafetyOperatingStatus::getter() const                                                     \
    {                                                                                              \
        return scalar<Type>(QStringLiteral(key), missing);                                         \
    }                                                                                              \
    void SafetyOperatingStatus::setter(Type value)                                                 \
    {                                                                                              \
        setScalar<Type>(QStringLiteral(key), value);                                               \
    }
VAROLAN_OPERATING_STATUS_SCALARS(VAROLAN_DEFINE_SCALAR)
#undef VAROLAN_DEFINE_SCALAR

#define VAROLAN_DEFINE_LIST(Item, getter, setter, key)                                             \
    auto SafetyOperatingStatus::getter() const->QList<Item>                                        \
    {                                                                                              \
        return list<Item>(QStringLiteral(key));                                                    \
    }                                                                                              \
    void SafetyOperatingStatus::setter(const QList<Item> &items)                                   \
    {                                                                                              \
        setList<Item>(QStringLiteral(key), items);                                                 \
    }
VAROLAN_OPERATING_STATUS_LISTS(VAROLAN_DEFINE_LIST)
#undef VAROLAN_DEFINE_LIST

#define VAROLAN_DEFINE_FLAGS(getter, key)                                                          \
    SafetyOperatingStatus::Flags SafetyOperatingStatus::getter() const                             \
    {                                                                                              \
        return flags(QStringLiteral(key));                                                         \
    }
VAROLAN_OPERATING_STATUS_FLAG_WORDS(VAROLAN_DEFINE_FLAGS)
#undef VAROLAN_DEFINE_FLAGS

void SafetyOperatingStatus::setMaxProtectionCount(int count)
{
    setScalar(QStringLiteral("MaxProtectionCount"), count);
}

void SafetyOperatingStatus::setLogLastAreaUseWarningCount(int count)
{
    setScalar(QStringLiteral("LogLastAreaUseWarningCount"), count);
}

int SafetyOperatingStatus::contaminationLevel(int channel) const
{
    return itemAt(contaminationLevelStatus(), channel, 0);
}

bool SafetyOperatingStatus::resetRequestAt(int zone) const
{
    return resetRequestFlags().at(zone);
}

bool SafetyOperatingStatus::mutingStatusAt(int zone) const
{
    return mutingStatusFlags().at(zone);
}

bool SafetyOperatingStatus::ossdStatusAt(int zone) const
{
    return ossdStatusFlags().at(zone);
}

bool SafetyOperatingStatus::warningStatusAt(int zone) const
{
    return warningStatusFlags().at(zone);
}

// A zone without a complete pair, whether the key is missing or the list too short, answers
// NoDetectionStep for both ends. With "3,7,10,12," zone 1 starts at 10 and ends at 12, and zone 2
// gives 65535.
int SafetyOperatingStatus::detectionStep(const QList<StepPair> &pairs, int zone, bool start)
{
    const StepPair none(NoDetectionStep, NoDetectionStep);
    const StepPair pair = itemAt(pairs, zone, none);
    return start ? pair.first : pair.second;
}

int SafetyOperatingStatus::protectionDetectionStartStep(int zone) const
{
    return detectionStep(protectionDetectionStepDetail(), zone, true);
}

int SafetyOperatingStatus::protectionDetectionEndStep(int zone) const
{
    return detectionStep(protectionDetectionStepDetail(), zone, false);
}

int SafetyOperatingStatus::warningDetectionStartStep(int zone) const
{
    return detectionStep(warningDetectionStepDetail(), zone, true);
}

int SafetyOperatingStatus::warningDetectionEndStep(int zone) const
{
    return detectionStep(warningDetectionStepDetail(), zone, false);
}

// The two "other" inputs and the two reset request outputs are only reported as a pair.
bool SafetyOperatingStatus::laserOffModeInput() const
{
    const Flags inputs = otherInputFlags();
    // A list of one item counts as not reported: "1," reads as false here although item 0 is on.
    return inputs.count >= 2 && inputs.at(0);
}

bool SafetyOperatingStatus::restartSafetyDeviceInput() const
{
    const Flags inputs = otherInputFlags();
    return inputs.count >= 2 && inputs.at(1);
}

bool SafetyOperatingStatus::resetRequestOutput1State() const
{
    const Flags outputs = outputSignalFlags();
    // The order is reversed: output 1 is item 1 and output 2 is item 0. "1,0," therefore means
    // output 1 off and output 2 on.
    return outputs.count >= 2 && outputs.at(1);
}

bool SafetyOperatingStatus::resetRequestOutput2State() const
{
    const Flags outputs = outputSignalFlags();
    return outputs.count >= 2 && outputs.at(0);
}

// The muting input list holds two muting inputs per zone, then one override input per zone.
bool SafetyOperatingStatus::mutingInput1(int zone) const
{
    // The two inputs of a zone sit side by side, in items 0 to 9; zone 2 uses items 4 and 5.
    return isInputZone(zone) && mutingInputFlags().at(2 * zone);
}

bool SafetyOperatingStatus::mutingInput2(int zone) const
{
    return isInputZone(zone) && mutingInputFlags().at(2 * zone + 1);
}

bool SafetyOperatingStatus::overrideInput(int zone) const
{
    // Override inputs follow the ten muting items, so zone 2 reads item 12.
    return isInputZone(zone) && mutingInputFlags().at(2 * InputZoneCount + zone);
}

bool SafetyOperatingStatus::resetInputAt(int zone) const
{
    return isInputZone(zone) && resetInputFlags().at(zone);
}

bool SafetyOperatingStatus::terminalState(Flags states, int terminal, int item0, int item1)
{
    // Without this check the choice below would treat any number other than 0 as terminal 1.
    if (terminal != 0 && terminal != 1)
        return false;
    return states.at(terminal == 0 ? item0 : item1);
}

// The four accessors from here on split items 0 to 7 of the input signal list between them without
// overlap; each passes its item for terminal 0 first, then the one for terminal 1.
bool SafetyOperatingStatus::resetTerminalState(int terminal) const
{
    return terminalState(inputSignalFlags(), terminal, 7, 6);
}

bool SafetyOperatingStatus::mutingInput1TerminalState(int terminal) const
{
    return terminalState(inputSignalFlags(), terminal, 5, 3);
}

bool SafetyOperatingStatus::mutingInput2TerminalState(int terminal) const
{
    return terminalState(inputSignalFlags(), terminal, 4, 2);
}

bool SafetyOperatingStatus::overrideTerminalState(int terminal) const
{
    return terminalState(inputSignalFlags(), terminal, 1, 0);
}

} // namespace SafetyData
