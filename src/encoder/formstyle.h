#ifndef FORMSTYLE_H
#define FORMSTYLE_H

class QLabel;
class QString;
class QToolButton;
class QWidget;

// Font weights and the red warning text that the encoder forms share.
class FormStyle
{
public:
    enum Weight { Normal = 50, Bold = 75 };

    static void setFontWeight(QWidget *widget, int weight);
    static void setRedText(QWidget *widget);
    // A bold red label.
    static QLabel *warningLabel(QWidget *parent, const char *objectName);
    // A "..." tool button showing the icon of the given resource.
    static QToolButton *toolButton(QWidget *parent, const char *objectName, const QString &icon);
};

#endif // FORMSTYLE_H
