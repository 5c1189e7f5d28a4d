#include "functionselector.h"

#include "areaedit/areasequencesettingwidget.h"
#include "areaedit/areasequencetable.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "catalogue/jsonvalues.h"
#include "catalogue/pluginsmanager.h"
#include "edmsettingwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "encoder/encoderpatternmodel.h"
#include "encoder/encoderpatternstackedwidget.h"
#include "encoder/encoderpatterntable.h"
#include "functionpageform.h"
#include "functionpintexts.h"
#include "interlocksettingwidget.h"
#include "masterslavesettingwidget.h"
#include "mutingsettingwidget.h"
#include "platform/prompts.h"
#include "referencemonitorsettingwidget.h"
#include "sensingsettingwidget.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/widgetmanager.h"
#include "settings/encoderinputsetting.h"
#include "settings/settingsmetatypes.h"
#include "wiring/hardwiredcable.h"
#include "wiring/pinassign_vn.h"
#include "wiring/wireconnectiondialog.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString SelectorReviewBoxStyle = QStringLiteral("QCheckBox{background-color: yellow;}");
const QString SelectorPlainBoxStyle = QStringLiteral("QCheckBox{background-color: none;}");
const QString SelectorReviewFrameStyle = QStringLiteral("QFrame{background-color: yellow;}");
const QString SelectorPlainFrameStyle = QStringLiteral("QFrame{background-color: none;}");
constexpr int SelectorFirstPin = 3;
constexpr int SelectorNoArea = 255;

// A frame standing in for a function's check box: a box-wide gap, then the function's name.
QFrame *selectorLabelFrame(const QString &name, const QString &labelName, QLabel **label,
                           QWidget *parent)
{
    auto *frame = FunctionPageForm::make<QFrame>(name, parent, FunctionPageForm::Bold);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    *label = FunctionPageForm::make<QLabel>(labelName, frame, FunctionPageForm::Bold);
    layout->addWidget(*label);
    return frame;
}

} // namespace

FunctionSelector::FunctionSelector(QWidget *parent)
    : QWidget(parent), m_wireDialog(std::make_unique<WireConnectionDialog>())
{
    registerSettingsMetaTypes();
    buildForm();
    retranslate();
    connectPages();
    createPinTable();
    m_buttons[SensingPage]->setChecked(true);
    switchToTitle();
    m_changed = false;
}

FunctionSelector::~FunctionSelector() = default;

void FunctionSelector::buildForm()
{
    setObjectName(QStringLiteral("FunctionSelector"));
    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(5, 0, 5, 0);

    buildButtonColumn();
    mainLayout->addWidget(m_functionButtonWidget);
    buildPageStack();
    mainLayout->addWidget(m_stack);
    buildPinTable();
    mainLayout->addWidget(m_pinTable, 1);
}

// A row a function: its check box (or label) and the button that opens its page.
void FunctionSelector::buildButtonColumn()
{
    m_functionButtonWidget = new QWidget(this);
    m_functionButtonWidget->setObjectName(QStringLiteral("functionButtonWidget"));
    auto *buttonColumn = new QVBoxLayout(m_functionButtonWidget);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    buttonColumn->addLayout(grid);
    buttonColumn->addStretch();

    const auto box = [this](const char *name) {
        return FunctionPageForm::make<QCheckBox>(QLatin1String(name), m_functionButtonWidget,
                                                 FunctionPageForm::Bold);
    };
    m_sensingFrame
        = selectorLabelFrame(QStringLiteral("sensingFrame"), QStringLiteral("sensingLabel"),
                             &m_sensingLabel, m_functionButtonWidget);
    m_edmCheck = box("edmCheck");
    m_interlockWidget = new QWidget(m_functionButtonWidget);
    m_interlockWidget->setObjectName(QStringLiteral("interlockWidget"));
    auto *interlockLayout = new QVBoxLayout(m_interlockWidget);
    interlockLayout->setContentsMargins(0, 0, 0, 0);
    m_interlockCheck = FunctionPageForm::make<QCheckBox>(QStringLiteral("interlockCheck"),
                                                         m_interlockWidget, FunctionPageForm::Bold);
    m_interlockFlame
        = selectorLabelFrame(QStringLiteral("interlockFlame"), QStringLiteral("interlockLabel"),
                             &m_interlockLabel, m_interlockWidget);
    interlockLayout->addWidget(m_interlockCheck);
    interlockLayout->addWidget(m_interlockFlame);
    m_referenceCheck = box("referenceMonitorCheck");
    m_mutingWidget = new QWidget(m_functionButtonWidget);
    m_mutingWidget->setObjectName(QStringLiteral("mutingWidget"));
    auto *mutingLayout = new QVBoxLayout(m_mutingWidget);
    mutingLayout->setContentsMargins(0, 0, 0, 0);
    m_mutingCheck = FunctionPageForm::make<QCheckBox>(QStringLiteral("mutingCheck"), m_mutingWidget,
                                                      FunctionPageForm::Bold);
    m_mutingFlame = selectorLabelFrame(QStringLiteral("mutingFlame"), QStringLiteral("mutingLabel"),
                                       &m_mutingLabel, m_mutingWidget);
    mutingLayout->addWidget(m_mutingCheck);
    mutingLayout->addWidget(m_mutingFlame);
    m_areaSequenceCheck = box("areaSequenceCheck");
    m_masterSlaveCheck = box("masterSlaveCheck");
    m_encoderCheck = box("encoderInputCheck");

    const char *buttonNames[NonePage]
        = { "sensingButton", "edmButton",          "interlockButton",   "referenceButton",
            "mutingButton",  "areaSequenceButton", "masterSlaveButton", "encoderInputButton" };
    QWidget *rowControls[NonePage]
        = { m_sensingFrame, m_edmCheck,          m_interlockWidget,  m_referenceCheck,
            m_mutingWidget, m_areaSequenceCheck, m_masterSlaveCheck, m_encoderCheck };
    const int gridRows[NonePage] = { 0, 1, 4, 5, 7, 8, 9, 10 };
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);
    for (int page = 0; page < NonePage; ++page) {
        QToolButton *button = FunctionPageForm::make<QToolButton>(QLatin1String(buttonNames[page]),
                                                                  m_functionButtonWidget);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setAutoRaise(false);
        button->setEnabled(page == SensingPage);
        m_buttons[page] = button;
        m_buttonGroup->addButton(button, page);
        grid->addWidget(rowControls[page], gridRows[page], 0);
        grid->addWidget(button, gridRows[page], 1);
    }
    m_buttons[SensingPage]->setAutoFillBackground(true);
}

// One page a function, and the page shown while none is chosen.
void FunctionSelector::buildPageStack()
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setFrameShape(QFrame::Panel);
    m_stack->setFrameShadow(QFrame::Sunken);
    m_stack->setLineWidth(1);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const char *pageNames[NonePage + 1]
        = { "page_sensing",     "page_edm",          "page_interlock",
            "page_reference",   "page_muting",       "page_areaSequence",
            "page_masterSlave", "page_encoderInput", "page_NONE" };
    QWidget *pages[NonePage + 1] = {};
    for (int page = 0; page <= NonePage; ++page) {
        pages[page] = new QWidget(m_stack);
        pages[page]->setObjectName(QLatin1String(pageNames[page]));
        auto *layout = new QVBoxLayout(pages[page]);
        layout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(pages[page]);
    }
    const auto place = [&pages](int page, QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        pages[page]->layout()->addWidget(widget);
    };
    place(SensingPage, m_sensing = new SensingSettingWidget(pages[SensingPage]), "sensing");
    place(EdmPage, m_edm = new EDMSettingWidget(pages[EdmPage]), "edm");
    place(InterlockPage, m_interlock = new InterlockSettingWidget(pages[InterlockPage]),
          "interlock");
    place(ReferencePage, m_reference = new ReferenceMonitorSettingWidget(pages[ReferencePage]),
          "reference");
    place(MutingPage, m_muting = new MutingSettingWidget(pages[MutingPage]), "muting");
    place(AreaSequencePage, m_areaSequence = new AreaSequenceSettingWidget(pages[AreaSequencePage]),
          "areaSequence");
    place(MasterSlavePage, m_masterSlave = new MasterSlaveSettingWidget(pages[MasterSlavePage]),
          "masterSlave");
    place(EncoderPage, m_encoder = new EncoderInputSettingWidget(pages[EncoderPage]),
          "encoderInput");
    auto *none = new QWidget(pages[NonePage]);
    none->setObjectName(QStringLiteral("pageNoneWidget"));
    auto *noneLayout = new QVBoxLayout(none);
    m_noneLabel = new QLabel(none);
    m_noneLabel->setObjectName(QStringLiteral("noneLabel"));
    m_noneLabel->setAlignment(Qt::AlignCenter);
    noneLayout->addWidget(m_noneLabel);
    pages[NonePage]->layout()->addWidget(none);
}

