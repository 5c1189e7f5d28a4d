// The area text (undo snapshots, copy and paste, drag and drop) of one area of model 2.
#include "areafuzzing.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(areatext_vnq)
{
    AreaFuzzing::readAreaText(2, data, size);
    return 0;
}
