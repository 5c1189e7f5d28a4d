#ifndef WRAPPINGLABEL_H
#define WRAPPINGLABEL_H

#include <QLabel>

// A label that keeps its text on one line where its layout gives it the room and breaks it into
// lines where it does not: it prefers the one-line width and needs only its widest word. (A plain
// word-wrapping label prefers a narrower width and breaks a short text that would have fitted.)
class WrappingLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
};

#endif // WRAPPINGLABEL_H
