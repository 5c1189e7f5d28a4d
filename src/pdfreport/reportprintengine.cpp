/*
 * Forwards properties and metrics to the print engine of a member QPrinter, which the constructor
 * switches to PDF output before a caller can reach it.
 */
#include "reportprintengine.h"

ReportPrintEngine::ReportPrintEngine() : m_pdf(QPrinter::ScreenResolution)
{
    m_pdf.setOutputFormat(QPrinter::PdfFormat);
}

void ReportPrintEngine::setProperty(PrintEnginePropertyKey key, const QVariant &value)
{
    m_pdf.printEngine()->setProperty(key, value);
}

QVariant ReportPrintEngine::property(PrintEnginePropertyKey key) const
{
    return m_pdf.printEngine()->property(key);
}

int ReportPrintEngine::metric(QPaintDevice::PaintDeviceMetric metric) const
{
    return m_pdf.printEngine()->metric(metric);
}
