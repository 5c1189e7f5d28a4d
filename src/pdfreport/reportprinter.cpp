#include "reportprinter.h"

ReportPrinter::ReportPrinter() : QPrinter(QPrinter::ScreenResolution)
{
    setEngines(&m_engine, &m_recorder);
}

ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::setPageRecorded(const PageRecorder::PageDone &pageRecorded)
{
    m_recorder.setPageDone(pageRecorded);
}

void ReportPrinter::restart()
{
    m_pagesDone = 0;
    m_engine.activate();
}

bool ReportPrinter::newPage()
{
    m_recorder.endPage();
    ++m_pagesDone;
    if (m_pageDone)
        m_pageDone(m_pagesDone);
    return printerState() != QPrinter::Aborted;
}
