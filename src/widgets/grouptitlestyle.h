#ifndef GROUPTITLESTYLE_H
#define GROUPTITLESTYLE_H

#include <QProxyStyle>

// The program's style: the platform's, with a group box title as wide as its text. The plain
// style sizes the title by the text's ink and clips the drawn text to that, which cuts the last
// letters of a title whose advance is wider, as many German titles are.
class GroupTitleStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit GroupTitleStyle(QStyle *style = nullptr);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
};

#endif // GROUPTITLESTYLE_H
