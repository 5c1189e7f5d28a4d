#ifndef ENCODERPATTERNSET_H
#define ENCODERPATTERNSET_H

#include "settings/encoderpatternsetting.h"

#include <QCoreApplication>
#include <QList>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

// The patterns of one configuration as a page holds them, shared with its pattern editors:
// the changes that apply to every pattern at once and the checks of the whole set. Where a check
// depends on the encoder count, fourInputs says that encoders 3/4 are in use.
class EncoderPatternSet
{
    // The texts of the checks are the encoder input page's.
    Q_DECLARE_TR_FUNCTIONS(EncoderInputSettingWidget)

public:
    // The bits of speedDeadBand.
    enum DeadBandFlag { OuterBoundInDeadBand = 1, InnerBoundInDeadBand = 2 };

    explicit EncoderPatternSet(const QList<QSharedPointer<EncoderPatternSetting>> &patterns)
        : m_patterns(patterns)
    { }

    // Copies of every field, the FSoE windows too.
    QVector<EncoderPatternSetting> copies() const;
    // Every field of the given patterns, as far as both lists go.
    void take(const QVector<EncoderPatternSetting> &patterns);
    void fitToAreaCount(int count);

    // The two-input tables re-chained into [-limit, limit], the two-input static windows pulled
    // into it.
    void clampTwoInput(int limit);
    // The four-input tables re-chained into the range both pairs measure, the four-input static
    // windows pulled into their pair's range; the static windows change silently.
    void clampFourInput(int limit12, int limit34);

    // The first band's lower bound, or the last divided band's upper bound, of every table.
    void setFirstFromSpeed(int value);
    void setLastToSpeed(int value);
    void setIndependentChecks(const QList<bool> &checks);
    void setEncoder2Lower(const QList<long> &speeds);
    void setEncoder2Upper(const QList<long> &speeds);
    void resetEncoder2Speeds();

    // Per pattern the static area, 255 for a pattern of another type.
    QList<int> staticAreas() const;
    // Per pattern the areas of its band table, none for a pattern of another type.
    QList<QList<int>> encoderAreas() const;
    // The distinct areas that the patterns select, in order of first use.
    QList<int> usedAreas() const;
    bool hasEncoderPattern() const;
    bool hasPatternWithoutArea(bool fourInputs) const;
    bool hasDuplicateArea(bool fourInputs) const;
    // The dead-band flags of the first pattern that has any.
    int speedDeadBand(bool fourInputs) const;
    // The own text of every check that fails, in check order; encoder34InputsShared: encoders
    // 3 and 4 take the same input where that counts.
    QStringList incompleteTexts(bool fourInputs, bool encoder34InputsShared) const;

private:
    QList<QSharedPointer<EncoderPatternSetting>> m_patterns;
};

#endif // ENCODERPATTERNSET_H
