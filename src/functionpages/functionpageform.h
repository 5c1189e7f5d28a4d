#ifndef FUNCTIONPAGEFORM_H
#define FUNCTIONPAGEFORM_H

#include <QFont>
#include <QString>
#include <QWidget>

// The parts the function pages build their forms of: bold group titles over controls of the
// normal weight, and rows of a caption and its control.
namespace FunctionPageForm {

enum Weight { Normal = 50, Bold = 75 };

template<typename Widget> Widget *make(const QString &name, QWidget *parent, int weight = Normal)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
    return widget;
}

// A row widget of the normal weight with a horizontal layout without margins.
QWidget *row(const QString &name, QWidget *parent, int spacing = -1);

} // namespace FunctionPageForm

#endif // FUNCTIONPAGEFORM_H
