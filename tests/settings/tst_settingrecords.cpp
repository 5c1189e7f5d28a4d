/*
 * Checks the setting records mostly through Qt's property system, so that a new property is
 * covered without a test of its own. Factories in the data rows create the records,
 * ownProperties() lists what a class declares, valueKinds() derives equal and different values for
 * each property type, and a ChangeProbe counts the resulting change signals. On these rest the
 * tests for setters, init() and copies. Equality, assignment, queued delivery and debug output are
 * checked on concrete classes. Property values are compared as QVariants, which depends on the
 * comparators that initTestCase() registers first.
 */
#include "settings/areasequencesetting.h"
#include "settings/auxiliarysetting.h"
#include "settings/edmsetting.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderpatternsetting.h"
#include "settings/generalsetting.h"
#include "settings/interlocksetting.h"
#include "settings/ipaddresssetting.h"
#include "settings/laseroffmodesetting.h"
#include "settings/masterslavesetting.h"
#include "settings/mutingsetting.h"
#include "settings/nanosegdisplaysetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/responsetimesetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/sensortypeinformation.h"
#include "settings/udpcommunicationsetting.h"
#include "testregistry.h"
#include "waituntil.h"

#include <functional>
#include <QMetaProperty>
#include <QtTest>

using ObjectFactory = std::function<QObject *()>;
// Needed for addColumn() and QFETCH to carry the factory through the test table.
Q_DECLARE_METATYPE(ObjectFactory)

