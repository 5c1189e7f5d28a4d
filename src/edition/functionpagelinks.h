#ifndef FUNCTIONPAGELINKS_H
#define FUNCTIONPAGELINKS_H

#include <functional>

class AreaEditionWidget;
class ArrowProcessWidget;
class FunctionSelector;
class QObject;

// The function page's edits reach the area page while the user edits, so that the area table
// follows the functions (count, zones, limits) before the Area step is entered. The links are
// one table: a function page signal and what it changes on the area page.
namespace FunctionPageLinks {

// What the function page's edits reach, and the configuration page's own reactions.
struct Targets
{
    FunctionSelector *functions = nullptr;
    AreaEditionWidget *areas = nullptr;
    ArrowProcessWidget *stepBar = nullptr;
    // The connections end with it.
    QObject *context = nullptr;
    // The area page's muting switches follow the functions being edited.
    std::function<void()> showMuting;
    // A minimum detection width chosen on the function page.
    std::function<void(int)> takeDetectionWidth;
    // The laser-off function switched on the function page.
    std::function<void(bool)> switchLaserOff;
};

void link(const Targets &targets);

} // namespace FunctionPageLinks

#endif // FUNCTIONPAGELINKS_H
