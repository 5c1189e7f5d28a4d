/*
 * Builds the form around the plot canvas and passes data between the canvas, the drawing tools,
 * the view controls and the owner of the form. Shapes drawn on the canvas and shapes coming from
 * the tool frame meet in the same slots, which send them on with the current add or remove
 * operation. Rotation and flip go to the canvas and to a list of graphics items that have to turn
 * with it. Zoom runs both ways, from the slider to the canvas and back, with the slider's signals
 * blocked on the way back so that it does not drive the canvas again.
 */
#include "plotareaform.h"

#include "formlayout.h"
#include "platform/currentfolder.h"
#include "platform/prompts.h"
#include "platform/replacingfilewriter.h"
#include "platform/resourceicon.h"
#include "plotframe.h"
#include "scene.h"

#include <QDateTime>
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineF>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// A quarter turn between the two coordinate systems: the scene point (0, -100), straight up on
// screen, becomes (100, 0) for the sensor. sensorToScenePoint() is the reverse and must be changed
// together with it.
QPointF sceneToSensorPoint(const QPointF &p)
{
    // Tiny remainders of earlier arithmetic count as the origin, and the result is a plain zero,
    // where negating y could give -0.0.
    if (std::abs(p.x()) <= 1e-12 && std::abs(p.y()) <= 1e-12)
        return QPointF(0.0, 0.0);
    return QPointF(-p.y(), p.x());
}

QPointF sensorToScenePoint(const QPointF &p)
{
    return QPointF(p.y(), -p.x());
}

// Gives the radius rounded to a whole number and the angle clockwise from straight up. QLineF
// counts counterclockwise from the right with y pointing down, hence the subtraction: (100, 0) has
// line angle 0, so 360 + 90 = 450, which wraps to 90.
QPair<double, double> pointToPolar(const QPointF &p, bool signedAngle)
{
    const QLineF line(QPointF(), p);
    const double radius = std::floor(line.length() + 0.5);
    // With signedAngle, only values above 270 turn negative: (-100, -100) gives 315 and then -45,
    // while (-100, 0) stays at 270. The signed range therefore runs from just above -90 up to 270.
    double angle = std::fmod(360.0 - (line.angle() - 90.0), 360.0);
    if (signedAngle && angle > 270.0)
        angle -= 360.0;
    return qMakePair(radius, angle);
}

// The same quarter turn for angles. std::fmod keeps the sign of its first operand, so the result
// may be negative: 45 gives -45, not 315, and 450 gives 0. Callers that need 0 to 360 have to
// normalise it themselves.
double sensorToSceneAngle(double angle)
{
    return std::fmod(std::fmod(angle, 360.0) - 90.0, 360.0);
}

