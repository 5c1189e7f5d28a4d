#ifndef FORMLAYOUT_H
#define FORMLAYOUT_H

#include <QBoxLayout>
#include <QMargins>

// A box layout on widget (a free one when widget is null) with a form's spacing and margins,
// so that a hand-built form states each layout in one line. A negative spacing keeps the
// style's.
template<typename Layout>
Layout *formLayout(QWidget *widget, int spacing, const QMargins &margins = QMargins())
{
    auto *layout = new Layout(widget);
    if (spacing >= 0)
        layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

#endif // FORMLAYOUT_H
