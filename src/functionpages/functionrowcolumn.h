#ifndef FUNCTIONROWCOLUMN_H
#define FUNCTIONROWCOLUMN_H

#include "selectorfunction.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

// The column of function rows on the function page: a row a function with the check box that
// switches it on (Sensing, always on, has a label instead; Interlock and Muting have both and
// the model shows one) and the "Setting" button that opens its page. At most one button is
// checked. The rows also carry the review marks: a function painted yellow is to be looked at
// again after a change elsewhere.
class FunctionRowColumn : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionRowColumn(QWidget *parent = nullptr);

    // The function's check box; Sensing has none.
    QCheckBox *box(SelectorFunction page) const { return m_rows[page].box; }
    QToolButton *button(SelectorFunction page) const { return m_rows[page].button; }
    bool isTicked(SelectorFunction page) const;
    bool isButtonChecked(SelectorFunction page) const;

    // Ticks the function's box; blocked, its handler does not run.
    void setTicked(SelectorFunction page, bool on, bool blocked = false);
    // The button follows the function: enabled and checked while on (checking opens the page).
    void setButtonOn(SelectorFunction page, bool on);
    // Shows or hides the function's whole row.
    void setRowVisible(SelectorFunction page, bool visible);
    // Interlock and Muting: the check box, or the plain label in its place.
    void setBoxShown(SelectorFunction page, bool shown);
    // A box the rules forbid is disabled first, so that its handler, run by the unticking, sees
    // it disabled; then it loses its mark.
    void setBoxAllowed(SelectorFunction page, bool allowed);
    void disableBox(SelectorFunction page);

    void markForReview(SelectorFunction page);
    void clearMark(SelectorFunction page);
    // Clears the marks still yellow, leaving the other style sheets alone.
    void clearReviewMarks();

signals:
    // A "Setting" button became checked.
    void pageOpened(SelectorFunction page);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Row
    {
        QCheckBox *box = nullptr;
        QFrame *labelFrame = nullptr;
        QLabel *label = nullptr;
        QToolButton *button = nullptr;
    };

    void buildRowControls(SelectorFunction page, QWidget *parent);
    QFrame *buildLabelFrame(SelectorFunction page, QWidget *parent);
    void buildButton(SelectorFunction page);
    QWidget *markedWidget(SelectorFunction page) const;
    void retranslate();

    Row m_rows[FunctionCount];
    QButtonGroup *m_buttonGroup = nullptr;
};

#endif // FUNCTIONROWCOLUMN_H
