#ifndef REPORTVARIABLETALBEBASEENCODER_H
#define REPORTVARIABLETALBEBASEENCODER_H

#include "reportvariabletablemodel.h"

class EncoderInputSetting;
class EncoderPatternSetting;

// A report table of one encoder pattern's velocity monitoring, built once from the encoder input
// setting and the pattern. Every text is copied, so the caller may let both go after the call.
class ReportVariableTalbeBaseEncoder : public ReportVariableTableModel
{
    Q_OBJECT
public:
    explicit ReportVariableTalbeBaseEncoder(QObject *parent = nullptr);

    void setEncoderSettings(const EncoderInputSetting *input, const EncoderPatternSetting *pattern);
    static QColor titleColor();

protected:
    // Builds every row from the settings (both set while it runs) and the minimum column width.
    virtual void update() = 0;
    const EncoderInputSetting *input() const { return m_input; }
    const EncoderPatternSetting *pattern() const { return m_pattern; }
    static ReportVariableTableArgs titleCell(const QString &text);

private:
    const EncoderInputSetting *m_input = nullptr;
    const EncoderPatternSetting *m_pattern = nullptr;
};

#endif // REPORTVARIABLETALBEBASEENCODER_H
