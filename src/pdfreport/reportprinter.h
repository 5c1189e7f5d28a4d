#ifndef REPORTPRINTER_H
#define REPORTPRINTER_H

#include <QPrinter>

#include <functional>

// A PDF printer that tells after each page it has finished. The web view prints a whole
// document in one call; between its pages the caller gets the chance to show progress, turn the
// event loop and abort() the print.
class ReportPrinter : public QPrinter
{
public:
    using PageDone = std::function<void(int pagesDone)>;

    explicit ReportPrinter(PrinterMode mode = ScreenResolution) : QPrinter(mode) { }

    void setPageDone(const PageDone &pageDone) { m_pageDone = pageDone; }
    // Counts the pages of the next print from the start.
    void restart() { m_pagesDone = 0; }

    bool newPage() override;

private:
    PageDone m_pageDone;
    int m_pagesDone = 0;
};

#endif // REPORTPRINTER_H