namespace {
// Counts the emissions of one change signal and reads the property back at each of them.
class ChangeProbe : public QObject
{
    Q_OBJECT
public:
    // The property is known only at run time, so the connection is made from QMetaMethods instead
    // of member pointers. The slot takes no arguments, which lets it accept a change signal of any
    // signature. Without a notify signal nothing is connected and the count stays 0.
    ChangeProbe(QObject *object, const QMetaProperty &property)
        : m_object(object), m_property(property)
    {
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
        if (property.hasNotifySignal())
            QObject::connect(object, property.notifySignal(), this, slot);
    }
    int count = 0;
    // Holds what the property returned during the latest signal and stays invalid until there is
    // one. It shows whether a setter stores the new value before it emits.
    QVariant valueAtSignal;

public slots:
    void changed()
    {
        ++count;
        valueAtSignal = m_property.read(m_object);
    }

private:
    // Not owned; the object has to be alive whenever the signal fires.
    QObject *m_object;
    QMetaProperty m_property;
};

// The cast yields a container that shares its data with the variant; append() detaches it, so the
// value passed in stays as it was.
template<typename C> QVariant appended(const QVariant &value, const typename C::value_type &entry)
{
    C container = qvariant_cast<C>(value);
    container.append(entry);
    return QVariant::fromValue(container);
}

// An equal container in storage of its own, so that setters must compare element by element.
template<typename C> QVariant detachedCopy(const QVariant &value)
{
    C container = qvariant_cast<C>(value);
    // Without this the copy would share its data pointer with the original, and container
    // comparison returns early for shared data without looking at the elements.
    container.detach();
    return QVariant::fromValue(container);
}

// Two ways to derive a test value from the current one: other returns a value that differs from
// its argument, equalCopy one that compares equal to it.
struct ValueKind
{
    std::function<QVariant(const QVariant &)> other;
    std::function<QVariant(const QVariant &)> equalCopy;
};

// Appending changes the length, so the result differs from the input whatever the container held,
// even if the same entry was already there.
template<typename C> ValueKind containerKind(const typename C::value_type &entry)
{
    return { [entry](const QVariant &v) { return appended<C>(v, entry); }, &detachedCopy<C> };
}

// Maps a metatype id to its value makers. A property type absent from this table gets a default
// ValueKind with empty functions, and calling one of those throws std::bad_function_call. A new
// custom type therefore needs an entry here and an equality comparator in initTestCase().
QHash<int, ValueKind> valueKinds()
{
    const auto same = [](const QVariant &v) { return v; };
    QHash<int, ValueKind> kinds;
    kinds.insert(QMetaType::Bool,
                 { [](const QVariant &v) { return QVariant(!v.toBool()); }, same });
    kinds.insert(QMetaType::Int,
                 { [](const QVariant &v) { return QVariant(v.toInt() + 7); }, same });
    kinds.insert(
        QMetaType::Long,
        { [](const QVariant &v) { return QVariant::fromValue(long(v.value<long>() + 7)); }, same });
    // The equal copy is built from the raw characters, which gives it a buffer of its own.
    kinds.insert(QMetaType::QString,
                 { [](const QVariant &v) { return QVariant(v.toString() + QStringLiteral("x")); },
                   [](const QVariant &v) { return QVariant(QString(v.toString().constData())); } });
    kinds.insert(qMetaTypeId<UseType>(),
                 { [](const QVariant &v) {
                      // The modulo keeps the code within 0 to 2: 0 becomes 1, and 2 wraps round to
                      // 0.
                      const int next = (int(v.value<UseType>()) + 1) % 3;
                      return QVariant::fromValue(UseType(next));
                  },
                   same });
    kinds.insert(qMetaTypeId<QList<bool>>(), containerKind<QList<bool>>(true));
    kinds.insert(qMetaTypeId<QList<int>>(), containerKind<QList<int>>(7));
    kinds.insert(qMetaTypeId<QList<long>>(), containerKind<QList<long>>(7));
    kinds.insert(qMetaTypeId<QList<QList<long>>>(), containerKind<QList<QList<long>>>({ 1, 2 }));
    kinds.insert(qMetaTypeId<QList<QList<int>>>(), containerKind<QList<QList<int>>>({ 1, 2 }));
    kinds.insert(qMetaTypeId<QList<UseType>>(), containerKind<QList<UseType>>(StaticInput));
    kinds.insert(qMetaTypeId<QVector<int>>(), containerKind<QVector<int>>(7));
    kinds.insert(qMetaTypeId<QVector<EncoderSpeedArgs>>(),
                 containerKind<QVector<EncoderSpeedArgs>>(EncoderSpeedArgs(1, 2, 3)));
    // The comment sets the added pattern apart from a default one, so a copy that kept the entry
    // but lost its content would still compare unequal.
    EncoderPatternSetting pattern;
    pattern.setPatternComment(QStringLiteral("added"));
    kinds.insert(qMetaTypeId<QVector<EncoderPatternSetting>>(),
                 containerKind<QVector<EncoderPatternSetting>>(pattern));
    return kinds;
}

// Enumeration properties travel as their int code.
QVariant comparable(const QMetaProperty &property, const QVariant &value)
{
    return property.isEnumType() ? QVariant(value.toInt()) : value;
}

// An enumeration simply moves to the next int, which may lie beyond its last enumerator; the tests
// thus expect setters to store such a code unchanged. Other types go through valueKinds().
QVariant otherValue(const QMetaProperty &property, const QVariant &current)
{
    if (property.isEnumType())
        return QVariant(current.toInt() + 1);
    return valueKinds().value(property.userType()).other(current);
}

QVariant equalCopy(const QMetaProperty &property, const QVariant &current)
{
    if (property.isEnumType())
        return QVariant(current.toInt());
    return valueKinds().value(property.userType()).equalCopy(current);
}

// Starting at propertyOffset() leaves out inherited properties such as QObject's objectName, and
// would equally leave out those of a record used as base class.
QList<QMetaProperty> ownProperties(const QObject *object)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = object->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties.append(meta->property(i));
    return properties;
}

// What the classes deliberately do differently from the common pattern.
const QStringList SilentProperties = { QStringLiteral("EncoderInputSetting.patternCount") };
// Values that init() leaves as they are. They are excused from the comparison with the defaults,
// but not from the rule that init() emits nothing.
const QStringList KeptByInit = { QStringLiteral("AreaSequenceSetting.visible"),
                                 QStringLiteral("EncoderPatternSetting.divisorCount_2input") };

// Builds keys such as "GeneralSetting.userName", the form in which the exception lists above are
// written and failures are reported.
QString qualifiedName(const QObject *object, const QMetaProperty &property)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(object->metaObject()->className()),
                                       QLatin1String(property.name()));
}
} // namespace

class TestSettingRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyProperty_data();
    void everyProperty();
    void initRestoresDefaultsSilently_data();
    void initRestoresDefaultsSilently();
    void valueCopies_data();
    void valueCopies();
    void recordEqualityAndAssignment();
    void recordsTravelThroughQueuedSignals();
    void passwordNeverReachesDebugOutput();
};

// Runs once before the other tests. In Qt 5 a QVariant holding a custom type without a registered
// comparator compares by address, so two equal lists in separate storage would count as different.
// Each custom type in valueKinds() therefore has its line here.
void TestSettingRecords::initTestCase()
{
    QMetaType::registerEqualsComparator<QList<bool>>();
    QMetaType::registerEqualsComparator<QList<int>>();
    QMetaType::registerEqualsComparator<QList<long>>();
    QMetaType::registerEqualsComparator<QList<QList<long>>>();
    QMetaType::registerEqualsComparator<QList<QList<int>>>();
    QMetaType::registerEqualsComparator<QList<UseType>>();
    QMetaType::registerEqualsComparator<QVector<int>>();
    QMetaType::registerEqualsComparator<QVector<EncoderSpeedArgs>>();
    QMetaType::registerEqualsComparator<QVector<EncoderPatternSetting>>();
    QMetaType::registerEqualsComparator<UseType>();
}

// Adds one row per record class. With withInitOnly set, the last two classes are left out, so that
// the init() test does not run on them.
static void addRecordRows(bool withInitOnly)
{
    QTest::addColumn<ObjectFactory>("factory");
    const QList<QPair<const char *, ObjectFactory>> records = {
        { "GeneralSetting", [] { return new GeneralSetting; } },
        { "SensingSetting", [] { return new SensingSetting; } },
        { "InterlockSetting", [] { return new InterlockSetting; } },
        { "MutingSetting", [] { return new MutingSetting; } },
        { "EDMSetting", [] { return new EDMSetting; } },
        { "ReferenceMonitorSetting", [] { return new ReferenceMonitorSetting; } },
        { "AuxiliarySetting", [] { return new AuxiliarySetting; } },
        { "AreaSequenceSetting", [] { return new AreaSequenceSetting; } },
        { "IPAddressSetting", [] { return new IPAddressSetting; } },
        { "UdpCommunicationSetting", [] { return new UdpCommunicationSetting; } },
        { "NanoSegDisplaySetting", [] { return new NanoSegDisplaySetting; } },
        { "LaserOffModeSetting", [] { return new LaserOffModeSetting; } },
        { "MasterSlaveSetting", [] { return new MasterSlaveSetting; } },
        { "EncoderPatternSetting", [] { return new EncoderPatternSetting; } },
        { "EncoderInputSetting",
          [] { return new EncoderInputSetting(SensorTypeInformation::VN); } },
    };
    for (const auto &record : records)
        QTest::newRow(record.first) << record.second;
    if (withInitOnly)
        return;
    // The explicit ObjectFactory is required: the stream operator would otherwise deduce the
    // lambda's own type, which does not match the column.
    QTest::newRow("AreaSequenceDestination")
        << ObjectFactory([] { return new AreaSequenceDestination; });
    QTest::newRow("ResponseTimeSetting") << ObjectFactory([] { return new ResponseTimeSetting; });
}

void TestSettingRecords::everyProperty_data()
{
    addRecordRows(false);
}

