#ifndef AREASEQUENCECOMMONSETTINGWIDGET_H
#define AREASEQUENCECOMMONSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"

#include <QList>

class AreaSequenceSettingWidget;
class QCheckBox;

// The Area sequence page: the function on or off above the sequence editor, which is fed the
// areas the configuration has: the active areas, or those encoder area switching uses.
class AreaSequenceCommonSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    explicit AreaSequenceCommonSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    void applyDefinition(const QJsonObject &settingEditionModel) override;

    AreaSequenceSettingWidget *editor() const { return m_editor; }

signals:
    void areaSequenceCheckBoxStateChanged(bool isEnable);

public slots:
    void areaSequenceEnableCheckBoxStateChanged(bool state);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshCheckBoxText();

    QCheckBox *m_checkBox = nullptr;
    AreaSequenceSettingWidget *m_editor = nullptr;
    QList<int> m_lastAreas;
};

#endif // AREASEQUENCECOMMONSETTINGWIDGET_H
