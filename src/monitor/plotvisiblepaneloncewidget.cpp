/*
 * Builds a row that holds every control variant at once and shows the ones its display flags ask
 * for. The check box and the eye button are two faces of one visibility switch: a change of either
 * runs through a common slot that sets the other, picks the icon and reports the new state. The
 * colour likewise exists twice, as swatch and as button, and a colour picked on the button is
 * copied to the swatch before it is reported. The owner gives the row its title, colour and flags
 * after construction, and again when the language changes.
 */
#include "monitor/plotvisiblepaneloncewidget.h"

#include "monitor/colorbutton.h"
#include "platform/resourceicon.h"
#include "widgets/monitorresources.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// The switches get their starting state before any signal is connected, so building a row reports
// nothing; the owner has to read isVisibleChecked() for the initial value.
PlotVisiblePanelOnceWidget::PlotVisiblePanelOnceWidget(QWidget *parent, bool visible)
    : QWidget(parent)
{
    // Has to come before the icons below are loaded from their resource paths.
    initMonitorResources();
    setObjectName(QStringLiteral("PlotVisiblePanelOnceWidget"));
    resize(302, 23);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *row = new QHBoxLayout(frame);
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setContentsMargins(0, 0, 0, 0);

    m_colorLabel = new QLabel(frame);
    m_colorLabel->setObjectName(QStringLiteral("colorLabel"));
    m_colorLabel->setFrameShape(QFrame::Box);
    m_colorLabel->setFixedSize(45, 20);
    m_colorButton = new ColorButton(frame);
    m_colorButton->setObjectName(QStringLiteral("colorButon"));
    m_colorButton->setFixedSize(45, 20);
    m_visibleCheckBox = new QCheckBox(QStringLiteral("Visible"), frame);
    m_visibleCheckBox->setObjectName(QStringLiteral("visibleCheckBox"));
    m_visibleLabel = new QLabel(QStringLiteral("Visible"), frame);
    m_visibleLabel->setObjectName(QStringLiteral("visibleLabel"));
    m_visibleCheckButton = new QToolButton(frame);
    m_visibleCheckButton->setObjectName(QStringLiteral("visibleCheckButton"));
    m_visibleCheckButton->setCheckable(true);
    m_deadZoneCheckButton = new QToolButton(frame);
    m_deadZoneCheckButton->setObjectName(QStringLiteral("deadZoneCheckButton"));
    m_deadZoneCheckButton->setCheckable(true);
    // The casts give the braced list one element type, without which the loop wouldn't compile.
    // The order here is the order on screen, from left to right.
    for (QWidget *widget : { static_cast<QWidget *>(m_colorLabel),
                             static_cast<QWidget *>(m_colorButton),
                             static_cast<QWidget *>(m_visibleCheckBox),
                             static_cast<QWidget *>(m_visibleLabel),
                             static_cast<QWidget *>(m_visibleCheckButton),
                             static_cast<QWidget *>(m_deadZoneCheckButton) })
        row->addWidget(widget);
    // Takes up the spare width, so the controls stay at the left whichever of them are hidden.
    row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    retranslate();

    m_onIcon = resourceIcon(QStringLiteral(":/KToolBox/on"));
    m_offIcon = resourceIcon(QStringLiteral(":/KToolBox/off"));
    m_deadZoneOnIcon = resourceIcon(QStringLiteral(":/KToolBox/deadZoneOn"));
    m_deadZoneOffIcon = resourceIcon(QStringLiteral(":/KToolBox/deadZoneOff"));

    m_visibleCheckBox->setChecked(visible);
    m_visibleCheckButton->setChecked(visible);
    m_visibleCheckButton->setIcon(visible ? m_onIcon : m_offIcon);
    m_deadZoneCheckButton->setChecked(false);
    m_deadZoneCheckButton->setIcon(m_deadZoneOffIcon);

    connect(m_visibleCheckBox, &QCheckBox::toggled, this,
            &PlotVisiblePanelOnceWidget::syncVisibleSwitches);
    connect(m_visibleCheckButton, &QToolButton::toggled, this,
            &PlotVisiblePanelOnceWidget::syncVisibleSwitches);
    connect(m_deadZoneCheckButton, &QToolButton::toggled, this,
            &PlotVisiblePanelOnceWidget::deadZoneChanged);
    connect(m_colorButton, &ColorButton::colorChanged, this, [this](const QColor &color) {
        setLabelColor(color);
        emit colorChanged(color);
    });
}

// The row's title isn't set here: it comes from the owner through configureRow(), which must be
// called again with the translated text.
void PlotVisiblePanelOnceWidget::retranslate()
{
    m_colorButton->setToolTip(tr("Change color"));
    m_visibleCheckButton->setText(tr("..."));
    m_deadZoneCheckButton->setText(tr("..."));
    m_deadZoneCheckButton->setToolTip(tr("Show dead zone"));
}

// Setting the other switch triggers its toggled signal and enters this slot once more; there both
// switches already agree, so the nesting ends. A click on the check box thus emits
// visibleCheckChanged twice with the same value, and receivers must cope with the repeat.
void PlotVisiblePanelOnceWidget::syncVisibleSwitches(bool checked)
{
    m_visibleCheckBox->setChecked(checked);
    m_visibleCheckButton->setChecked(checked);
    m_visibleCheckButton->setIcon(checked ? m_onIcon : m_offIcon);
    emit visibleCheckChanged(checked);
}

void PlotVisiblePanelOnceWidget::deadZoneChanged(bool checked)
{
    m_deadZoneCheckButton->setChecked(checked);
    m_deadZoneCheckButton->setIcon(checked ? m_deadZoneOnIcon : m_deadZoneOffIcon);
    emit deadZoneCheckChanged(checked);
}

void PlotVisiblePanelOnceWidget::configureRow(const QString &text, const QColor &color, int flags)
{
    m_visibleCheckBox->setText(text);
    m_visibleLabel->setText(text);
    setLabelColor(color);
    m_colorButton->setColor(color);
    setDisplayFlags(flags);
}

// Swatch and colour button exclude each other, as do check box and label with eye button. Flags 0
// show swatch and check box, 1 shows colour button and check box, and 6 (2 + 4) shows swatch,
// label, eye button and dead-zone button.
void PlotVisiblePanelOnceWidget::setDisplayFlags(int flags)
{
    const bool colorButton = flags & ColorButtonShown;
    const bool toolButton = flags & ToolButtonShown;
    m_colorButton->setVisible(colorButton);
    m_colorLabel->setVisible(!colorButton);
    m_visibleLabel->setVisible(toolButton);
    m_visibleCheckButton->setVisible(toolButton);
    m_visibleCheckBox->setVisible(!toolButton);
    m_deadZoneCheckButton->setVisible(flags & DeadZoneButtonShown);
}

void PlotVisiblePanelOnceWidget::setLabelColor(const QColor &color)
{
    QPalette palette = m_colorLabel->palette();
    // All three groups are set, so the swatch keeps its colour when the window loses focus or the
    // row is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setBrush(group, m_colorLabel->backgroundRole(), QBrush(color));
    m_colorLabel->setPalette(palette);
    // A label doesn't paint its background by itself; without this the palette colour would not
    // show.
    m_colorLabel->setAutoFillBackground(true);
}

// Tells the state of the switch, not whether the row is on screen. The check box can be asked even
// while the eye button is shown in its place, since the two are kept in step.
bool PlotVisiblePanelOnceWidget::isVisibleChecked() const
{
    return m_visibleCheckBox->isChecked();
}