// Takes each property through three writes: an equal value, which must stay silent; a different
// one, which must be stored and signalled once; and an equal copy of that, which must stay silent
// again. The setters thus have to compare contents before they assign and emit.
void TestSettingRecords::everyProperty()
{
    QFETCH(ObjectFactory, factory);
    QScopedPointer<QObject> object(factory());
    const QList<QMetaProperty> properties = ownProperties(object.data());
    // A class without properties would otherwise pass with nothing checked.
    QVERIFY(!properties.isEmpty());

    for (const QMetaProperty &property : properties) {
        const QString name = qualifiedName(object.data(), property);
        QVERIFY2(property.isWritable() && property.hasNotifySignal(), qPrintable(name));
        ChangeProbe probe(object.data(), property);
        const QVariant current = property.read(object.data());

        // write() returns false if the variant cannot be converted to the property type, so a bad
        // test value is not mistaken for a quiet setter.
        QVERIFY2(property.write(object.data(), equalCopy(property, current)), qPrintable(name));
        QVERIFY2(probe.count == 0, qPrintable(name + QStringLiteral(": equal value signalled")));

        const QVariant changed = otherValue(property, current);
        QVERIFY2(property.write(object.data(), changed), qPrintable(name));
        // Fails for a setter that clamps or rejects the new value.
        QCOMPARE(comparable(property, property.read(object.data())), comparable(property, changed));
        const int expected = SilentProperties.contains(name) ? 0 : 1;
        QVERIFY2(probe.count == expected,
                 qPrintable(name + QStringLiteral(": %1 signals").arg(probe.count)));
        // A silent property never filled valueAtSignal, so there is nothing to compare.
        if (expected == 1)
            QCOMPARE(comparable(property, probe.valueAtSignal), comparable(property, changed));

        property.write(object.data(), equalCopy(property, changed));
        QVERIFY2(probe.count == expected, qPrintable(name + QStringLiteral(": repeat signalled")));
    }
}

void TestSettingRecords::initRestoresDefaultsSilently_data()
{
    addRecordRows(true);
}

// Compares two instances from the same factory: reference only runs init(), while object first has
// its properties changed and then runs init(). The defaults are thus taken from the class itself
// and need no list in the test.
void TestSettingRecords::initRestoresDefaultsSilently()
{
    QFETCH(ObjectFactory, factory);
    QScopedPointer<QObject> reference(factory());
    QScopedPointer<QObject> object(factory());
    // invokeMethod() finds init by name and returns false if it is neither a slot nor marked
    // invokable, so each class in the table has to expose it to the meta-object system.
    QVERIFY(QMetaObject::invokeMethod(reference.data(), "init"));

    const QList<QMetaProperty> properties = ownProperties(object.data());
    for (const QMetaProperty &property : properties)
        property.write(object.data(), otherValue(property, property.read(object.data())));

    // The probes are attached only after the changes above, so they count what init() emits and
    // nothing else. Shared pointers hold them because a QObject cannot be copied into a list.
    QList<QSharedPointer<ChangeProbe>> probes;
    for (const QMetaProperty &property : properties)
        probes.append(QSharedPointer<ChangeProbe>::create(object.data(), property));
    QVERIFY(QMetaObject::invokeMethod(object.data(), "init"));

    for (int i = 0; i < properties.size(); ++i) {
        const QMetaProperty &property = properties.at(i);
        const QString name = qualifiedName(object.data(), property);
        // Checked before the exception list is consulted, so kept properties have to stay silent
        // too.
        QVERIFY2(probes.at(i)->count == 0, qPrintable(name + QStringLiteral(": init signalled")));
        if (KeptByInit.contains(name))
            continue;
        QVERIFY2(comparable(property, property.read(object.data()))
                     == comparable(property, property.read(reference.data())),
                 qPrintable(name + QStringLiteral(": not restored")));
    }
}

void TestSettingRecords::valueCopies_data()
{
    QTest::addColumn<ObjectFactory>("factory");
    QTest::newRow("GeneralSetting") << ObjectFactory([] { return new GeneralSetting; });
    QTest::newRow("InterlockSetting") << ObjectFactory([] { return new InterlockSetting; });
    QTest::newRow("MutingSetting") << ObjectFactory([] { return new MutingSetting; });
    QTest::newRow("AreaSequenceDestination")
        << ObjectFactory([] { return new AreaSequenceDestination; });
    QTest::newRow("AreaSequenceSetting") << ObjectFactory([] { return new AreaSequenceSetting; });
    QTest::newRow("EncoderPatternSetting")
        << ObjectFactory([] { return new EncoderPatternSetting; });
    QTest::newRow("EncoderInputSetting")
        << ObjectFactory([] { return new EncoderInputSetting(SensorTypeInformation::VN); });
}

