#ifndef ENCODERPATTERNCONTEXT_H
#define ENCODERPATTERNCONTEXT_H

#include "settings/encoderpatternsetting.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

// What the pattern editors of the encoder input page show: the pattern being edited and the
// page's facts that bound it. The page keeps it whether an editor exists or not; an editor reads
// it when it is made and again at every change, so one made late shows what one made at once
// shows. Setting a value only announces it: what a change does to the pattern is the page's.
class EncoderPatternContext : public QObject
{
    Q_OBJECT

public:
    enum Aspect {
        PatternAspect = 0x01,
        LimitsAspect = 0x02,
        AreaCountAspect = 0x04,
        AreaCommentsAspect = 0x08,
        BaseLineAspect = 0x10,
        RightSideAspect = 0x20,
        // Which monitoring choices the static editor offers.
        ChecksAspect = 0x40,
        AllAspects = 0x7f
    };
    Q_DECLARE_FLAGS(Aspects, Aspect)

    explicit EncoderPatternContext(QObject *parent = nullptr) : QObject(parent) { }

    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    // The largest speed magnitudes encoders 1/2 and 3/4 can measure, cm/s.
    int limit12() const { return m_limit12; }
    int limit34() const { return m_limit34; }
    int areaCount() const { return m_areaCount; }
    QStringList areaComments() const { return m_areaComments; }
    int baseLine() const { return m_baseLine; }
    // EncoderInputSetting::ENCODER_12_ARE_RIGHT or ENCODER_34_ARE_RIGHT.
    int rightSide() const { return m_rightSide; }
    bool isEncoder34Used() const { return m_encoder34Used; }
    bool isIndependentCheckVisible() const { return m_independentCheckVisible; }

    // Announced also for the same pattern: its fields may have changed.
    void setPattern(const QSharedPointer<EncoderPatternSetting> &pattern);
    void setLimits(int limit12, int limit34);
    void setAreaCount(int count);
    void setAreaComments(const QStringList &comments);
    void setBaseLine(int baseLine);
    void setRightSide(int rightSide);
    void setEncoder34Used(bool used);
    void setIndependentCheckVisible(bool visible);

signals:
    void changed(EncoderPatternContext::Aspects aspects);

private:
    QSharedPointer<EncoderPatternSetting> m_pattern;
    int m_limit12 = 2000;
    int m_limit34 = 2000;
    int m_areaCount = 1;
    QStringList m_areaComments;
    // As the page's base line box starts.
    int m_baseLine = 100;
    int m_rightSide = 1;
    bool m_encoder34Used = false;
    bool m_independentCheckVisible = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EncoderPatternContext::Aspects)

#endif // ENCODERPATTERNCONTEXT_H
