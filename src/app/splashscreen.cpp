/*
 * Paints a picture with a progress bar near its lower edge. A new value is stored first, then the
 * bar's strip is repainted at once, which brings control to drawContents to read that value back.
 */
#include "splashscreen.h"

#include "platform/resourceicon.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

SplashScreen::SplashScreen(QWidget *parent) : QSplashScreen(parent)
{
    const QPixmap picture = resourcePixmap(QStringLiteral(":/images/splash_screen_vn"));
    m_pictureWidth = picture.width();
    m_pictureHeight = picture.height();
    setPixmap(picture);
    setCursor(Qt::BusyCursor);
    showMessage(tr("Loading..."), Qt::AlignBottom | Qt::AlignLeft, Qt::black);
}

QRect SplashScreen::progressBarRect() const
{
    // A 600 by 400 picture gives x 5, y 350, width 590: five pixels stay free on either side.
    return QRect(5, m_pictureHeight - 50, m_pictureWidth - 10, 10);
}

void SplashScreen::handOverTo(QWidget *window)
{
    window->show();
    finish(window);
}

void SplashScreen::setProgress(int value)
{
    m_progress = qBound(0, value, 100);
    // Only the bar is painted again: the whole picture, sent to the display at every step,
    // cost more than the steps themselves.
    QWidget::repaint(progressBarRect());
    emit progressChanged(m_progress);
}

void SplashScreen::drawContents(QPainter *painter)
{
    QSplashScreen::drawContents(painter);
    QStyleOptionProgressBar bar;
    // initFrom also fills in the widget's own rectangle, so the bar's must be set after it.
    bar.initFrom(this);
    bar.rect = progressBarRect();
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = m_progress;
    bar.textVisible = false;
    bar.orientation = Qt::Horizontal;
    bar.state |= QStyle::State_Enabled | QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, this);
}
