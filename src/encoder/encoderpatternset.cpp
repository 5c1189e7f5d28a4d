/*
 * Applies one operation to all patterns of the set, or answers one question about them. The
 * changing methods read a value, correct it and write it back through the pattern's setters, so
 * the pattern objects stay the same and whoever shares them sees the result. The checks only read,
 * and incompleteTexts gathers them into messages for the user. Methods with a fourInputs argument
 * choose between the two-input and four-input fields, which a pattern holds side by side. The
 * pointers in m_patterns are used without a null test, so each must hold a pattern.
 */
#include "encoderpatternset.h"

#include "catalogue/patternmembers.h"
#include "encoderpatternfit.h"
#include "encoderpatternstackedwidget.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderspeedchecks.h"

#include <QScopedPointer>

namespace {
// Pulls a pair of window bounds into [-limit, limit].
void clampPatternWindow(long &from, long &to, long limit)
{
    // from is only raised and to only lowered: limit 500 turns -800 and 900 into -500 and 500, and
    // leaves -200 and 300 alone.
    from = qMax(from, -limit);
    to = qMin(to, limit);
}

// A four-input static window with the limit it is pulled into.
struct FourInputWindow
{
    // A getter and setter pair for one field, so that a single loop can clamp windows with
    // different limits.
    PatternMemberOf<long> from;
    PatternMemberOf<long> to;
    int limit;
};

bool inPatternDeadBand(long value)
{
    // Not symmetric: -10 is inside and 10 is outside, so -11 and 10 are the nearest values that
    // pass.
    return value >= -10 && value <= 9;
}

// The bounds of the static windows that a static pattern monitors.
QList<long> monitoredStaticBounds(const EncoderPatternSetting &p, bool fourInputs)
{
    QList<long> values;
    if (fourInputs) {
        values << p.static1234_FromSpeed_4Input() << p.static1234_ToSpeed_4Input();
        if (p.checkIndepend()) {
            values << p.independ1_FromSpeed_4Input() << p.independ1_ToSpeed_4Input()
                   << p.independ2_FromSpeed_4Input() << p.independ2_ToSpeed_4Input()
                   << p.independ3_FromSpeed_4Input() << p.independ3_ToSpeed_4Input()
                   << p.independ4_FromSpeed_4Input() << p.independ4_ToSpeed_4Input();
        }
    } else {
        // This pair is read whether independent checks are on or off; the second encoder's pair
        // counts only when they are on.
        values << p.independ1_or_Static12_FromSpeed_2Input()
               << p.independ1_or_Static12_ToSpeed_2Input();
        if (p.checkIndepend())
            values << p.independ2_FromSpeed_2Input() << p.independ2_ToSpeed_2Input();
    }
    // The FSoE windows have a switch of their own and do not depend on checkIndepend. Those of
    // encoders 3 and 4 count only with four inputs.
    if (p.fsoeIndependMonitoringCheck()) {
        values << p.fsoeIndepend_Encoder1_From() << p.fsoeIndepend_Encoder1_To()
               << p.fsoeIndepend_Encoder2_From() << p.fsoeIndepend_Encoder2_To();
        if (fourInputs) {
            values << p.fsoeIndepend_Encoder3_From() << p.fsoeIndepend_Encoder3_To()
                   << p.fsoeIndepend_Encoder4_From() << p.fsoeIndepend_Encoder4_To();
        }
    }
    return values;
}

} // namespace

QVector<EncoderPatternSetting> EncoderPatternSet::copies() const
{
    QVector<EncoderPatternSetting> result;
    for (const auto &pattern : m_patterns) {
        EncoderPatternSetting copy;
        // Used instead of a plain copy because it also sets the divided counts to the lengths of
        // the band tables.
        takePatternFields(copy, *pattern);
        result.append(copy);
    }
    return result;
}

void EncoderPatternSet::take(const QVector<EncoderPatternSetting> &patterns)
{
    // Patterns without a partner are left out: with 4 held and 3 given, rows 0 to 2 are
    // overwritten and row 3 keeps its values.
    const int rows = qMin(m_patterns.size(), patterns.size());
    for (int row = 0; row < rows; ++row)
        takePatternFields(*m_patterns.at(row), patterns.at(row));
}

void EncoderPatternSet::fitToAreaCount(int count)
{
    for (const auto &pattern : m_patterns)
        fitPatternToAreaCount(*pattern, count);
}

