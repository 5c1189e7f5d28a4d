/*
 * Adds handlers to the judge's three region read signals that store the raw data through
 * setReadData(); a null command gets none.
 */
#include "keepingprotocol.h"

void KeepingProtocol::setProtocolCommand(SafetyProtocolCommand *command)
{
    FirstVnProtocol::setProtocolCommand(command);
    if (!command)
        return;
    // Connected after the base call, so it runs after handlers connected there.
    const auto keep = [this](const RegionDataArgs &args) { setReadData(args.rawData); };
    connect(command, &SafetyProtocolCommand::protAreaReadCommandDone, this, keep);
    connect(command, &SafetyProtocolCommand::warnAreaReadCommandDone, this, keep);
    connect(command, &SafetyProtocolCommand::mutAreaReadCommandDone, this, keep);
}