namespace {

QToolButton *plotToolButton(const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(resourceIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    return button;
}

// A checkable tool button showing offIcon when up and onIcon when down.
QToolButton *plotToggleButton(const QString &offIcon, const QString &onIcon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setMaximumSize(32, 32);
    button->setCheckable(true);
    button->setAutoRaise(true);
    // Pictures, not file names: a QIcon asks the MIME database what a suffix-less name holds.
    QIcon icon;
    icon.addPixmap(QPixmap(offIcon), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(onIcon), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    return button;
}

// One style per legend entry. buildDetectionLegend() indexes this with 0 to 4, so a sixth entry
// there needs a sixth colour here.
const char *const plotLegendColours[] = {
    "background-color: rgb(0, 0, 255);",   "background-color: rgb(0, 255, 0);",
    "background-color: rgb(0, 255, 255);", "background-color: rgb(255, 0, 255);",
    "background-color: rgb(0, 0, 128);",
};

} // namespace

PlotAreaForm::PlotAreaForm(QWidget *parent) : QWidget(parent)
{
    // Has to come first: it creates the widgets that the rest of the constructor hides and
    // connects.
    buildForm();
    m_pauseButton->hide();
    m_detectionLegend->hide();
    m_zoomSlider->setMaximum(8000);
    // Done before the tool frame's signals are connected, so setting the initial button does not
    // come back through addOperation().
    m_drawFrame->setAddChecked(m_operationType == DrawToolFrame::Add);

    connect(m_plot, &PlotFrame::plotMoved, this, &PlotAreaForm::plotMoved);
    connect(m_plot, qOverload<QPointF>(&PlotFrame::plotClicked), this,
            qOverload<QPointF>(&PlotAreaForm::plotMouseClicked));
    connect(m_plot, qOverload<QPointF, QPointF>(&PlotFrame::plotClicked), this,
            qOverload<QPointF, QPointF>(&PlotAreaForm::plotMouseClicked));
    connect(m_plot, &PlotFrame::mouseMoved, this, &PlotAreaForm::plotMouseMoved);
    connect(m_plot, &PlotFrame::zoomChanged, this, &PlotAreaForm::plotZoomUpdated);
    connect(m_plot, qOverload<QString, bool>(&PlotFrame::performance), this,
            qOverload<QString, bool>(&PlotAreaForm::performance));
    connect(m_plot, qOverload<QString, int>(&PlotFrame::performance), this,
            qOverload<QString, int>(&PlotAreaForm::performance));
    connect(m_plot, qOverload<QString>(&PlotFrame::performance), this,
            qOverload<QString>(&PlotAreaForm::performance));
    connect(m_rotationDial, &QDial::valueChanged, this,
            [this](int value) { setSensorRotation(value); });
    connect(m_rotationSpin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PlotAreaForm::setSensorRotation);
    connect(m_flipButton, &QToolButton::toggled, this, &PlotAreaForm::setSensorFlipped);

    updatePauseToolTip();
    // Down means paused, so the state is inverted on its way out: checked sends plotActive(false).
    connect(m_pauseButton, &QToolButton::toggled, this, [this](bool checked) {
        updatePauseToolTip();
        emit plotActive(!checked);
    });
    connect(m_zoomInButton, &QToolButton::clicked, this, &PlotAreaForm::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &PlotAreaForm::zoomOut);
    connect(m_zoomFitButton, &QToolButton::clicked, this, &PlotAreaForm::zoomFit);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PlotAreaForm::zoomValueChanged);

    m_plot->addDrawingObject(&m_circleObject);
    m_plot->addDrawingObject(&m_lineObject);
    m_plot->addDrawingObject(&m_multiLineObject);
    m_plot->addDrawingObject(&m_squareObject);

    DrawToolFrame *tools = m_drawFrame;
    connect(tools, &DrawToolFrame::undoTriggered, this, &PlotAreaForm::undoTriggered);
    connect(tools, &DrawToolFrame::redoTriggered, this, &PlotAreaForm::redoTriggered);
    // Panning and selecting concern the canvas alone and go straight to it. The drawing tools go
    // through this form, which records which of them is on.
    connect(tools, &DrawToolFrame::handEnabled, m_plot, &PlotFrame::setDragMode);
    connect(tools, &DrawToolFrame::cursorEnabled, m_plot, &PlotFrame::setSelectionMode);
    connect(tools, &DrawToolFrame::lineEnabled, this, &PlotAreaForm::setLineEnabled);
    connect(tools, &DrawToolFrame::multiLineEnabled, this, &PlotAreaForm::setMultiLineEnabled);
    connect(tools, &DrawToolFrame::squareEnabled, this, &PlotAreaForm::setSquareEnabled);
    connect(tools, &DrawToolFrame::circleEnabled, this, &PlotAreaForm::setCircleEnabled);
    connect(tools, &DrawToolFrame::addOperation, this, &PlotAreaForm::addOperation);
    connect(tools, &DrawToolFrame::removeOperation, this, &PlotAreaForm::removeOperation);
    connect(tools, &DrawToolFrame::teachingOperation, this, &PlotAreaForm::setTeachingType);
    connect(tools, &DrawToolFrame::zoneCopied, this, &PlotAreaForm::onRegionCopied);
    connect(tools, &DrawToolFrame::zoneCut, this, &PlotAreaForm::onRegionCut);
    connect(tools, &DrawToolFrame::zonePasted, this, &PlotAreaForm::onRegionPasted);
    connect(tools, &DrawToolFrame::zoneDeleted, this, &PlotAreaForm::onRegionDeleted);
    // The tool frame and the drawing objects share these slots, so the operation type is attached
    // in one place. Arcs come from the tool frame alone.
    connect(tools, &DrawToolFrame::lineReady, this, &PlotAreaForm::lineDrawn);
    connect(tools, &DrawToolFrame::squareReady, this, &PlotAreaForm::squareDrawn);
    connect(tools, &DrawToolFrame::circleReady, this, &PlotAreaForm::circleDrawn);
    connect(tools, &DrawToolFrame::arcReady, this, &PlotAreaForm::arcDrawn);
    connect(&m_lineObject, &DrawingObjectLine::onLineDrawn, this, &PlotAreaForm::lineDrawn);
    connect(&m_multiLineObject, &DrawingObjectMultiLine::onLineDrawn, this,
            &PlotAreaForm::lineDrawn);
    connect(&m_squareObject, &DrawingObjectSquare::onSquareDrawn, this, &PlotAreaForm::squareDrawn);
    connect(&m_circleObject, &DrawingObjectCircle::onCircleDrawn, this, &PlotAreaForm::circleDrawn);

    // Stays hidden until setContaminationActive(true).
    m_contamiWidget->hide();
}

// Left to itself, the QWidget base destructor would delete the canvas as a child, but by then the
// members of this class, the drawing objects among them, are already destroyed.
PlotAreaForm::~PlotAreaForm()
{
    // The canvas goes first, while the drawing tools it routes gestures to still exist.
    delete m_plot;
}

void PlotAreaForm::buildForm()
{
    setWindowTitle(tr("Plot Area"));
    resize(929, 346);
    setMinimumWidth(600);
    auto *outer = formLayout<QVBoxLayout>(this, 0);

    auto *upper = new QHBoxLayout;
    upper->setSpacing(0);
    upper->addWidget(buildCanvas());
    m_drawFrame = new DrawToolFrame(this);
    m_drawFrame->setObjectName(QStringLiteral("drawFrame"));
    m_drawFrame->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    upper->addWidget(m_drawFrame);
    outer->addLayout(upper, 1);

    auto *lower = new QHBoxLayout;
    lower->addWidget(buildDetectionLegend());
    lower->addWidget(buildMouseReadout());
    // An empty label that takes the spare width, keeping the legend and readout at the left and
    // the controls at the right.
    lower->addWidget(new QLabel(this), 1);
    m_pauseButton = plotToggleButton(QStringLiteral(":/PlotWidget/play"),
                                     QStringLiteral(":/PlotWidget/pause"), this);
    m_pauseButton->setObjectName(QStringLiteral("pauseButton"));
    m_pauseButton->setEnabled(false);
    lower->addWidget(m_pauseButton);
    lower->addWidget(buildPosturePanel());
    lower->addWidget(buildZoomControls());
    outer->addLayout(lower);

    // Comes last because it sets texts on labels and buttons created above, which have none until
    // then.
    retranslate();
}

QWidget *PlotAreaForm::buildCanvas()
{
    m_plot = new PlotFrame(this);
    m_plot->setObjectName(QStringLiteral("plotWidget"));
    QSizePolicy expanding(QSizePolicy::Expanding, QSizePolicy::Expanding);
    expanding.setVerticalStretch(1);
    m_plot->setSizePolicy(expanding);
    // The contamination picture floats over the canvas's top-left corner.
    m_contamiWidget = new QWidget(m_plot);
    m_contamiWidget->setObjectName(QStringLiteral("contamiWidget"));
    // The label's 100 plus the margin of 10 that the layout below leaves at the left and the top.
    m_contamiWidget->setMinimumSize(110, 110);
    m_contamiWidget->move(0, 0);
    auto *contamiLayout = formLayout<QVBoxLayout>(m_contamiWidget, 0, QMargins(10, 10, 0, 0));
    m_contamiLabel = new QLabel(m_contamiWidget);
    m_contamiLabel->setObjectName(QStringLiteral("contamiLabel"));
    m_contamiLabel->setMinimumSize(100, 100);
    m_contamiLabel->setAutoFillBackground(false);
    m_contamiLabel->setFrameShadow(QFrame::Plain);
    m_contamiLabel->setMargin(0);
    contamiLayout->addWidget(m_contamiLabel);
    contamiLayout->addStretch(1);
    return m_plot;
}

QWidget *PlotAreaForm::buildDetectionLegend()
{
    m_detectionLegend = new QFrame(this);
    m_detectionLegend->setObjectName(QStringLiteral("detectionLegend"));
    m_detectionLegend->setMinimumHeight(60);
    m_detectionLegend->setFrameShape(QFrame::Box);
    m_detectionLegend->setFrameShadow(QFrame::Plain);
    m_detectionLegend->setLineWidth(1);
    auto *legendGrid = new QGridLayout(m_detectionLegend);
    legendGrid->setHorizontalSpacing(5);
    legendGrid->setVerticalSpacing(0);
    legendGrid->setContentsMargins(1, 1, 1, 1);
    for (int n = 0; n < 5; ++n) {
        auto *entry = new QFrame(m_detectionLegend);
        entry->setObjectName(QStringLiteral("detectionLegendP%1").arg(n + 1));
        entry->setFrameShape(QFrame::StyledPanel);
        auto *entryLayout = formLayout<QHBoxLayout>(entry, 5);
        auto *swatch = new QLabel(entry);
        swatch->setFixedSize(20, 20);
        swatch->setFrameShape(QFrame::Box);
        swatch->setStyleSheet(QLatin1String(plotLegendColours[n]));
        // Left empty here; retranslate() fills in the title, so that a language change goes the
        // same way.
        auto *title = new QLabel(entry);
        entryLayout->addWidget(swatch);
        entryLayout->addWidget(title);
        // Three entries to a row: n = 2 lands in row 0, column 2, and n = 3 in row 1, column 0.
        legendGrid->addWidget(entry, n / 3, n % 3);
        m_legendEntries.append(entry);
        m_legendTitles.append(title);
    }
    return m_detectionLegend;
}

QWidget *PlotAreaForm::buildMouseReadout()
{
    m_mousePosGroup = new QGroupBox(this);
    m_mousePosGroup->setObjectName(QStringLiteral("mousePosGroup"));
    m_mousePosGroup->setMinimumWidth(225);
    auto *readout = new QGridLayout(m_mousePosGroup);
    readout->setVerticalSpacing(0);
    // Apart, so that a long value ("12475[mm]") does not run into the next column's name.
    readout->setHorizontalSpacing(12);
    readout->setContentsMargins(4, 0, 4, 0);
    // The labels get their text from clearMousePosition(), which retranslate() calls at the end of
    // buildForm().
    m_xLabel = new QLabel(m_mousePosGroup);
    m_radiusLabel = new QLabel(m_mousePosGroup);
    m_stepLabel = new QLabel(m_mousePosGroup);
    m_yLabel = new QLabel(m_mousePosGroup);
    m_angleLabel = new QLabel(m_mousePosGroup);
    m_xLabel->setObjectName(QStringLiteral("x_mm"));
    m_radiusLabel->setObjectName(QStringLiteral("radius_mm"));
    m_stepLabel->setObjectName(QStringLiteral("step"));
    m_yLabel->setObjectName(QStringLiteral("y_mm"));
    m_angleLabel->setObjectName(QStringLiteral("angle_deg"));
    readout->addWidget(m_xLabel, 0, 0);
    readout->addWidget(m_radiusLabel, 1, 0);
    readout->addWidget(m_stepLabel, 2, 0);
    readout->addWidget(m_yLabel, 0, 1);
    readout->addWidget(m_angleLabel, 1, 1);
    readout->addWidget(new QLabel(m_mousePosGroup), 2, 1);
    return m_mousePosGroup;
}

QWidget *PlotAreaForm::buildPosturePanel()
{
    m_posturePanel = new QWidget(this);
    m_posturePanel->setObjectName(QStringLiteral("sensorPosturePanel"));
    m_posturePanel->setFixedWidth(150);
    auto *posture = formLayout<QHBoxLayout>(m_posturePanel, 0);
    m_rotationDial = new QDial(m_posturePanel);
    m_rotationDial->setObjectName(QStringLiteral("sensorRotationDial"));
    // The dial holds whole degrees and wraps from 359 to 0. The spin box next to it has two
    // decimals, so it can show a rotation that the dial can only approximate.
    m_rotationDial->setRange(0, 359);
    m_rotationDial->setInvertedAppearance(true);
    m_rotationDial->setWrapping(true);
    m_rotationSpin = new QDoubleSpinBox(m_posturePanel);
    m_rotationSpin->setObjectName(QStringLiteral("sensorRotationSpin"));
    m_rotationSpin->setRange(0.0, 359.99);
    m_rotationSpin->setSingleStep(1.0);
    m_rotationSpin->setSuffix(QStringLiteral("°"));
    m_flipButton = plotToggleButton(QStringLiteral(":/PlotWidget/flip_backward"),
                                    QStringLiteral(":/PlotWidget/flip_forward"), m_posturePanel);
    m_flipButton->setObjectName(QStringLiteral("flipButton"));
    posture->addWidget(m_rotationDial);
    posture->addWidget(m_rotationSpin);
    posture->addWidget(m_flipButton);
    return m_posturePanel;
}

QWidget *PlotAreaForm::buildZoomControls()
{
    auto *zoomControls = new QWidget(this);
    zoomControls->setObjectName(QStringLiteral("zoomControlWidget"));
    zoomControls->setMinimumSize(140, 46);
    zoomControls->setMaximumWidth(200);
    auto *zoom = formLayout<QHBoxLayout>(zoomControls, 0);
    auto *separator = new QFrame(zoomControls);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_zoomOutButton = plotToolButton(QStringLiteral(":/PlotWidget/zoom_out"), zoomControls);
    m_zoomOutButton->setObjectName(QStringLiteral("zoomOutButton"));
    m_zoomOutButton->setAutoRepeat(true);
    m_zoomSlider = new QSlider(Qt::Horizontal, zoomControls);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setMinimumWidth(50);
    // The slider limits what it is given to these bounds, which matters when the canvas reports a
    // level outside them; see plotZoomUpdated().
    m_zoomSlider->setRange(1, 8000);
    m_zoomInButton = plotToolButton(QStringLiteral(":/PlotWidget/zoom_in"), zoomControls);
    m_zoomInButton->setObjectName(QStringLiteral("zoomInButton"));
    m_zoomInButton->setAutoRepeat(true);
    m_zoomFitButton = plotToolButton(QStringLiteral(":/PlotWidget/fit"), zoomControls);
    m_zoomFitButton->setObjectName(QStringLiteral("zoomFitButton"));
    zoom->addWidget(separator);
    zoom->addWidget(m_zoomOutButton);
    zoom->addWidget(m_zoomSlider, 1);
    zoom->addWidget(m_zoomInButton);
    zoom->addWidget(m_zoomFitButton);
    return zoomControls;
}

// Sets the translated texts, both at construction and after a language change. The pause button is
// left out because its tool tip depends on its state; updatePauseToolTip() handles it.
void PlotAreaForm::retranslate()
{
    setWindowTitle(tr("Plot Area"));
    for (int n = 0; n < m_legendTitles.size(); ++n)
        m_legendTitles.at(n)->setText(tr("Protection%1").arg(n + 1));
    m_mousePosGroup->setTitle(tr("Mouse Position"));
    // The readout labels hold a name and a value in one text, so the old position cannot be kept:
    // it goes back to dashes until the next position is set.
    clearMousePosition();
    m_rotationDial->setToolTip(tr("Canvas rotation"));
    m_rotationSpin->setToolTip(tr("Canvas rotation"));
    m_flipButton->setToolTip(tr("Canvas flip"));
    m_zoomOutButton->setToolTip(tr("Zoom out"));
    m_zoomInButton->setToolTip(tr("Zoom in"));
    m_zoomFitButton->setToolTip(tr("Zoom fit"));
}

void PlotAreaForm::clearMousePosition()
{
    m_xLabel->setText(tr("X : --"));
    m_radiusLabel->setText(tr("Radius : --"));
    m_stepLabel->setText(tr("Step : --"));
    m_yLabel->setText(tr("Y : --"));
    m_angleLabel->setText(tr("Angle : --"));
}

void PlotAreaForm::hideEvent(QHideEvent *event)
{
    // Otherwise the form would come back showing a pointer position from before it was hidden.
    clearMousePosition();
    QWidget::hideEvent(event);
}

void PlotAreaForm::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. Texts set from code do not
    // follow by themselves, so they are set again here.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updatePauseToolTip();
    }
    QWidget::changeEvent(event);
}

