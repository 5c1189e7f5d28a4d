#ifndef AREASCOMMANDMACHINE_H
#define AREASCOMMANDMACHINE_H

#include "commandstatemachine.h"
#include "safetyprotocol.h"

#include "areas/regiontype.h"

#include <QPointer>

#include <memory>

class AreaObject;
class RegionObject;
class SingleCommandMachine;

// Writes the areas of a configuration, each payload written and read back by a single command
// machine: the reference area's Center, Min and Max, then the protection, warning and muting
// regions of every further area. It writes the next payload when the last run has ended and
// the protocol is idle. Areas that are missing, disabled or not ordinary, and areas without
// regions of a kind, are passed over.
class AreasCommandMachine : public CommandStateMachine
{
    Q_OBJECT
public:
    using AreaList = SafetyProtocol::AreaList;

    explicit AreasCommandMachine(QObject *parent = nullptr);

    // Whether the machine writes the zones of that area: enabled ordinary areas and the
    // laser-off area. What counts or shows the zones of a write uses the same rule.
    static bool isWrittenArea(const AreaObject *area);
    ~AreasCommandMachine() override;

    // Binds the machine to a protocol (not owned), makes its own request builder for the
    // protocol's pair and builds the graph.
    void setProtocol(SafetyProtocol *protocol);
    // Element 0 the reference area, then the ordinary areas. The builder learns the totals of
    // protection and warning regions the machine will write.
    void setAreas(const AreaList &areas);
    SingleCommandMachine *singleCommandMachine() const { return m_single.get(); }
    SafetyCommandGenerator *commandGenerator() const { return m_generator; }
    // 2 reference, 3 protection, 4 warning, 19 muting while a kind is written; -1 before.
    int currentRegionType() const { return m_type; }
    void halt() override;

    // The first zone the write would meet that its requests cannot number, as a text naming
    // it; empty when every zone can be written.
    QString unaddressableZone() const;

    // The request builder an areas machine writes with, by model and version index; there is
    // one for every pair.
    static SafetyCommandGenerator *createBuilder(SafetyProtocol::SensorModel model, int versionType,
                                                 QObject *parent);

Q_SIGNALS:
    void succeeded();
    void failed();
    void machineCancelled();
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void areasReady();
    void preparationFinished();
    void currentTaskFinished();
    void jumpToErrorState();

protected Q_SLOTS:
    virtual void enterProtectAreaState();
    virtual void enterWarningAreaState();
    virtual void enterMutingAreaState();
    virtual void enterPreparationState();

protected:
    // How a region travels: its number and area number in both requests, and the number its
    // progress signal carries.
    struct ZoneAddress
    {
        int region;
        int area;
        int progress;
    };
    // On the wire warning regions are numbered from 1, protection and muting regions from 0;
    // areaNumber is 0 for the first ordinary area.
    virtual ZoneAddress zoneAddress(RegionType::RegionTypeEnum type, int regionId,
                                    int areaNumber) const;
    // A region's requests went to the single command machine.
    virtual void regionWritten() { }
    // Whether the zones of a kind are numbered over all areas rather than within each area.
    virtual bool numbersZonesPerKind() const { return false; }

private Q_SLOTS:
    void enterStartState();
    void enterReferAreaState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();

private:
    void buildStates();
    // False when the machine is halted, cannot write or must first wait for the last run to
    // end and the protocol to be idle.
    bool mayGoOn();
    bool isReady() const;
    // The area at the cursor whose region of the type comes next; null at the end of the kind.
    AreaObject *areaAtCursor(RegionType::RegionTypeEnum type);
    void writeNextRegion(RegionType::RegionTypeEnum type);
    void writeRegion(RegionObject *region, RegionType::RegionTypeEnum type, int areaNumber);
    // The reference region of area 0 when it is to be written.
    RegionObject *referenceRegion() const;
    void updateTotals();

    QPointer<SafetyProtocol> m_protocol;
    std::unique_ptr<SingleCommandMachine> m_single;
    QPointer<SafetyCommandGenerator> m_generator;
    AreaList m_areas;
    int m_type = -1;
    int m_referenceCounter = 0;
    int m_areaCursor = 0;
    int m_regionCursor = 0;
    // An entry found the last run or the protocol busy: the protocol's next idle moment
    // re-enters the state.
    bool m_waiting = false;
};

#endif // AREASCOMMANDMACHINE_H
