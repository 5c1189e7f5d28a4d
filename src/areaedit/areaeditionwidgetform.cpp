/*
 * Builds the widgets of the area page and lays them out. A horizontal splitter holds the editors
 * on one side and the plot on the other; buildForm() calls one builder for each block of the
 * editors side, and each builder keeps its widgets in members and returns the layout or widget to
 * place. The builders leave the captions empty, because retranslate() writes them once the whole
 * form exists. No signals are connected here.
 */
#include "areaeditionwidget.h"

#include "areaview.h"
#include "formlayout.h"
#include "plotareaform.h"

#include "areas/areatableview.h"
#include "platform/resourceicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

// The Area page's form: the area column, the region editors and the area input pattern beside
// the plot.

void AreaEditionWidget::buildForm()
{
    resize(1018, 442);
    auto *pageLayout = formLayout<QHBoxLayout>(this, 5);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOpaqueResize(true);
    pageLayout->addWidget(splitter);

    auto *editorSide = new QWidget(splitter);
    editorSide->setObjectName(QStringLiteral("editorSide"));
    auto *sideLayout = formLayout<QVBoxLayout>(editorSide, 0);
    auto *editors = new QWidget(editorSide);
    editors->setObjectName(QStringLiteral("editors"));
    sideLayout->addWidget(editors);
    auto *editorsLayout = formLayout<QVBoxLayout>(editors, 0);
    auto *columns = new QHBoxLayout;
    // Spare height is shared 10 to 1 between the two columns and the input pattern group below
    // them.
    editorsLayout->addLayout(columns, 10);
    // With stretch 0 beside 1, the area column keeps to the width it needs and the region column
    // takes what is left.
    columns->addLayout(buildAreaColumn(editors), 0);
    columns->addLayout(buildRegionColumn(editors), 1);
    editorsLayout->addWidget(buildAreaInputGroup(editors), 1);

    m_plot = new PlotAreaForm(splitter);
    m_plot->setObjectName(QStringLiteral("plotView"));
    // addWidget() appends, so the order of these two calls puts the editors before the plot,
    // whichever of them was made first.
    splitter->addWidget(editorSide);
    splitter->addWidget(m_plot);

    // The tool bar is a child of the page but is placed in no layout here.
    m_xmlToolBar = new QToolBar(this);
    m_xmlToolBar->setObjectName(QStringLiteral("xmlToolBar"));
    m_xmlToolBar->setIconSize(QSize(32, 32));
    // Has to come last: it writes to labels, a button and a group box that the builders above
    // create, and their pointers are not checked.
    retranslate();
}

// The returned layout has no owner until the caller adds it to another layout, whereas the widgets
// in it belong to the given parent from the start. The layout is also kept in m_areaLayout.
QBoxLayout *AreaEditionWidget::buildAreaColumn(QWidget *parent)
{
    m_areaLayout = new QVBoxLayout;
    m_areaLayout->setSpacing(5);

    m_functionSettingWindowWidget = new QWidget(parent);
    m_functionSettingWindowWidget->setObjectName(QStringLiteral("functionSettingWindowWidget"));
    auto *functionLayout = formLayout<QVBoxLayout>(m_functionSettingWindowWidget, 0);
    m_functionLabel = new QLabel(m_functionSettingWindowWidget);
    m_functionLabel->setObjectName(QStringLiteral("functionLabel"));
    functionLayout->addWidget(m_functionLabel);
    m_functionSettingWindowOpenButton = new QPushButton(m_functionSettingWindowWidget);
    m_functionSettingWindowOpenButton->setObjectName(
        QStringLiteral("functionSettingWindowOpenButton"));
    m_functionSettingWindowOpenButton->setIcon(resourceIcon(QStringLiteral(":/icons/settings")));
    m_functionSettingWindowOpenButton->setIconSize(QSize(32, 32));
    functionLayout->addWidget(m_functionSettingWindowOpenButton);
    m_areaLayout->addWidget(m_functionSettingWindowWidget);

    m_areaLabel = new QLabel(parent);
    m_areaLabel->setObjectName(QStringLiteral("areaLabel"));
    m_areaLayout->addWidget(m_areaLabel);

    m_activeAreasWidget = new QWidget(parent);
    m_activeAreasWidget->setObjectName(QStringLiteral("activeAreasWidget"));
    // This is a floor: updateMaxAreasLabel() sets the width again with each new maximum, wider if
    // the text needs it but not below this constant.
    m_activeAreasWidget->setMinimumWidth(ActiveAreasRowMinimumWidth);
    // The style's spacing keeps the label off its box.
    auto *activeLayout = formLayout<QHBoxLayout>(m_activeAreasWidget, -1, QMargins(3, 0, 3, 0));
    m_activeAreasLabel = new QLabel(m_activeAreasWidget);
    m_activeAreasLabel->setObjectName(QStringLiteral("activeAreasLabel"));
    activeLayout->addWidget(m_activeAreasLabel);
    m_activeAreas = new QSpinBox(m_activeAreasWidget);
    m_activeAreas->setObjectName(QStringLiteral("activeAreas"));
    m_activeAreas->setFocusPolicy(Qt::WheelFocus);
    // Only the starting range: updateAreasMaximum() moves the upper end as zones are added or cut.
    // setActiveArea() relies on the box to clamp, so with this minimum a count of 0 comes back as
    // 1.
    m_activeAreas->setRange(1, RegionBudget);
    m_activeAreas->setValue(1);
    activeLayout->addWidget(m_activeAreas);
    // The stretch keeps the count beside its label and pushes the maximum to the far end of the
    // row.
    activeLayout->addStretch();
    m_activeAreasUpper = new QLabel(m_activeAreasWidget);
    m_activeAreasUpper->setObjectName(QStringLiteral("activeAreasUpper"));
    // font() gives a copy, so the bold face takes effect only when the copy is set back on the
    // label.
    QFont bold = m_activeAreasUpper->font();
    bold.setBold(true);
    m_activeAreasUpper->setFont(bold);
    m_activeAreasUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    activeLayout->addWidget(m_activeAreasUpper);
    m_areaLayout->addWidget(m_activeAreasWidget);

    m_areaTable = new AreaTableView(parent);
    m_areaTable->setObjectName(QStringLiteral("areaSelector"));
    m_areaLayout->addWidget(m_areaTable);
    return m_areaLayout;
}

