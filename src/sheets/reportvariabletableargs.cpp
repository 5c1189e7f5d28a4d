/*
 * Constructors that set a cell's leading parts and leave the others at their member defaults; the
 * alignment is held as a plain int of Qt alignment flags.
 */
#include "reportvariabletableargs.h"

ReportVariableTableArgs::ReportVariableTableArgs(const QString &text) : m_text(text)
{ }

ReportVariableTableArgs::ReportVariableTableArgs(const QString &text, const QColor &backgroundColor)
    : m_text(text), m_backgroundColor(backgroundColor)
{ }

ReportVariableTableArgs::ReportVariableTableArgs(const QString &text, const QColor &backgroundColor,
                                                 int alignment)
    : m_text(text), m_backgroundColor(backgroundColor), m_alignment(alignment)
{ }
