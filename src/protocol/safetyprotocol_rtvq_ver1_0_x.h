/*
 * Declares the sensor-specific layer over the t05 protocol, which EtherCatProtocol wraps: it
 * builds the read and write commands, decodes status replies and fills the encoder settings.
 * Status decoding passes one shrinking buffer from field to field, so the order of the fetch calls
 * is the layout itself. The encoder slots share a single EncoderInputSetting and depend on reply
 * order: comments create the patterns, the general reply sets the two- or four-encoder switch, and
 * the velocity and area replies read that switch to decide what they store.
 */
#ifndef SAFETYPROTOCOL_RTVQ_VER1_0_X_H
#define SAFETYPROTOCOL_RTVQ_VER1_0_X_H

#include "ethercatprotocol.h"
#include "safetyprotocol_t05.h"

// The RTVQ, the EtherCAT variant of the VNQ sensor: 61 groups over 176 areas, zones by a
// running number per kind with on and off delay and detection width in their header, five
// interlock and muting channels, UDP output without gateway, 32 encoder patterns in 45
// replies, the "AR" and "PD" status layouts, reboot and its own detection log.
class SafetyProtocol_RTVQ_Ver1_0_X : public EtherCatProtocol<SafetyProtocol_t05>
{
    Q_OBJECT
public:
    explicit SafetyProtocol_RTVQ_Ver1_0_X(QObject *parent = nullptr);

    QByteArray versionCode() const override;
    QByteArray versionCodeForFiles() const;
    bool sendRebootCommand() override;
    QList<ParamType> parameterGroups() const override;
    bool buildReadCommands() override;
    QByteArray buildWriteCommands(const RecordJoin &join,
                                  SafetyData::SafetySensorSettings *settings,
                                  const AreaList &areas) override;
    // The velocity groups only with the encoder input on, and of its layout only.
    QByteArray buildSettingsImage(const RecordJoin &infoJoin, const RecordJoin &requestJoin,
                                  bool excludeIpAddress) override;
    // The "AR" layout.
    SafetyData::SafetyOperatingStatus parseSensorData(const QByteArray &data) override;
    // The "PD" layout.
    SafetyData::SafetyOperatingStatus parseStatusMap(const QByteArray &data) override;
    // The base connects its laser-off reply to a lambda that calls this virtual method, so the
    // empty body makes such a reply change nothing here.
    void parseNanoSegLaserOff(const QByteArray &) override { }
    // The active area, kept only when it is 0 to 176.
    void parseStatusFields(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void parseLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    // A lamp is 1 (lit) while its output is off.
    void updateMonitorLamps(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorAreaNumber(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorPatternNumber(SafetyData::SafetyOperatingStatus &status) override;
    void updateMonitorErrorNumber(SafetyData::SafetyOperatingStatus &status) override;

public Q_SLOTS:
    // The fields of the status layouts, each decodable by name; each takes exactly its
    // characters off the front of the data.
    void fetchInputSignalStateAsSeenFromUser(QByteArray &data,
                                             SafetyData::SafetyOperatingStatus &status);
    // The buffer is a non-const reference: what one field takes is gone for the next. A field that
    // takes a character too many or too few shifts every field decoded after it.
    void fetchEncoder1DirectionHardwareInput(QByteArray &data,
                                             SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder2DirectionHardwareInput(QByteArray &data,
                                             SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder3DirectionHardwareInput(QByteArray &data,
                                             SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder4DirectionHardwareInput(QByteArray &data,
                                             SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder1PulsecountHardwareInput(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder2PulsecountHardwareInput(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder3PulsecountHardwareInput(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder4PulsecountHardwareInput(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status);
    void fetchOutputSignalStateAsSeenFromUser(QByteArray &data,
                                              SafetyData::SafetyOperatingStatus &status);
    void fetchAreaEncoderPatternInput(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchResetInput(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchMutingInput(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchOtherInput(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder1FSoEchannelVelocity(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder2FSoEchannelVelocity(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder3FSoEchannelVelocity(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder4FSoEchannelVelocity(QByteArray &data,
                                          SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderFSoElinearvelocity(QByteArray &data,
                                        SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderFSoEangularvelocity(QByteArray &data,
                                         SafetyData::SafetyOperatingStatus &status);
    void fetchOssdStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchWarningStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchMutingStateOssd(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void fetchResetRequest(QByteArray &data, SafetyData::SafetyOperatingStatus &status) override;
    void fetchContaminationLevel(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder1VelocityHardwareInput(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder2VelocityHardwareInput(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder3VelocityHardwareInput(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status);
    void fetchEncoder4VelocityHardwareInput(QByteArray &data,
                                            SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderHWLinearVelocity(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderHWAngularVelocity(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderFSoEChannelLinearVelocity(QByteArray &data,
                                               SafetyData::SafetyOperatingStatus &status);
    void fetchEncoderFSoEChannelAngularVelocity(QByteArray &data,
                                                SafetyData::SafetyOperatingStatus &status);
    void fetchReferenceErrorStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    void fetchContaminationError(QByteArray &data, SafetyData::SafetyOperatingStatus &status);

    // These overrides need no connection of their own. The base's connectJudge connects its own
    // member pointers, and those dispatch virtually to this class; a second connect would run the
    // handler twice per reply.
    void onSensingReadCommandReady(const QByteArray &data) override;
    void onRefMoniReadCommandReady(const QByteArray &data) override;
    void onConfigurationIdReadCommandReady(const QByteArray &data) override;
    // Encoder input: comments start every read afresh with 32 patterns; the general reply
    // chooses the two- or four-encoder layout the later replies fill.
    void onEncoderPatternCommentReadDone(const QByteArray &data) override;
    // Must run before the velocity and area replies, which would otherwise be sorted by the switch
    // of the previous read. It keeps existing patterns, with their comments, and appends any that
    // are absent before filling the records.
    void onGeneralEncoderInputSettingReadDone(const QByteArray &data) override;
    // Each reply covers eight patterns, starting at (type % 4) * 8: type 5, row 3 lands on index
    // 11. Types 0 to 3 start from empty tables and types 4 to 7 add the other limit, so a minimum
    // reply arriving late would discard the maximum already stored.
    void onEncoder1234VelocityReadDone(const QByteArray &data, EncoderParameterType type) override;
    // Used in the four-encoder layout only. The reply holds the lower limits of all patterns, then
    // all upper limits. The first gap ends a pattern's list: lower limits 10, 20, gap, 40 give two
    // bands, and upper limits past the second are read but dropped.
    void onEncoderAngularVelocityReadDone(const QByteArray &data) override;
    // Used in the two-encoder layout only. Pattern index is 16 * type + k, so type 1, k 3 is index
    // 19. All values are read to keep the position, but only as many as the pattern's area list
    // already holds are stored.
    void on2EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type) override;
    // Here type is the pattern index itself. The reply runs row by row while the grid is stored by
    // column, so the value at row 2, column 4 goes to grid[4][2].
    void on4EncoderVelocityReadDone(const QByteArray &data, EncoderParameterType type) override;

private:
    // May return null; each encoder slot tests for that and leaves before it stores anything in
    // the settings.
    EncoderInputSetting *encoderSetting() const;
};

#endif // SAFETYPROTOCOL_RTVQ_VER1_0_X_H