void PlotAreaForm::updatePauseToolTip()
{
    // Names what the next click does, not the current state.
    m_pauseButton->setToolTip(m_pauseButton->isChecked() ? tr("Start update") : tr("Pause"));
}

// Gives an item the current flip and rotation. It reads both from where they are stored, so it has
// to run again for each listed item after either has changed.
void PlotAreaForm::orientItem(QGraphicsItem *item) const
{
    // Replaces the item's transform instead of adding to it, so repeated calls do not pile up.
    item->setTransform(m_flipTransform);
    const double rotation = m_plot ? m_plot->sensorRotation() : 0.0;
    // Mirroring reverses the sense of a turn, so a flipped item gets the complement, 330 for a
    // rotation of 30, and still appears turned the same way as the canvas.
    item->setRotation(isSensorFlipped() ? 360.0 - rotation : rotation);
}

// Puts an item on the plot and keeps it turned with the sensor from then on. Nothing happens for a
// null item or while there is no scene. An item that is not a QObject cannot announce its end, so
// it must go through removePlotItem() before it is deleted.
void PlotAreaForm::addPlotItem(QGraphicsItem *item)
{
    if (!item || !m_plot || !m_plot->plotScene())
        return;
    orientItem(item);
    // Adding the same item again must not list it twice or connect to it twice.
    if (!m_items.contains(item)) {
        m_items.append(item);
        // An item that is an object may be deleted by its owner without being removed here
        // (an area's editors going with a page): it must not stay among the items turned with
        // the sensor. Only the address is compared, the item being gone.
        if (QObject *object = dynamic_cast<QObject *>(item))
            connect(object, &QObject::destroyed, this, [this, item] { m_items.removeAll(item); });
    }
    // From here on the scene owns the item and deletes it with itself.
    m_plot->plotScene()->addItem(item);
}

