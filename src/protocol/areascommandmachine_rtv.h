#ifndef AREASCOMMANDMACHINE_RTV_H
#define AREASCOMMANDMACHINE_RTV_H

#include "areascommandmachine.h"

// The areas machine of the EtherCAT models: their zones are numbered per kind over the whole
// configuration, so a region travels under the running number of its kind and area number 0.
class AreasCommandMachine_RTV : public AreasCommandMachine
{
    Q_OBJECT
public:
    explicit AreasCommandMachine_RTV(QObject *parent = nullptr);

protected Q_SLOTS:
    void enterPreparationState() override;

protected:
    ZoneAddress zoneAddress(RegionType::RegionTypeEnum type, int regionId,
                            int areaNumber) const override;
    void regionWritten() override { ++m_running; }
    bool numbersZonesPerKind() const override { return true; }

private:
    int m_running = 0; // regions of the current kind written so far
};

#endif // AREASCOMMANDMACHINE_RTV_H
