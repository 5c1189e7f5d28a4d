#ifndef PLOTVISIBLEPANELONCEWIDGET_H
#define PLOTVISIBLEPANELONCEWIDGET_H

#include <QIcon>
#include <QWidget>

class ColorButton;
class QCheckBox;
class QLabel;
class QToolButton;

// One row of the plot visibility panel: a colour (swatch or colour button), a title with a
// visibility switch (check box, or label and eye button) and an optional dead-zone switch.
class PlotVisiblePanelOnceWidget : public QWidget
{
    Q_OBJECT
public:
    enum RowDisplayFlag { ColorButtonShown = 1, ToolButtonShown = 2, DeadZoneButtonShown = 4 };

    PlotVisiblePanelOnceWidget(QWidget *parent, bool visible);

    void configureRow(const QString &text, const QColor &color, int flags);
    void setDisplayFlags(int flags);
    void setLabelColor(const QColor &color);
    bool isVisibleChecked() const;
    void retranslate();

    ColorButton *colorButton() const { return m_colorButton; }

Q_SIGNALS:
    void visibleCheckChanged(bool checked);
    void deadZoneCheckChanged(bool checked);
    void colorChanged(const QColor &color);

private Q_SLOTS:
    void syncVisibleSwitches(bool checked);
    void deadZoneChanged(bool checked);

private:
    QLabel *m_colorLabel;
    ColorButton *m_colorButton;
    QCheckBox *m_visibleCheckBox;
    QLabel *m_visibleLabel;
    QToolButton *m_visibleCheckButton;
    QToolButton *m_deadZoneCheckButton;
    QIcon m_onIcon;
    QIcon m_offIcon;
    QIcon m_deadZoneOnIcon;
    QIcon m_deadZoneOffIcon;
};

#endif // PLOTVISIBLEPANELONCEWIDGET_H