// Takes an item off the plot without deleting it: QGraphicsScene::removeItem() hands ownership
// back to the caller. A null item is ignored.
void PlotAreaForm::removePlotItem(QGraphicsItem *item)
{
    if (!item)
        return;
    m_items.removeAll(item);
    // Drops the link made in addPlotItem(), so that adding the item again later does not leave two
    // of them.
    if (QObject *object = dynamic_cast<QObject *>(item))
        disconnect(object, &QObject::destroyed, this, nullptr);
    // The item may be in no scene or have moved to another one, and removeItem() is meant only for
    // items of its own scene.
    if (m_plot && m_plot->plotScene() && item->scene() == m_plot->plotScene())
        m_plot->plotScene()->removeItem(item);
}

int PlotAreaForm::zoomLevel() const
{
    return m_plot ? m_plot->zoomLevel() : 0;
}

double PlotAreaForm::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : 0.0;
}

bool PlotAreaForm::isSensorFlipped() const
{
    // The flip has no flag of its own; the transform is the record. An exact comparison works
    // because setSensorFlipped() stores either this very scale or the identity.
    return m_flipTransform == QTransform::fromScale(1.0, -1.0);
}

// Replaces the whole label, its name included, so the caller passes the complete text. The same
// holds for the other readout setters.
void PlotAreaForm::setMouseXText(const QString &text)
{
    m_xLabel->setText(text);
}

