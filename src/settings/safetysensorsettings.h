#ifndef SAFETYSENSORSETTINGS_H
#define SAFETYSENSORSETTINGS_H

#include "areasequencesetting.h"
#include "auxiliarysetting.h"
#include "edmsetting.h"
#include "encoderinputsetting.h"
#include "fieldrange.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "ipaddresssetting.h"
#include "laseroffmodesetting.h"
#include "masterslavesetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <utility>

namespace SafetyData {

// Index of a protection function: 0 to 7 in the interlock and muting lists, 0 and 1 in EDM.
using ProtectionType = int;

// One complete configuration of one sensor. The constructor creates every part as its child;
// setters may point it at parts owned elsewhere (another configuration's, for example), which
// it never deletes. Parts are held weakly: a part deleted by its owner reads as null.
// A copy shares every part of the source and owns none.
class SafetySensorSettings : public QObject
{
    Q_OBJECT

public:
    enum { ProtectionCount = 8, EdmCount = 2 };
    // The areas a VN or VNQ holds, and so the rows of its area sequence.
    enum { WiredSequenceAreas = 128 };

    // A configuration of one sensor model (the one its encoder setting follows): the model of
    // the sensor, file or page that owns it, never whatever pair is in force.
    SafetySensorSettings(QObject *parent, int model);
    // A configuration of the model of a firmware profile, or of anything else that tells
    // its model().
    template<typename Profile, typename = decltype(std::declval<const Profile &>().model())>
    SafetySensorSettings(QObject *parent, const Profile &profile)
        : SafetySensorSettings(parent, int(profile.model()))
    { }
    SafetySensorSettings(const SafetySensorSettings &other);
    SafetySensorSettings &operator=(const SafetySensorSettings &) = delete;

    // The sensor model whose defaults a reset gives (the encoder's pattern count and checks
    // follow it). A container that comes to hold another pair's configuration takes its model.
    void setModel(int model);

    GeneralSetting *generalSetting() const { return m_generalSetting; }
    SensingSetting *sensingSetting() const { return m_sensingSetting; }
    ReferenceMonitorSetting *referenceMonitorSetting() const { return m_referenceMonitorSetting; }
    AuxiliarySetting *auxiliarySetting() const { return m_auxiliarySetting; }
    EncoderInputSetting *encoderInputSetting() const { return m_encoderInputSetting; }
    AreaSequenceSetting *areaSequenceSetting() const { return m_areaSequenceSetting; }
    IPAddressSetting *ipAddressSetting() const { return m_ipAddressSetting; }
    NanoSegDisplaySetting *nanoSegDisplaySetting() const { return m_nanoSegDisplaySetting; }
    LaserOffModeSetting *laserOffModeSetting() const { return m_laserOffModeSetting; }
    UdpCommunicationSetting *udpCommunicationSetting() const { return m_udpCommunicationSetting; }
    MasterSlaveSetting *masterSlaveSetting() const { return m_masterSlaveSetting; }

    QList<InterlockSetting *> interlockSettings() const;
    QList<MutingSetting *> mutingSettings() const;
    QList<EDMSetting *> edmSettings() const;
    // The entry at the index, or null outside the list.
    InterlockSetting *interlockSetting(const ProtectionType &type) const;
    MutingSetting *mutingSetting(const ProtectionType &type) const;
    EDMSetting *edmSetting(const ProtectionType &type) const;
    int interlockSettingCount() const { return m_interlockSettings.size(); }
    int edmSettingCount() const { return m_edmSettings.size(); }

