#ifndef REPORTPRINTER_H
#define REPORTPRINTER_H

#include "pagerecorder.h"
#include "recordingprintengine.h"

#include <QPrinter>

#include <functional>

// A PDF printer whose pages are recorded, not printed: the web view prints a whole document in
// one call on the GUI thread, and each page it ends goes on as values (to the thread that
// writes the PDF). Between its pages the caller gets the chance to show progress, turn the
// event loop and abort() the print, which then ends before its next page.
class ReportPrinter : public QPrinter
{
public:
    using PageDone = std::function<void(int pagesDone)>;

    ReportPrinter();
    ~ReportPrinter() override;

    // Where each page goes once it is complete, in order.
    void setPageRecorded(const PageRecorder::PageDone &pageRecorded);
    // Called after each page has gone on.
    void setPageDone(const PageDone &pageDone) { m_pageDone = pageDone; }
    // Counts the pages of the next print from the start; the print is no longer aborted.
    void restart();

    bool newPage() override;

private:
    RecordingPrintEngine m_engine;
    PageRecorder m_recorder;
    PageDone m_pageDone;
    int m_pagesDone = 0;
};

#endif // REPORTPRINTER_H
