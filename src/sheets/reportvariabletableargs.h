#ifndef REPORTVARIABLETABLEARGS_H
#define REPORTVARIABLETABLEARGS_H

#include <QColor>
#include <QString>
#include <QVector>

// One cell of a read-only report table: its text, background and alignment. Unset parts are
// empty text, opaque white and centred both ways.
class ReportVariableTableArgs
{
public:
    enum { CentredAlignment = 0x84 };

    ReportVariableTableArgs() = default;
    explicit ReportVariableTableArgs(const QString &text);
    ReportVariableTableArgs(const QString &text, const QColor &backgroundColor);
    ReportVariableTableArgs(const QString &text, const QColor &backgroundColor, int alignment);

    QString text() const { return m_text; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int alignment() const { return m_alignment; }

    void setText(const QString &text) { m_text = text; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }

private:
    QString m_text;
    QColor m_backgroundColor = QColor(255, 255, 255, 255);
    int m_alignment = CentredAlignment;
};

using ReportVariableTableRow = QVector<ReportVariableTableArgs>;
using ReportVariableTableRows = QVector<ReportVariableTableRow>;

#endif // REPORTVARIABLETABLEARGS_H