void PlotAreaForm::setMouseYText(const QString &text)
{
    m_yLabel->setText(text);
}

void PlotAreaForm::setMouseRadiusText(const QString &text)
{
    m_radiusLabel->setText(text);
}

void PlotAreaForm::setMouseAngleText(const QString &text)
{
    m_angleLabel->setText(text);
}

void PlotAreaForm::setMouseStepText(const QString &text)
{
    m_stepLabel->setText(text);
}

// Shows the first count entries: with 3, entries 0 to 2 are visible and the rest hidden. A count
// of 0 leaves an empty frame, and anything above 5 shows all five.
void PlotAreaForm::showDetectionLegend(int count)
{
    m_detectionLegend->show();
    for (int n = 0; n < m_legendEntries.size(); ++n)
        m_legendEntries.at(n)->setVisible(count >= n + 1);
    // Lowers the minimum of 600 that buildForm() has set.
    setMinimumWidth(500);
}

void PlotAreaForm::hideSensorPosturePanel()
{
    m_posturePanel->hide();
}

void PlotAreaForm::hideMousePosGroup()
{
    m_mousePosGroup->hide();
}

void PlotAreaForm::hideDrawFrame()
{
    if (m_drawFrame)
        m_drawFrame->hide();
}

void PlotAreaForm::setAddButtonChecked(bool checked)
{
    if (m_drawFrame)
        m_drawFrame->setAddChecked(checked);
}

