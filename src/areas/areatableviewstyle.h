#ifndef AREATABLEVIEWSTYLE_H
#define AREATABLEVIEWSTYLE_H

#include <QProxyStyle>

// Draws the drop indicator of the area tables across the whole view.
class AreaTableViewStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit AreaTableViewStyle(QStyle *style = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

#endif // AREATABLEVIEWSTYLE_H
