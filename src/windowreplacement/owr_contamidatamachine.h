#ifndef OWR_CONTAMIDATAMACHINE_H
#define OWR_CONTAMIDATAMACHINE_H

#include "owr_abstractmachine.h"
#include "owr_contamidetail.h"

// Requests measurement records one after another until one fulfils the condition of the get
// type, and keeps the accepted reading. A collection that finds no such record within the
// record limit fails instead of asking for ever.
class OWR_ContamiDataMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    enum ContamiDataGetType {
        NoFixedType = 0,
        FixedType_Ch1,
        FixedType_Ch2,
        FixedType_Ch3,
        FixedType_Ch4,
        FixedType_Ch5,
        FixedType_Ch6,
        FixedType_Ch7,
        FixedType_Ch8,
        HighLowSignalCheckType,
        LevelStep0CheckType
    };
    Q_ENUM(ContamiDataGetType)

    explicit OWR_ContamiDataMachine(QObject *parent = nullptr);

    void setContamiGetType(ContamiDataGetType type) { m_getType = type; }
    ContamiDataGetType contamiGetType() const { return m_getType; }
    OWR_ContamiDetail contamiAverageDetail() const { return m_contamiAverageDetail; }
    static QString getTypeName(int type);

public Q_SLOTS:
    void setContamiData(const SharpGTData &sharpGTData);

Q_SIGNALS:
    void getContamiDataSignal();

private Q_SLOTS:
    void entryStartState();
    void entryGetDataState();
    void entryContinueCheckState();
    void entryEndState();
    void entryErrorState();

private:
    void accept();
    void checkNoFixed();
    void checkFixed(int channel);
    void checkHighLow();
    void checkLevelStep0();

    OWR_ContamiDetail m_currentDetail;
    OWR_ContamiDetail m_contamiAverageDetail;
    ContamiDataGetType m_getType = NoFixedType;
    QVector<int> m_fixedCheckAverageBuffer;
    int m_previousValue = -1;
    int m_stepCount = 0;
    int m_recordCount = 0;
};

#endif // OWR_CONTAMIDATAMACHINE_H
