/*
 * Composes the contamination picture by painting one layer per channel over a sensor background,
 * next to a three-line colour legend. New states come in through setSensorInformation, clear or
 * setContaminationLevels; the first two end in the third, which stores the states and asks the
 * pacer for a redraw. The pacer's due signal leads to renderPicture, which draws while the widget
 * is visible and otherwise sets m_pictureDue, so that showEvent makes up for it. The texts are
 * looked up again on a language change.
 */
#include "diagnostics/contaminationdiagnosticwidget.h"

#include "diagnostics/diagnosticresources.h"
#include "diagnostics/displayratepacer.h"
#include "protocol/sensorinformationdata.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QVBoxLayout>

namespace {
// Side in pixels of the square on which the layers are stacked. It also serves as the source
// rectangle, so a larger layer picture would be cropped, not scaled.
constexpr int ContaminationPictureSide = 256;

struct ContaminationLegendRow
{
    const char *text;
    const char *lampName;
    const char *lamp;
};

// The constructor and retranslate loop over exactly three entries and m_legendTexts holds three
// labels, so a fourth entry needs all of them changed. QT_TRANSLATE_NOOP only marks the texts for
// extraction; tr in retranslate looks them up.
const ContaminationLegendRow ContaminationLegend[] = {
    { QT_TRANSLATE_NOOP("ContaminationDiagnosticWidget", "No contamination"), "noColor",
      ":/WireConnectionDialog/white" },
    { QT_TRANSLATE_NOOP("ContaminationDiagnosticWidget", "Contamination warning"), "warningColor",
      ":/WireConnectionDialog/yellow" },
    { QT_TRANSLATE_NOOP("ContaminationDiagnosticWidget", "Contamination error"), "errorColor",
      ":/WireConnectionDialog/red" },
};

// Builds a layer's resource path from a one-based channel and its state: channel 3 in state 1
// gives ":/SensorDiagnosticWidget/Ch3Warning".
QString contaminationChannelPicture(int channel, int state)
{
    const char *look = state == 1 ? "Warning" : state == 2 ? "Error" : "Normal";
    return QStringLiteral(":/SensorDiagnosticWidget/Ch%1%2").arg(channel).arg(QLatin1String(look));
}
} // namespace

ContaminationDiagnosticWidget::ContaminationDiagnosticWidget(QWidget *parent)
    : QWidget(parent),
      m_group(new QGroupBox(this)),
      m_informationWidget(new QWidget(m_group)),
      m_picture(new QLabel(m_group)),
      m_pacer(new DisplayRatePacer(this))
{
    initDiagnosticResources();
    connect(m_pacer, &DisplayRatePacer::due, this, &ContaminationDiagnosticWidget::renderPicture);
    setObjectName(QStringLiteral("ContaminationDiagnosticWidget"));
    resize(257, 155);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_group->setObjectName(QStringLiteral("groupBox"));
    QFont bold = m_group->font();
    bold.setBold(true);
    m_group->setFont(bold);
    m_group->setTitle(tr("Contamination status"));
    outer->addWidget(m_group);
    auto *row = new QHBoxLayout(m_group);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_informationWidget->setObjectName(QStringLiteral("informationWidget"));
    auto *legendLayout = new QVBoxLayout(m_informationWidget);
    legendLayout->setSpacing(0);
    legendLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(m_informationWidget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    legendLayout->addWidget(frame);
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < 3; ++i) {
        m_legendTexts[i] = new QLabel(frame);
        m_legendTexts[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *colon = new QLabel(QStringLiteral(":"), frame);
        colon->setAlignment(Qt::AlignCenter);
        auto *lamp = new QLabel(frame);
        lamp->setObjectName(QLatin1String(ContaminationLegend[i].lampName));
        lamp->setPixmap(QPixmap(QLatin1String(ContaminationLegend[i].lamp)));
        grid->addWidget(m_legendTexts[i], i, 0);
        grid->addWidget(colon, i, 1);
        grid->addWidget(lamp, i, 2);
    }
    row->addWidget(m_informationWidget);

    m_picture->setObjectName(QStringLiteral("contamiImage"));
    m_picture->setMinimumSize(0, 0);
    m_picture->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_picture->setScaledContents(false);
    m_picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(m_picture);
    retranslate();
    // The picture is drawn when first shown: the monitor page makes this panel for models
    // that never show it.
    m_pictureDue = true;
}

void ContaminationDiagnosticWidget::setTitleVisible(bool visible)
{
    m_titleVisible = visible;
    updateTitle();
}

void ContaminationDiagnosticWidget::setInformationWidgetVisible(bool visible)
{
    m_informationWidget->setVisible(visible);
}

void ContaminationDiagnosticWidget::setSensorInformation(const SensorInformationData &information)
{
    QVector<int> states;
    for (int channel = 0; channel < ChannelCount; ++channel)
        states.append(information.contaminationLevel(channel));
    setContaminationLevels(states);
}

void ContaminationDiagnosticWidget::setContaminationLevels(const QVector<int> &levels)
{
    QVector<int> states = levels;
    // Forces exactly eight entries, which renderPicture relies on when it indexes by channel: {2,
    // 1} becomes 2, 1 and six zeros, and entries past the eighth are dropped. It comes before the
    // comparison so that a short list can equal the stored states.
    states.resize(ChannelCount);
    if (states == m_channelStates)
        return;
    m_channelStates = states;
    m_pacer->request();
}

void ContaminationDiagnosticWidget::clear()
{
    setContaminationLevels(QVector<int>(ChannelCount, 0));
}

void ContaminationDiagnosticWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateTitle();
    }
}