// The pins of the hard-wired cable and what each carries.
void FunctionSelector::buildPinTable()
{
    m_pinTable = new QTableWidget(this);
    m_pinTable->setObjectName(QStringLiteral("pinAssignTable"));
    m_pinTable->setMinimumWidth(270);
    m_pinTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pinTable->setFrameShadow(QFrame::Plain);
    m_pinTable->setColumnCount(2);
    m_pinTable->setRowCount(HardwiredCable::WireCount);
    m_pinTable->setHorizontalHeaderItem(0, new QTableWidgetItem);
    m_pinTable->setHorizontalHeaderItem(1, new QTableWidgetItem);
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        m_pinTable->setVerticalHeaderItem(
            row, new QTableWidgetItem(QString::number(row + SelectorFirstPin)));
    m_pinTable->horizontalHeader()->setDefaultSectionSize(100);
    m_pinTable->horizontalHeader()->setStretchLastSection(true);
    m_pinTable->verticalHeader()->hide();
    m_pinTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pinTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FunctionSelector::retranslate()
{
    m_sensingLabel->setText(tr("Sensing"));
    m_edmCheck->setText(tr("EDM"));
    m_interlockCheck->setText(tr("Interlock"));
    m_interlockLabel->setText(tr("Interlock"));
    m_referenceCheck->setText(tr("Reference monitor"));
    m_mutingCheck->setText(tr("Muting"));
    m_mutingLabel->setText(tr("Muting"));
    m_areaSequenceCheck->setText(tr("Area sequence"));
    m_masterSlaveCheck->setText(tr("Master slave"));
    m_encoderCheck->setText(tr("Encoder input"));
    for (QToolButton *button : m_buttons)
        button->setText(tr("Setting"));
    m_noneLabel->setText(tr("Select Setting"));
    m_pinTable->horizontalHeaderItem(0)->setText(tr("Color"));
    m_pinTable->horizontalHeaderItem(1)->setText(tr("Pin assignment"));
}

void FunctionSelector::connectPages()
{
    connectFunctionButtons();
    connectSensingAndProtections();
    connectPageValues();
}

// The page buttons and the check boxes that switch the functions on.
void FunctionSelector::connectFunctionButtons()
{
    const Page pages[NonePage] = { SensingPage, EdmPage,          InterlockPage,   ReferencePage,
                                   MutingPage,  AreaSequencePage, MasterSlavePage, EncoderPage };
    for (Page page : pages) {
        connect(m_buttons[page], &QToolButton::toggled, this, [this, page](bool checked) {
            if (!checked)
                return;
            QCheckBox *boxes[NonePage]
                = { nullptr,       m_edmCheck,          m_interlockCheck,   nullptr,
                    m_mutingCheck, m_areaSequenceCheck, m_masterSlaveCheck, m_encoderCheck };
            switchToPage(page, boxes[page]);
            if (page == SensingPage)
                m_sensingFrame->setStyleSheet(SelectorPlainFrameStyle);
            if (page == AreaSequencePage)
                m_areaSequence->resizeTableRows();
        });
    }
    connect(m_edmCheck, &QCheckBox::toggled, this, &FunctionSelector::edmSettingChecked);
    connect(m_edmCheck, &QCheckBox::toggled, m_edm, &EDMSettingWidget::setActualEdmChecked);
    connect(m_interlockCheck, &QCheckBox::toggled, this,
            &FunctionSelector::interlockSettingChecked);
    connect(m_referenceCheck, &QCheckBox::toggled, this,
            &FunctionSelector::showReferenceMonitorCaution);
    connect(m_mutingCheck, &QCheckBox::toggled, this, &FunctionSelector::mutingSettingChecked);
    connect(m_areaSequenceCheck, &QCheckBox::toggled, this,
            &FunctionSelector::areaSequenceSettingChecked);
    connect(m_masterSlaveCheck, &QCheckBox::toggled, this,
            &FunctionSelector::showMasterSlaveCaution);
    connect(m_encoderCheck, &QCheckBox::toggled, this,
            &FunctionSelector::encoderInputSettingChecked);
}

// The sensing page and the interlock and muting entries: what changes outputs and pins.
void FunctionSelector::connectSensingAndProtections()
{
    const auto auxChanged = [this] {
        markChangedAndPin();
        emit auxOutputChanged();
    };
    connect(m_sensing, &SensingSettingWidget::auxOutput1Changed, this, auxChanged);
    connect(m_sensing, &SensingSettingWidget::auxOutput2Changed, this, auxChanged);
    connect(m_sensing, &SensingSettingWidget::auxSettingReseted, this,
            &FunctionSelector::showAuxiliaryOutputWarning);
    connect(m_sensing, &SensingSettingWidget::activeAreaCountEditing, this,
            &FunctionSelector::editingAreaCountNotifi);
    connect(m_sensing, &SensingSettingWidget::activeAreaCountEditFinished, this,
            &FunctionSelector::editFinishedAreaCountNotifi);
    connect(m_sensing, &SensingSettingWidget::actualMinDetWidthChanged, this, [this](int index) {
        emit selectorMinDetWidthChanged(index);
        markChanged();
    });
    connect(m_sensing, &SensingSettingWidget::laserOffCheckToggled, this, [this](bool on) {
        emit selectorLaserOffChecked(on);
        markChanged();
    });
    connect(m_sensing, &SensingSettingWidget::actualAreaInpDelayChanged, this, [this](int index) {
        emit selectorAreaInpDelayChanged(index);
        markChanged();
    });
    connect(m_sensing, &SensingSettingWidget::actualDualProtectSelected, this,
            &FunctionSelector::dualProtectionEnabled);
    connect(m_sensing, &SensingSettingWidget::actualInputModeTypeChanged, this,
            &FunctionSelector::areaSwitchingInputModeTypeChanged);

    const auto protectionEdit = [this](ProtectionType type, bool) {
        updateAuxiliaryOutput(type);
        markChangedAndPin();
    };
    connect(m_interlock, &InterlockSettingWidget::interlockEnabled, this, protectionEdit);
    connect(m_interlock, &InterlockSettingWidget::hardwareInputChanged, this, protectionEdit);
    connect(m_interlock, &InterlockSettingWidget::restartChanged, this, [this] { markChanged(); });
    connect(m_interlock, &InterlockSettingWidget::delayChanged, this, [this] { markChanged(); });
    connect(m_muting, &MutingSettingWidget::mutingEnabled, this, [this](ProtectionType type, bool) {
        updateAuxiliaryOutput(type);
        markChangedAndPin();
        emit updateMutingEnable();
    });
    connect(m_muting, &MutingSettingWidget::hardwareInputChanged, this, protectionEdit);
    for (auto signal :
         { &MutingSettingWidget::inputSequenceChanged, &MutingSettingWidget::inputIntervalChanged,
           &MutingSettingWidget::mutingPeriodChanged, &MutingSettingWidget::overridePeriodChanged })
        connect(m_muting, signal, this, [this] { markChanged(); });
}

// The other pages' values, handed on as the selector's own signals.
void FunctionSelector::connectPageValues()
{
    connect(m_edm, &EDMSettingWidget::actualEdm1Enabled, this,
            &FunctionSelector::changeEDM1Enabled);
    connect(m_edm, &EDMSettingWidget::actualEdm2Enabled, this,
            &FunctionSelector::changeEDM2Enabled);
    const auto forward = [this](auto pageSignal, auto selectorSignal, auto *page) {
        connect(page, pageSignal, this, [this, selectorSignal](auto value) {
            emit(this->*selectorSignal)(value);
            markChanged();
        });
    };
    forward(&EDMSettingWidget::actualEdm1OnDelayChanged,
            &FunctionSelector::selectorEdm1OnDelayChanged, m_edm);
    forward(&EDMSettingWidget::actualEdm1OffDelayChanged,
            &FunctionSelector::selectorEdm1OffDelayChanged, m_edm);
    forward(&EDMSettingWidget::actualEdm2OnDelayChanged,
            &FunctionSelector::selectorEdm2OnDelayChanged, m_edm);
    forward(&EDMSettingWidget::actualEdm2OffDelayChanged,
            &FunctionSelector::selectorEdm2OffDelayChanged, m_edm);
    forward(&ReferenceMonitorSettingWidget::actualToleranceChanged,
            &FunctionSelector::selectorToleranceChanged, m_reference);
    forward(&ReferenceMonitorSettingWidget::responseTimeChanged,
            &FunctionSelector::selectorResponseTimeChanged, m_reference);
    forward(&MasterSlaveSettingWidget::actualSlaveCountChanged,
            &FunctionSelector::selectorSlaveCountChanged, m_masterSlave);
    forward(&EncoderInputSettingWidget::actualPulse1Changed,
            &FunctionSelector::selectorPulse1Changed, m_encoder);
    forward(&EncoderInputSettingWidget::actualPulse2Changed,
            &FunctionSelector::selectorPulse2Changed, m_encoder);
    forward(&EncoderInputSettingWidget::actualErrToleranceChanged,
            &FunctionSelector::selectorErrToleranceChanged, m_encoder);

    connect(m_areaSequence, &AreaSequenceSettingWidget::actualAreaSequenceChanged, this,
            [this] { markChanged(); });
    connect(m_masterSlave, &MasterSlaveSettingWidget::actualCurrentDeviceChanged, this,
            &FunctionSelector::setSelectorCurrentDevice);
    connect(m_masterSlave, &MasterSlaveSettingWidget::actualUseOssdOutputChanged, this,
            &FunctionSelector::slaveOutputsUsed);
    connect(m_masterSlave, &MasterSlaveSettingWidget::actualTransmitSlaveOSSDChanged, this,
            &FunctionSelector::selectorTransmitSlaveOSSDChanged);
    connect(m_masterSlave, &MasterSlaveSettingWidget::actualVNCompatibleModeChanged, this,
            &FunctionSelector::changeVNCompatibleMode);
    for (auto signal : { &EncoderInputSettingWidget::encoderAreaChanged,
                         &EncoderInputSettingWidget::staticAreaChanged,
                         &EncoderInputSettingWidget::useTypeChanged })
        connect(m_encoder, signal, this, &FunctionSelector::updateEncoderSequence);
    connect(m_encoder, &EncoderInputSettingWidget::hardwareInputChanged, this,
            [this] { markChangedAndPin(); });
    connect(m_encoder, &EncoderInputSettingWidget::encoderSettingsChanged, this,
            [this] { markChanged(); });
    connect(m_encoder, &EncoderInputSettingWidget::UsedInputChanged, this,
            &FunctionSelector::updateFunctionCombination);
    connect(m_encoder, &EncoderInputSettingWidget::actualEncoder34InputCheckChanged, this,
            &FunctionSelector::updateFunctionCombination);
    connect(this, &FunctionSelector::pinAssignChanged, this,
            &FunctionSelector::pinAssignTableChanged);
}

void FunctionSelector::createPinTable()
{
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        m_pinItems.insert(row + SelectorFirstPin, new QTableWidgetItem(QString(), row));
    m_pinTable->setColumnWidth(
        0, QPixmap(m_wireDialog->colorPicturePath(QStringLiteral("red"))).width());
    for (int row = 0; row < HardwiredCable::WireCount; ++row) {
        const HardwiredCable::Wire &wire = HardwiredCable::Wires[row];
        QTableWidgetItem *item = m_pinItems.value(row + SelectorFirstPin);
        item->setText(wire.signalKey ? HardwiredCable::signalText(QLatin1String(wire.signalKey))
                                     : FunctionPinTexts::invertedText(wire.invertedPair));
        item->setFlags(Qt::ItemIsEnabled);
        m_pinTable->setCellWidget(row, 0,
                                  PinAssign_VN::createColorLabel(
                                      m_wireDialog->colorPicturePath(QLatin1String(wire.colour))));
        m_pinTable->setItem(item->type(), 1, item);
    }
}

QStringList FunctionSelector::pinTexts() const
{
    QStringList texts;
    for (int row = 0; row < HardwiredCable::WireCount; ++row)
        texts << m_pinItems.value(row + SelectorFirstPin)->text();
    return texts;
}

void FunctionSelector::pinAssignTableChanged()
{
    FunctionPinTexts::Controls c;
    c.dualProtection = m_sensing->isDualProtection();
    c.activeAreas = m_sensing->definedArea();
    c.fixedInputMode = m_sensing->inputModeType() != SensingSetting::PairInputMode;
    c.auxiliaryDefined = m_sensing->hasAuxiliaryOutput();
    c.auxOutput1 = m_sensing->auxOutput1();
    c.auxOutput2 = m_sensing->auxOutput2();
    c.auxOutput1Text = m_sensing->auxOutput1CurrentText();
    c.auxOutput2Text = m_sensing->auxOutput2CurrentText();
    c.edmOn = m_edmCheck->isChecked();
    c.mutingOn = m_mutingCheck->isChecked();
    c.interlockOn = m_interlockCheck->isChecked();
    c.encoderOn = m_encoderCheck->isChecked();
    c.masterSlaveOn = m_masterSlaveCheck->isChecked();
    c.edm1Group = m_edm->isEdm1GroupChecked();
    c.edm2Group = m_edm->isEdm2GroupChecked();
    c.muting1 = m_muting->isChecked(0);
    c.muting2 = m_muting->isChecked(1);
    c.interlock1 = m_interlock->isChecked(0);
    c.interlock2 = m_interlock->isChecked(1);
    c.ownOutputsUsed = m_masterSlave->isUseOssdOutputs();
    c.slave = m_slave;
    c.patternCount = m_encoder->patternCount();
    c.inputEUsed = m_encoder->isInputEUsed();
    c.inputCombination3 = m_encoder->inputCombination3();
    c.inputCombination4 = m_encoder->inputCombination4();
    c.combinationInput2Used = m_encoder->isCombinationInput2Used();
    c.encoder34Checked = m_encoder->isEncoderInput34Checked();
    const QStringList texts = FunctionPinTexts::texts(c);
    for (int row = 0; row < texts.size(); ++row) {
        if (QTableWidgetItem *item = m_pinItems.value(row + SelectorFirstPin)) {
            item->setText(texts.at(row));
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
}

// Page switching.

void FunctionSelector::switchToPage(Page page, QCheckBox *reviewedBox)
{
    m_stack->setCurrentIndex(page);
    if (reviewedBox)
        reviewedBox->setStyleSheet(SelectorPlainBoxStyle);
}

void FunctionSelector::switchToTitle()
{
    if (!m_buttons[SensingPage]->isHidden() || m_functionButtonWidget->isHidden()) {
        m_stack->setCurrentIndex(SensingPage);
        const QSignalBlocker blocker(m_buttons[SensingPage]);
        m_buttons[SensingPage]->setChecked(true);
        return;
    }
    const QPair<QCheckBox *, Page> order[] = { { m_interlockCheck, InterlockPage },
                                               { m_mutingCheck, MutingPage },
                                               { m_areaSequenceCheck, AreaSequencePage },
                                               { m_encoderCheck, EncoderPage } };
    for (const auto &entry : order) {
        if (entry.first->isChecked()) {
            m_stack->setCurrentIndex(entry.second);
            return;
        }
    }
    m_stack->setCurrentIndex(NonePage);
}

// Step A: the function's button follows its box; checking it opens the page.
void FunctionSelector::setFunctionButton(QToolButton *button, bool on)
{
    button->setEnabled(on);
    button->setChecked(on);
}

// Step B: a function switched off by the user leaves its page for the title page.
void FunctionSelector::leaveFunction(QCheckBox *box, bool on)
{
    if (on || !box->isEnabled())
        return;
    switchToTitle();
    if (m_stack->currentIndex() == SensingPage)
        m_buttons[SensingPage]->setChecked(true);
}

void FunctionSelector::disableBox(QCheckBox *box)
{
    box->setEnabled(false);
    box->setChecked(false);
    clearHighlight(box);
}

void FunctionSelector::clearHighlight(QCheckBox *box)
{
    box->setStyleSheet(SelectorPlainBoxStyle);
}

void FunctionSelector::setBoxAllowed(QCheckBox *box, bool allowed)
{
    if (allowed)
        box->setEnabled(true);
    else
        disableBox(box);
}

void FunctionSelector::verifyFunctionTypeChange(FuncTypes flags)
{
    if (flags.testFlag(SensingReview) && !m_buttons[SensingPage]->isChecked())
        m_sensingFrame->setStyleSheet(SelectorReviewFrameStyle);
    if (flags.testFlag(AreaSequenceReview) && m_areaSequenceCheck->isEnabled()
        && m_areaSequenceCheck->isChecked() && !m_buttons[AreaSequencePage]->isChecked())
        m_areaSequenceCheck->setStyleSheet(SelectorReviewBoxStyle);
    if (flags.testFlag(InterlockReview) && m_interlockCheck->isEnabled()
        && !m_buttons[InterlockPage]->isChecked())
        m_interlockCheck->setStyleSheet(SelectorReviewBoxStyle);
}

void FunctionSelector::resetHighlightColors()
{
    if (m_sensingFrame->styleSheet() == SelectorReviewFrameStyle)
        m_sensingFrame->setStyleSheet(SelectorPlainFrameStyle);
    for (QCheckBox *box :
         { m_mutingCheck, m_interlockCheck, m_edmCheck, m_areaSequenceCheck, m_encoderCheck }) {
        if (box->styleSheet() == SelectorReviewBoxStyle)
            clearHighlight(box);
    }
}

void FunctionSelector::markChangedAndPin()
{
    markChanged();
    emit pinAssignChanged();
}

// Function handlers.

void FunctionSelector::edmSettingChecked(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[EdmPage], on);
    leaveFunction(m_edmCheck, on);
    m_sensing->applyEdmUse(on);
    m_encoder->setInputEEnabled(!on);
    if (!on) {
        clearHighlight(m_edmCheck);
        m_edm->setEdmChecked(0, false);
        m_edm->setEdmChecked(1, false);
    }
    updateEncoderCombination();
    emit selectorEdm1Enabled(on);
    emit selectorEdm2Enabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::interlockSettingChecked(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[InterlockPage], on);
    if (m_sensing->hasAuxiliaryOutput())
        verifyFunctionTypeChange(SensingReview);
    updateFunctionCombination();
    m_interlock->setChecked(on);
    if (!on) {
        clearHighlight(m_interlockCheck);
        leaveFunction(m_interlockCheck, on);
    }
    updateAuxiliaryOutputs();
    updateEncoderCombination();
    emit selectorInterlock2Enabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::mutingSettingChecked(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[MutingPage], on);
    updateFunctionCombination();
    leaveFunction(m_mutingCheck, on);
    if (m_sensing->hasAuxiliaryOutput())
        verifyFunctionTypeChange(SensingReview);
    m_sensing->applyMutingUse(on);
    m_muting->setChecked(on);
    updateAuxiliaryOutputs();
    emit updateMutingEnable();
    emit pinAssignChanged();
}

void FunctionSelector::showReferenceMonitorCaution(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[ReferencePage], on);
    leaveFunction(m_referenceCheck, on);
    emit selectorRefMoniEnabled(on);
    if (on) {
        Prompts::information(this, QCoreApplication::applicationName(),
                             ReferenceMonitorSetting::applicationNoteText());
    }
    emit pinAssignChanged();
}

void FunctionSelector::areaSequenceSettingChecked(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[AreaSequencePage], on);
    if (on) {
        m_stack->setCurrentIndex(AreaSequencePage);
        m_areaSequence->resizeTableRows();
        clearHighlight(m_areaSequenceCheck);
    } else {
        leaveFunction(m_areaSequenceCheck, on);
        if (m_buttons[AreaSequencePage]->isChecked())
            switchToTitle();
        clearHighlight(m_areaSequenceCheck);
    }
    emit selectorAreaSequenceEnabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::showMasterSlaveCaution(bool on)
{
    if (on && !m_interlockCheck->isChecked()) {
        Prompts::information(this, QCoreApplication::applicationName(),
                             tr("It is necessary to use the Interlock function with Master slave "
                                "function.")
                                 + QLatin1Char('\n') + tr("Refer to user's manual for detail."));
    }
    masterSlaveCheckChanged(on);
}

void FunctionSelector::masterSlaveCheckChanged(bool on)
{
    markChanged();
    PluginsManager::instance()->setMasterSlaveEnabled(on);
    if (on) {
        m_masterSlave->setCurrentDevice(m_savedCurrentDevice);
        m_masterSlave->setUseOssdOutputs(m_savedOwnOutputsUsed);
        m_masterSlave->setSendSlaveOssdChecked(m_savedTransmitSlaveOssd);
        m_masterSlave->setVNCompatibleModeChecked(m_savedVNCompatibleMode);
    } else {
        m_savedCurrentDevice = m_masterSlave->currentDevice();
        m_savedOwnOutputsUsed = m_masterSlave->isUseOssdOutputs();
        m_savedTransmitSlaveOssd = m_masterSlave->isSendSlaveOssdChecked();
        m_savedVNCompatibleMode = m_masterSlave->isVNCompatibleModeChecked();
        m_masterSlave->setCurrentDevice(0);
        m_masterSlave->setUseOssdOutputs(true);
        m_masterSlave->setSendSlaveOssdChecked(false);
        m_masterSlave->setVNCompatibleModeChecked(false);
    }
    setFunctionButton(m_buttons[MasterSlavePage], on);
    leaveFunction(m_masterSlaveCheck, on);
    m_sensing->setWarnOperationModeActivated(on);
    m_sensing->setWarnActiveAreasActivated(on && !m_encoderCheck->isChecked());
    updateFunctionCombination();
    if (m_interlockCheck->isChecked() && m_interlock->isCommunicationErrorUsed())
        verifyFunctionTypeChange(InterlockReview);
    if (on) {
        verifyFunctionTypeChange(SensingReview);
    } else {
        m_interlock->setCommunicationErrorChecked(0, false);
        m_interlock->setCommunicationErrorChecked(1, false);
    }
    m_interlock->applyCommunicationErrorVisible(on);
    emit selectorMasterSlaveEnabled(on);
    emit pinAssignChanged();
}

void FunctionSelector::encoderInputSettingChecked(bool on)
{
    markChanged();
    setFunctionButton(m_buttons[EncoderPage], on);
    verifyFunctionTypeChange(AreaSequenceReview);
    m_sensing->setEncoderInput(on);
    m_sensing->setWarnActiveAreasActivated(!on && m_masterSlaveCheck->isChecked());
    m_areaSequence->setEncoderEnabled(on);
    if (!on) {
        m_areaSequenceCheck->setEnabled(m_areaSequence->activeAreaCount() > 1);
        if (m_buttons[EncoderPage]->isChecked())
            switchToTitle();
        if (m_areaSequenceCheck->isChecked())
            m_areaSequence->setActiveAreaCount(m_areaSequence->activeAreaCount());
        m_encoder->setInputEChecked(false);
    } else {
        const QList<int> areas = encoderAreaList();
        m_areaSequence->setStaticAreas(areas);
        if (areas.size() >= 2)
            m_areaSequenceCheck->setEnabled(true);
        else
            disableBox(m_areaSequenceCheck);
        m_stack->setCurrentIndex(EncoderPage);
        clearHighlight(m_encoderCheck);
    }
    if (m_areaSequenceCheck->isChecked())
        m_areaSequence->setSelectAllChecked(false);
    if (!on || !m_encoderCheck->isEnabled())
        clearHighlight(m_encoderCheck);
    leaveFunction(m_encoderCheck, on);
    updateFunctionCombination();
    emit selectorEncInputEnabled(on);
}

void FunctionSelector::dualProtectionEnabled(bool on)
{
    markChanged();
    m_edm->requestDualProtection(on);
    updateFunctionCombination();
    if (!on && !m_encoderCheck->isEnabled())
        clearHighlight(m_encoderCheck);
    m_interlock->setProtectionCount(on ? 2 : 1);
    m_muting->setProtectionCount(on ? 2 : 1);
    updateAuxiliaryOutputs();
    emit pinAssignChanged();
    emit selectorDualProtectEnabled(on);
}

void FunctionSelector::setSelectorCurrentDevice(int device)
{
    markChanged();
    m_slave = device != 0;
    m_encoder->setPulseWarningVisibled(m_slave);
    m_encoder->setSlaveEnabled(m_slave);
    m_sensing->setAreaInputDelayEnabled(!m_slave);
    updateFunctionCombination();
    emit pinAssignChanged();
    emit selectorCurrentDeviceChanged(device);
}

void FunctionSelector::slaveOutputsUsed(bool used)
{
    markChanged();
    updateFunctionCombination();
    emit pinAssignChanged();
    emit selectorSlaveOutputUsed(used);
}

void FunctionSelector::changeVNCompatibleMode(bool on)
{
    m_encoder->updateCombinationModel(m_interlock->isChecked(0) && m_interlockCheck->isChecked(),
                                      m_edmCheck->isChecked(), on, false);
    updateFunctionCombination();
    emit selectorVNCompatibleModeChanged(on);
}

void FunctionSelector::areaSwitchingInputModeTypeChanged(SensingSetting::InputModeType type)
{
    updateFunctionCombination();
    emit selectorAreaSwitchingInputModeChanged(type);
}

void FunctionSelector::changeEDM1Enabled(bool on)
{
    markChangedAndPin();
    emit selectorEdm1Enabled(on);
    m_edm->setEdmChecked(0, on);
}

void FunctionSelector::changeEDM2Enabled(bool on)
{
    markChangedAndPin();
    emit selectorEdm2Enabled(on);
    m_edm->setEdmChecked(1, on);
}

void FunctionSelector::showAuxiliaryOutputWarning()
{
    switchToTitle();
    const QStringList lines = m_profile.unSupportChecker()->messages(
        AbstractCheckUnSupportSettings::AuxiliaryOutputDisabled);
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The connected sensor does not support the current setting.")
                         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
}

void FunctionSelector::updateEncoderCombination()
{
    m_encoder->updateCombinationModel(m_interlockCheck->isChecked() && m_interlock->isChecked(0),
                                      m_edmCheck->isChecked(),
                                      m_masterSlave->isVNCompatibleModeChecked(), false);
}

// Combination rules.

FunctionCombinationRules::State FunctionSelector::combinationState() const
{
    FunctionCombinationRules::State state;
    state.masterSlave = m_masterSlaveCheck->isChecked();
    state.encoder = m_encoderCheck->isChecked();
    state.interlock = m_interlockCheck->isChecked();
    state.muting = m_mutingCheck->isChecked();
    state.dualProtection = m_sensing->isDualProtectionChecked();
    state.slave = m_slave;
    state.ownOutputs = m_masterSlave->isUseOssdOutputs();
    state.fixedInputMode = m_sensing->inputModeType() == SensingSetting::FixedInputMode;
    state.vnCompatibleMode = m_masterSlave->isVNCompatibleModeChecked();
    state.encoder34 = m_encoder->isEncoderInput34Checked();
    state.combinationInput2 = m_encoder->isCombinationInput2Used();
    state.inputE = m_encoder->isInputEUsed();
    return state;
}

// Each step reads the controls anew: a box a step disables is unticked at once and its own
// handler may change what the next step sees.
void FunctionSelector::updateFunctionCombination()
{
    namespace Rules = FunctionCombinationRules;
    setBoxAllowed(m_mutingCheck, Rules::mutingAllowed(m_flags, combinationState()));
    setBoxAllowed(m_interlockCheck, Rules::interlockAllowed(m_flags, combinationState()));
    setBoxAllowed(m_masterSlaveCheck, Rules::masterSlaveAllowed(m_flags, combinationState()));
    const bool compatible = Rules::vnCompatibleModeAllowed(combinationState());
    if (!compatible)
        m_masterSlave->setVNCompatibleModeChecked(false);
    m_masterSlave->setVNCompatibleModeEnabled(compatible);
    m_sensing->setDualProtectionEnabled(Rules::dualProtectionAllowed(m_flags, combinationState()));
    m_sensing->setInputFixedMoeEnabled(Rules::fixedInputModeAllowed(combinationState()));
    setBoxAllowed(m_encoderCheck, Rules::encoderAllowed(m_flags, combinationState()));
    setBoxAllowed(m_edmCheck, Rules::edmAllowed(m_flags, combinationState()));
    m_sensing->setAuxiliaryOutputEnabled(
        Rules::auxiliaryOutputsAllowed(m_flags, combinationState()));
    emit pinAssignChanged();
}

// Auxiliary outputs.

bool FunctionSelector::interlockUsedFor(int index) const
{
    if (!m_interlockCheck->isChecked())
        return false;
    if (m_model == SensorTypeInformation::RTV || m_sensing->isDualProtectionChecked())
        return m_interlock->isChecked(index);
    return index == 0;
}

bool FunctionSelector::mutingUsedFor(int index) const
{
    if (!m_mutingCheck->isChecked())
        return false;
    if (m_model == SensorTypeInformation::RTV || m_sensing->isDualProtectionChecked())
        return m_muting->isChecked(index);
    return index == 0;
}

void FunctionSelector::updateAuxiliaryOutputChoices(int index, bool withPageInputs)
{
    if (index != 0 && index != 1)
        return;
    bool interlock = interlockUsedFor(index);
    bool muting = mutingUsedFor(index);
    if (withPageInputs) {
        const bool rtv = m_model == SensorTypeInformation::RTV;
        interlock = interlock
            && (rtv ? m_interlock->isHWInputChecked(index) : m_interlock->isChecked(index));
        muting = muting && (rtv ? m_muting->isHWInputChecked(index) : m_muting->isChecked(index));
    }
    if (index == 0)
        m_sensing->updateAuxOutput1Choices(interlock, muting, false);
    else
        m_sensing->updateAuxOutput2Choices(interlock, muting, false);
}

void FunctionSelector::updateAuxiliaryOutput(ProtectionType type)
{
    updateAuxiliaryOutputChoices(type, true);
}

void FunctionSelector::updateAuxiliaryOutputs()
{
    updateAuxiliaryOutput(0);
    updateAuxiliaryOutput(1);
}

// Area counts.

QList<int> FunctionSelector::encoderAreaList() const
{
    QList<int> areas = m_encoder->staticAreas();
    for (const QList<int> &patternAreas : m_encoder->encoderAreas())
        areas += patternAreas;
    areas.removeAll(SelectorNoArea);
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

void FunctionSelector::updateEncoderSequence()
{
    const QList<int> areas = encoderAreaList();
    if (areas != m_areaSequence->staticAreas())
        verifyFunctionTypeChange(AreaSequenceReview);
    m_areaSequence->setStaticAreas(areas);
    if (m_encoderCheck->isChecked()) {
        if (areas.size() >= 2)
            m_areaSequenceCheck->setEnabled(true);
        else
            disableBox(m_areaSequenceCheck);
    }
}

void FunctionSelector::editingAreaCountNotifi(int count)
{
    markChanged();
    if (count <= 1) {
        if (m_buttons[AreaSequencePage]->isChecked())
            setFunctionButton(m_buttons[AreaSequencePage], false);
        disableBox(m_areaSequenceCheck);
    } else if (m_encoderCheck->isChecked()) {
        if (!m_areaSequenceCheck->isChecked() && m_encoder->selectAreas().size() >= 2)
            m_areaSequenceCheck->setEnabled(true);
    } else if (!m_areaSequenceCheck->isChecked()) {
        m_areaSequenceCheck->setEnabled(true);
    }
    emit pinAssignChanged();
}

void FunctionSelector::editFinishedAreaCountNotifi(int count)
{
    m_encoder->setActiveAreaCount(count);
    m_areaSequence->setActiveAreaCount(count);
    emit selectorActiveAreaChanged(count);
}

// Language.

void FunctionSelector::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    m_sensing->setLanguage(currentLanguageCode());
    emit pinAssignChanged();
}

// Definitions.

void FunctionSelector::applyProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    m_model = profile.model();
    m_encoder->setFirmwareProfile(profile);
    const QJsonObject model = profile.settingEditionModel();
    const auto part = [&model](const char *key) {
        return jsonObjectValue(model, QLatin1String(key), QJsonObject());
    };
    applySensingModel(part("sensing"));
    applyReferenceMonitorModel(part("reference_monitor"));
    applyEncoderInputModel(part("encoder_input"));
    applyMasterSlaveModel(part("master_slave"));
    applyInterlockModel(part("interlock"));
    applyMutingModel(part("muting"));
    applyInvalidCombinationModel(part("function_selector"));
    applyEdmModel(part("edm"));
    applyAreaSequenceModel(part("area_sequence"));
}

