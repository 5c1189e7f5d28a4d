#ifndef VERSIONREADMACHINE_V2_H
#define VERSIONREADMACHINE_V2_H

#include "safetyprotocol.h"
#include "sensorprotocoltable.h"

#include "settings/generalsetting.h"

#include <QByteArrayList>
#include <QPointer>
#include <QStateMachine>

class IProgressPanel;
class KConnection;
class PluginsManager;
class QJsonObject;

// Identifies the sensor on a new connection: asks for its version with "VR42", then, when
// that finds nothing, with "VR00", and looks the product, sensor type and firmware up in the
// catalogue. Started anew for every connection; the outcome is read after
// versionReadFinished().
class VersionReadMachine_V2 : public QStateMachine
{
    Q_OBJECT
public:
    enum ResultCode {
        Identified = 0,
        UnsupportedVersionType = 1, // the sensor calls our version type invalid
        NotIdentified = 2, // a garbled reply, or one the catalogue does not know
        LinkFailed = 3, // not connected, failed or aborted
        NoAnswer = 4 // not one byte came back to either version request
    };

    // The version requests go through the table's protocol of the first VN generation.
    explicit VersionReadMachine_V2(QObject *parent = nullptr,
                                   const SensorProtocolTable &table
                                   = SensorProtocolTable::standard());
    ~VersionReadMachine_V2() override;

    // The catalogue the sensor is looked up in; none: no sensor is identified.
    void setCatalogue(const PluginsManager *catalogue) { m_catalogue = catalogue; }
    // Not owned; none: no panel is shown.
    void setProgressPanel(IProgressPanel *panel) { m_panel = panel; }
    // Reply time-out of the version requests (the engine's default when not set).
    void setReplyTimeout(int ms) { m_replyTimeout = ms; }

    // Prepares a read on the connection; start the machine afterwards.
    void startVersionRead(KConnection *connection);
    void abortRead();

    int resultCode() const { return m_resultCode; }
    int modelValue() const { return m_modelValue; }
    int versionValue() const { return m_versionValue; }
    bool isFlashUpdateIncomplete() const { return m_flashUpdateIncomplete; }
    bool isPasswordCorrupted() const { return m_passwordCorrupted; }
    GeneralSetting generalSetting() const { return m_generalSetting; }
    SafetyProtocol *protocol() const { return m_protocol; }

    // The catalogue's model code of a product and sensor type code; -1 when none matches.
    static int findSensorModel(const QJsonObject &sensorList, const QString &product, int typeCode);
    // The catalogue's version code of a firmware text ("02.04.01r") for a model; -1 when
    // none matches.
    static int findVersion(const QJsonObject &versionSettings, const QString &firmware);
    // The first three numbers of a firmware text; missing or unreadable ones are 0.
    static void firmwareNumbers(const QString &firmware, int &a, int &b, int &c);

Q_SIGNALS:
    void versionReadFinished();
    void nextFinishedState();
    void nextState();

private Q_SLOTS:
    void flashUpdateIncompleted();
    void passwordCorruptionError();
    void versionReadDone(const QByteArrayList &version);
    void versionTypeInvalid();
    void retryCountError();
    void allCommandsSent();
    void sendAppVersionStateEntry();
    void sendAppVersionCheckStateEntry();
    void sendVR00StateEntry();
    void versionReadFinishStateEntry();

private:
    void buildStates();
    bool canSend() const;
    void failLink();
    void showPanel();
    void hidePanel();
    void identifySensor();

    SensorProtocolTable m_table;
    QPointer<SafetyProtocol> m_protocol;
    QPointer<KConnection> m_connection;
    const PluginsManager *m_catalogue = nullptr;
    IProgressPanel *m_panel = nullptr;
    int m_replyTimeout = -1;
    int m_resultCode = Identified;
    int m_modelValue = -1;
    int m_versionValue = -1;
    bool m_flashUpdateIncomplete = false;
    bool m_passwordCorrupted = false;
    // Something came over the link since the read started.
    bool m_heardFromSensor = false;
    GeneralSetting m_generalSetting;
};

#endif // VERSIONREADMACHINE_V2_H
