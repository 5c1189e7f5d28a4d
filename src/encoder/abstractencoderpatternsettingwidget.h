#ifndef ABSTRACTENCODERPATTERNSETTINGWIDGET_H
#define ABSTRACTENCODERPATTERNSETTINGWIDGET_H

#include "settings/encoderpatternsetting.h"

#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class SelectAreaComboBox;

// The base of the per-kind encoder pattern editors. It holds the pattern being edited (shared with
// the hosting page, which the editors write into at every user edit) and the context every editor
// may need; the hosting page drives all editors through the virtual setters below.
class AbstractEncoderPatternSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AbstractEncoderPatternSettingWidget(QWidget *parent = nullptr);
    ~AbstractEncoderPatternSettingWidget() override;

    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    int areaCount() const { return m_areaCount; }
    int baseLine() const { return m_baseLine; }
    int rightSideEncoder() const { return m_rightSideEncoder; }
    int speedLimit12() const { return m_speedLimit12; }
    int speedLimit34() const { return m_speedLimit34; }
    bool isMinMaxSpeedEditEnabled() const { return m_minMaxSpeedEditEnabled; }
    bool isZebInputVisible() const { return m_zebInputVisible; }
    bool isFSoEInputVisible() const { return m_fsoeInputVisible; }
    bool isHardwareInputUsed() const { return m_hardwareInputUsed; }
    bool isEncoder34Used() const { return m_encoder34Used; }
    int encoderInputMode() const { return m_encoderInputMode; }

    static QString fromVelocityCmLabel();
    static QString toVelocityCmLabel();
    static QString fromVelocityDegLabel();
    static QString toVelocityDegLabel();
    // "Encoder" and the number, no space: Encoder1.
    static QString encoderNumberLabel(const int &number);
    static QString encoderVelocityLabel();
    static QString velocityMonitoringLabel();
    static QString independentMonitoringLabel();
    static QString agvVelocityMonitoringLabel();
    static QString agvAngularVelocityMonitoringLabel();
    static QString velocityHeaderLabel();
    static QString angularVelocityHeaderLabel();

public slots:
    virtual void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern);
    virtual void setAreaCount(const int &count);
    virtual void setBaseLine(const int &baseLine);
    virtual void setEncoderInputMode(const int &mode);
    virtual void setRightSideEncoder(const int &rightSide);
    // The largest speed magnitudes encoders 1/2 and 3/4 can measure, cm/s.
    virtual void setSpeedRange(const int &limit12, const int &limit34);
    virtual void setMinMaxSpeedEditEnabled(const bool &enabled);
    virtual void setZebInputVisible(const int &visible);
    virtual void setFSoEInputVisible(const int &visible);
    virtual void setEncoder34Used(const bool &used);
    virtual void setHardwareInputUsed(const bool &used);
    virtual void updateTexts();
    virtual void setAreaComments(const QStringList &comments);
    // The hosting window closes; editors close their own windows here.
    virtual void windowCloseEvent();

signals:
    void staticAreaChanged();
    void encoderAreaChanged();
    void staticMonitoringChanged();

protected:
    // The velocity range of the table editors in the encoder input modes that ignore the limits.
    static constexpr int FullSpeedLimit = 2000;

    void changeEvent(QEvent *event) override;
    // Shows the pattern's static area without a signal; no area (255) shows the first area and
    // stays stored as it is.
    void showStaticArea(SelectAreaComboBox *picker) const;
    // Stores a picked static area when it differs, then tells the host in any case.
    void storeStaticArea(int area);

private:
    QSharedPointer<EncoderPatternSetting> m_pattern;
    int m_areaCount = 1;
    int m_baseLine = 100; // as the encoder input page's base line box starts
    int m_rightSideEncoder = 0;
    int m_speedLimit12 = 2000;
    int m_speedLimit34 = 2000;
    bool m_minMaxSpeedEditEnabled = false;
    bool m_zebInputVisible = true;
    bool m_fsoeInputVisible = true;
    bool m_hardwareInputUsed = false; // as a fresh encoder input setting has it
    bool m_encoder34Used = false;
    int m_encoderInputMode = 0;
};

#endif // ABSTRACTENCODERPATTERNSETTINGWIDGET_H