void FunctionSelector::applySensingModel(const QJsonObject &sensing)
{
    const bool visible = jsonBoolValue(sensing, QStringLiteral("function_button_visible"), true);
    m_buttons[SensingPage]->setVisible(visible);
    m_sensingFrame->setVisible(visible);
    m_sensing->applyDefinition(sensing);
    updateAuxiliaryOutputChoices(0, false);
    updateAuxiliaryOutputChoices(1, false);
}

void FunctionSelector::applyEdmModel(const QJsonObject &edm)
{
    const bool enabled = jsonBoolValue(edm, QStringLiteral("enable"), true);
    m_buttons[EdmPage]->setVisible(enabled);
    m_edmCheck->setVisible(enabled);
}

void FunctionSelector::applyReferenceMonitorModel(const QJsonObject &referenceMonitor)
{
    const bool enabled = jsonBoolValue(referenceMonitor, QStringLiteral("enable"), true);
    m_buttons[ReferencePage]->setVisible(enabled);
    m_referenceCheck->setVisible(enabled);
    m_reference->applyDefinition(referenceMonitor);
}

void FunctionSelector::applyEncoderInputModel(const QJsonObject &encoderInput)
{
    const bool enabled = jsonBoolValue(encoderInput, QStringLiteral("enable"), false);
    m_buttons[EncoderPage]->setVisible(enabled);
    m_encoderCheck->setVisible(enabled);
    if (enabled) {
        m_encoder->updateSettingsModel(encoderInput);
        updateEncoderCombination();
    } else if (m_stack->currentIndex() == EncoderPage) {
        m_encoderCheck->setChecked(false);
        switchToTitle();
    }
}

