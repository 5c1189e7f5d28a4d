#ifndef REPORTPRINTER_H
#define REPORTPRINTER_H

#include "forwardingpaintengine.h"
#include "reportprintengine.h"

#include <QPrinter>

// A PDF printer whose pages go into a file that stays open over several prints: the web view
// prints one part of the report at a time, on the GUI thread, and each page goes on into the
// file's painter as it is painted (ForwardingPaintEngine).
class ReportPrinter : public QPrinter
{
public:
    ReportPrinter();
    ~ReportPrinter() override;

    ForwardingPaintEngine &pages() { return m_pages; }
    const ForwardingPaintEngine &pages() const { return m_pages; }

    bool newPage() override;

private:
    ReportPrintEngine m_engine;
    ForwardingPaintEngine m_pages;
};

#endif // REPORTPRINTER_H
