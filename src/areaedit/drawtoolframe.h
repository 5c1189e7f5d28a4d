#ifndef DRAWTOOLFRAME_H
#define DRAWTOOLFRAME_H

#include <QFrame>
#include <QPointF>
#include <QVector>

namespace Ui {
class DrawToolFrame;
}
class CircleDrawForm;
class LineDrawForm;
class MultiLineDrawForm;
class QButtonGroup;
class QToolButton;
class SquareDrawForm;

// The tool bar beside the plot canvas: canvas modes, numeric input forms, add or remove,
// teaching, region clipboard and undo. It only reports the user's choices.
class DrawToolFrame : public QFrame
{
    Q_OBJECT
public:
    // What a drawn shape does to the region.
    enum OperationType { Add = 0, Remove = 1 };
    Q_ENUM(OperationType)

    explicit DrawToolFrame(QWidget *parent = nullptr);
    ~DrawToolFrame() override;

    // The area's maximum range in millimetres, for the numeric forms.
    void setDrawFormsRange(int range);
    // Scan steps per full turn, to which the circle form snaps its angles.
    void setCircleTotalSteps(int steps);
    // Unchecking add checks remove: one of the pair is always checked.
    void setAddChecked(bool checked);
    // Disabling also unchecks.
    void setTeachingButtonEnabled(bool enabled);
    bool isTeachingChecked() const;
    void setTeachingChecked(bool checked);

    LineDrawForm *lineForm() const { return m_lineForm; }
    MultiLineDrawForm *multiLineForm() const { return m_multiLineForm; }
    SquareDrawForm *squareForm() const { return m_squareForm; }
    CircleDrawForm *circleForm() const { return m_circleForm; }

public Q_SLOTS:
    void teachButtonToggled(bool toggled);

Q_SIGNALS:
    void handEnabled(bool toggled);
    void cursorEnabled(bool toggled);
    void lineEnabled(bool toggled);
    void multiLineEnabled(bool toggled);
    void squareEnabled(bool toggled);
    void circleEnabled(bool toggled);
    void addOperation(bool toggled);
    void removeOperation(bool toggled);
    void teachingOperation(bool toggled);
    void zoneDeleted();
    void zoneCopied();
    void zonePasted();
    void zoneCut();
    void lineReady(QPointF start, QPointF end);
    void squareReady(QVector<QPointF> points);
    void circleReady(QPointF start, QPointF end);
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);
    void undoTriggered();
    void redoTriggered();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Selects the tool and opens its form to the left of the bar, `rowsUp` tool heights up.
    void openForm(QToolButton *tool, QWidget *form, int rowsUp);
    void applyShortcutsAndToolTips();

    Ui::DrawToolFrame *ui;
    QButtonGroup *m_toolGroup;
    QButtonGroup *m_operationGroup;
    LineDrawForm *m_lineForm;
    MultiLineDrawForm *m_multiLineForm;
    SquareDrawForm *m_squareForm;
    CircleDrawForm *m_circleForm;
};

#endif // DRAWTOOLFRAME_H
