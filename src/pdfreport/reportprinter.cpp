#include "reportprinter.h"

bool ReportPrinter::newPage()
{
    const bool started = QPrinter::newPage();
    ++m_pagesDone;
    if (m_pageDone)
        m_pageDone(m_pagesDone);
    return started;
}
