#ifndef OWR_RETURNPARAMETERMACHINE_NO5_H
#define OWR_RETURNPARAMETERMACHINE_NO5_H

#include "owr_abstractreturnparametermachine.h"

// The return of substrate No5, whose channels each have a DA setting: all eight go back to 0
// one by one; there is no channel selection or average count to return.
class OWR_ReturnParameterMachine_No5 : public OWR_AbstractReturnParameterMachine
{
    Q_OBJECT
public:
    explicit OWR_ReturnParameterMachine_No5(QObject *parent = nullptr);

    void initializeParameter() override;

private Q_SLOTS:
    void entryStartNo5State();
    void entryReturnDaParameterState_WriteState();
    void entryReturnDaParameterState_WriteCheckState();

protected:
    void createStates() override;
    // After the table was written back the mark stays, whatever the product.
    bool keepsIncompleteFlag() const override { return m_isWriteContamiTable; }

private:
    int m_daChannel = 0;
};

#endif // OWR_RETURNPARAMETERMACHINE_NO5_H
