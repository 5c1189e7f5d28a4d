/*
 * Paints the overlay onto a copy of the window's icon and keeps the original for the way back.
 * Setting and clearing both call takeBaseIcon first, so that an icon the window was given
 * meanwhile becomes the new base.
 */
#include "linuxtaskbarindicator.h"

#include <QPainter>
#include <QWidget>

LinuxTaskbarIndicator::LinuxTaskbarIndicator(QWidget *window)
    : TaskbarIndicator(window), m_window(window)
{ }

QIcon LinuxTaskbarIndicator::composite(const QIcon &base, const QPixmap &overlay)
{
    QIcon icon;
    for (const int size : { 16, 24, 32, 48, 64, 128 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        if (!base.isNull())
            base.paint(&painter, QRect(0, 0, size, size));
        // At size 24 the overlay is scaled into the 12 by 12 pixels from (12, 12).
        const int half = size / 2;
        painter.drawPixmap(QRect(size - half, size - half, half, half), overlay);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void LinuxTaskbarIndicator::takeBaseIcon()
{
    const QIcon shown = m_window->windowIcon();
    // The recorded key marks our own composite: taken as the base, it would carry the old overlay
    // into the next icon.
    if (!m_overlaid || shown.cacheKey() != m_shownKey)
        m_base = shown;
}

void LinuxTaskbarIndicator::setOverlayIcon(const QPixmap &overlay, const QString &description)
{
    m_description = description;
    if (!m_window)
        return;
    takeBaseIcon();
    const QIcon icon = composite(m_base, overlay);
    m_window->setWindowIcon(icon);
    m_shownKey = m_window->windowIcon().cacheKey();
    m_overlaid = true;
}

void LinuxTaskbarIndicator::clearOverlayIcon()
{
    m_description.clear();
    if (!m_window || !m_overlaid)
        return;
    takeBaseIcon();
    m_window->setWindowIcon(m_base);
    m_overlaid = false;
}
