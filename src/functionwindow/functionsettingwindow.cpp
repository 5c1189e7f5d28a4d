/*
 * Builds the dialog from a row of function buttons, a stack of pages and a pin preview, all
 * indexed by the same page number, and moves one configuration through the tabs. setSensorSettings
 * loads the tabs, then updates the buttons and the preview; saveSettings collects the tabs into
 * whichever settings object it is given. A tab's change signal leads to a pin refresh, a full save
 * and reload, or a signal to the owner, and m_loading holds these three back while a load runs.
 * Button states come from m_settings, while the preview comes from what the tabs hold at that
 * moment.
 */
#include "functionsettingwindow.h"

#include "areasequencecommonsettingwidget.h"
#include "catalogue/firmwareprofile.h"
#include "encodercommontabwidget.h"
#include "generalcommontabwidget.h"
#include "idlesettingwidget.h"
#include "interlockcommonsettingwidget.h"
#include "mutingcommonsettingwidget.h"
#include "referencecommonsettingwidget.h"
#include "sensingcommontabwidget.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensortypeinformation.h"
#include "wiring/pinassignwidget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

// Outside any namespace: the resource's initializer is declared where this is called.
static void initFunctionWindowResources()
{
    // A function-local static runs its initializer once, so a second window does not register the
    // resource again.
    static const bool done = [] {
        Q_INIT_RESOURCE(functionwindow);
        return true;
    }();
    Q_UNUSED(done)
}

namespace {

struct FunctionPageRow
{
    const char *pageName;
    const char *tabName;
    const char *buttonName;
    const char *icon; // empty: the first lamp update gives it one
};

// Indexed by page number, so the rows must stay in the order of the page enumeration, as must the
// tooltips in retranslate(). A row out of place would give a page another page's names and icon.
const FunctionPageRow functionPageRows[FunctionSettingWindow::PageCount] = {
    { "generalPage", "general", "generalButton", ":/icons/report" },
    { "sensingPage", "sensing", "sensingButton", ":/icons/shadowSensorIcon" },
    { "interlockPage", "interlock", "interlockButton", ":/icons/interlockIcon" },
    { "mutingPage", "muting", "mutingButton", ":/icons/mutingIcon" },
    { "referencePage", "reference", "referenceButton", ":/icons/referenceIcon" },
    { "areaSequencePage", "areaSequence", "areaSequenceButton", ":/icons/areaSequenceIcon" },
    { "encoderPage", "encoder", "encoderButton", "" },
};

// The column order of the buttons; Reference monitor sits above Muting.
const int functionButtonVisualOrder[FunctionSettingWindow::PageCount]
    = { GeneralPage, SensingPage,      InterlockPage, ReferencePage,
        MutingPage,  AreaSequencePage, EncoderPage };

// Guards the array accesses: -1 and the index of the empty page, which equals PageCount, are both
// rejected.
bool isFunctionPage(int page)
{
    return page >= 0 && page < FunctionSettingWindow::PageCount;
}
} // namespace

