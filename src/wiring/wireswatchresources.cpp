/*
 * Registers the swatch images on the first call only.
 */
#include "wireswatchresources.h"

#include <QtGlobal>

void initWireSwatches()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(wireswatches);
        return true;
    }();
    Q_UNUSED(registered)
}
