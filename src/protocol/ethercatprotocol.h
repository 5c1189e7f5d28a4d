#ifndef ETHERCATPROTOCOL_H
#define ETHERCATPROTOCOL_H

#include "ethercatreplies.h"
#include "ethercatzones.h"
#include "replyrecordsizes.h"

#include <QDateTime>

// What the two EtherCAT models decode and request alike, on top of the base each descends
// from (the RTV from the VN 2.4.x protocol, the RTVQ from the t05 protocol): zones by running
// number per kind, area counts, sequence, slave address, interlocks and mutings, UDP output,
// project texts and comments, the detection log, the information records left out of the
// configuration checksum and the group write acknowledgements. A model gives its layouts.
template<typename Base> class EtherCatProtocol : public Base
{
public:
    struct Model
    {
        int channels; // interlock and muting channels
        EtherCatReplies::TextLayout texts;
        bool udpGateway;
        const EtherCatReplies::DetectionLayout &detections;
        EtherCatZones::ParameterLayout zoneParameters;
        int zoneNumberAt; // where a zone write's header holds the zone number
    };

    EtherCatProtocol(int versionType, SensorTypeInformation::SensorModel sensorModel,
                     const Model &model, QObject *parent)
        : Base(versionType, sensorModel, parent),
          m_model(model),
          m_zones(*this, model.zoneParameters, model.zoneNumberAt)
    { }

    int modelAreas() const override { return EtherCatRecords::Areas; }

    // Reference zones while monitored, protection and warning zones, muting zones while a
    // muting is enabled, each kind numbered from 0 over all areas.
    void applyLaserOffMode() override
    {
        int zoneReads = 0;
        const QByteArrayList requests = m_zones.readRequests(&zoneReads);
        // Each protection, warning and muting zone request brings one zoneReadReady: the
        // read's progress counts them.
        if (zoneReads > 0 && !requests.contains(QByteArray()))
            emit this->zoneReadsQueued(zoneReads);
        this->sendReadBatch(requests, QStringLiteral("zone"));
    }
    QByteArrayList buildAreaWriteCommands(SafetyData::SafetySensorSettings *settings,
                                          const SafetyProtocol::AreaList &areas,
                                          bool asReadReplies) override
    {
        return m_zones.writeCommands(settings, areas, asReadReplies);
    }
    QByteArray stripInformationRecords(const QByteArray &dump) override
    {
        return EtherCatReplies::stripInformationRecords(dump);
    }
    static QList<bool> parseFlagList(QByteArray &data, int n)
    {
        return EtherCatReplies::parseFlagList(data, n);
    }
    int placedZones(RegionType::RegionTypeEnum type) const { return m_zones.placed(type); }

    void fetchDetectionLogData(const QByteArray &receiveData) override
    {
        emit this->detectionLogReady(EtherCatReplies::decodeDetectionLog(
            receiveData, m_model.detections, this->timestampMultiple(),
            QDateTime::currentDateTime()));
    }
    void onAreaCountReadCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeAreaCounts(*this, data);
        m_zones.keepNumberedZones();
    }
    void onAreaSeqReadCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeAreaSequence(*this, data);
    }
    void onSlaveAddressCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeSlaveAddress(*this, data);
    }
    void onUdpReadCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeUdp(*this, data, m_model.udpGateway);
    }
    void onInterlockReadCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeInterlocks(*this, data, m_model.channels);
    }
    void onMutingReadCommandReady(const QByteArray &data) override
    {
        EtherCatReplies::decodeMutings(*this, data, m_model.channels);
    }
    void onProjInfoReadCommandReady(const QByteArray &data, FromAreaType) override
    {
        EtherCatReplies::decodeProjectInfo(*this, data, m_model.texts);
    }
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType type) override
    {
        EtherCatReplies::decodeComments(*this, data, int(type), m_model.texts);
    }
    void onProtectionZoneReadDone(const ZoneDataArgs &args) override
    {
        m_zones.place(args, RegionType::ProtectionRegionType);
    }
    void onWarningZoneReadDone(const ZoneDataArgs &args) override
    {
        m_zones.place(args, RegionType::WarningRegionType);
    }
    void onMutingZoneReadDone(const ZoneDataArgs &args) override
    {
        m_zones.place(args, RegionType::MutingRegionType);
    }
    void onReferenceZoneReadDone(const ZoneDataArgs &args) override
    {
        m_zones.placeReference(args);
    }
    // One body for the three kinds of zone write confirmation.
    void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override
    {
        m_zones.confirmWrite(data);
    }
    void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override
    {
        m_zones.confirmWrite(data);
    }
    void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override
    {
        m_zones.confirmWrite(data);
    }

protected:
    // Every group of the model is acknowledged alike; the read-back verifies it.
    void onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data) override
    {
        if (!EtherCatReplies::acknowledgeGroupWrite(*this, data.header, data.data))
            Base::onSettingWriteCommandDone(data);
    }
    const EtherCatZones &zones() const { return m_zones; }

private:
    const Model m_model;
    EtherCatZones m_zones;
};

#endif // ETHERCATPROTOCOL_H
