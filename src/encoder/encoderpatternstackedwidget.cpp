/*
 * Builds the four editor pages and passes outside changes on by two routes: directly to the
 * two-encoder table, which exists from the start, and through the shared context, which the late
 * editors are made with. The pattern itself is held in the context, and pattern() fetches it from
 * there. When the limits or the area count change, the stored bands and areas are corrected first
 * and the context is told afterwards; for new limits the pattern is then set once more. Edits
 * travel the other way, as the signals for static area, speeds and areas.
 */
#include "encoderpatternstackedwidget.h"

#include "encoderangularspeedtable.h"
#include "encoderpattern2encodertablewidget.h"
#include "encoderpattern4encodertablewidget.h"
#include "encoderpatterncontext.h"
#include "encoderspeedtable.h"
#include "encoderstaticpatternpage.h"
#include "formstyle.h"
#include "settings/abstractencoderspeedtablechecker.h"
#include "settings/encoderinputsetting.h"
#include "settings/fieldbounds.h"
#include "speedtablechain.h"
#include "widgets/latepage.h"

#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// A page that comes with a layout keeps it; otherwise it gets a box layout without margins or
// spacing, so that the editor fills the page to its edges.
QWidget *patternStackPlace(QWidget *place, const char *name)
{
    place->setObjectName(QString::fromLatin1(name));
    if (!place->layout()) {
        auto *layout = new QVBoxLayout(place);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    return place;
}
} // namespace

