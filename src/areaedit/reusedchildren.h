#ifndef REUSEDCHILDREN_H
#define REUSEDCHILDREN_H

#include <QPointF>
#include <QVector>

// One child item per point, redrawn every scan without creating or deleting items: existing
// children are reused and shown, missing ones made, surplus ones hidden.
template<class Item, class Make, class Place>
void placeReusedChildren(QVector<Item *> &children, const QVector<QPointF> &points, Make make,
                         Place place)
{
    for (int i = 0; i < points.size(); ++i) {
        if (i < children.size())
            children.at(i)->setVisible(true);
        else
            children.append(make());
        place(children.at(i), points.at(i));
    }
    for (int i = points.size(); i < children.size(); ++i)
        children.at(i)->setVisible(false);
}

#endif // REUSEDCHILDREN_H