void FunctionSelector::applyMasterSlaveModel(const QJsonObject &masterSlave)
{
    const bool enabled = jsonBoolValue(masterSlave, QStringLiteral("enable"), false);
    m_buttons[MasterSlavePage]->setVisible(enabled);
    m_masterSlaveCheck->setVisible(enabled);
    if (enabled) {
        m_masterSlave->applySettingsModel(masterSlave);
    } else if (m_stack->currentIndex() == MasterSlavePage) {
        m_masterSlaveCheck->setChecked(false);
        switchToTitle();
    }
}

void FunctionSelector::applyInterlockModel(const QJsonObject &interlock)
{
    const bool box = jsonBoolValue(interlock, QStringLiteral("function_checkbox_visible"), true);
    m_interlockCheck->setVisible(box);
    m_interlockFlame->setVisible(!box);
    m_interlock->applyDefinition(interlock);
    m_interlock->applyCommunicationErrorVisible(m_masterSlaveCheck->isChecked());
}

void FunctionSelector::applyMutingModel(const QJsonObject &muting)
{
    const bool box = jsonBoolValue(muting, QStringLiteral("function_checkbox_visible"), true);
    m_mutingCheck->setVisible(box);
    m_mutingFlame->setVisible(!box);
    m_muting->applyDefinition(muting);
}

