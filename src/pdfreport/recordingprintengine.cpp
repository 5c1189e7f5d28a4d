/*
 * Passes settings and metrics through to the PDF engine of an inner QPrinter and keeps the
 * printing state itself.
 */
#include "recordingprintengine.h"

RecordingPrintEngine::RecordingPrintEngine() : m_pdf(QPrinter::ScreenResolution)
{
    m_pdf.setOutputFormat(QPrinter::PdfFormat);
}

void RecordingPrintEngine::setProperty(PrintEnginePropertyKey key, const QVariant &value)
{
    m_pdf.printEngine()->setProperty(key, value);
}

QVariant RecordingPrintEngine::property(PrintEnginePropertyKey key) const
{
    return m_pdf.printEngine()->property(key);
}

bool RecordingPrintEngine::abort()
{
    // From here newPage() returns false until activate() is called.
    m_state = QPrinter::Aborted;
    return true;
}

int RecordingPrintEngine::metric(QPaintDevice::PaintDeviceMetric metric) const
{
    return m_pdf.printEngine()->metric(metric);
}
