/*
 * Declares the base of a judge that takes one received reply at a time and turns it into Qt
 * signals. Callers get two results: the bool says whether the reply was accepted, and the signals
 * carry either the decoded payload or the fault. The judges declared here share their signature
 * with the data judges of SafetyProtocolCommand_t05, which reaches both kinds through one map of
 * command letters. The fault helpers announce and return false, so a judge can end with one
 * statement at its first failed check.
 */
#ifndef SAFETYPROTOCOLCOMMAND_H
#define SAFETYPROTOCOLCOMMAND_H

#include "regiondataargs.h"
#include "replyblocktypes.h"
#include "senddata.h"
#include "zonedataargs.h"

#include "link/abstractprotocolcommand.h"

#include <QByteArrayList>
#include <QVector>

// Base of the safety-protocol judges: the result signals every generation shares, the status
// accept rule and the short command replies. Dispatch by command letters and the data replies
// live in SafetyProtocolCommand_t05 and its generations. A judge keeps nothing between replies.
class SafetyProtocolCommand : public AbstractProtocolCommand
{
    Q_OBJECT
public:
    using SendData = ::SendData;

    // The confirm code of a flash end.
    enum ConfirmStatus { Complete = 0, Confirm = 1, Discard = 2, Abort = 3 };
    // Registers the enum with the meta-object system, so that its values can be looked up and
    // printed by name.
    Q_ENUM(ConfirmStatus)

    explicit SafetyProtocolCommand(QObject *parent = nullptr);

    // SafetyProtocolCommand_t05 replaces this with the value in its table, so a generation changes
    // its scan command there and needs no override.
    QByteArray measurementCommand() const override;
    // Virtual dispatch still applies when the "VR" entry of judgeReply calls this through a member
    // pointer, so an override takes effect without touching the map.
    virtual bool handleVersionReply(const ReceivedEventArgs &reply);
    // The read reply that a write request leads to; any other request comes back unchanged.
    virtual ReceivedEventArgs readBackRequest(const ReceivedEventArgs &request) const;
    // The caller names the reply letters and where the status sits. RTVQ turns "SW" into "SR" and
    // passes 2, the offset at which judgeSettingReadReply looks for the status.
    virtual ReceivedEventArgs expectedReply(QByteArray command, QByteArray data,
                                            const QByteArray &replyCommand,
                                            const int &statusPosition) const;

    // "66", "67", "60", "90", "61" for 0 to 4; empty otherwise.
    static QString statusCode(int index);
    // "00", "66", "67" and "61" pass; not strict, everything but "60" passes. A refused status
    // is announced as error("status error", status).
    bool checkStatus(const QByteArray &status, bool strict);