    // Values a sensor's reply held that no field of this configuration can hold (a flag of 3,
    // a pair of flags that is no mode), each as the field, the value found and the value the
    // configuration gives back, by the request group of the reply. A decode of a group
    // replaces what it found before; the read's warning takes them, once.
    using ReadCorrections = QVector<FieldCorrection>;
    void setReadCorrections(int group, const ReadCorrections &corrections);
    ReadCorrections readCorrections(int group) const { return m_readCorrections.value(group); }
    ReadCorrections takeReadCorrections();
    // The corrections a read names for the zones of one area (rows from 1), kept apart so that
    // a load that lets the area go lets them go too: those of the first `rows` areas, the rest
    // dropped.
    static constexpr int MostZoneCorrectionRows = 256;
    static int zoneCorrectionGroup(int row) { return ZoneCorrectionGroups + row; }
    ReadCorrections takeZoneCorrections(int rows);

signals:
    void generalSettingChanged(GeneralSetting *generalSetting);
    void sensingSettingChanged(SensingSetting *sensingSetting);
    void interlockSettingsChanged(QList<InterlockSetting *> interlockSettings);
    void referenceMonitorSettingChanged(ReferenceMonitorSetting *referenceMonitorSetting);
    void mutingSettingsChanged(QList<MutingSetting *> mutingSettings);
    void auxiliarySettingChanged(AuxiliarySetting *auxiliarySetting);
    void encoderInputSettingChanged(EncoderInputSetting *encoderInputSetting);
    void areaSequenceSettingChanged(AreaSequenceSetting *areaSequenceSetting);
    void ipAddressSettingChanged(IPAddressSetting *ipAddressSetting);
    void nanoSegDisplaySettingChanged(NanoSegDisplaySetting *nanoSegDisplaySetting);
    void laserOffModeSettingChanged(LaserOffModeSetting *laserOffModeSetting);
    void udpCommunicationSettingChanged(UdpCommunicationSetting *udpCommunicationSetting);
    void edmSettingsChanged(QList<EDMSetting *> edmSettings);
    void masterSlaveSettingChanged(MasterSlaveSetting *masterSlaveSetting);

public slots:
    // Resets every part it points to in place, borrowed parts included; emits nothing.
    void init();
    // Takes the values of every part of the other configuration into the part it points to
    // itself, in place; a part either side lacks is left as it is. Emits nothing.
    void assignValues(const SafetySensorSettings &other);
    // Part setters compare pointers only: editing a part never notifies the container.
    void setGeneralSetting(GeneralSetting *generalSetting);
    void setSensingSetting(SensingSetting *sensingSetting);
    void setInterlockSettings(QList<InterlockSetting *> interlocks);
    // Entry setters ignore indices outside the protection range; past the end of a shorter
    // list they pad it with null entries, keeping the entries it has. No signal.
    void setInterlockSetting(ProtectionType type, InterlockSetting *interlock);
    void setReferenceMonitorSetting(ReferenceMonitorSetting *referenceMonitorSetting);
    void setMutingSettings(QList<MutingSetting *> mutings);
    void setMutingSetting(ProtectionType type, MutingSetting *muting);
    void setAuxiliarySetting(AuxiliarySetting *auxiliarySetting);
    void setEncoderInputSetting(EncoderInputSetting *encoderInputSetting);
    void setAreaSequenceSetting(AreaSequenceSetting *areaSequenceSetting);
    void setIpAddressSetting(IPAddressSetting *ipAddressSetting);
    void setNanoSegDisplaySetting(NanoSegDisplaySetting *nanoSegDisplay);
    void setLaserOffModeSetting(LaserOffModeSetting *laserOffMode);
    void setUdpCommunicationSetting(UdpCommunicationSetting *udpCommunicationSetting);
    void setEdmSettings(QList<EDMSetting *> edms);
    void setEdmSetting(ProtectionType type, EDMSetting *edm);
    void setMasterSlaveSetting(MasterSlaveSetting *masterSlaveSetting);

private:
    QPointer<GeneralSetting> m_generalSetting;
    QPointer<SensingSetting> m_sensingSetting;
    QList<QPointer<InterlockSetting>> m_interlockSettings;
    QPointer<ReferenceMonitorSetting> m_referenceMonitorSetting;
    QList<QPointer<MutingSetting>> m_mutingSettings;
    QPointer<AuxiliarySetting> m_auxiliarySetting;
    QPointer<EncoderInputSetting> m_encoderInputSetting;
    QPointer<AreaSequenceSetting> m_areaSequenceSetting;
    QPointer<IPAddressSetting> m_ipAddressSetting;
    QPointer<NanoSegDisplaySetting> m_nanoSegDisplaySetting;
    QPointer<LaserOffModeSetting> m_laserOffModeSetting;
    QPointer<UdpCommunicationSetting> m_udpCommunicationSetting;
    QList<QPointer<EDMSetting>> m_edmSettings;
    QPointer<MasterSlaveSetting> m_masterSlaveSetting;
    static constexpr int ZoneCorrectionGroups = 0x10000;
    QMap<int, ReadCorrections> m_readCorrections;
};

} // namespace SafetyData

#endif // SAFETYSENSORSETTINGS_H
