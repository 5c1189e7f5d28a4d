/*
 * Stores what a setter is given, then emits changed with the flag of the part that was set, so a
 * slot reading the getters back sees the new value. Nothing is compared with the old value, so
 * setting an equal one is announced too.
 */
#include "encoderpatterncontext.h"

void EncoderPatternContext::setPattern(const QSharedPointer<EncoderPatternSetting> &pattern)
{
    m_pattern = pattern;
    emit changed(PatternAspect);
}

void EncoderPatternContext::setLimits(int limit12, int limit34)
{
    // Both are stored before the one signal, so no slot sees half a change.
    m_limit12 = limit12;
    m_limit34 = limit34;
    emit changed(LimitsAspect);
}

void EncoderPatternContext::setAreaCount(int count)
{
    m_areaCount = count;
    emit changed(AreaCountAspect);
}

void EncoderPatternContext::setAreaComments(const QStringList &comments)
{
    m_areaComments = comments;
    emit changed(AreaCommentsAspect);
}

void EncoderPatternContext::setBaseLine(int baseLine)
{
    m_baseLine = baseLine;
    emit changed(BaseLineAspect);
}

void EncoderPatternContext::setRightSide(int rightSide)
{
    m_rightSide = rightSide;
    emit changed(RightSideAspect);
}

void EncoderPatternContext::setEncoder34Used(bool used)
{
    m_encoder34Used = used;
    emit changed(ChecksAspect);
}

void EncoderPatternContext::setIndependentCheckVisible(bool visible)
{
    m_independentCheckVisible = visible;
    emit changed(ChecksAspect);
}
