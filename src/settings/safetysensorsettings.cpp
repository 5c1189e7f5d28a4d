/*
 * Holds the parts of one sensor configuration through weak pointers and hands them out as plain
 * ones. The constructor creates the parts as children of this object and then calls init(), which
 * resets each part that is still there. Setters that replace a part or a whole list signal a
 * change of pointer, while assignValues() copies contents into the existing parts. Since a part
 * may be replaced, set to null or destroyed elsewhere, the helpers check for null before they use
 * one. Corrections noted during reading are kept by group beside the parts, and are cleared by
 * init() and emptied by the take methods.
 */
#include "safetysensorsettings.h"

#include "sensortypeinformation.h"
#include "settingsmetatypes.h"

namespace SafetyData {

namespace {
// A destroyed object stays in the result as a null entry, so positions keep their meaning and
// callers must check each pointer.
template<typename T> QList<T *> rawList(const QList<QPointer<T>> &list)
{
    QList<T *> result;
    result.reserve(list.size());
    for (const QPointer<T> &entry : list)
        result.append(entry.data());
    return result;
}

template<typename T> QList<QPointer<T>> weakList(const QList<T *> &list)
{
    QList<QPointer<T>> result;
    result.reserve(list.size());
    for (T *entry : list)
        result.append(entry);
    return result;
}

// Null means either an index outside the list or an entry whose object is gone.
template<typename T> T *entryAt(const QList<QPointer<T>> &list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index).data() : nullptr;
}

// A list given to a setter replaces the stored one unless it names the same objects in order.
template<typename T> bool storeListIfChanged(QList<QPointer<T>> &stored, const QList<T *> &list)
{
    // Only pointers are compared, so edits inside a part never count as a change. An entry whose
    // object was destroyed compares as null.
    if (rawList(stored) == list)
        return false;
    stored = weakList(list);
    return true;
}

// Sets one position without a signal. A short list is padded with null entries first: storing at
// index 2 of an empty list gives null, null, entry. An index outside 0 to count - 1 is ignored,
// which also bounds the padding.
template<typename T> void storeEntry(QList<QPointer<T>> &list, int index, int count, T *entry)
{
    if (index < 0 || index >= count)
        return;
    while (list.size() <= index)
        list.append(QPointer<T>());
    list[index] = entry;
}

// Changes the pointer only: the previous part is not deleted and keeps its QObject parent.
template<typename T> bool storePartIfChanged(QPointer<T> &stored, T *part)
{
    if (stored.data() == part)
        return false;
    stored = part;
    return true;
}

// Copies through the part's own assignment operator, so the target object keeps its identity and
// pointers held to it stay valid. If either side is null, the target is left as it was.
template<typename T> void assignPart(T *part, const T *source)
{
    if (part && source)
        *part = *source;
}

template<typename T> void initPart(T *part)
{
    if (part)
        part->init();
}
} // namespace

// Being children of this object, the parts are deleted with it; the weak pointers themselves own
// nothing.
SafetySensorSettings::SafetySensorSettings(QObject *parent, int model) : QObject(parent)
{
    registerSettingsMetaTypes();
    for (int i = 0; i < EdmCount; ++i)
        m_edmSettings.append(new EDMSetting(this));
    for (int i = 0; i < ProtectionCount; ++i) {
        m_mutingSettings.append(new MutingSetting(this));
        m_interlockSettings.append(new InterlockSetting(this));
    }
    m_generalSetting = new GeneralSetting(this);
    m_sensingSetting = new SensingSetting(this);
    m_auxiliarySetting = new AuxiliarySetting(this);
    m_ipAddressSetting = new IPAddressSetting(this);
    m_masterSlaveSetting = new MasterSlaveSetting(this);
    m_areaSequenceSetting = new AreaSequenceSetting(this);
    // The model has to be given here, because init() reads it back from this part to decide on the
    // area rows.
    m_encoderInputSetting = new EncoderInputSetting(model, this);
    m_laserOffModeSetting = new LaserOffModeSetting(this);
    m_nanoSegDisplaySetting = new NanoSegDisplaySetting(this);
    m_referenceMonitorSetting = new ReferenceMonitorSetting(this);
    m_udpCommunicationSetting = new UdpCommunicationSetting(this);
    // Comes last because init() skips parts that do not exist yet.
    init();
}

