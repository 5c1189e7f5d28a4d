#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

// The picture shown while the main window is being built, with a progress bar the window
// advances as it constructs itself.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);

    int progress() const { return m_progress; }
    // Shows the window, then closes the splash once the window is on the screen. In the other
    // order finish waits in vain, up to a second, for a window nobody has shown yet.
    void handOverTo(QWidget *window);
    // Where the bar is drawn on the picture.
    QRect progressBarRect() const;

public Q_SLOTS:
    // Clamped to 0..100 and painted at once: no event loop runs while the window is built.
    void setProgress(int value);

Q_SIGNALS:
    void progressChanged(int value);

protected:
    void drawContents(QPainter *painter) override;

private:
    int m_progress = 0;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
};

#endif // SPLASHSCREEN_H
