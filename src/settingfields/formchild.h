#ifndef FORMCHILD_H
#define FORMCHILD_H

#include <QLatin1String>
#include <QWidget>

// A control of a form, named so that whoever uses the form finds it.
template<class W> W *formChild(const char *name, QWidget *parent)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

#endif // FORMCHILD_H
