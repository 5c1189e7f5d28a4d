/*
 * Builds a tabbed editor whose pages edit one shared pattern, and keeps a warning in step with
 * their ticks. Most setters call the base class first and then pass the resulting state on to the
 * pages through forEachPage. Control also runs the other way: a tick on a page leads to
 * updateDisparityWarning, which reads the pages afresh instead of using the signal's argument.
 * m_pages finds a page by its kind, while m_tabOrder tells which kind sits at a tab position, so
 * the two numberings must not be mixed. The constructor has to fill both before the first
 * updateTexts.
 */
#include "encoderpatternstatic_4inputfsoewidget.h"

#include "encpatternstatic_4inputangularvelocitywidget.h"
#include "encpatternstatic_4inputindependentvelocitywidget.h"
#include "encpatternstatic_4inputvelocitywidget.h"
#include "formstyle.h"
#include "selectareacombobox.h"
#include "widgets/tabwidgetv2.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The pages are created without a parent and exist before setupUi, so the connections below can
// rely on both the pages and the form controls.
EncoderPatternStatic_4InputFSoEWidget::EncoderPatternStatic_4InputFSoEWidget(QWidget *parent)
    : AbstractEncoderPatternSettingWidget(parent),
      m_velocityPage(new EncPatternStatic_4InputVelocityWidget()),
      m_independentPage(new EncPatternStatic_4InputIndependentVelocityWidget()),
      m_angularPage(new EncPatternStatic_4InputAngularVelocityWidget())
{
    setupUi();
    using Self = EncoderPatternStatic_4InputFSoEWidget;
    using Velocity = EncPatternStatic_4InputVelocityWidget;
    using Independent = EncPatternStatic_4InputIndependentVelocityWidget;
    connect(m_selectAreaComboBox, &SelectAreaComboBox::currentIndexChanged, this,
            &Self::selectAreaChenaged);
    // The angular page is a kind of velocity page, so one loop can connect the same three signals
    // of both. The cast gives the initializer list a single element type.
    for (Velocity *page :
         { m_velocityPage.data(), static_cast<Velocity *>(m_angularPage.data()) }) {
        connect(page, &Velocity::changeZebEncoderVelocityCheck, this,
                &Self::updateDisparityWarning);
        connect(page, &Velocity::changeFsoeEncoderVelocityCheck, this,
                &Self::updateDisparityWarning);
        connect(page, &Velocity::changefsoeMainDeviceVelocityCheck, this,
                &Self::updateDisparityWarning);
    }
    connect(m_independentPage, &Independent::changeZebIndependentGroupBoxCheckBox, this,
            &Self::updateDisparityWarning);
    connect(m_independentPage, &Independent::changeFSoEIndependentGroupBoxCheckBox, this,
            &Self::updateDisparityWarning);

    m_tabOrder.clear();
    // The list order is the order of the tabs, which differs from the PageKind values: m_tabOrder
    // becomes 1, 0, 2, so tab position 0 shows the page of kind 1.
    const QList<QPair<int, AbstractEncoderPatternSettingWidget *>> tabs {
        { IndependentPage, m_independentPage },
        { VelocityPage, m_velocityPage },
        { AngularPage, m_angularPage }
    };
    for (const auto &tab : tabs) {
        m_tabWidget->addTab(tab.second, tabTitle(tab.first));
        m_pages.insert(tab.first, tab.second);
        m_tabOrder.append(tab.first);
    }
    // Needs the filled m_pages and m_tabOrder, as it walks the first to refresh the pages and the
    // second to name the tabs.
    updateTexts();
    // A tick on the FSoE encoder input decides whether four encoders are needed.
    connect(m_velocityPage, &Velocity::changeFsoeEncoderVelocityCheck, this,
            &Self::staticMonitoringChanged);
    connect(m_angularPage, &Velocity::changeFsoeEncoderVelocityCheck, this,
            &Self::staticMonitoringChanged);
    // updateTexts has just evaluated the warning and may have shown it. It is hidden again here,
    // so a new editor starts without one until the next updateDisparityWarning.
    m_warningLabel->hide();
}

EncoderPatternStatic_4InputFSoEWidget::~EncoderPatternStatic_4InputFSoEWidget()
{
    // The tab widget holds the pages but does not own them.
    for (const auto &page : qAsConst(m_pages))
        delete page.data();
}

