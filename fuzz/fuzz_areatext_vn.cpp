// The area text (undo snapshots, copy and paste, drag and drop) of one area of model 0.
#include "areafuzzing.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(areatext_vn)
{
    AreaFuzzing::readAreaText(0, data, size);
    return 0;
}
