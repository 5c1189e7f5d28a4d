#ifndef OWR_ABSTRACTSUBSTRATECHECKMACHINE_H
#define OWR_ABSTRACTSUBSTRATECHECKMACHINE_H

#include "owr_abstractmachine.h"
#include "owr_contamidatamachine.h"
#include "owr_contamidetail.h"

#include <QVector>

// Decides which contamination circuit (substrate) the sensor has; the calculation, check and
// return that follow are chosen by it. One machine per product type.
class OWR_AbstractSubstrateCheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    enum SubstrateNumber {
        No1 = 0,
        No2 = 1,
        No3 = 2,
        No4 = 3,
        No3__VN240FPGA211A_RTV = 4,
        No5 = 5,
        NoSelect = 6,
    };
    Q_ENUM(SubstrateNumber)

    explicit OWR_AbstractSubstrateCheckMachine(QObject *parent = nullptr);

    void initializeParameter() override { m_substrateNumber = NoSelect; }
    SubstrateNumber substrateNumber() const { return m_substrateNumber; }
    // "NoSelect" for any value outside No1..No5.
    static QString substrateNumberText(int number);

public Q_SLOTS:
    void changedSettingMode();
    void configurationWriteDone();
    void changedNormalMode();
    void setContamiAve(const OWR_ContamiDetail &detail);

Q_SIGNALS:
    void fpgaConfirmSignal();
    void changeSettingModeSignal();
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiChDaSignal(int ch, int value);
    void changeNormalModeSignal();
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    void setSubstrate(OWR_AbstractSubstrateCheckMachine::SubstrateNumber number);

protected:
    virtual void createStates() = 0;
    // The End entry: logs the decision and reports success.
    void endWithSubstrate(const QString &className);

    QVector<int> m_ave;
    SubstrateNumber m_substrateNumber = NoSelect;
};

#endif // OWR_ABSTRACTSUBSTRATECHECKMACHINE_H