// Makes a shallow copy: both objects point to the same parts, so an edit through one shows in the
// other. Parts keep their parent, and those owned by the source turn null here once the source is
// destroyed. Use assignValues() for a separate set of values. The copy itself starts without a
// parent.
SafetySensorSettings::SafetySensorSettings(const SafetySensorSettings &other)
    : QObject(nullptr),
      m_generalSetting(other.m_generalSetting),
      m_sensingSetting(other.m_sensingSetting),
      m_interlockSettings(other.m_interlockSettings),
      m_referenceMonitorSetting(other.m_referenceMonitorSetting),
      m_mutingSettings(other.m_mutingSettings),
      m_auxiliarySetting(other.m_auxiliarySetting),
      m_encoderInputSetting(other.m_encoderInputSetting),
      m_areaSequenceSetting(other.m_areaSequenceSetting),
      m_ipAddressSetting(other.m_ipAddressSetting),
      m_nanoSegDisplaySetting(other.m_nanoSegDisplaySetting),
      m_laserOffModeSetting(other.m_laserOffModeSetting),
      m_udpCommunicationSetting(other.m_udpCommunicationSetting),
      m_edmSettings(other.m_edmSettings),
      m_masterSlaveSetting(other.m_masterSlaveSetting),
      m_readCorrections(other.m_readCorrections)
{ }

// Replaces whatever the group held before; an empty list removes the group rather than storing an
// empty entry.
void SafetySensorSettings::setReadCorrections(int group, const ReadCorrections &corrections)
{
    if (corrections.isEmpty())
        m_readCorrections.remove(group);
    else
        m_readCorrections.insert(group, corrections);
}

// Removes the groups of all rows from 0 to MostZoneCorrectionRows but returns only those up to and
// including rows. With rows = 2, rows 0, 1 and 2 are returned and higher ones are dropped for
// good.
SafetySensorSettings::ReadCorrections SafetySensorSettings::takeZoneCorrections(int rows)
{
    ReadCorrections kept;
    for (int row = 0; row <= MostZoneCorrectionRows; ++row) {
        // Taking a group that is not there gives an empty list, so gaps between rows do no harm.
        const ReadCorrections corrections = m_readCorrections.take(zoneCorrectionGroup(row));
        if (row <= rows)
            kept += corrections;
    }
    return kept;
}

SafetySensorSettings::ReadCorrections SafetySensorSettings::takeReadCorrections()
{
    ReadCorrections all;
    // The const view keeps the loop from detaching the container, which may share its data with a
    // copy of this object.
    for (const ReadCorrections &corrections : qAsConst(m_readCorrections))
        all += corrections;
    // Each correction is handed out once; a second call returns nothing until new ones are set.
    m_readCorrections.clear();
    return all;
}

// Builds a new list on each call, so changing the result does not change the stored one; the
// objects in it are the stored ones.
QList<InterlockSetting *> SafetySensorSettings::interlockSettings() const
{
    return rawList(m_interlockSettings);
}

QList<MutingSetting *> SafetySensorSettings::mutingSettings() const
{
    return rawList(m_mutingSettings);
}

QList<EDMSetting *> SafetySensorSettings::edmSettings() const
{
    return rawList(m_edmSettings);
}

// The type serves directly as the list index, here and in the two lookups below.
InterlockSetting *SafetySensorSettings::interlockSetting(const ProtectionType &type) const
{
    return entryAt(m_interlockSettings, type);
}

MutingSetting *SafetySensorSettings::mutingSetting(const ProtectionType &type) const
{
    return entryAt(m_mutingSettings, type);
}

