// Decoders of the setting, encoder input and area read replies of the first message set.
// Each still only keeps the reply as the last read data.
#include "safetyprotocol_t05.h"

void SafetyProtocol_t05::onProjInfoReadCommandReady(const QByteArray &data, FromAreaType)
{
    setReadData(data);
}

void SafetyProtocol_t05::onInterlockReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onRespTimeReadCommandDone(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onSensingReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onAreaSeqReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onMutingReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onMasSlaReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onEdmReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onEncInputReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onExtendedEncoderReadCommandReady(const QByteArray &data)
{
    setReadData(data);
}

void SafetyProtocol_t05::onProtAreaReadCommandDone(const RegionDataArgs &)
{ }

void SafetyProtocol_t05::onWarnAreaReadCommandDone(const RegionDataArgs &)
{ }

void SafetyProtocol_t05::onMutAreaReadCommandDone(const RegionDataArgs &)
{ }

void SafetyProtocol_t05::onRefAreaReadCommandDone(int, const QByteArray &data)
{
    setReadData(data);
}
