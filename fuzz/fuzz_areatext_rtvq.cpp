// The area text (undo snapshots, copy and paste, drag and drop) of one area of model 3.
#include "areafuzzing.h"
#include "fuzzregistry.h"

VAROLAN_FUZZ_TARGET(areatext_rtvq)
{
    AreaFuzzing::readAreaText(3, data, size);
    return 0;
}
