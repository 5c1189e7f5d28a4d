#ifndef REPORTRESOURCES_H
#define REPORTRESOURCES_H

// Registers the report's stylesheet and logo, which live in a static library; safe to call
// more than once.
void initReportResources();

#endif // REPORTRESOURCES_H
