#include "edition/functionpagelinks.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "functionpages/functionselector.h"

#include <functional>
#include <QVector>

namespace FunctionPageLinkRows {
using Link = std::function<void(SensorEditionWidget *, FunctionSelector *, AreaEditionWidget *)>;

// A value of the function page handed to the area page's setter of the same meaning.
template<class... S, class... T>
Link forward(void (FunctionSelector::*signal)(S...), void (AreaEditionWidget::*setter)(T...))
{
    return [signal, setter](SensorEditionWidget *, FunctionSelector *functions,
                            AreaEditionWidget *areas) {
        QObject::connect(functions, signal, areas, setter);
    };
}

// A signal that changes more than one setter, or the configuration page itself.
template<class... S, class Reaction>
Link react(void (FunctionSelector::*signal)(S...), Reaction reaction)
{
    return [signal, reaction](SensorEditionWidget *page, FunctionSelector *functions,
                              AreaEditionWidget *areas) {
        QObject::connect(functions, signal, page, [page, areas, reaction](S... values) {
            reaction(page, areas, values...);
        });
    };
}

const QVector<Link> &links()
{
    using F = FunctionSelector;
    using A = AreaEditionWidget;
    using P = SensorEditionWidget;
    static const QVector<Link> table {
        react(&F::auxOutputChanged, [](P *page, A *) { page->stepBar()->setFunctionDirty(true); }),
        react(&F::selectorActiveAreaChanged,
              [](P *page, A *areas, int count) {
                  areas->setAreaCount(count, true);
                  page->updateEditMutingEnabled();
                  // The page warns when the new count lowers the drawing resolution.
                  emit areas->resolutionChanged(areas->resolutionForAreaCount(count));
              }),
        react(&F::selectorDualProtectEnabled,
              [](P *page, A *areas, bool enabled) {
                  areas->setDualProtectionEnabled(enabled);
                  page->updateEditMutingEnabled();
              }),
        react(&F::selectorMinDetWidthChanged,
              [](P *page, A *, int index) { page->setEditMinDetectWidth(index); }),
        // The laser-off area is always the first one.
        react(&F::selectorLaserOffChecked,
              [](P *, A *areas, bool checked) { areas->setLaserOffArea(checked, 1); }),
        react(&F::updateMutingEnable, [](P *page, A *) { page->updateEditMutingEnabled(); }),
        forward(&F::selectorMutEnabled, &A::setMutingItemEnabled),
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

void FunctionPageLinks::link(SensorEditionWidget *page)
{
    for (const FunctionPageLinkRows::Link &link : FunctionPageLinkRows::links())
        link(page, page->functionSelector(), page->areaPage());
}
