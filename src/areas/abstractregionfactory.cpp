/*
 * Keeps its own constant copy of the profile.
 */
#include "abstractregionfactory.h"

AbstractRegionFactory::AbstractRegionFactory(QObject *parent, const FirmwareProfile &profile)
    : QObject(parent), m_profile(profile)
{ }
