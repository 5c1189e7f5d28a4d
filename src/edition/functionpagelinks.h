#ifndef FUNCTIONPAGELINKS_H
#define FUNCTIONPAGELINKS_H

class SensorEditionWidget;

// The function page's edits reach the area page while the user edits, so that the area table
// follows the functions (count, zones, limits) before the Area step is entered. The links are
// one table: a function page signal and what it changes on the area page.
namespace FunctionPageLinks {

// Connects the page's function page to its area page and step bar.
void link(SensorEditionWidget *page);

} // namespace FunctionPageLinks

#endif // FUNCTIONPAGELINKS_H