    // The judges below must keep this exact signature: SafetyProtocolCommand_t05::judgeReply
    // stores them as member pointers of one type.
    bool judgeNormalModeReply(const ReceivedEventArgs &reply);
    bool judgeSettingModeReply(const ReceivedEventArgs &reply);
    bool judgePasswordChangeReply(const ReceivedEventArgs &reply);
    bool judgeDefaultParameterReply(const ReceivedEventArgs &reply);
    bool judgeFlashStartReply(const ReceivedEventArgs &reply);
    bool judgeFlashEndReply(const ReceivedEventArgs &reply);
    bool judgeErrorClearReply(const ReceivedEventArgs &reply);
    bool judgeErrorLogReply(const ReceivedEventArgs &reply);
    bool judgeCrcCalculationReply(const ReceivedEventArgs &reply);
    bool judgeDetectionLogClearReply(const ReceivedEventArgs &reply);

Q_SIGNALS:
    // For "PR", "WR" and "MR" a generation whose table sets zoneRecord.used emits the zone
    // signals; the others emit the RegionDataArgs signals for the same letters. A receiver that
    // serves both has to connect both sets.
    void protectionZoneReadDone(ZoneDataArgs args);
    void warningZoneReadDone(ZoneDataArgs args);
    void mutingZoneReadDone(ZoneDataArgs args);
    void referenceZoneReadDone(ZoneDataArgs arg);
    void protAreaReadCommandDone(RegionDataArgs args);
    void mutAreaReadCommandDone(RegionDataArgs args);
    // dataType is the reply's first two characters read as a hex number; areaData is what follows
    // the status.
    void refAreaReadCommandDone(int dataType, QByteArray areaData);
    void edmReadCommandDone(QByteArray data);
    void interlockReadCommandDone(QByteArray data);
    void refMoniReadCommandDone(QByteArray data);
    void mutingReadCommandDone(QByteArray data);
    void masSlaReadCommandDone(QByteArray data);
    void encInputReadCommandDone(QByteArray data);
    void addressReadCommandDone(QByteArray data);
    // The type is written with its class because moc stores argument types as text, and
    // string-based connections compare that text.
    void respTimeWriteCommandDone(SafetyProtocolCommand::SendData data);
    void respTimeReadCommandDone(QByteArray responseTimes);
    void nanoSegLaserOffReadCommandDone(QByteArray data);
    void extendedEncoderReadCommandDone(QByteArray data);
    // Where a signal carries a type, it is the block of the table entry that matched, which lets a
    // receiver tell apart several sub-headers that share one signal.
    void extendedEncoder1ReadCommandDone(QByteArray data, EncoderParameterType type);
    void encoderReadCommandDone(QByteArray data, EncoderParameterType type);
    void configIdReadCommandDone(QByteArray data);
    void auxOutputWriteCommandDone(QByteArray data);
    void encoderPatternCommentCommandDone(QByteArray data);
    void generalEncoderInputCommandDone(QByteArray data);
    void encoder2InputSettingCommandDone(QByteArray data, EncoderParameterType type);
    void encoder4InputSettingCommandDone(QByteArray data, EncoderParameterType type);
    void encoder1234VelocityCommandDone(QByteArray data, EncoderParameterType type);
    void encoderAngularVelocityCommandDone(QByteArray data);
    void _2encoderVelocityCommandDone(QByteArray data, EncoderParameterType type);
    void _4encoderVelocityCommandDone(QByteArray data, EncoderParameterType type);
    // Comes after the fault signals when a setting or response time write fails its length or
    // status check. An unknown or unanswered sub-header returns false without it.
    void settingWriteCommanderrorDetected();
    // Shared by protection, warning, muting and reference writes, so it does not tell which of
    // them failed.
    void areaWriteCommanderrorDetected();
    void mutAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void refAreaWriteCommandDone(SafetyProtocolCommand::SendData data);
    void areaCountReadCommandDone(QByteArray receivedData);
    void udpReadCommandDone(QByteArray receiveData);
    void geneSettingReadCommandDone(QByteArray receiveData);
    void auxOutputReadCommandDone(QByteArray receiveData);
    void projInfoReadCommandDone(QByteArray receiveData, FromAreaType type);
    void slaveAddressCommandDone(QByteArray receiveData);
    void commentReadCommandDone(QByteArray receiveData, FromAreaType type);
    void areaSeqReadCommandDone(QByteArray receiveData);
    void areaSeq2ReadCommandDone(QByteArray receiveData, FromAreaType type);
    void normalModeCommandDone();
    void settingModeCommandDone(bool flashIncompleted);
    void settingModeCommandFailed();
    void passwordChangeCommandDone();
    void defaultSensorCommandDone();
    void versionReadCommandDone(QByteArrayList receiveData);
    void versionTypeInvalid();
    void flashStartCommandDone();
    void flashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status);
    void errorClearCommandDone();
    void error01ReadCommandDone(QByteArray receiveData);
    void error02ReadCommandDone(QByteArray receiveData);
    void detectionLogClearCommandDone();
    void detectionLogReadCommandDone(QByteArray receiveData);
    void warnAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void protAreaWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void settingWriteCommandDone(SafetyProtocolCommand::SendData sendData);
    void warnAreaReadCommandDone(RegionDataArgs data);
    void sensorDataReadCommandDone(QByteArray data);
    void PDCommandDone(QByteArray data);
    void sensorInformationDataReadCommandDone(QByteArray data);
    void contamiVersionDataReadCommandDone(QByteArray data);
    void collectionDataReadCommandDone(QVector<int> datas);
    // Carries the whole reply data, with the status still in its last two characters.
    void correctionDataWriteCommandDone(QByteArray receiveData);
    // The status arrives here unjudged, so the receiver has to tell acceptance from refusal.
    void rebootCommandDone(QByteArray status);
    void flashUpdateIncompleted();
    void passwordCorruptionError();
    void crcCalculationCommandDone();
    void error(QString header, QString message);

protected:
    // Each returns false after announcing the fault, so that a judge can return its result.
    bool lengthFault(const ReceivedEventArgs &reply);
    // The status is passed in because its place varies: the last two characters of a write reply,
    // offset 2 of a data reply, offset 3 of an area record.
    bool statusFault(const ReceivedEventArgs &reply, const QByteArray &status);
    bool subHeaderFault(const ReceivedEventArgs &reply, const QByteArray &status);
    // Serves unknown letters and also known letters that the current generation's table switches
    // off.
    bool commandFault(const ReceivedEventArgs &reply);
    // Length and status (the last two characters) of a reply; true when both pass.
    bool checkShortReply(const ReceivedEventArgs &reply, int length);

private:
    // Each kind pairs with a done signal that has no argument. Setting mode, flash end and the
    // error log are absent because their signals carry a value.
    enum ShortReply {
        NormalMode,
        PasswordChange,
        Defaults,
        FlashStart,
        ErrorClear,
        CrcCalculation,
        DetectionLogClear
    };
    bool judgeShortReply(const ReceivedEventArgs &reply, ShortReply kind);
};

#endif // SAFETYPROTOCOLCOMMAND_H
