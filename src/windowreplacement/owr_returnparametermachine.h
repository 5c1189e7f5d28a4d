#ifndef OWR_RETURNPARAMETERMACHINE_H
#define OWR_RETURNPARAMETERMACHINE_H

#include "owr_abstractreturnparametermachine.h"

// The return of every substrate but No5, and of a run that failed before its substrate was
// known (NoSelect, 6): it then writes back the thresholds the preparation read.
class OWR_ReturnParameterMachine : public OWR_AbstractReturnParameterMachine
{
    Q_OBJECT
public:
    // substrate as the substrate check numbers it (0 No1 ... 5 No5, 6 none decided).
    explicit OWR_ReturnParameterMachine(QObject *parent = nullptr, int substrate = 6);

    struct Thresholds
    {
        int low; // -1: not written
        int high;
    };
    // The thresholds a return writes for a decided substrate; both -1 for any other number.
    static Thresholds thresholdsOf(int substrate);

    void initializeParameter() override;
    int substrate() const { return m_substrate; }

protected Q_SLOTS:
    void entrySetContamiCHState();
    void entrySetContamiAverageCountState();

protected:
    void createStates() override;

private:
    int m_substrate;
};

#endif // OWR_RETURNPARAMETERMACHINE_H