EDMSetting *SafetySensorSettings::edmSetting(const ProtectionType &type) const
{
    return entryAt(m_edmSettings, type);
}

void SafetySensorSettings::init()
{
    // Corrections describe the values that were loaded, which the resets below replace.
    m_readCorrections.clear();
    for (int i = 0; i < EdmCount; ++i)
        initPart(edmSetting(i));
    for (int i = 0; i < ProtectionCount; ++i) {
        initPart(mutingSetting(i));
        initPart(interlockSetting(i));
    }
    initPart(generalSetting());
    initPart(sensingSetting());
    initPart(auxiliarySetting());
    initPart(ipAddressSetting());
    initPart(areaSequenceSetting());
    // A new configuration holds a row for each area of its model, none of another's.
    const EncoderInputSetting *encoder = encoderInputSetting();
    // Without an encoder part there is no model to go by, and the sequence keeps the row count its
    // own init() left.
    const int model = encoder ? encoder->model() : SensorTypeInformation::UnknownModel;
    AreaSequenceSetting *sequence = areaSequenceSetting();
    // Has to follow the sequence's own init(), so that the count set here is the one that remains.
    if (sequence && (model == SensorTypeInformation::VN || model == SensorTypeInformation::VNQ))
        sequence->setAreaCount(WiredSequenceAreas);
    initPart(encoderInputSetting());
    initPart(laserOffModeSetting());
    initPart(nanoSegDisplaySetting());
    initPart(referenceMonitorSetting());
    initPart(udpCommunicationSetting());
    initPart(masterSlaveSetting());
}

// Passes the model to the encoder part alone. The area row count is not adjusted here; that
// happens in init().
void SafetySensorSettings::setModel(int model)
{
    if (m_encoderInputSetting)
        m_encoderInputSetting->setModel(model);
}

// Copies values part by part into the parts already held, so this object's pointers stay the same
// and its own part signals are not emitted. A part missing on either side is skipped, which leaves
// the old values in place there.
void SafetySensorSettings::assignValues(const SafetySensorSettings &other)
{
    if (this == &other)
        return;
    for (int i = 0; i < EdmCount; ++i)
        assignPart(edmSetting(i), other.edmSetting(i));
    for (int i = 0; i < ProtectionCount; ++i) {
        assignPart(mutingSetting(i), other.mutingSetting(i));
        assignPart(interlockSetting(i), other.interlockSetting(i));
    }
    assignPart(generalSetting(), other.generalSetting());
    assignPart(sensingSetting(), other.sensingSetting());
    assignPart(auxiliarySetting(), other.auxiliarySetting());
    assignPart(ipAddressSetting(), other.ipAddressSetting());
    assignPart(areaSequenceSetting(), other.areaSequenceSetting());
    assignPart(encoderInputSetting(), other.encoderInputSetting());
    assignPart(laserOffModeSetting(), other.laserOffModeSetting());
    assignPart(nanoSegDisplaySetting(), other.nanoSegDisplaySetting());
    assignPart(referenceMonitorSetting(), other.referenceMonitorSetting());
    assignPart(udpCommunicationSetting(), other.udpCommunicationSetting());
    assignPart(masterSlaveSetting(), other.masterSlaveSetting());
    // What the other's load found goes with its values.
    m_readCorrections = other.m_readCorrections;
}

// Accepts null, which detaches the part and is signalled like any other change. The new part is
// not reparented, so its owner has to keep it alive. The other single-part setters work the same
// way.
void SafetySensorSettings::setGeneralSetting(GeneralSetting *generalSetting)
{
    if (storePartIfChanged(m_generalSetting, generalSetting))
        emit generalSettingChanged(generalSetting);
}

void SafetySensorSettings::setSensingSetting(SensingSetting *sensingSetting)
{
    if (storePartIfChanged(m_sensingSetting, sensingSetting))
        emit sensingSettingChanged(sensingSetting);
}