void FunctionSelector::applyInvalidCombinationModel(const QJsonObject &functionSelector)
{
    m_flags = FunctionCombinationRules::Flags::fromDefinition(functionSelector);
    updateFunctionCombination();
    emit pinAssignChanged();
}

void FunctionSelector::applyAreaSequenceModel(const QJsonObject &areaSequence)
{
    m_areaSequence->setMaxSequenceCheck(
        jsonBoolValue(areaSequence, QStringLiteral("isCheckActive"), false),
        jsonIntValue(areaSequence, QStringLiteral("maxSequenceCount"), 1));
}

void FunctionSelector::setFunctionButtonsVisible(bool visible)
{
    if (visible == !m_functionButtonWidget->isHidden())
        return;
    m_functionButtonWidget->setVisible(visible);
    switchToTitle();
}

void FunctionSelector::setSensingButtonChecked(bool checked)
{
    if (checked && m_buttons[SensingPage]->isChecked())
        return;
    m_buttons[SensingPage]->setChecked(checked);
}

void FunctionSelector::closeEncoderCalculator()
{
    m_encoder->closeCalculator();
}

// Showing a configuration.

void FunctionSelector::setVersionType(int, SensorTypeInformation::SensorModel model)
{
    m_model = model;
}

void FunctionSelector::setMinDetectWidth(int index)
{
    m_sensing->setMinDetectWidth(index);
}

