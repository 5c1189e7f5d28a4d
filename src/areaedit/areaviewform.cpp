/*
 * Creates the widgets of the area page and gives them their translated texts. buildForm stacks a
 * settings block above a scroll area that holds the tool box, and keeps in members the widgets
 * that need a text or a value later. It leaves their captions empty for retranslate to fill in.
 * retranslate dereferences those members and also two actions that buildForm does not create, so
 * both the form and the actions must exist before it runs.
 */
#include "areaview.h"

#include "formlayout.h"
#include "ktoolbox.h"
#include "platform/resourceicon.h"
#include "settings/fieldbounds.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// The area page's form and its texts.

void AreaView::buildForm()
{
    resize(243, 357);
    auto *layout = formLayout<QVBoxLayout>(this, 0, QMargins(5, 5, 5, 5));
    m_areaSettings = new QWidget(this);
    m_areaSettings->setObjectName(QStringLiteral("areaSettings"));
    auto *settingsLayout = new QVBoxLayout(m_areaSettings);
    settingsLayout->setContentsMargins(2, 5, 2, 5);
    auto *commentRow = new QHBoxLayout;
    commentRow->setSpacing(5);
    m_commentLabel = new QLabel(m_areaSettings);
    m_comment = new QLineEdit(m_areaSettings);
    m_comment->setObjectName(QStringLiteral("comment"));
    // The caption that retranslate sets names the same 64, so a new limit has to be changed in
    // both places.
    m_comment->setMaxLength(64);
    commentRow->addWidget(m_commentLabel);
    commentRow->addWidget(m_comment, 1);
    settingsLayout->addLayout(commentRow);
    m_sizeLimitLabel = new QLabel(m_areaSettings);
    m_sizeLimitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settingsLayout->addWidget(m_sizeLimitLabel);

    m_scanSkipWidget = new QWidget(m_areaSettings);
    m_scanSkipWidget->setObjectName(QStringLiteral("scanSkipWidget"));
    auto *scanSkipRow = formLayout<QHBoxLayout>(m_scanSkipWidget, 5);
    m_scanSkipLabel = new QLabel(m_scanSkipWidget);
    m_scanSkipSpinBox = new QSpinBox(m_scanSkipWidget);
    m_scanSkipSpinBox->setObjectName(QStringLiteral("scanSkipSpinBox"));
    // One pair of bounds feeds both the spin box and the hint beside it, so the two cannot
    // disagree; bounds of 0 and 10 would read (0 - 10).
    const FieldBounds::Bounds skips = FieldBounds::of(FieldBounds::ScanSkipCount);
    m_scanSkipSpinBox->setRange(skips.minimum, skips.maximum);
    scanSkipRow->addWidget(m_scanSkipLabel);
    scanSkipRow->addWidget(m_scanSkipSpinBox, 1);
    scanSkipRow->addWidget(new QLabel(
        QStringLiteral("(%1 - %2)").arg(skips.minimum).arg(skips.maximum), m_scanSkipWidget));
    settingsLayout->addWidget(m_scanSkipWidget);

    m_regionWidget = new QWidget(m_areaSettings);
    m_regionWidget->setObjectName(QStringLiteral("regionWidget"));
    auto *regionRow = formLayout<QHBoxLayout>(m_regionWidget, 10);
    m_regionsLabel = new QLabel(m_regionWidget);
    m_regionsLabel->setFrameShape(QFrame::StyledPanel);
    m_regionsLabel->setFrameShadow(QFrame::Plain);
    m_regionCountUpper = new QLabel(m_regionWidget);
    m_regionCountUpper->setObjectName(QStringLiteral("regionCountUpper"));
    QFont bold = m_regionCountUpper->font();
    bold.setBold(true);
    m_regionCountUpper->setFont(bold);
    m_regionCountUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_addButton = new QToolButton(m_regionWidget);
    m_addButton->setObjectName(QStringLiteral("addRegionButton"));
    m_addButton->setIcon(resourceIcon(QStringLiteral(":/AreaViewWidget/add")));
    m_addButton->setIconSize(QSize(24, 24));
    regionRow->addWidget(m_regionsLabel);
    // The stretch gives the count label the spare width, which keeps the add button at the far end
    // of the row.
    regionRow->addWidget(m_regionCountUpper, 1);
    regionRow->addWidget(m_addButton);
    settingsLayout->addWidget(m_regionWidget);
    layout->addWidget(m_areaSettings);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setMinimumSize(0, 0);
    scroll->setLineWidth(0);
    // Lets the contents follow the size of the viewport; without it they would keep the geometry
    // set below and not grow with the page.
    scroll->setWidgetResizable(true);
    // Created without a parent because setWidget below takes ownership. QScrollArea requires the
    // layout of the contents to be in place before that call.
    auto *contents = new QWidget;
    contents->setGeometry(0, 0, 230, 232);
    auto *contentsLayout = formLayout<QVBoxLayout>(contents, 0);
    m_toolBox = new KToolBox(contents);
    m_toolBox->setObjectName(QStringLiteral("toolBox"));
    m_toolBox->setBackgroundColour(QColor(226, 226, 226));
    m_toolBox->setFrameShape(QFrame::Panel);
    m_toolBox->setFrameShadow(QFrame::Sunken);
    m_toolBox->setLineWidth(2);
    contentsLayout->addWidget(m_toolBox);
    scroll->setWidget(contents);
    // Only the scroll area stretches, so extra height goes to the tool box and not to the
    // settings.
    layout->addWidget(scroll, 1);
}

// Sets texts and touches no values, so it can run again after a change of language.
void AreaView::retranslate()
{
    setWindowTitle(tr("Regions Settings"));
    m_commentLabel->setText(tr("Area comment:"));
    m_sizeLimitLabel->setText(tr("Size limit: 64 characters"));
    m_scanSkipLabel->setText(tr("Scan skip count:"));
    m_regionsLabel->setText(tr("Regions"));
    m_toolBox->setVisibilityToolTip(tr("Visibility"));
    m_toolBox->setDeadZoneToolTip(tr("Show dead zone"));
    m_toolBox->setRemoveToolTip(tr("Delete"));
    m_toolBox->setMutingText(tr("Muting"));
    m_protectionAction->setText(tr("Protection"));
    m_warningAction->setText(tr("Warning"));
}
