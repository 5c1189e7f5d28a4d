#ifndef CONFIGURATIONCHECKS_H
#define CONFIGURATIONCHECKS_H

#include <QCoreApplication>
#include <QString>

class AreaEditionWidget;
class FunctionSelector;
class GeneralSettingWidget;
class QWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The checks the configuration page runs before it enters a step or the main window saves: each
// returns true when the configuration is invalid or incomplete, after its warning told the user
// what to correct. With a configuration given they read it; with none they read the general
// page and the function page. Also the warning when the area count lowers the drawing
// resolution, given once per resolution level.
class ConfigurationChecks
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationChecks)
public:
    ConfigurationChecks(QWidget *boxParent, GeneralSettingWidget *generalPage,
                        FunctionSelector *functionPage, AreaEditionWidget *areaPage);

    bool isEthernetSettingInvalid(const SafetyData::SafetySensorSettings *settings) const;
    bool isUdpSettingInvalid(const SafetyData::SafetySensorSettings *settings) const;
    bool isAreaSequenceIncomplete(const SafetyData::SafetySensorSettings *settings) const;
    // Without settings the pages decide; `described`, when given, is the configuration as
    // the write would carry it, which names the pattern a failed check concerns.
    bool isEncoderInputIncomplete(const SafetyData::SafetySensorSettings *settings,
                                  const SafetyData::SafetySensorSettings *described
                                  = nullptr) const;
    bool isAreaConfigurationIncomplete() const;
    // 0 full resolution, 1 and 2 the lowered ones.
    void warnResolutionChange(int type);

private:
    void warn(const QString &text) const;

    QWidget *m_boxParent;
    GeneralSettingWidget *m_generalPage;
    FunctionSelector *m_functionPage;
    AreaEditionWidget *m_areaPage;
    int m_lastResolutionType = 0;
};

#endif // CONFIGURATIONCHECKS_H
