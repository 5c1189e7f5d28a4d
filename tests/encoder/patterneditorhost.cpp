/*
 * Keeps six pattern editors in one stacked widget and passes them configurations, patterns, speed
 * limits and area comments, while counting the refresh signals they send back. A pattern finds its
 * editor through kindOf, whose result indexes both the editor list and the stack. That choice
 * depends on the model code and on the encoder 3/4 flag, which load records, so load belongs
 * before select. The speed limits are remembered too, because changeUseType hands them out again.
 */
#include "patterneditorhost.h"

#include "encoder/encoderpattern2encodertablewidget.h"
#include "encoder/encoderpattern4encodertablewidget.h"
#include "encoder/encoderpatternnonewidget.h"
#include "encoder/encoderpatternstatic_2inputwidget.h"
#include "encoder/encoderpatternstatic_4inputfsoewidget.h"
#include "encoder/encoderpatternstatic_4inputwidget.h"
#include "settings/encoderinputsetting.h"
#include "settings/encoderspeedchecks.h"

namespace {
const int RtvqModel = 3;
}

PatternEditorHost::PatternEditorHost(int modelCode)
    : m_stack(new QStackedWidget), m_modelCode(modelCode)
{
    // The order must match the Kind enum: Table4Kind is 4, and index 4 holds the four-encoder
    // table. kindOf does not return Static4Kind, so that editor is reached only by asking for its
    // kind.
    m_editors
        = { new EncoderPatternNoneWidget,          new EncoderPatternStatic_2InputWidget,
            new EncoderPattern2EncoderTableWidget, new EncoderPatternStatic_4InputWidget,
            new EncoderPattern4EncoderTableWidget, new EncoderPatternStatic_4InputFSoEWidget };
    // Signals are counted from all six editors, whether or not they are the page on show.
    for (AbstractEncoderPatternSettingWidget *editor : qAsConst(m_editors)) {
        m_stack->addWidget(editor);
        connect(editor, &AbstractEncoderPatternSettingWidget::staticAreaChanged, this,
                [this] { ++dependencyRefreshes; });
        connect(editor, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
                [this] { ++dependencyRefreshes; });
        connect(editor, &AbstractEncoderPatternSettingWidget::staticMonitoringChanged, this,
                [this] { ++fsoeRefreshes; });
        connect(this, &PatternEditorHost::windowClosed, editor,
                &AbstractEncoderPatternSettingWidget::windowCloseEvent);
    }
}

PatternEditorHost::~PatternEditorHost()
{
    // The host is no QWidget and cannot be the stack's parent, so it deletes the stack itself. The
    // editors go with it, as addWidget made them its children.
    delete m_stack;
}

int PatternEditorHost::kindOf(const EncoderPatternSetting &pattern) const
{
    switch (pattern.type()) {
    case StaticInput:
        return m_modelCode == RtvqModel ? StaticFsoeKind : Static2Kind;
    case EncoderInput:
        return m_encoder34Used ? Table4Kind : Table2Kind;
    default:
        return NoneKind;
    }
}

void PatternEditorHost::load(const EncoderInputSetting &input, int activeAreas)
{
    m_limit12 = int(maximumEncoderSpeed(input.encoderPulse(0), input.encoderPulse(1)));
    m_limit34 = int(maximumEncoderSpeed(input.encoderPulse(2), input.encoderPulse(3)));
    m_encoder34Used = input.encoder34Use();
    for (AbstractEncoderPatternSettingWidget *editor : qAsConst(m_editors)) {
        editor->setAreaCount(activeAreas);
        editor->setBaseLine(input.baseLine());
        editor->setEncoderInputMode(input.areaSwitchType());
        editor->setRightSideEncoder(input.rightSide());
        editor->setEncoder34Used(input.encoder34Use());
        editor->setHardwareInputUsed(input.hardwareInputUsed());
        editor->setZebInputVisible(input.hardwareInputUsed());
        editor->setSpeedRange(m_limit12, m_limit34);
    }
}

// The pattern must not be null, as kindOf takes it by reference. Speed limits are not passed here;
// the editor keeps those it was last given.
int PatternEditorHost::select(const Pattern &pattern)
{
    const int kind = kindOf(*pattern);
    m_stack->setCurrentIndex(kind);
    m_editors.at(kind)->updateTexts();
    m_editors.at(kind)->setPattern(pattern);
    return kind;
}

// All six editors get the pattern, whatever its type now is. The stack stays on its current page
// until select is called.
void PatternEditorHost::changeUseType(const Pattern &pattern)
{
    for (AbstractEncoderPatternSettingWidget *editor : qAsConst(m_editors)) {
        editor->setPattern(pattern);
        editor->setSpeedRange(m_limit12, m_limit34);
        editor->updateTexts();
    }
}

void PatternEditorHost::changeSpeedLimits(const QVector<Pattern> &patterns, const Pattern &selected,
                                          int limit12, int limit34)
{
    m_limit12 = limit12;
    m_limit34 = limit34;
    // Patterns of one kind pass through the same editor in turn, so it ends up holding the last
    // one. The closing select puts the chosen pattern back: with two encoder patterns and the
    // first selected, the table editor would otherwise keep the second.
    for (const Pattern &pattern : patterns) {
        AbstractEncoderPatternSettingWidget *editor = m_editors.at(kindOf(*pattern));
        editor->setPattern(pattern);
        editor->setSpeedRange(limit12, limit34);
    }
    select(selected);
}

void PatternEditorHost::setMinMaxSpeedEditEnabled(bool enabled)
{
    for (AbstractEncoderPatternSettingWidget *editor : qAsConst(m_editors))
        editor->setMinMaxSpeedEditEnabled(enabled);
}

void PatternEditorHost::setAreaComments(const QStringList &comments)
{
    for (AbstractEncoderPatternSettingWidget *editor : qAsConst(m_editors))
        editor->setAreaComments(comments);
}

void PatternEditorHost::close()
{
    emit windowClosed();
}
