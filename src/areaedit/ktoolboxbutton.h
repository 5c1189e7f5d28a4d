#ifndef KTOOLBOXBUTTON_H
#define KTOOLBOXBUTTON_H

#include <QAbstractButton>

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
    // How many tabs its tool box has and which is open (-1: none): the style draws a tab by
    // its neighbours. The tool box tells its buttons whenever either changes; a button that
    // was never told draws as the only tab.
    void setTabPlace(int count, int current);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The narrowest width at which the style shows the whole text (0 without a text).
    int wholeLabelWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_selected = false;
    int m_index = -1;
    bool m_placed = false;
    int m_tabCount = 1;
    int m_currentTab = -1;
};

#endif // KTOOLBOXBUTTON_H