void EncoderPatternStatic_4InputFSoEWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("EncoderPatternStatic_4InputFSoEWidget"));
    auto *layout = new QVBoxLayout(this);
    auto *selector = new QWidget(this);
    selector->setObjectName(QStringLiteral("selectAreaWidget"));
    FormStyle::setFontWeight(selector, FormStyle::Normal);
    auto *selectorLayout = new QHBoxLayout(selector);
    selectorLayout->setContentsMargins(0, 0, 0, 0);
    m_selectAreaLabel = new QLabel(selector);
    m_selectAreaLabel->setObjectName(QStringLiteral("label_2"));
    selectorLayout->addWidget(m_selectAreaLabel);
    m_selectAreaComboBox = new SelectAreaComboBox(selector);
    m_selectAreaComboBox->setObjectName(QStringLiteral("selectAreaComboBox"));
    selectorLayout->addWidget(m_selectAreaComboBox, 1);
    layout->addWidget(selector);
    m_warningLabel = FormStyle::warningLabel(this, "warningLabel");
    // Only a placeholder, since updateDisparityWarning replaces this text before the constructor
    // ends.
    m_warningLabel->setText(QStringLiteral("※Warning"));
    layout->addWidget(m_warningLabel);
    m_deadBandLabel = FormStyle::warningLabel(this, "label");
    layout->addWidget(m_deadBandLabel);
    m_tabWidget = new TabWidgetV2(this);
    m_tabWidget->setObjectName(QStringLiteral("tabWidget"));
    FormStyle::setFontWeight(m_tabWidget, FormStyle::Normal);
    layout->addWidget(m_tabWidget, 1);
    retranslateUi();
}

// Covers only the fixed texts. The disparity warning is put together from the current ticks, so
// updateTexts rebuilds it instead.
void EncoderPatternStatic_4InputFSoEWidget::retranslateUi()
{
    m_selectAreaLabel->setText(tr("Select area"));
    m_deadBandLabel->setText(
        tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid."));
}

EncPatternStatic_4InputVelocityWidget *EncoderPatternStatic_4InputFSoEWidget::velocityPage() const
{
    return m_velocityPage;
}

EncPatternStatic_4InputIndependentVelocityWidget *
EncoderPatternStatic_4InputFSoEWidget::independentPage() const
{
    return m_independentPage;
}

EncPatternStatic_4InputAngularVelocityWidget *
EncoderPatternStatic_4InputFSoEWidget::angularPage() const
{
    return m_angularPage;
}

TabWidgetV2 *EncoderPatternStatic_4InputFSoEWidget::tabWidget() const
{
    return m_tabWidget;
}

// Returns the warning currently in force, or an empty string when there is none.
QString EncoderPatternStatic_4InputFSoEWidget::warningText() const
{
    // isHidden reflects the explicit hide or show of the label itself. isVisible would also be
    // false while the whole editor is not on screen, and the warning would then be lost to the
    // caller.
    return m_warningLabel->isHidden() ? QString() : m_warningLabel->text();
}

// Needs no instance, and serves both for adding the tabs and for renaming them after a language
// change. A kind that is neither independent nor angular gets the velocity title.
QString EncoderPatternStatic_4InputFSoEWidget::tabTitle(int kind)
{
    switch (kind) {
    case IndependentPage:
        return independentMonitoringLabel();
    case AngularPage:
        return agvAngularVelocityMonitoringLabel();
    default:
        return agvVelocityMonitoringLabel();
    }
}

// Runs the operation on each page that still exists, in ascending order of kind (velocity,
// independent, angular), not in tab order.
template<typename Operation>
void EncoderPatternStatic_4InputFSoEWidget::forEachPage(Operation operation)
{
    for (const auto &page : qAsConst(m_pages)) {
        if (page)
            operation(page.data());
    }
}

void EncoderPatternStatic_4InputFSoEWidget::setPattern(
    const QSharedPointer<EncoderPatternSetting> &pattern)
{
    AbstractEncoderPatternSettingWidget::setPattern(pattern);
    forEachPage(
        [&pattern](AbstractEncoderPatternSettingWidget *page) { page->setPattern(pattern); });
    // Receives only the combo box, so it relies on the pattern that the base call above has taken
    // over.
    showStaticArea(m_selectAreaComboBox);
}

void EncoderPatternStatic_4InputFSoEWidget::setAreaCount(const int &count)
{
    AbstractEncoderPatternSettingWidget::setAreaCount(count);
    m_selectAreaComboBox->setItemCount(count);
}

void EncoderPatternStatic_4InputFSoEWidget::setSpeedRange(const int &limit12, const int &limit34)
{
    AbstractEncoderPatternSettingWidget::setSpeedRange(limit12, limit34);
    // The pages get the limits as the base class reports them, not the raw arguments, so the base
    // call has to come first. The setters below follow the same order.
    forEachPage([this](AbstractEncoderPatternSettingWidget *page) {
        page->setSpeedRange(speedLimit12(), speedLimit34());
    });
}

void EncoderPatternStatic_4InputFSoEWidget::setZebInputVisible(const int &visible)
{
    AbstractEncoderPatternSettingWidget::setZebInputVisible(visible);
    forEachPage([this](AbstractEncoderPatternSettingWidget *page) {
        page->setZebInputVisible(isZebInputVisible());
    });
}

void EncoderPatternStatic_4InputFSoEWidget::setFSoEInputVisible(const int &visible)
{
    AbstractEncoderPatternSettingWidget::setFSoEInputVisible(visible);
    forEachPage([this](AbstractEncoderPatternSettingWidget *page) {
        page->setFSoEInputVisible(isFSoEInputVisible());
    });
}

// Besides informing the pages, this shows or hides the angular tab and re-evaluates the warning,
// because ticks on the angular page count only while encoders 3 and 4 are in use.
void EncoderPatternStatic_4InputFSoEWidget::setEncoder34Used(const bool &used)
{
    AbstractEncoderPatternSettingWidget::setEncoder34Used(used);
    forEachPage([this](AbstractEncoderPatternSettingWidget *page) {
        page->setEncoder34Used(isEncoder34Used());
    });
    // setTabVisible takes a tab position, so the kind is looked up in m_tabOrder: kind 2 is found
    // at position 2 there, but kind 0 would be found at position 1.
    if (m_pages.contains(AngularPage))
        m_tabWidget->setTabVisible(m_tabOrder.indexOf(AngularPage), isEncoder34Used());
    updateDisparityWarning();
}

// No page depends on this flag here. It only decides whether the ZEB side is checked for the
// warning.
void EncoderPatternStatic_4InputFSoEWidget::setHardwareInputUsed(const bool &used)
{
    AbstractEncoderPatternSettingWidget::setHardwareInputUsed(used);
    updateDisparityWarning();
}

void EncoderPatternStatic_4InputFSoEWidget::updateTexts()
{
    forEachPage([](AbstractEncoderPatternSettingWidget *page) { page->updateTexts(); });
    updateDisparityWarning();
    updateTabTitles();
}

// The fixed labels and the composed texts are refreshed separately, so a language change needs
// both calls.
void EncoderPatternStatic_4InputFSoEWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTexts();
    }
}

