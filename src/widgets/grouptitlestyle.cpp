#include "grouptitlestyle.h"

#include <QStyleOptionGroupBox>

GroupTitleStyle::GroupTitleStyle(QStyle *style) : QProxyStyle(style)
{ }

QRect GroupTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                      SubControl subControl, const QWidget *widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty()
        || (subControl != SC_GroupBoxLabel && subControl != SC_GroupBoxCheckBox))
        return rect;
    // The base style's label: the text's ink and two pixels; the text's advance is what is drawn.
    const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
    const int missing = option->fontMetrics.horizontalAdvance(box->text) + 2 - label.width();
    if (missing <= 0 || label.isEmpty())
        return rect;
    // The title grows away from the side it is aligned to, the check box beside it moving along.
    int left = 0;
    const Qt::Alignment alignment = box->textAlignment & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        left = missing / 2;
    else if (alignment & Qt::AlignRight)
        left = missing;
    if (subControl == SC_GroupBoxCheckBox)
        return rect.translated(-left, 0);
    return rect.adjusted(-left, 0, missing - left, 0);
}