// The pages are added in the order of the Page enum, because latePage() and setCurrentIndex() use
// its values as stack indexes. The area count is set last: that call reaches the two-encoder page,
// its speed table and the late page at FourEncoderPage, so these have to exist by then.
EncoderPatternStackedWidget::EncoderPatternStackedWidget(QWidget *parent)
    : QStackedWidget(parent),
      m_context(new EncoderPatternContext(this)),
      m_gridBands(createEncoderSpeedTableChecker(1, this))
{
    setObjectName(QStringLiteral("EncoderPatternStackedWidget"));
    setWindowTitle(QStringLiteral("StackedWidget"));
    QWidget *notUsed = patternStackPlace(new QWidget(this), "page1");
    m_notUsedLabel = new QLabel(notUsed);
    FormStyle::setFontWeight(m_notUsedLabel, FormStyle::Bold);
    m_notUsedLabel->setAlignment(Qt::AlignCenter);
    m_notUsedLabel->setText(tr("Not Used"));
    notUsed->layout()->addWidget(m_notUsedLabel);
    addWidget(notUsed);
    addWidget(patternStackPlace(
        new LatePage([this](QWidget *place) { return makeStaticPage(place); }, this), "page2"));

    // The two-encoder table chains the bands of every pattern shown into the encoders' limits,
    // which the configuration keeps: it is made with the stack.
    QWidget *twoEncoders = patternStackPlace(new QWidget(this), "page3");
    m_twoEncoderPage = new EncoderPattern2EncoderTableWidget(twoEncoders);
    const FieldBounds::Bounds speeds = FieldBounds::of(FieldBounds::EncoderSpeed);
    speedTable()->setSpeedRange(speeds.minimum, speeds.maximum);
    twoEncoders->layout()->addWidget(m_twoEncoderPage);
    addWidget(twoEncoders);
    // The table page writes into the pattern first; then the holder hears of it.
    connect(speedTable(), &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(m_twoEncoderPage, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            &EncoderPatternStackedWidget::encoderAreaChanged);

    addWidget(patternStackPlace(
        new LatePage([this](QWidget *place) { return makeFourEncoderPage(place); }, this),
        "page4"));
    // As the grid editor's velocity header starts.
    m_gridBands->setSpeedLimits(speeds.minimum, speeds.maximum);
    setCurrentIndex(NotUsedPage);
    selectAreaCountChanged(1);
}

QWidget *EncoderPatternStackedWidget::makeStaticPage(QWidget *place)
{
    auto *page = new EncoderStaticPatternPage(m_context, place);
    connect(page, &EncoderStaticPatternPage::staticAreaChanged, this,
            &EncoderPatternStackedWidget::staticAreaChanged);
    return page;
}

// Runs when the four-encoder editor is first needed. The editor is attached to the context before
// its signals are connected, so anything it emits while catching up does not reach the holder as
// an edit.
QWidget *EncoderPatternStackedWidget::makeFourEncoderPage(QWidget *place)
{
    auto *page = new EncoderPattern4EncoderTableWidget(place);
    page->follow(m_context);
    // updateDivisorMaximum() passes over this editor until it is made, so the limit in force is
    // applied here.
    applyDivisorMaximum(page);
    EncoderAngularSpeedTable *table = page->angularSpeedTable();
    connect(table, &EncoderAngularSpeedTable::encoderSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(table, &EncoderAngularSpeedTable::encoderAngularSpeedChanged, this,
            &EncoderPatternStackedWidget::encoderSpeedChanged);
    connect(page, &AbstractEncoderPatternSettingWidget::encoderAreaChanged, this,
            &EncoderPatternStackedWidget::encoderAreaChanged);
    return page;
}

LatePage *EncoderPatternStackedWidget::latePage(Page page) const
{
    // Valid for StaticPage and FourEncoderPage alone: the other two indexes hold plain widgets,
    // and a static cast does not check that.
    return static_cast<LatePage *>(widget(page));
}

bool EncoderPatternStackedWidget::isPageBuilt(Page page) const
{
    if (page == StaticPage || page == FourEncoderPage)
        return latePage(page)->isMade();
    return true;
}

EncoderStaticPatternPage *EncoderPatternStackedWidget::staticPage()
{
    return latePage(StaticPage)->page<EncoderStaticPatternPage>();
}

EncoderPattern4EncoderTableWidget *EncoderPatternStackedWidget::fourEncoderPage()
{
    return latePage(FourEncoderPage)->page<EncoderPattern4EncoderTableWidget>();
}

QSharedPointer<EncoderPatternSetting> EncoderPatternStackedWidget::pattern() const
{
    return m_context->pattern();
}

EncoderFromToInputWidget *EncoderPatternStackedWidget::velocityInput(int key)
{
    return staticPage()->velocityInput(key);
}

SelectAreaComboBox *EncoderPatternStackedWidget::selectArea()
{
    return staticPage()->selectArea();
}

EncoderSpeedTable *EncoderPatternStackedWidget::speedTable() const
{
    return m_twoEncoderPage->speedTable();
}

EncoderAngularSpeedTable *EncoderPatternStackedWidget::angularSpeedTable()
{
    return fourEncoderPage()->angularSpeedTable();
}

QList<int> EncoderPatternStackedWidget::notUsedAreaList()
{
    return QList<int>() << QVector<int>(176, EncoderPatternSetting::NoArea).toList();
}

// A pattern of none keeps the two-encoder table as it was.
void EncoderPatternStackedWidget::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    // The context takes a null pattern too. pattern() is null from then on, and chainGridBands(),
    // reload() and selectAreaCountChanged() skip their work on the pattern.
    m_context->setPattern(pattern);
    if (pattern)
        m_twoEncoderPage->setPattern(pattern);
}

// Sets the same pattern again so that the editors take up facts that changed around it, such as
// limits or the use of encoders 3/4.
void EncoderPatternStackedWidget::reload()
{
    if (pattern())
        setPattern(pattern());
}

// The two-encoder table chains its bands into the new limits and writes the result; the grid's
// velocity bands are chained here as its editor would, shown or not.
void EncoderPatternStackedWidget::updateEncoderLimitAbsoluteSpeed(int encoder12, int encoder34)
{
    m_twoEncoderPage->setSpeedRange(encoder12, encoder34);
    // The grid's bands are held to the lower of the two limits: 500 and 300 give a range from -300
    // to 300. They are chained twice, first with the new minimum and the maximum still the old
    // one, then with both new. The context gets the limits only after that, when the bands in the
    // pattern already fit.
    const int both = qMin(encoder12, encoder34);
    m_gridBands->setMinSpeed(-both);
    chainGridBands();
    m_gridBands->setMaxSpeed(both);
    chainGridBands();
    m_context->setLimits(encoder12, encoder34);
    reload();
}

void EncoderPatternStackedWidget::chainGridBands()
{
    if (EncoderPatternSetting *target = pattern().data()) {
        // The bands are chained in a local table, which counts for the pattern only once it is set
        // back.
        EncoderPatternSetting::SpeedTable bands = target->speeds4Input();
        m_gridBands->rechainArgs(bands, 0);
        target->setSpeeds4Input(bands);
    }
    // Sent without a pattern too, and twice for one change of limits, as both chaining passes end
    // here.
    emit encoderSpeedChanged();
}

// Moves the lower bound of the two-encoder table and chains its bands from there. Unlike
// updateEncoderLimitAbsoluteSpeed(), this leaves the grid's velocity bands alone.
void EncoderPatternStackedWidget::updateMinSpeed(int value)
{
    speedTable()->setMinSpeed(value);
    initMinSpeed(value);
    reload();
}

void EncoderPatternStackedWidget::updateMaxSpeed(int value)
{
    speedTable()->setMaxSpeed(value);
    initMaxSpeed(value);
    reload();
}

void EncoderPatternStackedWidget::initMinSpeed(int value)
{
    // The chaining depends on the edit flag, so setMinMaxSpeedEditEnabled() has to be called
    // earlier to count here.
    chainSpeedTableFromMinimum(speedTable(), value, m_minMaxSpeedEditEnabled);
}

void EncoderPatternStackedWidget::initMaxSpeed(int value)
{
    capSpeedTableToMaximum(speedTable(), value, m_minMaxSpeedEditEnabled);
}

// Cells of the grid past the count select the first area, as its editor shows them.
void EncoderPatternStackedWidget::moveGridAreasFrom(EncoderPatternSetting &pattern, int count)
{
    EncoderPatternSetting::AreaGrid grid = pattern.selectAreas4Input();
    bool moved = false;
    for (auto &column : grid) {
        for (EncoderSpeedArgs &cell : column) {
            // With a count of 4, area 3 stays, area 4 becomes 0, and NoArea stays although it may
            // lie above the count.
            if (cell.area() >= count && cell.area() != EncoderPatternSetting::NoArea) {
                cell.setArea(0);
                moved = true;
            }
        }
    }
    // A grid in which no cell moved is not written back.
    if (moved)
        pattern.setSelectAreas4InputList(grid);
}

void EncoderPatternStackedWidget::selectAreaCountChanged(int count)
{
    // Read before the page hears of the new count, so the correction below starts from the areas
    // selected under the old one.
    QList<int> areas = speedTable()->selectAreas();
    m_twoEncoderPage->setAreaCount(count);
    for (int &area : areas) {
        if (area >= count)
            area = 0;
    }
    {
        // Without the blocker, the corrected areas could be reported as if the user had edited the
        // table.
        const QSignalBlocker speeds(speedTable());
        speedTable()->setSelectAreas(areas);
    }
    if (EncoderPatternSetting *target = pattern().data()) {
        moveGridAreasFrom(*target, count);
        // A static area that is still offered stays; one that is not becomes the first area.
        if (target->staticArea() >= count)
            target->setStaticArea(0);
        // The table was silent above, so its areas are put into the pattern here.
        target->setSelectAreas(speedTable()->selectAreas());
    }
    m_context->setAreaCount(count);
    // Has to follow the context's new count, which applyDivisorMaximum() reads.
    updateDivisorMaximum();
    // The grid's editor tells of its new area count as a change of areas, made or not.
    emit encoderAreaChanged();
}

void EncoderPatternStackedWidget::updateDivisorMaximum()
{
    applyDivisorMaximum(m_twoEncoderPage);
    // Asks for the editor only if it is already made, so a new limit does not cause it to be
    // built.
    if (auto *page = latePage(FourEncoderPage)->madePage<QWidget>())
        applyDivisorMaximum(page);
}

void EncoderPatternStackedWidget::applyDivisorMaximum(QWidget *page) const
{
    // The divisor can exceed neither the set maximum nor the area count, and the range never
    // becomes empty: 176 and 5 areas give 5, while a count of 0 gives 1.
    const int maximum = qMax(1, qMin(m_divisorMaximum, m_context->areaCount()));
    // The box is found by its object name and used without a check, so both encoder editors have
    // to keep a spin box of this name.
    auto *box = page->findChild<QSpinBox *>(QStringLiteral("speedDivisorSpinBox"));
    box->setMinimum(1);
    box->setMaximum(maximum);
}

void EncoderPatternStackedWidget::setDivisorMaximum(int maximum)
{
    m_divisorMaximum = maximum;
    updateDivisorMaximum();
}

void EncoderPatternStackedWidget::pasteFromClipBoard()
{
    // Called by name at run time: if the slot were renamed, this would still compile but do
    // nothing except warn.
    QMetaObject::invokeMethod(m_twoEncoderPage, "pasteFromClipBoard");
}

void EncoderPatternStackedWidget::setAreaComments(QStringList comments)
{
    m_twoEncoderPage->setAreaComments(comments);
    m_context->setAreaComments(comments);
}

void EncoderPatternStackedWidget::setMinMaxSpeedEditEnabled(bool isEnable)
{
    m_minMaxSpeedEditEnabled = isEnable;
    m_twoEncoderPage->setMinMaxSpeedEditEnabled(isEnable);
}

void EncoderPatternStackedWidget::useEncoderInput34Checked(bool enabled)
{
    m_context->setEncoder34Used(enabled);
    reload();
}

void EncoderPatternStackedWidget::calculatorClicked()
{
    // Makes the four-encoder editor if need be, whereas calculaterWindowClosed() does nothing for
    // one that is not made.
    fourEncoderPage()->calculatorClicked();
}

void EncoderPatternStackedWidget::setEncoderRightSideText(int select)
{
    m_context->setRightSide(select == 1 ? EncoderInputSetting::ENCODER_34_ARE_RIGHT
                                        : EncoderInputSetting::ENCODER_12_ARE_RIGHT);
}

void EncoderPatternStackedWidget::calculaterWindowClosed()
{
    if (auto *page = latePage(FourEncoderPage)->madePage<EncoderPattern4EncoderTableWidget>())
        page->windowCloseEvent();
}

void EncoderPatternStackedWidget::setCalculatorBaseLine(int baseLine)
{
    m_context->setBaseLine(baseLine);
}

void EncoderPatternStackedWidget::applyIndependentCheckDefinition(const QJsonObject &definition)
{
    const QJsonValue visible = definition.value(QStringLiteral("visible"));
    // Only a JSON true shows the check; a missing key, a number or the string "true" hides it.
    m_context->setIndependentCheckVisible(visible.isBool() && visible.toBool());
    reload();
}

void EncoderPatternStackedWidget::changeEvent(QEvent *event)
{
    QStackedWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_notUsedLabel->setText(tr("Not Used"));
}
