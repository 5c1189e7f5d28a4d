#ifndef PROTOCOLMETATYPES_H
#define PROTOCOLMETATYPES_H

// Registers the records and enumerations the reply judges' signals carry, under the names the
// signal signatures use, so that they travel through queued signals. Safe to call any number
// of times; every judge's constructor calls it.
void registerProtocolMetaTypes();

#endif // PROTOCOLMETATYPES_H