void ContaminationDiagnosticWidget::retranslate()
{
    for (int i = 0; i < 3; ++i)
        m_legendTexts[i]->setText(tr(ContaminationLegend[i].text));
}

void ContaminationDiagnosticWidget::updateTitle()
{
    // The flag is consulted on each call, so a language change does not bring back a hidden title.
    m_group->setTitle(m_titleVisible ? tr("Contamination status") : QString());
}

void ContaminationDiagnosticWidget::showEvent(QShowEvent *event)
{
    ensurePicture();
    QWidget::showEvent(event);
}

void ContaminationDiagnosticWidget::ensurePicture() const
{
    if (m_pictureDue)
        const_cast<ContaminationDiagnosticWidget *>(this)->renderPicture();
}

void ContaminationDiagnosticWidget::renderPicture()
{
    // This is also true when only a parent is hidden. Qt marks a widget visible before it sends
    // the show event, so the call made through ensurePicture gets past this test.
    if (!isVisible()) {
        m_pictureDue = true;
        return;
    }
    m_pictureDue = false;
    const QRect whole(0, 0, ContaminationPictureSide, ContaminationPictureSide);
    QPixmap picture(whole.size());
    picture.fill(Qt::transparent);
    // The layers are read from the resources once: the levels may change with every scan.
    const auto layer = [](const QString &name) {
        QPixmap loaded;
        // The resource path is the key in a cache shared by the whole application; a layer the
        // cache has dropped is loaded again.
        if (!QPixmapCache::find(name, &loaded)) {
            loaded.load(name);
            QPixmapCache::insert(name, loaded);
        }
        return loaded;
    };
    QPainter painter(&picture);
    // The sensor goes first, since each channel layer is painted over what is already there.
    painter.drawPixmap(whole, layer(QStringLiteral(":/SensorDiagnosticWidget/ContaminationSensor")),
                       whole);
    for (int channel = 1; channel <= ChannelCount; ++channel)
        painter.drawPixmap(
            whole, layer(contaminationChannelPicture(channel, m_channelStates.at(channel - 1))),
            whole);
    // Painting ends before the pixmap goes to the label, as a pixmap should not be copied while a
    // painter is active on it.
    painter.end();
    m_picture->setPixmap(picture);
}
