#ifndef SDPROJECTMANAGER_H
#define SDPROJECTMANAGER_H

#include "projectmanager.h"

#include "settings/kcrc16calculator.h"

#include <memory>

class SafetyProtocol;
class SafetyProtocolCommand;
class SafetyProtocolFormat;

// SD-card settings files ("zeb") of the VN and VNQ: the firmware is found by analysis, and the
// stored write requests are replayed, as the read replies the sensor would give, through that
// firmware's own reply judge and decoders into the settings and the area table. Load only.
class SdProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit SdProjectManager(QWidget *parent = nullptr);
    ~SdProjectManager() override;

    QString description() const override;
    QString extension() const override;
    int load(const QString &fileName, int *unsupportedFlags) override;

    // Model and version type of the file last analysed; -1 when the analysis failed.
    int fileModel() const { return m_fileModel; }
    int fileVersionType() const { return m_fileVersionType; }
    SafetyProtocol *decoder() const { return m_protocol.get(); }

    virtual void analyzeFile(const QString &fileName);
    // The protocol and judge of the file's firmware; neither when one of them is missing.
    virtual void createDecoder();

protected:
    void setFileFinding(int model, int versionType);
    void setDecoder(int versionType, SensorTypeInformation::SensorModel model);

private:
    int replay(const QByteArray &bytes, int *unsupportedFlags);

    KCRC16Calculator m_crc16;
    std::unique_ptr<SafetyProtocolFormat> m_format;
    // The judge outlives the protocol wired to it.
    std::unique_ptr<SafetyProtocolCommand> m_judge;
    std::unique_ptr<SafetyProtocol> m_protocol;
    int m_fileModel = -1;
    int m_fileVersionType = -1;
};

#endif // SDPROJECTMANAGER_H