// m_settings starts out on the window's own settings, so there is a configuration to read before
// setSensorSettings is first called. The initializer relies on m_ownSettings being declared before
// m_settings.
FunctionSettingWindow::FunctionSettingWindow(QWidget *parent)
    : QDialog(parent),
      m_ownSettings(
          new SafetyData::SafetySensorSettings(nullptr, SensorTypeInformation::UnknownModel)),
      m_settings(m_ownSettings),
      m_buttonGroup(new QButtonGroup(this)),
      m_normalStyle(QStringLiteral("background-color: none;")),
      m_attentionStyle(QStringLiteral("background-color: yellow;"))
{
    // Must come before buildForm(), which already loads button icons from the resource.
    initFunctionWindowResources();
    buildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);

    // The encoder tab comes before reference and area sequence here, although its page is the last
    // one. Where two tabs write the same value during a save, the later one in this list wins.
    m_tabList
        = { m_tabs[GeneralPage], m_tabs[SensingPage],   m_tabs[InterlockPage],   m_tabs[MutingPage],
            m_tabs[EncoderPage], m_tabs[ReferencePage], m_tabs[AreaSequencePage] };

    for (int page = 0; page < PageCount; ++page) {
        QPushButton *button = m_buttons[page];
        if (!button)
            continue;
        // The page and button are captured by value, because both change with the next turn of the
        // loop.
        connect(button, &QPushButton::clicked, this, [this, page, button] {
            openPage(FunctionSettingWindowPageEnum(page));
            button->clearFocus();
        });
        // Not held back by m_loading: a tab that has to change a setting during a load still gets
        // its button coloured.
        connect(m_tabs[page], &ISensorSettingWidget::forceChangeSettings, this,
                [this, page] { markPage(page); });
    }
    for (ISensorSettingWidget *tab : qAsConst(m_tabList)) {
        connect(tab, &ISensorSettingWidget::updatePinAssign, this,
                &FunctionSettingWindow::guardedPinRefresh);
        // Without the m_loading check, a signal sent during the reload in applyDependentSettings()
        // would start another save and reload inside the first.
        connect(tab, &ISensorSettingWidget::changeDependenceSettings, this, [this] {
            if (!m_loading)
                applyDependentSettings();
        });
        connect(tab, &ISensorSettingWidget::changeDependenceAreaSettings, this, [this] {
            if (!m_loading)
                emit changeDependenceAreaSettings();
        });
        // Hands the window's close signal on to each tab, whether it comes from closeEvent() or
        // notifyWindowClose().
        connect(this, &FunctionSettingWindow::windowCloseSignal, tab,
                &ISensorSettingWidget::windowCloseEvent);
    }
    for (int page = 0; page < PageCount; ++page)
        m_buttonGroup->addButton(m_buttons[page], page);

    m_stackedWidget->setCurrentIndex(GeneralPage);
    setButtonStyle(GeneralPage, m_normalStyle);
}

FunctionSettingWindow::~FunctionSettingWindow()
{
    // m_settings is not deleted: it points either to this same object or to a configuration the
    // caller owns.
    delete m_ownSettings;
}