// Copies made through the metatype of the class name: no parent, every published value, and
// signals of their own.
void TestSettingRecords::valueCopies()
{
    QFETCH(ObjectFactory, factory);
    // Gives the source a parent, without which the check that the copy has none would prove
    // nothing. It also deletes the source when the test ends.
    QObject owner;
    QObject *source = factory();
    source->setParent(&owner);
    const QList<QMetaProperty> properties = ownProperties(source);
    for (const QMetaProperty &property : properties)
        property.write(source, otherValue(property, property.read(source)));

    // The encoder input is never made without its model, so it has no metatype: its copy
    // constructor makes the copy.
    const int typeId = QMetaType::type(source->metaObject()->className());
    auto *encoder = qobject_cast<EncoderInputSetting *>(source);
    // Has to come before the copy is made: with neither a metatype nor an encoder, the branch
    // below would dereference a null pointer.
    QVERIFY2(typeId != QMetaType::UnknownType || encoder, source->metaObject()->className());
    // create() copy-constructs from source and returns a void pointer. Casting that straight to
    // QObject* is right only while QObject sits at the start of the record, so a record with
    // several bases must list it first.
    QScopedPointer<QObject> copy(typeId != QMetaType::UnknownType
                                     ? static_cast<QObject *>(QMetaType::create(typeId, source))
                                     : new EncoderInputSetting(*encoder));
    QVERIFY(!copy->parent());

    // By the time a property is compared, the copy's earlier ones have already been changed. This
    // works as long as a setter leaves the properties declared after its own alone.
    for (const QMetaProperty &property : properties) {
        const QString name = qualifiedName(source, property);
        QVERIFY2(comparable(property, property.read(copy.data()))
                     == comparable(property, property.read(source)),
                 qPrintable(name));
        ChangeProbe sourceProbe(source, property);
        ChangeProbe copyProbe(copy.data(), property);
        // Changing the copy must signal on the copy alone; a count on the source would mean that
        // the connections or the state were shared.
        property.write(copy.data(), otherValue(property, property.read(copy.data())));
        QCOMPARE(sourceProbe.count, 0);
        QCOMPARE(copyProbe.count, SilentProperties.contains(name) ? 0 : 1);
    }
}

void TestSettingRecords::recordEqualityAndAssignment()
{
    GeneralSetting general;
    GeneralSetting generalCopy(general);
    QVERIFY(general == generalCopy);
    generalCopy.setUserName(QStringLiteral("undefined"));
    QVERIFY(general != generalCopy);
    // The assignment below changes the user name, yet the spy must stay at 0: assignment copies
    // values without emitting change signals.
    QSignalSpy anyGeneral(&general, &GeneralSetting::userNameChanged);
    general = generalCopy;
    QVERIFY(general == generalCopy);
    QCOMPARE(anyGeneral.count(), 0);
    // The password takes part in equality, although it is kept out of the debug text.
    general.setPassword(QStringLiteral("12345678"));
    QVERIFY(general != generalCopy);

    EncoderPatternSetting pattern;
    EncoderPatternSetting commented;
    commented.setPatternComment(QStringLiteral("forklift"));
    QVERIFY(pattern != commented);
    QSignalSpy commentSpy(&pattern, &EncoderPatternSetting::patternCommentChanged);
    pattern = commented;
    QVERIFY(pattern == commented);
    QCOMPARE(commentSpy.count(), 0);
    // Patterns that were equal a moment ago differ again, which shows that the four-input area
    // list is compared too.
    commented.setSelectAreas4InputList(
        QVector<QVector<EncoderSpeedArgs>> { { EncoderSpeedArgs(1, 2, 3) } });
    QVERIFY(pattern != commented);

    QVERIFY(AreaSequenceDestination(nullptr, 1, { 2 })
            == AreaSequenceDestination(nullptr, 1, { 2 }));
    QVERIFY(AreaSequenceDestination(nullptr, 1, { 2 })
            != AreaSequenceDestination(nullptr, 1, { 3 }));
    // Only the trailing flag differs here, so it counts in the comparison and is not true by
    // default.
    QVERIFY(AreaSequenceDestination(nullptr, 1, { 2 })
            != AreaSequenceDestination(nullptr, 1, { 2 }, true));
    QVERIFY(EncoderSpeedArgs(1, 2, 3) == EncoderSpeedArgs(1, 2, 3));
    QVERIFY(EncoderSpeedArgs(1, 2, 3) != EncoderSpeedArgs(1, 2, 4));
}