void EncoderPatternSet::clampTwoInput(int limit)
{
    // One checker serves all patterns, since the limits are the same for each, and is deleted when
    // the method returns.
    QScopedPointer<AbstractEncoderSpeedTableChecker> checker(createEncoderSpeedTableChecker(0));
    checker->setSpeedLimits(-limit, limit);
    for (const auto &pattern : m_patterns) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        // Works on the local copy; the pattern has the new bands only after setSpeeds.
        checker->rechainArgs(speeds, 0);
        pattern->setSpeeds(speeds);
        // Both bounds are read before either is written, so a slot run by the first setter cannot
        // alter what the second one gets.
        long from = pattern->independ1_or_Static12_FromSpeed_2Input();
        long to = pattern->independ1_or_Static12_ToSpeed_2Input();
        clampPatternWindow(from, to, limit);
        pattern->setIndepend1_or_Static12_FromSpeed_2Input(from);
        pattern->setIndepend1_or_Static12_ToSpeed_2Input(to);
        from = pattern->independ2_FromSpeed_2Input();
        to = pattern->independ2_ToSpeed_2Input();
        clampPatternWindow(from, to, limit);
        pattern->setIndepend2_FromSpeed_2Input(from);
        pattern->setIndepend2_ToSpeed_2Input(to);
    }
}

void EncoderPatternSet::clampFourInput(int limit12, int limit34)
{
    // The band table and the common static window are held to what both encoder pairs can measure:
    // limits of 500 and 300 give 300.
    const int both = qMin(limit12, limit34);
    QScopedPointer<AbstractEncoderSpeedTableChecker> checker(createEncoderSpeedTableChecker(1));
    checker->setSpeedLimits(-both, both);
    // Ties each window to its limit: the common one to the smaller, encoders 1 and 2 to limit12,
    // encoders 3 and 4 to limit34. A new four-input window needs a row here to be clamped.
    const FourInputWindow windows[] = {
        { PatternMembers::static1234_FromSpeed_4Input, PatternMembers::static1234_ToSpeed_4Input,
          both },
        { PatternMembers::independ1_FromSpeed_4Input, PatternMembers::independ1_ToSpeed_4Input,
          limit12 },
        { PatternMembers::independ2_FromSpeed_4Input, PatternMembers::independ2_ToSpeed_4Input,
          limit12 },
        { PatternMembers::independ3_FromSpeed_4Input, PatternMembers::independ3_ToSpeed_4Input,
          limit34 },
        { PatternMembers::independ4_FromSpeed_4Input, PatternMembers::independ4_ToSpeed_4Input,
          limit34 },
    };
    for (const auto &pattern : m_patterns) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds4Input();
        checker->rechainArgs(speeds, 0);
        pattern->setSpeeds4Input(speeds);
        for (const FourInputWindow &window : windows) {
            // QSharedPointer has no ->* operator, so the member pointers are called on the raw
            // pointer.
            long from = (pattern.data()->*window.from.get)();
            long to = (pattern.data()->*window.to.get)();
            clampPatternWindow(from, to, window.limit);
            (pattern.data()->*window.from.set)(from);
            (pattern.data()->*window.to.set)(to);
        }
    }
}

void EncoderPatternSet::setFirstFromSpeed(int value)
{
    for (const auto &pattern : m_patterns) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        // Without bands there is no first row to write, and indexing would run past the table.
        if (speeds.isEmpty())
            continue;
        speeds[0].setFromSpeed(value);
        pattern->setSpeeds(speeds);
    }
}

void EncoderPatternSet::setLastToSpeed(int value)
{
    for (const auto &pattern : m_patterns) {
        EncoderPatternSetting::SpeedTable speeds = pattern->speeds();
        // The last band in use follows from the divided count, not the table's length: a count of
        // 3 in a table of 5 writes row 2. A count of 0, or one beyond the table, leaves the
        // pattern unchanged.
        const int row = pattern->divisorCount() - 1;
        if (row < 0 || row >= speeds.size())
            continue;
        speeds[row].setToSpeed(value);
        pattern->setSpeeds(speeds);
    }
}

void EncoderPatternSet::setIndependentChecks(const QList<bool> &checks)
{
    // Values go to patterns by position; surplus values are ignored and surplus patterns keep
    // their setting.
    for (int i = 0; i < qMin(checks.size(), m_patterns.size()); ++i)
        m_patterns.at(i)->setCheckIndepend(checks.at(i));
}

void EncoderPatternSet::setEncoder2Lower(const QList<long> &speeds)
{
    for (int i = 0; i < qMin(speeds.size(), m_patterns.size()); ++i)
        m_patterns.at(i)->setIndepend2_FromSpeed_2Input(speeds.at(i));
}

void EncoderPatternSet::setEncoder2Upper(const QList<long> &speeds)
{
    for (int i = 0; i < qMin(speeds.size(), m_patterns.size()); ++i)
        m_patterns.at(i)->setIndepend2_ToSpeed_2Input(speeds.at(i));
}

