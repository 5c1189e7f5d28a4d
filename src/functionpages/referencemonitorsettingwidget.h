/*
 * Declares a settings page that is used through the ISensorSettingWidget interface, with load and
 * save exchanging values with a settings object and applyDefinition taking the catalogue's part.
 * Getters, slots and signals give other widgets access to the same two values while the page is
 * open.
 */
#ifndef REFERENCEMONITORSETTINGWIDGET_H
#define REFERENCEMONITORSETTINGWIDGET_H

#include "settingfields/isensorsettingwidget.h"
#include "settings/referencemonitorsetting.h"

// The members are only pointers, so forward declarations are enough here.
class QGroupBox;
class QLabel;
class QSpinBox;
class WidgetManager;

// Tolerance and response time of reference (boundary) monitoring, with an optional explanation
// of how the scan skip count changes the response time.
class ReferenceMonitorSettingWidget : public ISensorSettingWidget
{
    Q_OBJECT
public:
    // An unnamed enum makes these compile-time constants, readable without an instance.
    enum { MinimumTolerance = 100, MaximumTolerance = 10000 };

    explicit ReferenceMonitorSettingWidget(QWidget *parent = nullptr);

    void load(SafetyData::SafetySensorSettings *settings) override;
    void save(SafetyData::SafetySensorSettings *settings) override;
    // Takes the "reference_monitor" object itself.
    void applyDefinition(const QJsonObject &referenceMonitor) override;

    int tolerance() const;
    // Returns a plain int, while the slot and the signal use the enum, so passing the result back
    // to setResponseTime needs a cast.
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
    WidgetManager *m_responseTimeManager = nullptr;
};

#endif // REFERENCEMONITORSETTINGWIDGET_H
