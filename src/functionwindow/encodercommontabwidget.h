#ifndef ENCODERCOMMONTABWIDGET_H
#define ENCODERCOMMONTABWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QList>
#include <QPointer>

class EncoderCommonSettingWidget;
class EncoderPatternSettingWidget;
class QCheckBox;
class QTabWidget;

// The encoder page of the function setting window: the function's switch above the "Encoder
// input" and "Pattern selection" sub-tabs. After every load it hands the pattern sub-tab the
// velocity limits of the loaded pulse counts.
class EncoderCommonTabWidget : public ISensorSettingWidget
{
    Q_OBJECT

public:
    explicit EncoderCommonTabWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;
    void setFirmwareProfile(const FirmwareProfile &profile) override;
    void setAreaComments(const QStringList &comments);

    EncoderCommonSettingWidget *inputTab() const { return m_inputTab; }
    EncoderPatternSettingWidget *patternTab() const { return m_patternTab; }

public slots:
    void encoderEnableCheckBoxStateChanged(bool state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    EncoderCommonSettingWidget *m_inputTab = nullptr;
    EncoderPatternSettingWidget *m_patternTab = nullptr;
    QList<ISensorSettingWidget *> m_subTabs;
    QPointer<QCheckBox> m_encoderCheckBox;
    QPointer<QTabWidget> m_encoderTabWidget;
};

#endif // ENCODERCOMMONTABWIDGET_H