void FunctionSelector::setAreaInputDelay(int index)
{
    m_sensing->setInputDelay(index);
}

void FunctionSelector::setLaserOffMode(bool on)
{
    m_sensing->setLaserOffMode(on);
}

void FunctionSelector::setUpsideDownConfig(bool on)
{
    m_sensing->setUpsideDownConfig(on);
}

void FunctionSelector::resetDualProtect(bool dual)
{
    m_sensing->resetDualProtection(dual);
}

void FunctionSelector::setContamiWarningValue(int value)
{
    m_sensing->setContamiWarningValue(value);
}

void FunctionSelector::setAreaSwitchingInputModeType(SensingSetting::InputModeType type)
{
    m_sensing->setInputModeType(type);
}

void FunctionSelector::setAuxiliaryOutput1(int value)
{
    m_sensing->setAuxOutput1(value);
}

void FunctionSelector::setAuxiliaryOutput2(int value)
{
    m_sensing->setAuxOutput2(value);
}

void FunctionSelector::setDefinedArea(int count, bool blockSignal)
{
    m_sensing->setDefinedArea(count, blockSignal);
    m_encoder->setActiveAreaCount(count);
    markChangedAndPin();
}

void FunctionSelector::setProtectionCount(int count)
{
    m_interlock->setProtectionCount(count);
    m_muting->setProtectionCount(count);
    updateAuxiliaryOutputs();
    markChangedAndPin();
}

