#ifndef ENCODERDIAGNOSTICWIDGET_H
#define ENCODERDIAGNOSTICWIDGET_H

#include "protocol/sensorinformationdata.h"

#include <QWidget>

class DisplayRatePacer;
class EncoderDiagnosticOnceWidget;
class QGroupBox;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Encoder input" panel of the diagnostic page: the vehicle's pattern and velocities, and
// each encoder's direction, pulse count and velocity from the last sensor-information record,
// written at most once a display frame.
class EncoderDiagnosticWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EncoderDiagnosticWidget(QWidget *parent = nullptr);

    void setSensorInformation(const SensorInformationData &information);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings) { m_settings = settings; }
    // "--" in every value.
    void clearValues();

    EncoderDiagnosticOnceWidget *agvStatusGroup() const { return m_agvStatusGroup; }
    EncoderDiagnosticOnceWidget *directionGroup() const { return m_directionGroup; }
    EncoderDiagnosticOnceWidget *pulseCountGroup() const { return m_pulseCountGroup; }
    EncoderDiagnosticOnceWidget *velocityGroup() const { return m_velocityGroup; }
    DisplayRatePacer *pacer() const { return m_pacer; }

public Q_SLOTS:
    void setLanguage(const QString &language);

Q_SIGNALS:
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateTexts();
    QString pulseText(bool valid, int count) const;
    QString velocityText(bool valid, int direction, int value) const;
    QString angularVelocityText(int value) const;
    QString directionText(bool valid, int direction) const;

    QGroupBox *m_box;
    DisplayRatePacer *m_pacer;
    SensorInformationData m_information;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    EncoderDiagnosticOnceWidget *m_agvStatusGroup;
    EncoderDiagnosticOnceWidget *m_directionGroup;
    EncoderDiagnosticOnceWidget *m_pulseCountGroup;
    EncoderDiagnosticOnceWidget *m_velocityGroup;
};

#endif // ENCODERDIAGNOSTICWIDGET_H
