#include "movielabel.h"

#include <QMovie>

MovieLabel::MovieLabel(QWidget *parent) : QLabel(parent) { }

void MovieLabel::setAnimation(QMovie *movie)
{
    if (m_animation == movie)
        return;
    if (m_animation)
        m_animation->stop();
    m_animation = movie;
    // Each frame is decoded once: uncached, a movie reads its file again whenever it starts or
    // loops and decodes every frame again as it is shown (a busy label starts at every request).
    if (movie)
        movie->setCacheMode(QMovie::CacheAll);
    setMovie(movie);
    if (movie && isVisible())
        movie->start();
}

void MovieLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_animation)
        m_animation->start();
}

void MovieLabel::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (m_animation)
        m_animation->stop();
}