void FunctionSettingWindow::buildForm()
{
    setObjectName(QStringLiteral("FunctionSettingWindow"));
    resize(866, 502);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(5);
    outer->setContentsMargins(5, 5, 5, 5);
    auto *body = new QWidget(this);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body);

    auto *buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("functionButtons"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addLayout(buttons);

    auto *functionFrame = new QFrame(body);
    functionFrame->setObjectName(QStringLiteral("functionFrame"));
    functionFrame->setFrameShape(QFrame::Box);
    functionFrame->setFrameShadow(QFrame::Raised);
    auto *functionLayout = new QVBoxLayout(functionFrame);
    m_stackedWidget = new QStackedWidget(functionFrame);
    m_stackedWidget->setObjectName(QStringLiteral("functionStackedWidget"));
    functionLayout->addWidget(m_stackedWidget);
    bodyLayout->addWidget(functionFrame, 1);

    // Pages enter the stack in page order, so a stack index is also a page number. openPage(),
    // markPage() and currentPage() depend on that.
    for (int page = 0; page < PageCount; ++page) {
        const FunctionPageRow &row = functionPageRows[page];
        auto *pageWidget = new QWidget(m_stackedWidget);
        pageWidget->setObjectName(QLatin1String(row.pageName));
        auto *pageLayout = new QVBoxLayout(pageWidget);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        ISensorSettingWidget *tab = nullptr;
        // The concrete types matter beyond this point: setProtectionCount() and setAreaComments()
        // cast the interlock, muting and encoder tabs back with an unchecked static_cast. The last
        // branch gives a page without a type of its own a tab too, so no slot of m_tabs stays
        // null.
        if (page == GeneralPage)
            tab = new GeneralCommonTabWidget(pageWidget);
        else if (page == SensingPage)
            tab = new SensingCommonTabWidget(pageWidget);
        else if (page == InterlockPage)
            tab = new InterlockCommonSettingWidget(pageWidget);
        else if (page == MutingPage)
            tab = new MutingCommonSettingWidget(pageWidget);
        else if (page == ReferencePage)
            tab = new ReferenceCommonSettingWidget(pageWidget);
        else if (page == AreaSequencePage)
            tab = new AreaSequenceCommonSettingWidget(pageWidget);
        else if (page == EncoderPage)
            tab = new EncoderCommonTabWidget(pageWidget);
        else
            tab = new IdleSettingWidget(pageWidget);
        tab->setObjectName(QLatin1String(row.tabName));
        pageLayout->addWidget(tab);
        m_tabs[page] = tab;
        m_stackedWidget->addWidget(pageWidget);

        auto *button = new QPushButton(body);
        button->setObjectName(QLatin1String(row.buttonName));
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(page == SensingPage ? QSize(24, 32) : QSize(32, 32));
        if (*row.icon)
            button->setIcon(QIcon(QLatin1String(row.icon)));
        m_buttons[page] = button;
    }
    // Only the layout follows the visual order; m_buttons stays indexed by page number.
    for (int page : functionButtonVisualOrder)
        buttons->addWidget(m_buttons[page]);
    buttons->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Added after the seven function pages, so it gets stack index 7, which isFunctionPage()
    // rejects.
    auto *nonePage = new QWidget(m_stackedWidget);
    nonePage->setObjectName(QStringLiteral("nonePage"));
    auto *noneLayout = new QVBoxLayout(nonePage);
    auto *noneTabWidget = new QTabWidget(nonePage);
    noneTabWidget->setObjectName(QStringLiteral("noneTabWidget"));
    noneLayout->addWidget(noneTabWidget);
    m_stackedWidget->addWidget(nonePage);

    auto *pinAssignFrame = new QFrame(body);
    pinAssignFrame->setObjectName(QStringLiteral("pinAssignFrame"));
    pinAssignFrame->setFrameShape(QFrame::Box);
    pinAssignFrame->setFrameShadow(QFrame::Raised);
    auto *pinLayout = new QHBoxLayout(pinAssignFrame);
    pinLayout->setContentsMargins(0, 0, 0, 0);
    m_pinAssignWidget = new PinAssignWidget(pinAssignFrame);
    m_pinAssignWidget->setObjectName(QStringLiteral("pinAssignWidget"));
    m_pinAssignWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pinAssignWidget->setMinimumWidth(270);
    pinLayout->addWidget(m_pinAssignWidget);
    bodyLayout->addWidget(pinAssignFrame);
    // Comes last because it writes to the buttons, which must exist by then.
    retranslate();
}

void FunctionSettingWindow::retranslate()
{
    setWindowTitle(tr("Function settings"));
    const QString tooltips[PageCount]
        = { tr("General"),           tr("Sensing"),       tr("Interlock"), tr("Muting"),
            tr("Reference monitor"), tr("Area sequence"), tr("Encoder") };
    for (int page = 0; page < PageCount; ++page) {
        m_buttons[page]->setToolTip(tooltips[page]);
        m_buttons[page]->setText(QString());
    }
}

// Returns null for a page outside the function pages, such as -1.
ISensorSettingWidget *FunctionSettingWindow::tab(FunctionSettingWindowPageEnum page) const
{
    return isFunctionPage(page) ? m_tabs[page] : nullptr;
}

QPushButton *FunctionSettingWindow::button(FunctionSettingWindowPageEnum page) const
{
    return isFunctionPage(page) ? m_buttons[page] : nullptr;
}

// Can return 7 while the empty page is shown, so the result is not always a valid index for the
// tabs or buttons.
int FunctionSettingWindow::currentPage() const
{
    return m_stackedWidget->currentIndex();
}

void FunctionSettingWindow::applyDefinition(const QJsonObject &settingEditionModel,
                                            const FirmwareProfile &profile)
{
    // The tabs learn the firmware before they receive the definition, so a tab whose behaviour
    // follows the model can apply the definition accordingly.
    setFirmwareProfile(profile);
    for (ISensorSettingWidget *tab : qAsConst(m_tabList))
        tab->applyDefinition(settingEditionModel);
    m_pinAssignWidget->updateProductModels();
}

