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
