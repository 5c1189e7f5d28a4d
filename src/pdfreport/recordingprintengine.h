#ifndef RECORDINGPRINTENGINE_H
#define RECORDINGPRINTENGINE_H

#include <QPrintEngine>
#include <QPrinter>

// The print engine of a printer whose pages are recorded: it answers for the page, the
// resolution and the copies as a PDF printer of the same settings does, writes nothing itself,
// and can be aborted, which tells the one printing to stop before its next page.
class RecordingPrintEngine : public QPrintEngine
{
public:
    RecordingPrintEngine();

    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override;
    QVariant property(PrintEnginePropertyKey key) const override;
    // The printer that owns the engine ends its pages itself.
    bool newPage() override { return m_state != QPrinter::Aborted; }
    bool abort() override;
    int metric(QPaintDevice::PaintDeviceMetric metric) const override;
    QPrinter::PrinterState printerState() const override { return m_state; }

    // A print begins: active, not aborted.
    void activate() { m_state = QPrinter::Active; }

private:
    // Holds the settings; never painted on.
    QPrinter m_pdf;
    QPrinter::PrinterState m_state = QPrinter::Idle;
};

#endif // RECORDINGPRINTENGINE_H
