#ifndef ABSTRACTDRAWFORM_H
#define ABSTRACTDRAWFORM_H

#include <QPointF>
#include <QWidget>

// Base of the numeric draw forms. Values are typed with X to the right and Y up; the forms
// report them in the plot scene's axes (+x up the screen, +y to the left).
class AbstractDrawForm : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractDrawForm(QWidget *parent = nullptr);

    int range() const { return m_range; }

    // A typed point in scene axes: (X, Y) becomes (Y, -X).
    static QPointF toScene(const QPointF &typed);
    // A typed angle (degrees counterclockwise from +X) in scene axes.
    static double toSceneAngle(double degrees);

public Q_SLOTS:
    // The area's maximum range in millimetres; ignored when unchanged.
    void setRange(int range);

protected:
    virtual void applyRange(int range) = 0;
    virtual void retranslate() = 0;
    void changeEvent(QEvent *event) override;

private:
    int m_range = 20000;
};

#endif // ABSTRACTDRAWFORM_H