// A queued connection copies its arguments by metatype name. If a name is not registered, Qt
// prints a warning and the receiver gets nothing, so the names are checked first and real
// deliveries afterwards.
void TestSettingRecords::recordsTravelThroughQueuedSignals()
{
    // Enumerations in signals travel by their short name as well.
    for (const char *name :
         { "GeneralSetting", "InterlockSetting", "MutingSetting", "EncoderSpeedArgs",
           "AreaSequenceDestination", "AreaSequenceSetting", "EncoderPatternSetting", "UseType",
           "SensorType", "SensingSetting::SensorType", "ResponseTimeType", "SRMode",
           "CommunicationModeType", "CommunicationDataType" })
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    SensingSetting sensing;
    AreaSequenceSetting sequence;
    EncoderInputSetting encoder(SensorTypeInformation::VN);
    SafetyData::SafetySensorSettings settings(nullptr, SensorTypeInformation::VN);
    QObject receiver;
    QList<int> received;
    connect(
        &sensing, &SensingSetting::sensorTypeChanged, &receiver,
        [&](SensingSetting::SensorType type) { received << int(type); }, Qt::QueuedConnection);
    connect(
        &sequence, &AreaSequenceSetting::destinationChanged, &receiver,
        [&](QVector<AreaSequenceDestination> records) { received << records.size(); },
        Qt::QueuedConnection);
    connect(
        &encoder, &EncoderInputSetting::patternsChanged, &receiver,
        [&](QVector<EncoderPatternSetting> patterns) { received << patterns.size(); },
        Qt::QueuedConnection);
    connect(
        &settings, &SafetyData::SafetySensorSettings::interlockSettingsChanged, &receiver,
        [&](QList<InterlockSetting *> list) { received << list.size(); }, Qt::QueuedConnection);

    // Each call leads to one queued signal, and the lambdas note an int for it: the sensor type as
    // 1, then the number of records in the list sent, which is 3, 2 and 0. Events for one receiver
    // arrive in the order they were posted.
    sensing.setSensorType(SensingSetting::Small);
    sequence.setAreaCount(3);
    encoder.setPatterns(QVector<EncoderPatternSetting>(2));
    settings.setInterlockSettings({});
    // Nothing has been delivered up to here, as the lambdas need an event loop; the macro runs one
    // until the list matches or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(received, (QList<int> { 1, 3, 2, 0 }), HangGuardMs);
}

// File scope is needed because a Qt message handler is a plain function pointer and cannot capture
// a local list.
static QStringList s_messages;
static void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_messages << message;
}

void TestSettingRecords::passwordNeverReachesDebugOutput()
{
    const QString password = QStringLiteral("73915482");
    GeneralSetting setting;
    setting.setPassword(password);
    setting.setUserName(QStringLiteral("operator"));

    s_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    qDebug() << setting;
    // Prints a copy as well, so that a copied record is held to the same rule.
    qWarning() << GeneralSetting(setting);
    // Restored before the first check, since a failing check returns from the method and would
    // leave the collector installed for later tests.
    qInstallMessageHandler(previous);

    // Without this count the loop would pass on an empty list, for instance in a build with debug
    // output turned off.
    QCOMPARE(s_messages.size(), 2);
    for (const QString &message : qAsConst(s_messages)) {
        // Finding the user name proves that the record's contents were printed, so the missing
        // password means something.
        QVERIFY(message.contains(QStringLiteral("operator")));
        QVERIFY2(!message.contains(password), qPrintable(message));
    }
}

VAROLAN_TEST(TestSettingRecords)
#include "tst_settingrecords.moc"
