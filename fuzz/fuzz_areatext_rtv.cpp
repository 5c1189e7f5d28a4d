// The area text (undo snapshots, copy and paste, drag and drop) of one area of model 1.
#include "areafuzzing.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(areatext_rtv)
{
    AreaFuzzing::readAreaText(1, data, size);
    return 0;
}