void FunctionSelector::setWarningCount(int)
{
    emit pinAssignChanged();
}

namespace {
void setSelectorBox(QCheckBox *box, bool on, bool isBlocked)
{
    const QSignalBlocker blocker(isBlocked ? box : nullptr);
    box->setChecked(on);
}
} // namespace

void FunctionSelector::setInterlockChecked(bool on, bool isBlocked)
{
    setSelectorBox(m_interlockCheck, on, isBlocked);
    markChangedAndPin();
}

void FunctionSelector::changeInterlockEnabled(ProtectionType type, bool on)
{
    markChangedAndPin();
    m_interlock->setChecked(type, on);
    updateAuxiliaryOutput(type);
}

void FunctionSelector::setCommunicationError(ProtectionType type, bool on)
{
    markChanged();
    m_interlock->setCommunicationErrorChecked(type, on);
}

void FunctionSelector::setStartRestartMode(ProtectionType type, int mode)
{
    m_interlock->setStartRestartMode(type, mode);
}

void FunctionSelector::setInterlockDelay(ProtectionType type, int index)
{
    m_interlock->setDelay(type, index);
}

void FunctionSelector::setCommErrRestartMode(ProtectionType type, int mode)
{
    markChanged();
    m_interlock->setCommErrRestartMode(type, mode);
}

void FunctionSelector::setInterlockHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    m_interlock->setHWInputCheck(0, checks.at(0));
    m_interlock->setHWInputCheck(1, checks.at(1));
}

void FunctionSelector::setMutingChecked(bool on, bool isBlocked)
{
    setSelectorBox(m_mutingCheck, on, isBlocked);
    markChangedAndPin();
}

void FunctionSelector::setEachMutingChecked(ProtectionType type, bool on)
{
    m_muting->setChecked(type, on);
    markChangedAndPin();
}

void FunctionSelector::changeMutingEnabled(ProtectionType type, bool on)
{
    markChangedAndPin();
    emit selectorMutEnabled(type, on);
    m_muting->setChecked(type, on);
    updateAuxiliaryOutput(type);
}

void FunctionSelector::setMutingInputSequence(ProtectionType type, int index)
{
    m_muting->setInputSequence(type, index);
}

void FunctionSelector::setMutingInputInterval(ProtectionType type, int index)
{
    m_muting->setInputInterval(type, index);
}

void FunctionSelector::setMaximumMutingPeriod(ProtectionType type, int index)
{
    m_muting->setMutingPeriod(type, index);
}

void FunctionSelector::setMaximumOverridePeriod(ProtectionType type, int index)
{
    m_muting->setOverridePeriod(type, index);
}

void FunctionSelector::setMutingHWChecked(const QList<bool> &checks)
{
    if (checks.size() < 2)
        return;
    m_muting->setHWInputCheck(0, checks.at(0));
    m_muting->setHWInputCheck(1, checks.at(1));
}

void FunctionSelector::setEDMChecked(bool on, bool isBlocked)
{
    setSelectorBox(m_edmCheck, on, isBlocked);
    markChangedAndPin();
}

void FunctionSelector::setEDMOnDelay(ProtectionType type, int index)
{
    if (type == 0)
        m_edm->setOnDelay1(index);
    else if (type == 1)
        m_edm->setOnDelay2(index);
}

void FunctionSelector::setEDMOffDelay(ProtectionType type, int index)
{
    if (type == 0)
        m_edm->setOffDelay1(index);
    else if (type == 1)
        m_edm->setOffDelay2(index);
}

void FunctionSelector::setReferenceMonitorChecked(bool on)
{
    setSelectorBox(m_referenceCheck, on, true);
    setFunctionButton(m_buttons[ReferencePage], on);
    emit selectorRefMoniEnabled(on);
}

void FunctionSelector::setReferenceMonitorTolerance(int millimetres)
{
    m_reference->setTolerance(millimetres);
}

void FunctionSelector::setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    m_reference->setResponseTime(type);
}

void FunctionSelector::setMasterSlaveChecked(bool on)
{
    setSelectorBox(m_masterSlaveCheck, on, true);
    masterSlaveCheckChanged(on);
}

void FunctionSelector::setSlaveCount(int count)
{
    m_masterSlave->setSlaveCount(count);
}

void FunctionSelector::setCurrentDevice(int device)
{
    m_masterSlave->setCurrentDevice(device);
    m_savedCurrentDevice = device;
}

void FunctionSelector::setOwnOutputsUsed(bool used)
{
    m_masterSlave->setUseOssdOutputs(used);
    m_savedOwnOutputsUsed = used;
}

void FunctionSelector::setSendSlaveOssdChecked(bool on)
{
    m_masterSlave->setSendSlaveOssdChecked(on);
    m_savedTransmitSlaveOssd = on;
}

void FunctionSelector::setVNCompatibleModeChecked(bool on)
{
    m_masterSlave->setVNCompatibleModeChecked(on);
}

void FunctionSelector::setEncoderInputSetting(const EncoderInputSetting *setting)
{
    if (!setting)
        return;
    if (setting->enabled() && !m_encoderCheck->isEnabled())
        m_encoderCheck->setEnabled(true);
    m_encoderCheck->setChecked(setting->enabled());
    m_encoder->setHWInputChecked(setting->hardwareInputUsed());
    m_encoder->setEncoderPulses(setting->encoderPulse());
    m_encoder->setErrorTolerance(setting->errorTolerance());
    m_encoder->setErrorTolerance34(setting->errorTolerance34());
    m_encoder->setEncoderInput34Checked(setting->encoder34Use());
    m_encoder->setRightSide(setting->rightSide());
    m_encoder->setInputCombination3(setting->encoder3Tarminal());
    m_encoder->setInputCombination4(setting->encoder4Tarminal());
    m_encoder->setBaseLine(setting->baseLine());
    switch (m_model) {
    case SensorTypeInformation::RTV:
    case SensorTypeInformation::RTVQ:
        m_encoder->setPatternCount(setting->patternCount());
        break;
    case SensorTypeInformation::VNQ:
        m_encoder->setPatternCount(setting->patternCount());
        m_encoder->setInputEChecked(setting->patternCount() > 4);
        break;
    default:
        m_encoder->setPatternCount(setting->inputEEnabled() ? 8 : 4);
        m_encoder->setInputEChecked(setting->inputEEnabled());
        break;
    }
    m_encoder->setEncoderPatternSetting(setting->patterns());
    // Ticking the box above took the areas of the patterns shown before; the area sequence
    // must offer those of the patterns just loaded.
    if (m_encoderCheck->isChecked())
        updateEncoderSequence();
}

void FunctionSelector::update4PatternSetting()
{
    m_encoder->updateSelectAreas();
}

void FunctionSelector::setAreaSequenceChecked(bool on)
{
    if (on && !m_areaSequenceCheck->isEnabled())
        m_areaSequenceCheck->setEnabled(true);
    m_areaSequenceCheck->setChecked(on);
}

