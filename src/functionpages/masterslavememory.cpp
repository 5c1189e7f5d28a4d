/*
 * Carries the page's role, output and tick box choices between the page and plain fields, for as
 * long as the struct lives.
 */
#include "masterslavememory.h"

#include "masterslavesettingwidget.h"

void MasterSlaveMemory::restore(MasterSlaveSettingWidget *page) const
{
    page->setCurrentDevice(currentDevice);
    page->setUseOssdOutputs(ownOutputsUsed);
    page->setSendSlaveOssdChecked(transmitSlaveOssd);
    page->setVNCompatibleModeChecked(vnCompatibleMode);
}

void MasterSlaveMemory::keepAndClear(MasterSlaveSettingWidget *page)
{
    // The four reads come first, because the clearing below overwrites the page they read from.
    currentDevice = page->currentDevice();
    ownOutputsUsed = page->isUseOssdOutputs();
    transmitSlaveOssd = page->isSendSlaveOssdChecked();
    vnCompatibleMode = page->isVNCompatibleModeChecked();
    page->setCurrentDevice(0);
    page->setUseOssdOutputs(true);
    page->setSendSlaveOssdChecked(false);
    page->setVNCompatibleModeChecked(false);
}
