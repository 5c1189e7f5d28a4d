/*
 * Lends a derived table the two settings for the length of one update() call and supplies the
 * light grey title cells.
 */
#include "reportvariabletalbebaseencoder.h"

ReportVariableTalbeBaseEncoder::ReportVariableTalbeBaseEncoder(QObject *parent)
    : ReportVariableTableModel(parent)
{ }

void ReportVariableTalbeBaseEncoder::setEncoderSettings(const EncoderInputSetting *input,
                                                        const EncoderPatternSetting *pattern)
{
    if (!input || !pattern)
        return;
    // Held only while the rows are built: nothing reads them afterwards.
    m_input = input;
    m_pattern = pattern;
    // The derived builder dereferences both pointers, which are null outside this call, so
    // update() must not be run elsewhere.
    update();
    m_input = nullptr;
    m_pattern = nullptr;
}

QColor ReportVariableTalbeBaseEncoder::titleColor()
{
    return QColor(QStringLiteral("#eeeeee"));
}

ReportVariableTableArgs ReportVariableTalbeBaseEncoder::titleCell(const QString &text)
{
    return ReportVariableTableArgs(text, titleColor());
}