void FunctionSelector::setAreaSequenceSetting(const QVector<AreaSequenceDestination> &sequence)
{
    m_areaSequence->setAreaSequence(sequence);
}

void FunctionSelector::setAreaComments(const QStringList &comments)
{
    m_encoder->setAreaComments(comments);
}

// Collecting the configuration.

bool FunctionSelector::isLaserOffChecked() const
{
    return m_sensing->isLaserOffChecked();
}

bool FunctionSelector::isUpsideDownChecked() const
{
    return m_sensing->isUpsideDownChecked();
}

SensingSetting::InputModeType FunctionSelector::inputModeType() const
{
    return m_sensing->inputModeType() == SensingSetting::FixedInputMode
        ? SensingSetting::FixedInputMode
        : SensingSetting::PairInputMode;
}

bool FunctionSelector::isDualProtection() const
{
    return m_sensing->isDualProtection();
}

bool FunctionSelector::isDualProtectionChecked() const
{
    return m_sensing->isDualProtectionChecked();
}

int FunctionSelector::definedArea() const
{
    return m_sensing->definedArea();
}

int FunctionSelector::minDetectWidth() const
{
    return m_sensing->minDetectWidth();
}

int FunctionSelector::areaInputDelayIndex() const
{
    return m_sensing->areaInputDelayIndex();
}

int FunctionSelector::contamiWarningIndex() const
{
    return m_sensing->contamiWarningIndex();
}

int FunctionSelector::auxiliaryOutput1() const
{
    return m_sensing->auxOutput1();
}

int FunctionSelector::auxiliaryOutput2() const
{
    return m_sensing->auxOutput2();
}

// With dual protection an EDM group counts only while the EDM function itself is on.
bool FunctionSelector::isEDMChecked(ProtectionType type) const
{
    const bool edm = m_edmCheck->isChecked();
    if (!m_sensing->isDualProtection())
        return type == 0 && edm;
    if (type == 0)
        return edm && m_edm->isEdm1GroupChecked();
    if (type == 1)
        return edm && m_edm->isEdm2GroupChecked();
    return false;
}

int FunctionSelector::edmOnDelayIndex(ProtectionType type) const
{
    return m_edm->onDelayIndex(type);
}

int FunctionSelector::edmOffDelayIndex(ProtectionType type) const
{
    return m_edm->offDelayIndex(type);
}

bool FunctionSelector::isReferenceMonitorChecked() const
{
    return m_referenceCheck->isChecked();
}

int FunctionSelector::referenceMonitorTolerance() const
{
    return m_reference->tolerance();
}

int FunctionSelector::referenceResponseTime() const
{
    return m_reference->responseTime();
}

bool FunctionSelector::isInterlockChecked() const
{
    return m_interlockCheck->isChecked();
}

bool FunctionSelector::isInterlockProtectionChecked(ProtectionType type) const
{
    return m_interlock->isChecked(type);
}

int FunctionSelector::startRestartMode(ProtectionType type) const
{
    return m_interlock->startRestartMode(type);
}

int FunctionSelector::commErrRestartMode(ProtectionType type) const
{
    return m_interlock->commErrRestartMode(type);
}

int FunctionSelector::interlockDelayIndex(ProtectionType type) const
{
    const QComboBox *box = m_interlock->delayBox(type);
    return box ? box->currentIndex() : 0;
}

bool FunctionSelector::isCommunicationErrorChecked(ProtectionType type) const
{
    return m_interlock->isCommunicationErrorChecked(type);
}

QList<bool> FunctionSelector::interlockHWChecked() const
{
    return { m_interlock->isHWInputChecked(0), m_interlock->isHWInputChecked(1) };
}

bool FunctionSelector::isMutingChecked() const
{
    return m_mutingCheck->isChecked();
}

bool FunctionSelector::isMutingFunctionChecked(ProtectionType type) const
{
    return m_muting->isChecked(type);
}

int FunctionSelector::mutingInputSequence(ProtectionType type) const
{
    return m_muting->inputSequence(type);
}

int FunctionSelector::mutingInputInterval(ProtectionType type) const
{
    return m_muting->inputInterval(type);
}

int FunctionSelector::maximumMutingPeriod(ProtectionType type) const
{
    return m_muting->mutingPeriod(type);
}

int FunctionSelector::maximumOverridePeriod(ProtectionType type) const
{
    return m_muting->overridePeriod(type);
}

QList<bool> FunctionSelector::mutingHWChecked() const
{
    return { m_muting->isHWInputChecked(0), m_muting->isHWInputChecked(1) };
}

bool FunctionSelector::isMasterSlaveChecked() const
{
    return m_masterSlaveCheck->isChecked();
}

int FunctionSelector::currentDevice() const
{
    return m_masterSlave->currentDevice();
}

int FunctionSelector::slaveCount() const
{
    return m_masterSlave->slaveCount();
}

bool FunctionSelector::isUseOssdOutputs() const
{
    return m_masterSlave->isUseOssdOutputs();
}

bool FunctionSelector::isSendSlaveOssdChecked() const
{
    return m_masterSlave->isSendSlaveOssdChecked();
}

bool FunctionSelector::isVNCompatibleModeChecked() const
{
    return m_masterSlave->isVNCompatibleModeChecked();
}

bool FunctionSelector::isAreaSequenceChecked() const
{
    return m_areaSequenceCheck->isChecked();
}

QVector<AreaSequenceDestination> FunctionSelector::areaSequenceSetting() const
{
    return m_areaSequence->areaSequence();
}

bool FunctionSelector::isAllAreaSequenceAssigned() const
{
    return m_areaSequence->isAllAreasAssigned();
}

bool FunctionSelector::isEncoderInputChecked() const
{
    return m_encoderCheck->isChecked();
}

QVector<EncoderPatternSetting> FunctionSelector::encoderPatternSettings() const
{
    return m_encoder->encoderPatternSettings();
}

QList<int> FunctionSelector::encoderPulses() const
{
    const QList<int> pulses = m_encoder->encoderPulses();
    return pulses.size() < 2 ? QList<int> { 50, 50 } : pulses;
}

int FunctionSelector::errorTolerance() const
{
    return m_encoder->errorTolerance();
}

int FunctionSelector::errorTolerance34() const
{
    return m_encoder->errorTolerance34();
}

bool FunctionSelector::isInputEChecked() const
{
    return m_encoder->isInputEChecked();
}

bool FunctionSelector::isEncoderHWInputChecked() const
{
    return m_encoder->isHWInputChecked();
}

bool FunctionSelector::isEncoderInput34Checked() const
{
    return m_encoder->isEncoderInput34Checked();
}

int FunctionSelector::encoderPatternCount() const
{
    return m_encoder->patternCount();
}

int FunctionSelector::rightSideEncoder() const
{
    return m_encoder->rightSideEncoder();
}

int FunctionSelector::inputCombination3() const
{
    return m_encoder->inputCombination3();
}

int FunctionSelector::inputCombination4() const
{
    return m_encoder->inputCombination4();
}

int FunctionSelector::baseLine() const
{
    return m_encoder->baseLine();
}

bool FunctionSelector::hasDuplicateEncoderArea() const
{
    return m_encoder->hasDuplicateArea();
}

bool FunctionSelector::hasEncoderPattern() const
{
    return m_encoder->hasEncoderPattern();
}

bool FunctionSelector::hasAssignedEncoderArea() const
{
    return !m_encoder->hasPatternWithoutArea();
}

bool FunctionSelector::isEncoder34InputSame() const
{
    return !m_slave && m_encoder->isEncoder34InputSame();
}

int FunctionSelector::encoderSpeedDeadBand() const
{
    return m_encoder->checkSpeedDeadBand();
}
