#include "edition/functionpagelinks.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "functionpages/functionselector.h"

#include <QVector>

namespace FunctionPageLinkRows {
using FunctionPageLinks::Targets;
using Link = std::function<void(const Targets &)>;

// A value of the function page handed to the area page's setter of the same meaning.
template<class... S, class... T>
Link forward(void (FunctionSelector::*signal)(S...), void (AreaEditionWidget::*setter)(T...))
{
    return [signal, setter](const Targets &targets) {
        QObject::connect(targets.functions, signal, targets.areas, setter);
    };
}

// A signal that changes more than one setter, or the configuration page itself.
template<class... S, class Reaction>
Link react(void (FunctionSelector::*signal)(S...), Reaction reaction)
{
    return [signal, reaction](const Targets &targets) {
        QObject::connect(targets.functions, signal, targets.context,
                         [targets, reaction](S... values) { reaction(targets, values...); });
    };
}

const QVector<Link> &links()
{
    using F = FunctionSelector;
    using A = AreaEditionWidget;
    using T = Targets;
    static const QVector<Link> table {
        react(&F::auxOutputChanged, [](const T &t) { t.stepBar->setFunctionDirty(true); }),
        react(&F::selectorActiveAreaChanged,
              [](const T &t, int count) {
                  t.areas->setAreaCount(count, true);
                  t.showMuting();
                  // The page warns when the new count lowers the drawing resolution.
                  emit t.areas->resolutionChanged(t.areas->resolutionForAreaCount(count));
              }),
        react(&F::selectorDualProtectEnabled,
              [](const T &t, bool enabled) {
                  t.areas->setDualProtectionEnabled(enabled);
                  t.showMuting();
              }),
        react(&F::selectorMinDetWidthChanged,
              [](const T &t, int index) { t.takeDetectionWidth(index); }),
        react(&F::selectorLaserOffChecked,
              [](const T &t, bool checked) { t.switchLaserOff(checked); }),
        // The muting switches come from the collected configuration alone, which keeps what a
        // load gave where the user changed nothing.
        react(&F::updateMutingEnable, [](const T &t) { t.showMuting(); }),
        forward(&F::selectorRefMoniEnabled, &A::setReferenceMonitorEnabled),
        forward(&F::selectorToleranceChanged, &A::setRefMoniTolerance),
        forward(&F::selectorMasterSlaveEnabled, &A::setMasterSlaveEnabled),
        forward(&F::selectorCurrentDeviceChanged, &A::setCurrentDevice),
        forward(&F::selectorTransmitSlaveOSSDChanged, &A::setTransmitSlaveOSSD),
        forward(&F::selectorVNCompatibleModeChanged, &A::setMSVNCompatibleModeEnabled),
        forward(&F::selectorSlaveOutputUsed, &A::setSlaveOutputsUsed),
    };
    return table;
}
} // namespace FunctionPageLinkRows

void FunctionPageLinks::link(const Targets &targets)
{
    for (const FunctionPageLinkRows::Link &link : FunctionPageLinkRows::links())
        link(targets);
}
