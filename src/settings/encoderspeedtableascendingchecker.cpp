/*
 * Only hands the parent on; the upward direction comes from the class's overrides.
 */
#include "encoderspeedtableascendingchecker.h"

EncoderSpeedTableAscendingChecker::EncoderSpeedTableAscendingChecker(QObject *parent)
    : AbstractEncoderSpeedTableChecker(parent)
{ }