bool PlotAreaForm::isTeachingButtonChecked() const
{
    return m_drawFrame && m_drawFrame->isTeachingChecked();
}

// Enabling only makes the button available; teaching itself does not start here. Disabling also
// ends teaching.
void PlotAreaForm::setTeachingButtonEnabled(bool enabled)
{
    if (!m_drawFrame)
        return;
    if (enabled) {
        m_drawFrame->setTeachingButtonEnabled(true);
        return;
    }
    // Cleared and announced before the button is touched, so listeners are told even when the
    // button was not down.
    m_teachingEnabled = false;
    emit onTeachingEnabled(false);
    // Disabling the button unchecks it, which announces the end of teaching once more.
    m_drawFrame->setTeachingButtonEnabled(false);
}

void PlotAreaForm::setContaminationActive(bool active)
{
    m_contamiWidget->setVisible(active);
    // Brings it in front of the canvas's other child widgets.
    if (active)
        m_contamiWidget->raise();
}

void PlotAreaForm::setContaminationIcon(const QPixmap &image)
{
    // Without a picture the white background and the frame have to go too, or an empty box would
    // cover the corner of the plot.
    if (image.isNull()) {
        m_contamiLabel->setStyleSheet(QString());
        m_contamiLabel->setFrameShape(QFrame::NoFrame);
    } else {
        m_contamiLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        m_contamiLabel->setFrameShape(QFrame::Panel);
    }
    m_contamiLabel->setPixmap(image);
}

