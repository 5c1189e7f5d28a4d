#ifndef KTOOLBOXBUTTON_H
#define KTOOLBOXBUTTON_H

#include <QAbstractButton>

class KToolBox;

// A flat button of a tool box page header: the page tab (drawn by the style as a tool box tab)
// and the header's muting, remove and check buttons.
class KToolBoxButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit KToolBoxButton(QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KToolBox *toolBox() const;

    bool m_selected = false;
    int m_index = -1;
};

#endif // KTOOLBOXBUTTON_H