void FunctionSettingWindow::setFirmwareProfile(const FirmwareProfile &profile)
{
    m_profile = profile;
    // Only the window's own settings take the model; a configuration passed in by the caller is
    // left as it is.
    m_ownSettings->setModel(profile.model());
    for (ISensorSettingWidget *tab : qAsConst(m_tabList))
        tab->setFirmwareProfile(profile);
    m_pinAssignWidget->setFirmwareProfile(profile);
}

void FunctionSettingWindow::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Filling the tabs can make them emit change signals. While this is set, those signals cause
    // no pin refresh, no reload and no notice to the owner.
    m_loading = true;
    m_settings = settings;
    for (ISensorSettingWidget *tab : qAsConst(m_tabList))
        tab->load(settings);
    updateFunctionButton();
    // Called directly because guardedPinRefresh() would do nothing while m_loading is set. The
    // preview is thus built once, after the last tab has loaded.
    refreshPinAssign();
    m_loading = false;
}

void FunctionSettingWindow::saveSettings(SafetyData::SafetySensorSettings *settings)
{
    for (ISensorSettingWidget *tab : qAsConst(m_tabList))
        tab->save(settings);
}

void FunctionSettingWindow::setProtectionCount(const int &count)
{
    m_protectionCount = count;
    static_cast<InterlockCommonSettingWidget *>(m_tabs[InterlockPage])->setProtectionCount(count);
    static_cast<MutingCommonSettingWidget *>(m_tabs[MutingPage])->setProtectionCount(count);
}

void FunctionSettingWindow::setAreaComments(const QStringList &comments)
{
    // Only the encoder tab shows area comments.
    static_cast<EncoderCommonTabWidget *>(m_tabs[EncoderPage])->setAreaComments(comments);
}

// Runs the whole configuration through the tabs once, so that each tab sees what the others hold
// after a change that affects them.
void FunctionSettingWindow::applyDependentSettings()
{
    SensingSetting *sensing = m_settings->sensingSetting();
    // Read before init() and the save, since both work on the same settings object.
    const int activeAreas = sensing->activeAreas();
    m_settings->init();
    // Follows init() so that the tabs' values are written over the initialised settings; the
    // reverse order would let init() act on what the tabs had just saved.
    saveSettings(m_settings);
    // EtherCAT models choose their areas elsewhere; the count must outlive the cycle.
    if (m_profile.model() == 1 || m_profile.model() == 3)
        m_settings->sensingSetting()->setActiveAreas(activeAreas);
    setSensorSettings(m_settings);
}

void FunctionSettingWindow::guardedPinRefresh()
{
    if (!m_loading)
        refreshPinAssign();
}

void FunctionSettingWindow::refreshPinAssign()
{
    // A scratch copy: the preview never touches the live settings.
    auto *copy = new SafetyData::SafetySensorSettings(nullptr, m_profile);
    // Collects from the tabs rather than from m_settings, so the preview includes edits that have
    // not been saved yet.
    saveSettings(copy);
    m_pinAssignWidget->setSensorSettings(copy);
}

// Reads m_settings and not the tabs, so an edit shows here only once it has been saved there. The
// enabled states are set before the icons, because the lamp depends on them.
void FunctionSettingWindow::updateFunctionButton()
{
    const bool encoder = m_settings->encoderInputSetting()->enabled();
    // One enabled entry is enough; an empty list leaves the function off.
    bool interlock = false;
    for (const InterlockSetting *setting : m_settings->interlockSettings())
        interlock = interlock || setting->enabled();
    bool muting = false;
    for (const MutingSetting *setting : m_settings->mutingSettings())
        muting = muting || setting->enabled();
    const QList<int> used = m_settings->encoderInputSetting()->usedAreas();
    // With encoder input on, the areas its patterns use are counted without duplicates: 1, 1 and 2
    // count as two areas, so Area sequence can be opened. With only area 1 in use, it cannot.
    const int areas = encoder ? QSet<int>(used.begin(), used.end()).size()
                              : m_settings->sensingSetting()->activeAreas();

    // Muting excludes interlock and encoder input and they exclude muting: a function another
    // one excludes cannot be opened to be switched on. One the configuration holds on opens
    // all the same, with what it holds, so a sensor holding both is shown as it is.
    m_buttons[InterlockPage]->setEnabled(!muting || interlock);
    // With only interlock on, Muting is disabled while Interlock and Encoder stay open. With
    // interlock and muting both on, those two stay open and Encoder is disabled.
    m_buttons[MutingPage]->setEnabled((!interlock && !encoder) || muting);
    m_buttons[AreaSequencePage]->setEnabled(areas > 1);
    m_buttons[EncoderPage]->setEnabled(!muting || encoder);

    updateFunctionButtonIcon(m_buttons[InterlockPage], QStringLiteral("interlockIcon"), interlock);
    updateFunctionButtonIcon(m_buttons[MutingPage], QStringLiteral("mutingIcon"), muting);
    updateFunctionButtonIcon(m_buttons[EncoderPage], QStringLiteral("encoderIcon"), encoder);
    updateFunctionButtonIcon(m_buttons[ReferencePage], QStringLiteral("referenceIcon"),
                             m_settings->referenceMonitorSetting()->enabled());
    updateFunctionButtonIcon(m_buttons[AreaSequencePage], QStringLiteral("areaSequenceIcon"),
                             m_settings->areaSequenceSetting()->isEnabled());
}