// Takes the list at whatever length it has, null entries included; only the single-entry setter
// limits the index to ProtectionCount.
void SafetySensorSettings::setInterlockSettings(QList<InterlockSetting *> interlocks)
{
    if (storeListIfChanged(m_interlockSettings, interlocks))
        emit interlockSettingsChanged(interlocks);
}

// Emits nothing, unlike the setter for the whole list, so a view bound to the list is not told of
// the new entry.
void SafetySensorSettings::setInterlockSetting(ProtectionType type, InterlockSetting *interlock)
{
    storeEntry(m_interlockSettings, type, ProtectionCount, interlock);
}

void SafetySensorSettings::setReferenceMonitorSetting(
    ReferenceMonitorSetting *referenceMonitorSetting)
{
    if (storePartIfChanged(m_referenceMonitorSetting, referenceMonitorSetting))
        emit referenceMonitorSettingChanged(referenceMonitorSetting);
}

void SafetySensorSettings::setMutingSettings(QList<MutingSetting *> mutings)
{
    if (storeListIfChanged(m_mutingSettings, mutings))
        emit mutingSettingsChanged(mutings);
}

void SafetySensorSettings::setMutingSetting(ProtectionType type, MutingSetting *muting)
{
    storeEntry(m_mutingSettings, type, ProtectionCount, muting);
}

void SafetySensorSettings::setAuxiliarySetting(AuxiliarySetting *auxiliarySetting)
{
    if (storePartIfChanged(m_auxiliarySetting, auxiliarySetting))
        emit auxiliarySettingChanged(auxiliarySetting);
}

// The model travels with this part: after a replacement, init() goes by the new part's model.
void SafetySensorSettings::setEncoderInputSetting(EncoderInputSetting *encoderInputSetting)
{
    if (storePartIfChanged(m_encoderInputSetting, encoderInputSetting))
        emit encoderInputSettingChanged(encoderInputSetting);
}

void SafetySensorSettings::setAreaSequenceSetting(AreaSequenceSetting *areaSequenceSetting)
{
    if (storePartIfChanged(m_areaSequenceSetting, areaSequenceSetting))
        emit areaSequenceSettingChanged(areaSequenceSetting);
}

void SafetySensorSettings::setIpAddressSetting(IPAddressSetting *ipAddressSetting)
{
    if (storePartIfChanged(m_ipAddressSetting, ipAddressSetting))
        emit ipAddressSettingChanged(ipAddressSetting);
}

void SafetySensorSettings::setNanoSegDisplaySetting(NanoSegDisplaySetting *nanoSegDisplay)
{
    if (storePartIfChanged(m_nanoSegDisplaySetting, nanoSegDisplay))
        emit nanoSegDisplaySettingChanged(nanoSegDisplay);
}

void SafetySensorSettings::setLaserOffModeSetting(LaserOffModeSetting *laserOffMode)
{
    if (storePartIfChanged(m_laserOffModeSetting, laserOffMode))
        emit laserOffModeSettingChanged(laserOffMode);
}

void SafetySensorSettings::setUdpCommunicationSetting(
    UdpCommunicationSetting *udpCommunicationSetting)
{
    if (storePartIfChanged(m_udpCommunicationSetting, udpCommunicationSetting))
        emit udpCommunicationSettingChanged(udpCommunicationSetting);
}

void SafetySensorSettings::setEdmSettings(QList<EDMSetting *> edms)
{
    if (storeListIfChanged(m_edmSettings, edms))
        emit edmSettingsChanged(edms);
}

// Bounded by EdmCount, not by ProtectionCount as the muting and interlock entries are; a type
// beyond it is ignored silently.
void SafetySensorSettings::setEdmSetting(ProtectionType type, EDMSetting *edm)
{
    storeEntry(m_edmSettings, type, EdmCount, edm);
}

void SafetySensorSettings::setMasterSlaveSetting(MasterSlaveSetting *masterSlaveSetting)
{
    if (storePartIfChanged(m_masterSlaveSetting, masterSlaveSetting))
        emit masterSlaveSettingChanged(masterSlaveSetting);
}

} // namespace SafetyData
