/*
 * Only hands the parent on; the downward direction comes from the class's overrides.
 */
#include "encoderspeedtabledescendingchecker.h"

EncoderSpeedTableDescendingChecker::EncoderSpeedTableDescendingChecker(QObject *parent)
    : AbstractEncoderSpeedTableChecker(parent)
{ }
