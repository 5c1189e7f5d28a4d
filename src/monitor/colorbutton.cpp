/*
 * Draws the current colour as the button's icon and, on a click, prompts for a new one. setColor()
 * emits neither colour signal; only a user's pick does.
 */
#include "monitor/colorbutton.h"

#include "platform/iprompter.h"
#include "platform/prompts.h"

#include <QImage>

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent), m_color(255, 255, 255, 255)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorButton::clickedSLOT);
}

void ColorButton::setColor(const QColor &color)
{
    m_color = color;
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(color);
    // A transparent one-pixel border around a 14 x 10 patch.
    for (int x = 0; x < 16; ++x) {
        image.setPixelColor(x, 0, Qt::transparent);
        image.setPixelColor(x, 11, Qt::transparent);
    }
    for (int y = 0; y < 12; ++y) {
        image.setPixelColor(0, y, Qt::transparent);
        image.setPixelColor(15, y, Qt::transparent);
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
    setIconSize(QSize(16, 12));
}

void ColorButton::clickedSLOT()
{
    const QColor picked = Prompts::instance()->color(this, m_color, tr("Select Color"));
    if (!picked.isValid())
        return;
    // Stores the colour before the signals go out, so handlers that call color() already get the
    // new one.
    setColor(picked);
    emit changed();
    emit colorChanged(picked);
}
