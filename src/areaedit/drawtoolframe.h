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

    // The numeric forms are made when first opened or asked for: most pages never show them.
    LineDrawForm *lineForm() const;
    MultiLineDrawForm *multiLineForm() const;
    SquareDrawForm *squareForm() const;
    CircleDrawForm *circleForm() const;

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
    // A new form as a popup of this bar, with the range it would have had from the start.
    template<typename Form> Form *makeForm() const;
    void applyShortcutsAndToolTips();

    Ui::DrawToolFrame *ui;
    QButtonGroup *m_toolGroup;
    QButtonGroup *m_operationGroup;
    mutable LineDrawForm *m_lineForm = nullptr;
    mutable MultiLineDrawForm *m_multiLineForm = nullptr;
    mutable SquareDrawForm *m_squareForm = nullptr;
    mutable CircleDrawForm *m_circleForm = nullptr;
    // What the forms show, made or not; at first what a form starts with.
    int m_formsRange = 20000;
    int m_circleSteps = 1440;
};

#endif // DRAWTOOLFRAME_H
