#ifndef REFERENCEMONITORSETTINGWIDGET_H
#define REFERENCEMONITORSETTINGWIDGET_H

#include "fieldpage.h"
#include "isensorsettingwidget.h"
#include "settings/referencemonitorsetting.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QSpinBox;
class WidgetManager;

// Tolerance and response time of reference (boundary) monitoring, with an optional explanation
// of how the scan skip count changes the response time. The function selector shows it as its
// reference page; the function setting window's reference tab shows it under its enable box.
class ReferenceMonitorSettingWidget : public ISensorSettingWidget, public FieldPage
{
    Q_OBJECT
public:
    explicit ReferenceMonitorSettingWidget(QWidget *parent = nullptr);

    PageFieldTable &fieldTable() override { return m_fields; }
    // Adds the tolerance and the response time to a host's table.
    void addFields(PageFieldTable &table);
    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    // Takes the "reference_monitor" object itself.
    void applyDefinition(const QJsonObject &referenceMonitor) override;

    int tolerance() const;
    int responseTime() const;
    QString explanationText() const;

public slots:
    void setTolerance(int value);
    void setResponseTime(ReferenceMonitorSetting::ResponseTimeType type);
    void setLanguage(QString language);

signals:
    void actualToleranceChanged(int value);
    void actualToleranceChangedFinished(int value);
    void responseTimeChanged(ReferenceMonitorSetting::ResponseTimeType type);
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QGroupBox *m_group = nullptr;
    QLabel *m_toleranceTitle = nullptr;
    QSpinBox *m_tolerance = nullptr;
    QLabel *m_toleranceUnit = nullptr;
    QLabel *m_toleranceRange = nullptr;
    QWidget *m_responseTimeWidget = nullptr;
    QLabel *m_responseTimeLabel = nullptr;
    QWidget *m_warningWidget = nullptr;
    QLabel *m_warningLabel = nullptr;
    QPointer<WidgetManager> m_responseTimeManager;
    PageFieldTable m_fields;
};

#endif // REFERENCEMONITORSETTINGWIDGET_H
