/*
 * Builds the bare row widget that callers fill through its layout.
 */
#include "functionpageform.h"

#include <QHBoxLayout>

namespace FunctionPageForm {

QWidget *row(const QString &name, QWidget *parent, int spacing)
{
    auto *widget = make<QWidget>(name, parent);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    // A negative spacing keeps the default of the widget's style.
    if (spacing >= 0)
        layout->setSpacing(spacing);
    return widget;
}

} // namespace FunctionPageForm
