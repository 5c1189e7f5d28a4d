#ifndef OWR_DACALCULATIONMACHINE_NO5_H
#define OWR_DACALCULATIONMACHINE_NO5_H

#include "owr_abstractdacalculationmachine.h"

#include <QList>

// The DA calculation of substrate No5, whose channels each have their own DA setting: every
// channel is searched on its own from 3000 down with the pitches 100, 30 and 10; at the end
// every channel's DA setting goes back to 0.
class OWR_DACalculationMachine_No5 : public OWR_AbstractDACalculationMachine
{
    Q_OBJECT
public:
    explicit OWR_DACalculationMachine_No5(QObject *parent = nullptr);

    // The channels' state of one search.
    struct ChannelSearch
    {
        QList<int> daValues;
        QList<int> pitchIndex;
        QList<bool> done;
        static ChannelSearch started(int startValue);
        bool allDone() const { return !done.contains(false); }
        // One pass of eight averages; the index of a channel whose DA value reached 0 or below
        // (the search stops there), else -1.
        int step(const QVector<int> &averages, int target, const QList<int> &pitches);
    };
    QList<int> channelDAValues() const { return m_search.daValues; }

private Q_SLOTS:
    void entryStartState();
    void entryErrorState();
    void entryEndState();
    void entryGetContamiState();
    void entryChangeSettingModeState();
    void entrySetDaState();
    void entryCheckWriteDAValueState();
    void entryChangeNormalModeState();
    void entryContamiCheckState();
    void entryHighDAValueCalculateState();
    void returnParameterState_ReadyState();

protected:
    void createStates() override;

private:
    ChannelSearch m_search;
    QList<int> m_adjustPichList;
    int m_adjustTargetValue = 10;
    int m_minContamiDAValue = 0;
    int m_maxContamiDAValue = 4095;
    int m_writeChannel = 0;
};

#endif // OWR_DACALCULATIONMACHINE_NO5_H
