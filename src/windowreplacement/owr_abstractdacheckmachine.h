#ifndef OWR_ABSTRACTDACHECKMACHINE_H
#define OWR_ABSTRACTDACHECKMACHINE_H

#include "owr_abstractmachine.h"
#include "owr_contamidatamachine.h"
#include "owr_contamidetail.h"

#include <QList>
#include <QVector>

// Checks the DA values just written: each channel's reading under its low and its high setting
// must lie on the right side of the substrate's thresholds.
class OWR_AbstractDACheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_AbstractDACheckMachine(QObject *parent = nullptr);

    void setTableEntryCount(int count) { m_tableEntryCount = count; }
    void setDAValues(const QVector<int> &values) { m_daValues = values; }

    // How a channel average is held against a threshold.
    enum Test { AtLeast, Exactly, AtMost, NotChecked };
    struct Thresholds
    {
        int substrate;
        int low;
        Test lowTest;
        int high;
        Test highTest;
    };
    // The thresholds of a substrate; every test NotChecked for an unknown one.
    static Thresholds thresholdsOf(int substrate);
    static bool passes(int average, int threshold, Test test);

    struct Averages
    {
        QList<int> low; // per channel; -1 where nothing was read
        QList<int> high;
        bool lowResult = true;
        bool highResult = true;
    };
    // Every channel is averaged and tested; a channel without readings fails and is never
    // divided.
    static Averages checkAverages(const QList<QList<int>> &lowValues,
                                  const QList<QList<int>> &highValues,
                                  const Thresholds &thresholds);

public Q_SLOTS:
    void settingModeReadySignal();
    void normalModeReadySignal();
    void configurationWriteDone();
    void setContamiAve(const OWR_ContamiDetail &detail);

Q_SIGNALS:
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiChDaSignal(int ch, int value);
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);

protected:
    virtual void createStates() = 0;
    // Empties both sets to eight empty channel lists.
    void resetReadings();
    // The check of the stored readings: logs and moves on, or fails with the calibration text.
    void checkStoredReadings(const QString &className);
    void failCalibrationCheck();

    int m_tableEntryCount = 0;
    QVector<int> m_daValues;
    OWR_ContamiDetail m_contamiDetail;
    Thresholds m_thresholds;
    QList<QList<int>> m_lowValues;
    QList<QList<int>> m_highValues;
};

#endif // OWR_ABSTRACTDACHECKMACHINE_H
