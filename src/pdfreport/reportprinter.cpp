/*
 * Installs its two member engines in QPrinter and passes page breaks to the paint engine.
 */
#include "reportprinter.h"

ReportPrinter::ReportPrinter() : QPrinter(QPrinter::ScreenResolution)
{
    setEngines(&m_engine, &m_pages);
}

ReportPrinter::~ReportPrinter() = default;

bool ReportPrinter::newPage()
{
    m_pages.nextPage();
    return true;
}