QBoxLayout *AreaEditionWidget::buildRegionColumn(QWidget *parent)
{
    auto *regionLayout = new QVBoxLayout;
    regionLayout->setSpacing(5);
    m_controlsLabel = new QLabel(parent);
    m_controlsLabel->setObjectName(QStringLiteral("controlsLabel"));
    regionLayout->addWidget(m_controlsLabel);
    m_areaView = new AreaView(parent);
    m_areaView->setObjectName(QStringLiteral("editionRegionControl"));
    m_areaView->setMinimumWidth(320);
    m_areaView->setEditorsMadeWhenShown(true);
    // The label above has no stretch, so all spare height of the column goes to the region
    // editors.
    regionLayout->addWidget(m_areaView, 1);
    return regionLayout;
}

QWidget *AreaEditionWidget::buildAreaInputGroup(QWidget *parent)
{
    m_areaInputGroupBox = new QGroupBox(parent);
    m_areaInputGroupBox->setObjectName(QStringLiteral("AreaInputGroupBox"));
    auto *inputLayout = formLayout<QVBoxLayout>(m_areaInputGroupBox, 0);
    m_areaInputTable = new QTableWidget(m_areaInputGroupBox);
    m_areaInputTable->setObjectName(QStringLiteral("AreaInputTableWidget"));
    m_areaInputTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_areaInputTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars are off, so a table that scrolled by itself during a drag would leave no
    // bar to bring it back.
    m_areaInputTable->setAutoScroll(false);
    QHeaderView *columnHeader = m_areaInputTable->horizontalHeader();
    columnHeader->setDefaultSectionSize(10);
    columnHeader->setMinimumSectionSize(10);
    // The last column fills the rest of the width; showAreaInputPattern() gives fixed widths to
    // the columns before it.
    columnHeader->setStretchLastSection(true);
    QHeaderView *rowHeader = m_areaInputTable->verticalHeader();
    rowHeader->setVisible(false);
    rowHeader->setDefaultSectionSize(10);
    rowHeader->setMinimumSectionSize(20);
    rowHeader->setStretchLastSection(true);
    inputLayout->addWidget(m_areaInputTable);
    return m_areaInputGroupBox;
}

// Can run again after a language change, but only once buildForm() has made the widgets. The text
// of the maximum is missing here because updateMaxAreasLabel() composes it from the current
// number.
void AreaEditionWidget::retranslate()
{
    m_functionLabel->setText(tr("Function"));
    m_functionSettingWindowOpenButton->setToolTip(tr("Function settings"));
    m_areaLabel->setText(tr("Area"));
    // The second argument tells translators the context and is part of the lookup key, so changing
    // it loses the existing translations.
    m_activeAreasLabel->setText(tr("Areas", "number of active areas"));
    m_controlsLabel->setText(tr("Controls"));
    m_areaInputGroupBox->setTitle(tr("Area Input Pattern"));
}