// Draws the function's picture and then a lamp over it. A disabled button gets the disabled lamp
// even if its function is on.
void FunctionSettingWindow::updateFunctionButtonIcon(QPushButton *btn, QString baseIconName,
                                                     bool isFunctionEnable)
{
    const QRect square(0, 0, 32, 32);
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        painter.drawPixmap(square, QPixmap(QStringLiteral(":/icons/") + baseIconName), square);
        const QString lamp = !btn->isEnabled() ? QStringLiteral(":/icons/FunctionLampDisable")
            : isFunctionEnable                 ? QStringLiteral(":/icons/FunctionLampEnable")
                                               : QStringLiteral(":/icons/FunctionLampNone");
        painter.drawPixmap(square, QPixmap(lamp), square);
    }
    // A disabled button shows the composed picture, not a greyed one.
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
    btn->setIcon(icon);
}

void FunctionSettingWindow::setAreaData(QVector<QSharedPointer<AreaObject>> areas)
{
    Q_UNUSED(areas)
}

void FunctionSettingWindow::openPage(FunctionSettingWindowPageEnum page)
{
    int target = page;
    // -1 keeps the current function page; from the empty page at index 7 it goes to General.
    if (page == -1) {
        target = m_stackedWidget->currentIndex();
        if (!isFunctionPage(target))
            target = GeneralPage;
    }
    if (!isFunctionPage(target))
        return;
    m_stackedWidget->setCurrentIndex(target);
    // Tests the requested page, not the target, so a call with -1 leaves the button colours alone.
    if (isFunctionPage(page))
        setButtonStyle(page, m_normalStyle);
}

// The page on show is not marked, since its change is already in view. Another page keeps the
// attention colour until openPage() is called for it or the colours are reset.
void FunctionSettingWindow::markPage(int page)
{
    if (m_stackedWidget->currentIndex() == page)
        return;
    setButtonStyle(page, m_attentionStyle);
}

void FunctionSettingWindow::setButtonStyle(int page, const QString &styleSheet)
{
    if (!isFunctionPage(page))
        return;
    m_buttons[page]->setStyleSheet(styleSheet);
    // Sent for each call, even if the style is unchanged, so a listener can keep its own display
    // of the page colours in step.
    emit changeFunctionSettingColor(FunctionSettingWindowPageEnum(page), styleSheet);
}

void FunctionSettingWindow::resetFunctionButtonColors()
{
    for (int page = 0; page < PageCount; ++page)
        setButtonStyle(page, m_normalStyle);
}

// Tells the tabs and other listeners that the window is closing without closing the dialog itself.
void FunctionSettingWindow::notifyWindowClose()
{
    emit windowCloseSignal();
}

void FunctionSettingWindow::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event, so the tabs react before QDialog processes the
    // close.
    emit windowCloseSignal();
    QDialog::closeEvent(event);
}

void FunctionSettingWindow::changeEvent(QEvent *event)
{
    // Only texts set in retranslate() are renewed here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
