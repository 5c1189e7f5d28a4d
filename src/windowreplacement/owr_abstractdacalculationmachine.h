#ifndef OWR_ABSTRACTDACALCULATIONMACHINE_H
#define OWR_ABSTRACTDACALCULATIONMACHINE_H

#include "owr_abstractmachine.h"
#include "owr_contamidatamachine.h"
#include "owr_contamidetail.h"

#include <QVector>

// Searches each channel's new DA value and turns the contamination table saved before the run
// into the new one. The procedure hands the saved table in and takes the new one out.
class OWR_AbstractDACalculationMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_AbstractDACalculationMachine(QObject *parent = nullptr);

    virtual void setContamiTable(const QVector<int> &table) { m_contamiTable = table; }
    virtual QVector<int> newContamiTable() const { return m_newContamiTable; }

public Q_SLOTS:
    void setContamiAve(const OWR_ContamiDetail &detail);
    void configurationWriteDone();
    virtual void changedSettingMode();
    virtual void changedNormalMode();
    void receiveContamiTable(const QVector<int> &datas);

Q_SIGNALS:
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiChDaSignal(int ch, int value);
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void getContamiTableSignal();

protected:
    virtual void createStates() = 0;
    // Logs the calculated table the way every calculation does; result is whether it is good.
    void logTable(const QVector<int> &newLow, const QVector<int> &newHigh,
                  const QList<int> *lowOffset, const QList<int> *highOffset, bool result);

    QVector<int> m_ave;
    QVector<int> m_contamiTable;
    QVector<int> m_newContamiTable;
};

#endif // OWR_ABSTRACTDACALCULATIONMACHINE_H