// Disabling also keeps mouse and keyboard input from the canvas itself. The zoom and posture
// controls belong to neither part and stay usable.
void PlotAreaForm::setDrawFrameEnabled(bool enabled)
{
    if (m_drawFrame)
        m_drawFrame->setEnabled(enabled);
    if (m_plot)
        m_plot->setEnabled(enabled);
}

void PlotAreaForm::setAddPtEnabled(bool addEnabled)
{
    m_addPtEnabled = addEnabled;
    m_operationType = DrawToolFrame::Add;
}

void PlotAreaForm::setRemovePtEnabled(bool)
{
    m_operationType = DrawToolFrame::Remove;
}

void PlotAreaForm::setToolObject(DrawingObject &object, bool enabled)
{
    // The tool announces the value itself, also when it did not change.
    object.setEnabled(enabled);
}

void PlotAreaForm::setSelectEnabled(bool selectEnabled)
{
    m_selectEnabled = selectEnabled;
    if (m_lineEnabled)
        setToolObject(m_lineObject, false);
    if (m_multiLineEnabled)
        setToolObject(m_multiLineObject, false);
    if (m_circleEnabled)
        setToolObject(m_circleObject, false);
    if (m_squareEnabled)
        setToolObject(m_squareObject, false);
}

void PlotAreaForm::setLineEnabled(bool enabled)
{
    // setSelectEnabled() goes by this flag when it decides whether the tool has to be switched
    // off. The other tools' setters work the same way.
    m_lineEnabled = enabled;
    setToolObject(m_lineObject, enabled);
}

void PlotAreaForm::setMultiLineEnabled(bool enabled)
{
    m_multiLineEnabled = enabled;
    setToolObject(m_multiLineObject, enabled);
}

void PlotAreaForm::setSquareEnabled(bool enabled)
{
    m_squareEnabled = enabled;
    setToolObject(m_squareObject, enabled);
}

void PlotAreaForm::setCircleEnabled(bool enabled)
{
    m_circleEnabled = enabled;
    setToolObject(m_circleObject, enabled);
}

// Only records the state: unlike setTeachingType() it sends no signal, and the button is left
// alone.
void PlotAreaForm::setTeachingEnabled(bool teachingEnabled)
{
    m_teachingEnabled = teachingEnabled;
}

void PlotAreaForm::zoomIn()
{
    if (m_plot)
        m_plot->zoomIn(-1);
}

void PlotAreaForm::zoomOut()
{
    if (m_plot)
        m_plot->zoomOut(-1);
}

void PlotAreaForm::zoomFit()
{
    if (m_plot)
        m_plot->zoomFit();
}

void PlotAreaForm::centerView(QPointF point)
{
    if (m_plot)
        m_plot->centerView(point);
}

void PlotAreaForm::setCenterPos(QPointF pt)
{
    if (m_plot)
        m_plot->setCenterPos(pt);
}

// Without a canvas the value is dropped, not kept for later; the neighbouring setters behave
// alike.
void PlotAreaForm::setSensorMaxRange(int range)
{
    if (m_plot)
        m_plot->setSensorMaxRange(range);
}

void PlotAreaForm::setAreaMinRange(int range)
{
    if (m_plot)
        m_plot->setAreaMinRange(range);
}

void PlotAreaForm::setSensorOpening(int opening)
{
    if (m_plot)
        m_plot->setSensorOpening(opening);
}

// The limit goes to the canvas and to the drawing forms, so that typed shapes and the plot work
// with the same range.
void PlotAreaForm::setAreaMaxRange(int range)
{
    if (m_plot)
        m_plot->setAreaMaxRange(range);
    if (m_drawFrame)
        m_drawFrame->setDrawFormsRange(range);
}

void PlotAreaForm::setZoomLevel(int value)
{
    if (m_plot)
        m_plot->setZoomLevel(value);
    // Sent with the requested value whether or not the canvas reports a change. When it does,
    // plotZoomUpdated() sends the signal as well, so listeners must cope with hearing a level
    // twice.
    emit zoomLevelChanged(value);
}

void PlotAreaForm::setTotalSteps(int value)
{
    if (m_drawFrame)
        m_drawFrame->setCircleTotalSteps(value);
}

