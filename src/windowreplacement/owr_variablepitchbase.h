#ifndef OWR_VARIABLEPITCHBASE_H
#define OWR_VARIABLEPITCHBASE_H

#include "owr_abstractdacalculationmachine.h"
#include "owr_variablepitchsearch.h"

// The DA calculation of the substrates No1 to No4: one DA value for all channels per pass,
// searched with decreasing pitches; the substrate's row of constants sets start, target,
// direction, offsets and the data taken.
class OWR_VariablePitchBase : public OWR_AbstractDACalculationMachine
{
    Q_OBJECT
public:
    OWR_VariablePitchBase(QObject *parent, int substrate);

    int substrate() const { return m_substrate; }
    // Channel index to found DA value of the last finished search.
    QMap<int, int> newLowValues() const { return m_search.newLowValues(); }

private Q_SLOTS:
    void entryStartState();
    void entryEndState();
    void entryErrorState();
    void entrySetDaState();
    void entryChangeSettingModeState();
    void entryChangeChannelState();
    void entryChangeNormalModeState();
    void entryGetContamiState();
    void entryContamiCheckState();
    void entryCheckAverageState();
    void entryHighDAValueCalculateState();

protected:
    void createStates() override;

private:
    int m_substrate;
    const OWR_VariablePitchConstants *m_constants;
    OWR_VariablePitchSearch m_search;
    QVector<int> m_passAverages;
};

#endif // OWR_VARIABLEPITCHBASE_H
