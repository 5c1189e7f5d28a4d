#ifndef ENCODERCOMMONZEBSETTINGWIDGET_H
#define ENCODERCOMMONZEBSETTINGWIDGET_H

#include <QList>
#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QSpinBox;

// The encoders wired to the sensor's own inputs: per pair the velocity tolerance, each encoder's
// pulse count and the velocity range the pair can measure, which every pulse change announces
// (the pattern tables are limited to it).
class EncoderCommonZEBSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EncoderCommonZEBSettingWidget(QWidget *parent = nullptr);

    int tolerance12() const;
    int tolerance34() const;
    void setTolerance12(const int &tolerance);
    void setTolerance34(const int &tolerance);
    // Encoders 1 to 4.
    QList<int> encoderPulses() const;
    // Missing counts become 50; the limits are announced once at the end in any case.
    void setEncoderPulses(QList<int> pulses);
    // Only the tolerance of encoders 1/2 follows the catalogue.
    void setMaxTolerance(const int &maximum);
    void retranslateToleranceRanges();
    static QString toleranceRangeText(int maximum);
    void setEncoder34Visible(bool visible);
    int encoder12SpeedLimit() const { return m_encoder12SpeedLimit; }
    int encoder34SpeedLimit() const { return m_encoder34SpeedLimit; }

signals:
    void encoderLimitAbsoluteSpeedChanged();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void updateVelocityLimits();

private:
    // One pair's controls, encoders 1/2 or 3/4.
    struct Pair
    {
        QPointer<QGroupBox> group;
        QPointer<QLabel> toleranceLabel;
        QPointer<QSpinBox> tolerance;
        QPointer<QLabel> toleranceUnit;
        QPointer<QGroupBox> pulseGroup;
        QPointer<QLabel> pulseLabels[2];
        QPointer<QSpinBox> pulses[2];
        QPointer<QLabel> pulseRange;
        QPointer<QLabel> minLabel;
        QPointer<QLabel> minVelocity;
        QPointer<QLabel> maxLabel;
        QPointer<QLabel> maxVelocity;
    };

    void buildPair(Pair &pair, const QString &prefix, int firstEncoder);
    void retranslateUi();

    int m_encoder12SpeedLimit = 2000;
    int m_encoder34SpeedLimit = 2000;
    Pair m_pairs[2];
};

#endif // ENCODERCOMMONZEBSETTINGWIDGET_H