void PlotAreaForm::screenshotButtonClicked()
{
    if (!m_plot)
        return;
    // The proposed name carries the time down to the millisecond, so that pictures taken in quick
    // succession get different names.
    const QString suggested = CurrentFolder::proposal(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"))
        + QStringLiteral(".png"));
    const QString fileName = Prompts::instance()->saveFileName(this, tr("Save canvas image"),
                                                               suggested, tr("Image File (*.png)"));
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    CurrentFolder::follow(fileName);
    // Taken after the dialog has closed, so the picture shows the canvas as it is on saving, not
    // as it was when the button was pressed.
    const QPixmap image = m_plot->grab();
    // The picture has to go to the path handed to the function, which need not be fileName. A
    // false result leads to the warning.
    if (!ReplacingFileWriter::write(fileName,
                                    [&image](const QString &path) { return image.save(path); })) {
        Prompts::warning(this, tr("Save canvas image"),
                         tr("The canvas image could not be saved to %1.")
                             .arg(QDir::toNativeSeparators(fileName)));
    }
}

// Reached from the dial, from the spin box and from outside. It brings both controls into line,
// turns the canvas and the listed items, then tells listeners. The controls limit the value to
// their own ranges, while the canvas and the listeners get it as passed.
void PlotAreaForm::setSensorRotation(double rotation)
{
    if (!m_plot)
        return;
    {
        // Unblocked, a rotation of 45.7 would set the dial to 45, whose valueChanged would run
        // this method again with 45 and announce a rotation that nobody chose.
        const QSignalBlocker dialBlocker(m_rotationDial);
        m_rotationDial->setValue(int(rotation));
    }
    {
        const QSignalBlocker spinBlocker(m_rotationSpin);
        m_rotationSpin->setValue(rotation);
    }
    // Must come before the loop: orientItem() asks the canvas for the rotation.
    m_plot->setSensorRotation(rotation);
    for (QGraphicsItem *item : qAsConst(m_items))
        orientItem(item);
    emit sensorRotationChanged(rotation);
}

void PlotAreaForm::setSensorFlipped(bool state)
{
    // When the call does not come from the button, this raises toggled and enters the method once
    // more. The inner call finds the button already set, so it goes no deeper.
    m_flipButton->setChecked(state);
    // Must be set before the loop, since orientItem() takes the flip from it.
    m_flipTransform = state ? QTransform::fromScale(1.0, -1.0) : QTransform();
    if (m_plot)
        m_plot->setSensorFlipped(state);
    for (QGraphicsItem *item : qAsConst(m_items))
        orientItem(item);
    emit sensorFlipped(state);
}

void PlotAreaForm::setTeachingButtonClicked(bool value)
{
    if (m_drawFrame)
        m_drawFrame->setTeachingChecked(value);
}

void PlotAreaForm::setOperationType(DrawToolFrame::OperationType type)
{
    m_operationType = type;
}

void PlotAreaForm::plotZoomUpdated(int value)
{
    {
        // Without the blocker the slider would send its own value back. At a canvas level of 9000
        // the slider stops at 8000, and zoomValueChanged() would then pull the canvas down to
        // 8000. Listeners still get the 9000.
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(value);
    }
    emit zoomLevelChanged(value);
}

// Sends no zoomLevelChanged itself: that follows from plotZoomUpdated() once the canvas reports
// the new level.
void PlotAreaForm::zoomValueChanged(int value)
{
    if (m_plot)
        m_plot->setZoomLevel(value);
}

void PlotAreaForm::selectDrawn(QPointF startPt, QPointF endPt)
{
    // The operation type is read when the shape is finished, so switching between add and remove
    // during a gesture affects that gesture. The slots below do the same.
    emit onSelectReady(m_operationType, startPt, endPt);
}

// A chain of lines arrives here one segment at a time, as separate calls.
void PlotAreaForm::lineDrawn(QPointF startPt, QPointF endPt)
{
    emit onLineReady(m_operationType, startPt, endPt);
}

void PlotAreaForm::squareDrawn(QVector<QPointF> points)
{
    emit onSquareReady(m_operationType, points);
}

void PlotAreaForm::circleDrawn(QPointF startPt, QPointF endPt)
{
    emit onCircleReady(m_operationType, startPt, endPt);
}

void PlotAreaForm::arcDrawn(QPointF center, double radius, double startAngle, double endAngle)
{
    // Centre, radius and angles are passed on as they come; nothing is converted here.
    emit onArcReady(m_operationType, center, radius, startAngle, endAngle);
}

void PlotAreaForm::addOperation(bool toggled)
{
    setAddPtEnabled(toggled);
}

void PlotAreaForm::removeOperation(bool toggled)
{
    setRemovePtEnabled(toggled);
}

void PlotAreaForm::setTeachingType(bool toggled)
{
    // Stored before the signal goes out, so a listener that asks this form already finds the new
    // state.
    m_teachingEnabled = toggled;
    emit onTeachingEnabled(toggled);
}
