#ifndef SAFETYPROJECTREPORT05_H
#define SAFETYPROJECTREPORT05_H

#include "reportforms.h"
#include "safetyprojectreport.h"

class EncoderPatternSetting;
class InterlockSetting;

// The report builder of the VN model's first firmware and the content of every other report:
// each section is written here once, in the form the builder's ReportForms choose. The
// builders of later generations and models only hand in other forms.
class SafetyProjectReport05 : public SafetyProjectReport
{
    Q_OBJECT
public:
    explicit SafetyProjectReport05(QObject *parent = nullptr);

    const ReportForms &forms() const { return m_forms; }
    int versionType() const override { return m_forms.versionType; }
    int sensorModel() const override { return m_forms.sensorModel; }

    ReportRows applicationInformationRows() const override;
    ReportRows generalSettingRows() const override;
    ReportRows functionSettingRows() const override;
    ReportRows edmRows() const override;
    QList<ReportRows> interlockTables() const override;
    QList<ReportRows> mutingTables() const override;
    ReportRows areaSequenceRows() const override;
    ReportRows masterSlaveRows() const override;
    ReportRows encoderInputRows() const override;
    ReportRows patternListRows() const override;
    QList<ReportTable> patternTables(int pattern) const override;
    ReportRows referenceMonitorRows() const override;
    QList<ReportTable> areaTables(int pictureIndex) const override;
    ReportRows ramErrorLogRows() const override;
    ReportRows detectionLogRows(int index) const override;

    bool isEncoderSupported() const override { return m_forms.encoderSupported; }
    bool isMasterSlaveSupported() const override { return m_forms.masterSlaveSupported; }
    bool isEdmSupported() const override { return m_forms.edmSupported; }
    bool isEdmUsed() const override;
    bool isInterlockUsed() const override;
    bool isMutingUsed() const override;

    // The area list entry that area picture i shows: the i-th enabled area after the
    // reference area; -1 when there is none.
    int areaIndexOfPicture(int pictureIndex) const;

protected:
    SafetyProjectReport05(QObject *parent, const ReportForms &forms);

private:
    void addProductInformationRows(ReportRows &rows) const;
    void addSensorInformationRows(ReportRows &rows) const;
    void addEthernetInformationRows(ReportRows &rows) const;
    void addSensingRows(ReportRows &rows) const;
    void addAuxiliaryOutputRows(ReportRows &rows) const;
    void addUdpSettingRows(ReportRows &rows) const;
    void addInterlockCommErrorRows(const InterlockSetting *interlock, ReportRows &rows) const;
    // The zones' blocks of the fieldbus models, a table closed at every weight of maxWeight.
    QList<ReportRows> zoneTables(bool interlocks) const;
    int zoneCount() const;

    ReportRows wiredEncoderRows() const;
    ReportRows zebAndFsoeEncoderRows() const;
    ReportTable encoderSpeedTable(const EncoderPatternSetting &pattern) const;
    ReportTable angularSpeedTable(const EncoderPatternSetting &pattern) const;
    ReportTable staticVelocityTable(const EncoderPatternSetting &pattern) const;
    ReportTable independentVelocityTable(const EncoderPatternSetting &pattern) const;
    ReportTable zebAndFsoeVelocityTable(const EncoderPatternSetting &pattern) const;
    QList<ReportTable> staticPatternTables(int pattern, const EncoderPatternSetting &setting) const;
    QList<ReportTable> encoderPatternTables(int pattern,
                                            const EncoderPatternSetting &setting) const;

    ReportRows zoneDelayRows(const AreaObject *area) const;
    ReportRows ownDetectionRows(const DetectionLogData &entry, int index) const;
    ReportRows zoneDetectionRows(const DetectionLogData &entry, int index) const;

    ReportForms m_forms;
};

#endif // SAFETYPROJECTREPORT05_H
