#ifndef MOVIELABEL_H
#define MOVIELABEL_H

#include <QLabel>
#include <QMovie>
#include <QPointer>

// A label that shows an animation and runs it only while the label is on screen. A movie
// left running behind a hidden label decodes a frame at every tick, for as long as the program
// runs.
class MovieLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MovieLabel(QWidget *parent = nullptr);

    // Shows `movie` (not owned) in place of the animation before, which stops.
    void setAnimation(QMovie *movie);
    QMovie *animation() const { return m_animation; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QMovie> m_animation;
};

#endif // MOVIELABEL_H
