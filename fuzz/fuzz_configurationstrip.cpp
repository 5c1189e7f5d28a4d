// The strip step of the partial configuration ID over a dump of framed replies: frames are
// found by their own length fields, so any bytes may claim any length. Stripping only ever
// takes bytes out, and a dump without the codes it strips comes back as it was.
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/configurationchecksum.h"

VAROLAN_FUZZ_TARGET(configurationstrip)
{
    const QByteArray dump = FuzzApplication::bytes(data, size);
    const QByteArray stripped = ConfigurationChecksum::stripInformationRecords(dump);
    if (stripped.size() > dump.size())
        qFatal("stripping made the dump longer");
    if (!dump.contains("SR09") && !dump.contains("SR01") && stripped != dump)
        qFatal("a dump without information records changed");
    return 0;
}
