#ifndef MODESTACK_H
#define MODESTACK_H

#include <QStackedWidget>

// The stack of the main window's mode pages. Only the page shown asks the window for room: a
// stack counts every page's minimum, and a page kept from an earlier mode (the configuration
// page of a new project, whose area editor wants about 1100 pixels for an RTV) would add its
// width to the monitor's docks and push the window past a 1280-pixel screen. The window hears
// of a change of page at once, before any dock shown for the new page asks it for room.
class ModeStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit ModeStack(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void takeShownPage();
};

#endif // MODESTACK_H
