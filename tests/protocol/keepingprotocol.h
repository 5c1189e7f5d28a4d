#ifndef KEEPINGPROTOCOL_H
#define KEEPINGPROTOCOL_H

#include "firstvnprotocol.h"

// Stands for the per-firmware protocols in the write tests: a group list of the test's choosing
// (the first generation's unless told), and every read reply the first message set leaves undecoded
// kept as the last read value (the steps of a zone), as those protocols' decoders keep them for
// verification.
class KeepingProtocol : public FirstVnProtocol
{
    Q_OBJECT
public:
    using FirstVnProtocol::FirstVnProtocol;

    void setParameterGroups(const QList<ParamType> &groups) { m_groups = groups; }
    QList<ParamType> parameterGroups() const override { return m_groups; }
    // Also keeps the raw data of the first message set's region replies.
    void setProtocolCommand(SafetyProtocolCommand *command) override;

public Q_SLOTS:
    void onSlaveAddressCommandReady(const QByteArray &data) override { setReadData(data); }
    void onCommentReadCommandReady(const QByteArray &data, FromAreaType) override
    {
        setReadData(data);
    }
    void onAreaSeq2ReadCommandReady(const QByteArray &data, FromAreaType) override
    {
        setReadData(data);
    }
    void onExtendedEncoder1ReadCommandReady(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onConfigurationIdReadCommandReady(const QByteArray &data) override { setReadData(data); }
    void onAuxiliaryOutputReadCommandReady(const QByteArray &data) override { setReadData(data); }
    void onAreaCountReadCommandReady(const QByteArray &data) override { setReadData(data); }
    void onUdpReadCommandReady(const QByteArray &data) override { setReadData(data); }
    void onEncoderPatternCommentReadDone(const QByteArray &data) override { setReadData(data); }
    void onGeneralEncoderInputSettingReadDone(const QByteArray &data) override
    {
        setReadData(data);
    }
    void onEncoder2InputSettingReadDone(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onEncoder4InputSettingReadDone(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onEncoder1234VelocityReadDone(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onEncoderAngularVelocityReadDone(const QByteArray &data) override { setReadData(data); }
    void on2EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void on4EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType) override
    {
        setReadData(data);
    }
    void onProtectionZoneReadDone(const ZoneDataArgs &args) override { setReadData(args.steps); }
    void onWarningZoneReadDone(const ZoneDataArgs &args) override { setReadData(args.steps); }
    void onMutingZoneReadDone(const ZoneDataArgs &args) override { setReadData(args.steps); }

private:
    QList<ParamType> m_groups = FirstVnProtocol::parameterGroups();
};

#endif // KEEPINGPROTOCOL_H
