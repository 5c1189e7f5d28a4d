#ifndef MASTERSLAVEMEMORY_H
#define MASTERSLAVEMEMORY_H

class MasterSlaveSettingWidget;

// The master/slave page's choices, kept while Master slave is off and shown again when it comes
// back on. A configuration being shown sets them as well.
struct MasterSlaveMemory
{
    int currentDevice = 0;
    bool ownOutputsUsed = true;
    bool transmitSlaveOssd = false;
    bool vnCompatibleMode = false;

    void restore(MasterSlaveSettingWidget *page) const;
    // Keeps the page's choices, then shows a master that drives its own outputs, both boxes
    // unticked.
    void keepAndClear(MasterSlaveSettingWidget *page);
};

#endif // MASTERSLAVEMEMORY_H