void EncoderPatternSet::resetEncoder2Speeds()
{
    for (const auto &pattern : m_patterns) {
        pattern->setIndepend2_FromSpeed_2Input(EncoderPatternSetting::DefaultLowSpeed);
        pattern->setIndepend2_ToSpeed_2Input(EncoderPatternSetting::DefaultHighSpeed);
    }
}

QList<int> EncoderPatternSet::staticAreas() const
{
    QList<int> result;
    // Other types still add an entry, NoArea, so an index in the result is also the pattern's row.
    for (const auto &pattern : m_patterns)
        result.append(pattern->type() == StaticInput ? pattern->staticArea()
                                                     : int(EncoderPatternSetting::NoArea));
    return result;
}

QList<QList<int>> EncoderPatternSet::encoderAreas() const
{
    QList<QList<int>> result;
    for (const auto &pattern : m_patterns)
        result.append(pattern->type() == EncoderInput
                          ? pattern->selectAreas()
                          : EncoderPatternStackedWidget::notUsedAreaList());
    return result;
}

QList<int> EncoderPatternSet::usedAreas() const
{
    QList<int> used;
    for (const auto &pattern : m_patterns) {
        QList<int> areas;
        if (pattern->type() == StaticInput)
            areas.append(pattern->staticArea());
        else if (pattern->type() == EncoderInput)
            areas = pattern->selectAreas();
        for (int area : qAsConst(areas)) {
            // Keeps the order of first use: a static area 2 followed by encoder areas 0, 2 and 1
            // gives 2, 0, 1. The search is linear.
            if (!used.contains(area))
                used.append(area);
        }
    }
    return used;
}

bool EncoderPatternSet::hasEncoderPattern() const
{
    for (const auto &pattern : m_patterns) {
        if (pattern->type() == EncoderInput)
            return true;
    }
    return false;
}

bool EncoderPatternSet::hasPatternWithoutArea(bool fourInputs) const
{
    // With two inputs the answer is false whatever the patterns hold.
    if (!fourInputs)
        return false;
    for (const auto &pattern : m_patterns) {
        if (pattern->type() == EncoderInput && pattern->usedAreas4Input().isEmpty())
            return true;
    }
    return false;
}

bool EncoderPatternSet::hasDuplicateArea(bool fourInputs) const
{
    for (const auto &pattern : m_patterns) {
        // Tested against 0 and not for truth, so a result of 0 counts as a repeat as well. Repeats
        // are sought within one pattern; two patterns may share an area.
        if (pattern->type() == EncoderInput && pattern->areaSelectedTwice(fourInputs) >= 0)
            return true;
    }
    return false;
}

// Returns the flags of the first pattern that has any and looks no further, so flags of different
// patterns are never combined. 0 means that no pattern raised one.
int EncoderPatternSet::speedDeadBand(bool fourInputs) const
{
    for (const auto &pattern : m_patterns) {
        const EncoderPatternSetting &p = *pattern;
        int flags = 0;
        if (p.type() == StaticInput) {
            // A static pattern can raise only the inner flag, whichever of its bounds is in the
            // band.
            for (long value : monitoredStaticBounds(p, fourInputs)) {
                if (inPatternDeadBand(value))
                    flags = InnerBoundInDeadBand;
            }
        } else if (p.type() == EncoderInput) {
            // Two-input and four-input band tables are judged by different functions, whose flags
            // are read the same way by incompleteTexts.
            flags = fourInputs ? speedRangeDeadBandFlags(p.speeds4Input())
                               : speedTableWarnings(p.speeds());
        }
        if (flags != 0)
            return flags;
    }
    return 0;
}

QStringList EncoderPatternSet::incompleteTexts(bool fourInputs, bool encoder34InputsShared) const
{
    // An empty list means that no check failed; otherwise the texts keep the order of the checks
    // below.
    QStringList texts;
    const int deadBand = speedDeadBand(fourInputs);
    // At most one speed text is given. If both flags are set, the inner one wins, and its range of
    // -10 to 9 includes the other's.
    if (deadBand & InnerBoundInDeadBand)
        texts << tr("Select velocity value outside of range from -10 to 9 [cm/sec].");
    else if (deadBand & OuterBoundInDeadBand)
        texts << tr("Select velocity value outside of range from -9 to 9 [cm/sec].");
    if (hasDuplicateArea(fourInputs))
        texts << tr("Please assign area so that no area is used more than once.");
    if (!hasEncoderPattern())
        texts << tr("Encoder input must be configured with at least one encoder input pattern.");
    if (hasPatternWithoutArea(fourInputs))
        texts << tr("At least one area must be assigned to encoder input settings.");
    // The patterns do not hold input assignments, so the caller has to work this out and pass it
    // in.
    if (encoder34InputsShared)
        texts << tr("Encoders 3 and 4 must be assigned different inputs.");
    return texts;
}
