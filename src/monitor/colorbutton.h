#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QPushButton>

// A small push button that shows a colour and lets the user pick another one.
class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();
    void colorChanged(const QColor &color);

protected Q_SLOTS:
    void clickedSLOT();

private:
    QColor m_color;
};

#endif // COLORBUTTON_H
