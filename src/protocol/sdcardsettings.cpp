/*
 * Registers SDCardSettings by name, so that queued signals can carry it.
 */
#include "sdcardsettings.h"

void SDCardSettings::registerMetaType()
{
    qRegisterMetaType<SDCardSettings>("SDCardSettings");
}
