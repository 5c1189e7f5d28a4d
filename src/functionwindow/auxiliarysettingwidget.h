#ifndef AUXILIARYSETTINGWIDGET_H
#define AUXILIARYSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QJsonObject>

class QGroupBox;
class QLabel;
class WidgetManager;

// The functions of auxiliary outputs 1 and 2. Each output offers the catalogue's choice list
// of a variant: 0 plain, 1 with the reset request of its interlock, 2 with the muting output of
// its muting function.
class AuxiliarySettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    enum Variant { PlainVariant = 0, ResetRequestVariant = 1, MutingOutputVariant = 2 };

    explicit AuxiliarySettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

    int auxOutput(int output) const;
    int itemCount(int output) const;

signals:
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);
    void languageChanged(QString language);

public slots:
    void setAuxOutput1(int value);
    void setAuxOutput2(int value);
    void setLanguage(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum { OutputCount = 2 };

    void retranslate();
    void buildOutput(int output, bool resetRequest, bool mutingOutput);

    QGroupBox *m_group = nullptr;
    QWidget *m_rows[OutputCount] = {};
    QLabel *m_labels[OutputCount] = {};
    QJsonObject m_definitions[OutputCount];
    WidgetManager *m_managers[OutputCount] = {};
    bool m_interlockHardwareInputVisible = false;
    bool m_mutingSignalInputsUsed = false;
};

#endif // AUXILIARYSETTINGWIDGET_H
