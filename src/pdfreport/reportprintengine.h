#ifndef REPORTPRINTENGINE_H
#define REPORTPRINTENGINE_H

#include <QPrintEngine>
#include <QPrinter>

// The print engine of the report's printer: it answers for the page, the resolution and the
// copies as a PDF printer of the same settings does and writes nothing itself; the printer's
// paint engine takes the pages.
class ReportPrintEngine : public QPrintEngine
{
public:
    ReportPrintEngine();

    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override;
    QVariant property(PrintEnginePropertyKey key) const override;
    // The printer that owns the engine ends its pages itself.
    bool newPage() override { return true; }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override;
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

private:
    // Holds the settings; never painted on.
    QPrinter m_pdf;
};

#endif // REPORTPRINTENGINE_H
