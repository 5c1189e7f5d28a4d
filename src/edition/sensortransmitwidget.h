#ifndef SENSORTRANSMITWIDGET_H
#define SENSORTRANSMITWIDGET_H

#include "progressstate.h"
#include "statetype.h"

#include "protocol/commands/safetyprotocolcommand.h"

#include <QMap>
#include <QPointer>
#include <QScopedPointer>
#include <QWidget>

class AreaTableModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class SafetySensor;
class TransmitContext;
namespace SafetyData {
class SafetySensorSettings;
}

// Follows a write of the configuration into the connected sensor: one row per write step with
// its own progress cell, an overall bar, and after the confirmed flash write a timed wait for
// the sensor's restart before success is reported. It sends nothing to the sensor except the
// close of the link once the write is confirmed.
class SensorTransmitWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SensorTransmitWidget(QWidget *parent = nullptr);
    ~SensorTransmitWidget() override;

    void setSensor(SafetySensor *sensor);
    // Writes to the context's sensor, now and at every change.
    void follow(const TransmitContext *context);
    // Rebuilds the rows for the write about to start.
    void prepareTransmission(SafetyData::SafetySensorSettings *settings, AreaTableModel *areaModel);

    // The restart wait's tick, 1000 ms by default.
    void setRestartWaitInterval(int ms);
    bool isWaitingForRestart() const;
    // The sensor has confirmed the write and restarts (or has restarted): its link going down
    // now is no failure of the write.
    bool isWriteConfirmed() const;
    // Row of a present step, -1 for an absent one.
    int rowOfStep(StateType step) const;
    QList<StateType> presentSteps() const { return m_rowSteps.values(); }
    ProgressState *stepCell(StateType step) const;
    QString stateText() const;
    int overallProgress() const;
    // The write failed, and whether the link's loss ended it (as the sensor object tells).
    bool hasFailed() const { return m_failed; }
    bool isLinkLost() const { return m_linkLost; }

    // What the view and the configuration page say of a failed write step, and of a write the
    // link's loss cut short.
    static QString failureText(StateType step);
    static QString linkLossText();

public Q_SLOTS:
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();
    void updateParametersProgress(int max, int value);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);
    // The link went down in the middle of the write: the running row fails and the state line
    // tells the loss. No signal: the loss is the main window's to report. A write that has
    // failed otherwise keeps its failure: the window closes the link after it.
    void failOnLinkLoss();

Q_SIGNALS:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void cancelTriggered();
    void sensorWaitingStarted();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void countSensorWaitInterval();
    void triggerCancel();

private:
    bool isPresent(StateType step) const;
    // The present step that follows the one given.
    StateType nextStep(StateType step) const;
    void rebuildTexts();
    void setStepState(StateType step, ProgressState::ProgressStateType state, const QString &text);
    void advanceStep(StateType done, StateType next);
    void failStep(StateType failed, StateType next);
    void showProgress();
    void finishRestartWait();

    QPointer<SafetySensor> m_sensor;
    QScopedPointer<SafetyData::SafetySensorSettings> m_ownSettings;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    bool m_hasReference = false;
    bool m_hasWarning = false;
    bool m_hasMuting = false;
    QMap<int, QString> m_runningTexts;
    QMap<int, QString> m_completionTexts;
    QMap<int, StateType> m_rowSteps;
    int m_progressCount = 0;
    bool m_failed = false;
    bool m_linkLost = false;
    StateType m_failedStep = WriteStartProcess;
    QString m_currentText;
    int m_waitCount = 0;
    QPointer<QTimer> m_waitTimer;

    QPointer<QLabel> m_sensorIcon;
    QPointer<QLabel> m_operation;
    QPointer<QLabel> m_pcIcon;
    QPointer<QTableWidget> m_progressTable;
    QPointer<QLabel> m_stateLabel;
    QPointer<QProgressBar> m_progress;
    QPointer<QPushButton> m_cancelButton;
};

#endif // SENSORTRANSMITWIDGET_H
