#ifndef MONITORIOSTRIP_H
#define MONITORIOSTRIP_H

#include <QScrollArea>

// Holds the monitor's row of status panels above the plot. The row of a connected sensor,
// with every panel shown and the longer titles of some languages, is wider than a 1280-pixel
// screen leaves beside the docks; here it scrolls sideways instead of widening the window.
// The strip is as high as the row, and grows by the scroll bar while the bar is needed.
class MonitorIoStrip : public QScrollArea
{
    Q_OBJECT
public:
    explicit MonitorIoStrip(QWidget *row, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool rowScrolls() const;
    int stripHeight() const;

    bool m_scrolled = false;
};

#endif // MONITORIOSTRIP_H