void EncoderPatternStatic_4InputFSoEWidget::selectAreaChenaged(int)
{
    storeStaticArea(m_selectAreaComboBox->currentIndex());
}

// Names each side on which no page has monitoring ticked. With hardware input used and nothing
// ticked, the first line reads "ZEB / FSoE"; with only a ZEB tick it reads "FSoE"; with a tick on
// both sides the text stays empty and the label is hidden.
void EncoderPatternStatic_4InputFSoEWidget::updateDisparityWarning()
{
    // The angular page keeps existing while its tab is hidden, so its ticks must be left out
    // explicitly when encoders 3 and 4 are unused.
    const bool angular = isEncoder34Used();
    QString text;
    // Without hardware input the ZEB side is never named, whatever its ticks say.
    if (isHardwareInputUsed()) {
        const bool zeb = m_velocityPage->isZebVelocityChecked()
            || m_independentPage->isZebIndependentChecked()
            || (angular && m_angularPage->isZebVelocityChecked());
        if (!zeb)
            text = tr("ZEB");
    }
    const bool fsoe = m_velocityPage->isFsoeVelocityChecked()
        || m_independentPage->isFsoeIndependentChecked()
        || (angular && m_angularPage->isFsoeVelocityChecked());
    // The separator is added only when ZEB is already in the text, so a lone FSoE has no leading
    // slash.
    if (!fsoe) {
        if (!text.isEmpty())
            text += QStringLiteral(" / ");
        text += tr("FSoE");
    }
    if (!text.isEmpty())
        text += QLatin1Char('\n') + tr("Encoders velocity disparity would not be detected.");
    m_warningLabel->setText(text);
    m_warningLabel->setVisible(!text.isEmpty());
}

void EncoderPatternStatic_4InputFSoEWidget::updateTabTitles()
{
    // Every entry is renamed, hidden ones too, so a tab shown later carries the current language.
    for (int position = 0; position < m_tabOrder.size(); ++position)
        m_tabWidget->setEntryLabel(position, tabTitle(m_tabOrder.at(position)));
}
