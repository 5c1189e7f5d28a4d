/*
 * Shows an area as tool box pages and keeps pages, plot outlines and area in step. setArea stores
 * the area and either runs makeEditors at once or marks the editors as due; ensureEditors makes
 * them later, when the view or plot shows or a getter needs them. makeEditors refills existing
 * pages by position, so one page index serves the tool box, the stack and its editors. A change in
 * the area returns through areaChanged to refreshFromArea, which runs setArea again and restores
 * the selection. Outline changes are gathered into one queued pass that works out the fills. An
 * editor receives the plotter as it is created, so setPlotter belongs before the first editors are
 * made.
 */
#include "areaview.h"

#include "areas/areaobject.h"
#include "areas/regionobject.h"
#include "catalogue/zonecountlimits.h"
#include "ktoolbox.h"
#include "platform/resourceicon.h"
#include "plotareaform.h"
#include "protocol/measurementresponse.h"
#include "qgraphicsselectablepathitem.h"
#include "regionactionmenu.h"
#include "regionview.h"
#include "settings/commentfilter.h"
#include "zonestacking.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <utility>

namespace {

QIcon areaViewColourIcon(const QColor &colour, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

AreaView::AreaView(QWidget *parent) : QWidget(parent)
{
    // The form's widgets are null until this has run, and the icons, menu and connections below
    // dereference them.
    buildForm();
    m_regionMenu = new RegionActionMenu(this);
    // The group starts with neither parent nor scene, so the view owns it until setPlotter hands
    // it to a plot; the destructor sorts out the cases.
    m_backgroundItem = new QGraphicsItemGroup;
    m_backgroundItem->setZValue(backgroundAreaStackingValue);
    m_backgroundItem->hide();

    m_addMenu = new QMenu(this);
    m_protectionAction = m_addMenu->addAction(areaViewColourIcon(Qt::red, 24), QString());
    m_warningAction = m_addMenu->addAction(areaViewColourIcon(Qt::yellow, 24), QString());
    m_addButton->setMenu(m_addMenu);
    m_addButton->setPopupMode(QToolButton::InstantPopup);

    m_toolBox->setCheckedIcon(resourceIcon(QStringLiteral(":/KToolBox/on")));
    m_toolBox->setUncheckedIcon(resourceIcon(QStringLiteral(":/KToolBox/off")));
    m_toolBox->setDeadZoneCheckedIcon(resourceIcon(QStringLiteral(":/KToolBox/deadZoneOn")));
    m_toolBox->setDeadZoneUncheckedIcon(resourceIcon(QStringLiteral(":/KToolBox/deadZoneOff")));
    m_toolBox->setValidIcon(resourceIcon(QStringLiteral(":/KToolBox/areaConfirmOK")));
    m_toolBox->setInvalidIcon(resourceIcon(QStringLiteral(":/KToolBox/areaConfirmNG")));
    m_toolBox->setRemoveIcon(resourceIcon(QStringLiteral(":/KToolBox/remove")));
    retranslate();

    connect(m_protectionAction, &QAction::triggered, this, [this] {
        if (!m_area)
            return;
        m_area->addRegion(RegionType::ProtectionRegionType);
        renumberPages();
        emit changeProtectionRegionCount();
    });
    connect(m_warningAction, &QAction::triggered, this, [this] {
        if (!m_area)
            return;
        m_area->addRegion(RegionType::WarningRegionType);
        renumberPages();
    });
    connect(m_toolBox, &KToolBox::itemToggled, this, &AreaView::regionPathChanged);
    connect(m_toolBox, &KToolBox::deadZoneToggled, this, &AreaView::regionDeadZoneViewChanged);
    // Stack index 1 is the muting editor. The page is turned before currentRegionChanged so that
    // the editor enabled there is the one on display.
    connect(m_toolBox, &KToolBox::mutingButtonClicked, this, [this](int index) {
        m_toolBox->setCurrentIndex(index);
        if (QStackedWidget *page = stack(index))
            page->setCurrentIndex(1);
        currentRegionChanged(index, 1);
    });
    connect(m_toolBox, &KToolBox::removeButtonClicked, this, [this](int index) {
        // The tool box has let go of the page already; its editors go once control returns.
        const auto stacks
            = m_toolBox->findChildren<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QStackedWidget *page : stacks) {
            // A direct child stack the tool box no longer indexes is a removed page. Its editors
            // let go of their zones before removeRegion below takes the zone out of the area.
            if (m_toolBox->indexOf(page) < 0) {
                for (int e = 0; e < page->count(); ++e)
                    qobject_cast<RegionView *>(page->widget(e))->setRegion(nullptr);
                page->deleteLater();
            }
        }
        if (!m_area)
            return;
        // Disabled and muting regions have no page, so a page index must be translated before it
        // can address a region of the area.
        m_area->removeRegion(m_area->regionIndexForPage(index));
        renumberPages();
        emit changeProtectionRegionCount();
    });
    // The button id doubles as the stack index: 0 turns to the region's editor, 1 to its muting
    // editor.
    connect(m_toolBox, &KToolBox::currentClicked, this, [this](int index, int buttonId) {
        if (QStackedWidget *page = stack(index))
            page->setCurrentIndex(buttonId);
        currentRegionChanged(index, buttonId);
    });
    connect(m_comment, &QLineEdit::textEdited, this, &AreaView::areaSettingsCommentChanged);
    connect(m_comment, &QLineEdit::editingFinished, this, &AreaView::changeAreaComment);
    // valueChanged also fires for values set from code. When setArea fills the spin box, m_area is
    // already the new area, so the count goes back to the area it came from and not to the
    // previous one.
    connect(m_scanSkipSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_area)
            m_area->setScanSkipCount(value);
    });
}

AreaView::~AreaView()
{
    // A plot that went first has deleted the group with its scene.
    if (m_plotter)
        m_plotter->removePlotItem(m_backgroundItem);
    // Three cases: with a live plot the group has just been taken out and is deleted here; a group
    // that never joined a plot is deleted too; a group that was added and whose plot is gone is
    // left alone, since deleting it again would be a double free.
    if (m_plotter || !m_backgroundAdded)
        delete m_backgroundItem;
}

void AreaView::changeEvent(QEvent *event)
{
    // The covers depend on isEnabled(), which coverLowerZones reads as the difference between
    // showing and editing.
    if (event->type() == QEvent::EnabledChange)
        coverLowerZonesLater();
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // An empty label means setRestRegions has not run yet; rewriting it then would show a
        // remaining count of 0 that nobody supplied.
        if (!m_regionCountUpper->text().isEmpty())
            setRestRegions(m_restRegions);
    }
    QWidget::changeEvent(event);
}

// Null for an index without a page. makeEditors relies on this to know when a new page is needed,
// and the loops here use it to skip.
QStackedWidget *AreaView::stack(int index) const
{
    return qobject_cast<QStackedWidget *>(m_toolBox->widget(index));
}

// Makes waiting editors first, so even this const getter can build pages. Stack index 1 gives null
// until the page has had a muting zone.
RegionView *AreaView::regionView(int index, int stackIndex) const
{
    ensureEditors();
    QStackedWidget *page = stack(index);
    return page ? qobject_cast<RegionView *>(page->widget(stackIndex)) : nullptr;
}

RegionView *AreaView::currentRegionView(int index) const
{
    ensureEditors();
    QStackedWidget *page = stack(index);
    return page ? qobject_cast<RegionView *>(page->currentWidget()) : nullptr;
}

// Walks the pages as they are, without ensureEditors, so that working out covers doesn't force
// waiting editors into being.
void AreaView::forEachEditor(const std::function<void(RegionView *)> &action) const
{
    for (int p = 0; p < m_toolBox->count(); ++p) {
        QStackedWidget *page = stack(p);
        for (int e = 0; page && e < page->count(); ++e)
            action(qobject_cast<RegionView *>(page->widget(e)));
    }
}

void AreaView::coverLowerZonesLater()
{
    // The flag folds repeated requests into one: three outline changes in the same event queue a
    // single call, which runs when control is back in the event loop.
    if (std::exchange(m_coversDue, true))
        return;
    QMetaObject::invokeMethod(this, &AreaView::coverLowerZones, Qt::QueuedConnection);
}

void AreaView::coverLowerZones()
{
    // Cleared before the work, so an outline change reported from here on queues a fresh pass
    // instead of being lost.
    m_coversDue = false;
    QList<QGraphicsSelectablePathItem *> outlines;
    forEachEditor([&outlines](RegionView *editor) {
        QGraphicsSelectablePathItem *outline = editor ? editor->outlineItem() : nullptr;
        if (outline && editor->region())
            outlines << outline;
    });
    // A disabled view only shows its zones. In an enabled one every cover below stays empty, which
    // also clears covers left from showing.
    const bool showing = !isEnabled();
    // A read that gives the zones the view shows already sets every outline again: the unions
    // would come out as they are.
    if (coversCurrent(outlines, showing))
        return;
    m_coverSources.clear();
    m_coversShowing = showing;
    for (QGraphicsSelectablePathItem *outline : qAsConst(outlines)) {
        QPainterPath cover;
        // Only visible outlines with a strictly higher z value count. With z values 1, 2 and 3,
        // the lowest is covered by the union of the other two, the middle one by the top one, and
        // the top one by nothing; equal values don't cover each other.
        for (const QGraphicsSelectablePathItem *above : qAsConst(outlines)) {
            if (showing && above != outline && above->isVisible()
                && above->zValue() > outline->zValue())
                cover = cover.united(above->path());
        }
        outline->setFillCover(cover);
        m_coverSources.append(
            { outline, outline->path(), outline->zValue(), outline->isVisible(), cover });
    }
}

// Compares by position, so the same outlines in another order count as changed. The stored outline
// pointer is compared but not followed, because that outline may have been deleted since. Checking
// the cover as well catches an outline whose cover was replaced after the last pass.
bool AreaView::coversCurrent(const QList<QGraphicsSelectablePathItem *> &outlines,
                             bool showing) const
{
    if (showing != m_coversShowing || outlines.size() != m_coverSources.size())
        return false;
    for (int i = 0; i < outlines.size(); ++i) {
        const QGraphicsSelectablePathItem *outline = outlines.at(i);
        const CoverSource &source = m_coverSources.at(i);
        if (outline != source.outline || outline->zValue() != source.stacking
            || outline->isVisible() != source.visible || outline->path() != source.path
            || outline->fillCover() != source.cover)
            return false;
    }
    return true;
}

// Applies the change to each warning region of the area, whether or not it is enabled and has a
// page.
void AreaView::propagateToWarnings(const std::function<void(AbstractRegionObject *)> &change)
{
    if (!m_area)
        return;
    for (const QSharedPointer<AbstractRegionObject> &region : *m_area) {
        if (region && region->zoneType() == RegionType::WarningRegionType)
            change(region.data());
    }
}

RegionView *AreaView::addEditor(QStackedWidget *page)
{
    auto *editor = new RegionView(page);
    connect(editor, &RegionView::regionSelected, this, &AreaView::regionSelected);
    connect(editor, &RegionView::outlineChanged, this, &AreaView::coverLowerZonesLater);
    connect(editor, &RegionView::regionLabelChanged, this, &AreaView::updateTabsLabel);
    // The page index is read when the signal arrives, not when the connection is made, because
    // renumberPages and makeEditors can change it.
    connect(editor, &RegionView::visibleStateChecked, this,
            [this, editor](bool checked) { stacksChanged(editor->pageIndex(), checked); });
    // The stack is empty only while its first editor, the region's own, is being made; addWidget
    // comes at the end for that reason. The muting editor therefore never passes its settings on
    // to the warning regions. The mode flags are tested when a signal arrives, so changing a flag
    // takes effect on existing editors.
    if (page->count() == 0) {
        connect(editor, &RegionView::regionMinDetectionChanged, this, [this](int width) {
            if (!m_isWarningVisible)
                propagateToWarnings(
                    [width](AbstractRegionObject *region) { region->setMinDetectionWidth(width); });
        });
        connect(editor, &RegionView::rainFilterChanged, this, [this](bool on) {
            propagateToWarnings(
                [on](AbstractRegionObject *region) { region->setRainFilterEnable(on); });
        });
        connect(editor, &RegionView::onDelayChanged, this, [this](int delay) {
            if (m_msVnCompatibleMode)
                propagateToWarnings(
                    [delay](AbstractRegionObject *region) { region->setOnDelay(delay); });
        });
        connect(editor, &RegionView::offDelayChanged, this, [this](int delay) {
            if (m_msVnCompatibleMode)
                propagateToWarnings(
                    [delay](AbstractRegionObject *region) { region->setOffDelay(delay); });
        });
    }
    if (m_plotter)
        editor->setPlotter(m_plotter);
    page->addWidget(editor);
    return editor;
}

QStackedWidget *AreaView::createPage(const QIcon &icon, const QString &title)
{
    // The muting zone's editor comes with the first muting zone of the page. The page takes
    // its place in the tool box before the editor is made in it: moving a made editor there
    // would polish its whole tree again.
    auto *page = new QStackedWidget(this);
    {
        // The tool box stays silent during the insertion, as its handlers would otherwise meet a
        // page that has no editor yet.
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->insertItem(-1, page, icon, title);
    }
    addEditor(page);
    return page;
}

// Takes the area to edit, or null to empty the view. It is also the refresh path: refreshFromArea
// passes the current area again, so everything here must bear repeating.
void AreaView::setArea(QSharedPointer<AreaObject> area)
{
    if (!m_toolBox)
        return;
    const int previousId = m_area ? m_area->id() : -1;
    m_area = area;
    const QSignalBlocker selfBlocker(this);
    if (!m_area) {
        // Nothing may stay pending without an area: a leftover reset would otherwise be applied to
        // the next area.
        m_editorsDue = false;
        m_selectionResetDue = false;
        while (m_toolBox->count() > 0)
            removeLastPage();
        return;
    }
    // Only a different area id ticks all pages again. Going from area 2 to area 3 shows every
    // zone, while a refresh of area 3 leaves the user's ticks as they are.
    if (previousId != m_area->id())
        m_checkPagesDue = true;
    m_regionMenu->setArea(m_area);
    if (m_areaActionMenu)
        m_areaActionMenu->setRestRegions(m_restRegions + m_area->regionCount());
    m_areaSettings->setVisible(!m_area->isReferenceArea());
    m_comment->setText(m_area->comment());
    m_scanSkipSpinBox->setValue(m_area->scanSkipCount());
    // Each refresh passes here again; without the unique connection one change would run
    // refreshFromArea several times.
    connect(m_area.data(), &AreaObject::areaChanged, this, &AreaView::refreshFromArea,
            Qt::UniqueConnection);
    if (editorsWanted())
        makeEditors();
    else
        m_editorsDue = true;
}

// Decides between making editors at once and leaving them due. Unless setEditorsMadeWhenShown was
// turned on, the answer is yes.
bool AreaView::editorsWanted() const
{
    // The editors draw the zones on the plot, which may show without the view.
    return !m_editorsWhenShown || isVisible() || (m_plotter && m_plotter->isVisible());
}

// Fills one page for each region that qualifies, reusing pages by position, and needs a non-null
// m_area. v counts regions and p counts pages: a protection region, a disabled one and a warning
// region at v 0, 1 and 2 end up on pages 0 and 1.
void AreaView::makeEditors()
{
    // Cleared before any editor is touched, so that a getter called while they are being filled
    // doesn't start making them again through ensureEditors.
    m_editorsDue = false;
    const bool checkPages = std::exchange(m_checkPagesDue, false);
    const QSignalBlocker selfBlocker(this);
    int p = 0;
    for (int v = 0; v < m_area->size(); ++v) {
        auto *region = qobject_cast<RegionObject *>(m_area->regionAt(v));
        if (!region || !region->isEnabled() || region->zoneType() == RegionType::MutingRegionType)
            continue;
        const QIcon icon = areaViewColourIcon(region->color(), 32);
        QStackedWidget *page = stack(p);
        if (!page)
            page = createPage(icon, region->label());
        auto *editor = qobject_cast<RegionView *>(page->widget(0));
        auto *mutingEditor = qobject_cast<RegionView *>(page->widget(1));
        editor->setMinDetectionWidthModel(m_minDetectionWidthModel);
        editor->setRainFilterVisible(m_rainFilterVisible);
        editor->setReferenceParameterVisible(m_referenceParameterVisible);
        editor->setMSVNCompatibleModeEnabled(m_msVnCompatibleMode);
        editor->setWarningVisible(m_warningVisible);
        editor->setWarningMasterDelayVisible(m_warningMasterDelayVisible);
        editor->setRegion(region);
        editor->setMSVNCompatibleModeEnabled(m_msVnCompatibleMode);

        // Muting needs three things: it is on for the area, on for this region's id, and the
        // region is a protection region.
        const bool hasMuting = m_area->isMutingEnabled()
            && m_area->isMutingItemEnabled(region->id())
            && region->zoneType() == RegionType::ProtectionRegionType;
        m_toolBox->setMutingButtonVisible(p, hasMuting);
        RegionObject *muting = nullptr;
        if (hasMuting) {
            muting = qobject_cast<RegionObject *>(
                m_area->region(RegionType::MutingRegionType, region->id()));
            if (muting) {
                // A muting region has the same id as its protection region and takes its range
                // limits from it. They are set before setRegion, so the editor starts from the
                // right limits.
                muting->setMasterRegion(m_area->sharedRegionAt(v));
                muting->setMaxRange(region->maxRange());
                muting->setMinRange(region->minRange());
                if (!mutingEditor)
                    mutingEditor = addEditor(page);
                mutingEditor->setRegion(muting);
            }
        } else {
            // A reused page may still hold the muting zone of an earlier region; it is released
            // and the page turned back to the region's own editor.
            if (mutingEditor)
                mutingEditor->setRegion(nullptr);
            page->setCurrentIndex(0);
        }
        if (checkPages)
            m_toolBox->setItemChecked(p, true);
        m_toolBox->setItemDeadZoneChecked(p, false);
        const bool protection = region->zoneType() == RegionType::ProtectionRegionType;
        const bool warning = region->zoneType() == RegionType::WarningRegionType;
        // The first protection region can't be removed. With two protection regions and one
        // warning region, page 0 has no remove button while pages 1 and 2 have one, provided
        // adding regions is offered at all.
        m_toolBox->setRemoveButtonVisible(
            p, m_regionAddButtonVisible && ((protection && p != 0) || warning));
        m_toolBox->setItemText(p, region->label());
        m_toolBox->setItemIcon(p, icon);

        QStringList errors;
        bool valid = region->validate(&errors);
        // validate stands on the left so that it runs even when the protection region has already
        // failed; the other way round, the muting region's errors would go missing from the list.
        if (hasMuting && muting)
            valid = muting->validate(&errors) && valid;
        m_toolBox->setItemValid(p, valid);
        m_toolBox->setItemErrors(p, errors);
        editor->setPageIndex(p);
        if (mutingEditor)
            mutingEditor->setPageIndex(p);
        ++p;
    }
    // Pages beyond the last region are surplus: with five pages and three regions, pages 4 and 3
    // go, leaving the remaining indexes unchanged.
    while (m_toolBox->count() > p)
        removeLastPage();
}

void AreaView::ensureEditors() const
{
    if (!m_editorsDue || !m_area)
        return;
    // The editors are the view's content: making them when first read changes nothing a
    // caller of a const function could see otherwise.
    auto *self = const_cast<AreaView *>(this);
    self->makeEditors();
    // makeEditors has cleared m_editorsDue by now, so neither of these calls turns back early. A
    // reset asked for while the editors waited wins over the tool box's current page.
    if (std::exchange(self->m_selectionResetDue, false))
        self->resetSelection();
    else
        self->regionSelected(m_toolBox->currentIndex());
}

// With the option on, the plot is watched for its show event, since it can appear while the view
// stays hidden. Turning it off makes any waiting editors right away, as no show event would be
// watched for on the plot.
void AreaView::setEditorsMadeWhenShown(bool on)
{
    m_editorsWhenShown = on;
    if (m_plotter) {
        if (on)
            m_plotter->installEventFilter(this);
        else
            m_plotter->removeEventFilter(this);
    }
    if (!on)
        ensureEditors();
}

void AreaView::showEvent(QShowEvent *event)
{
    ensureEditors();
    QWidget::showEvent(event);
}

bool AreaView::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the plot's own destruction passes its last events through here, and
    // the guarded pointer must not be read as a plot while it is only a widget any more.
    if (event->type() == QEvent::Show && watched == m_plotter)
        ensureEditors();
    return QWidget::eventFilter(watched, event);
}

// Outside callers expect filled pages, so waiting editors are made first. Code in this class uses
// m_toolBox directly where it must not cause that.
KToolBox *AreaView::toolBox() const
{
    ensureEditors();
    return m_toolBox;
}

// The editors drop their zones first and the page is deleted later, because a signal from one of
// its editors may still be running when the page goes.
void AreaView::removeLastPage()
{
    const int last = m_toolBox->count() - 1;
    QStackedWidget *page = stack(last);
    if (!page)
        return;
    for (int e = 0; e < page->count(); ++e)
        qobject_cast<RegionView *>(page->widget(e))->setRegion(nullptr);
    m_toolBox->removeItem(last);
    page->deleteLater();
}

void AreaView::renumberPages()
{
    if (!m_area)
        return;
    // n is a page index and the region count merely bounds the loop. With two protection, two
    // muting and one warning region it runs to 4 while the pages end at 2; stack returns null for
    // the rest.
    for (int n = 0; n < m_area->size(); ++n) {
        QStackedWidget *page = stack(n);
        if (!page)
            continue;
        for (int e = 0; e < page->count(); ++e)
            qobject_cast<RegionView *>(page->widget(e))->setPageIndex(n);
    }
}

void AreaView::refreshFromArea()
{
    if (m_area) {
        {
            const QSignalBlocker blocker(m_comment);
            m_comment->setText(m_area->comment());
        }
        {
            // Unblocked, the spin box would write the count back into the area in the middle of
            // the area's own change notification.
            const QSignalBlocker blocker(m_scanSkipSpinBox);
            m_scanSkipSpinBox->setValue(m_area->scanSkipCount());
        }
        setArea(m_area);
        // setArea refills the pages but doesn't enable an editor on them; this puts the selection
        // back on the current page.
        regionSelected(m_toolBox->currentIndex());
    }
    updateTabsLabel();
    updateAddActions();
}

// Makes one editor the active one. All others are disabled, including the other editor on the same
// page, and a disabled area leaves even the selected one disabled.
void AreaView::currentRegionChanged(int index, int stackIndex)
{
    const bool enabled = m_area && m_area->isEnabled();
    m_areaSettings->setEnabled(enabled);
    for (int p = 0; p < m_toolBox->count(); ++p) {
        QStackedWidget *page = stack(p);
        for (int e = 0; page && e < page->count(); ++e) {
            auto *editor = qobject_cast<RegionView *>(page->widget(e));
            const bool selected = p == index && e == stackIndex;
            editor->setEnabled(enabled && selected);
            if (selected) {
                editor->setVisibilityChecked(true);
                if (RegionObject *region = editor->region()) {
                    // The region menu acts on this zone, so copy, cut, paste and delete follow the
                    // selection.
                    m_regionMenu->setZoneType(region->zoneType());
                    m_regionMenu->setRegionId(region->id());
                }
            }
        }
        // The current page can't be unticked, which keeps the zone being edited on the plot; its
        // dead zone display is the only one that can be switched.
        m_toolBox->setItemCheckEnabled(p, p != index);
        m_toolBox->setItemDeadZoneEnabled(p, p == index);
    }
    m_toolBox->setItemChecked(index, true);
    m_toolBox->setItemDeadZoneChecked(index, false);
    updateAddActions();
}

void AreaView::regionSelected(int index)
{
    // Waiting editors select the current page when they are made.
    if (m_editorsDue)
        return;
    // Covers both -1 and an index past the end, as after a removal: index 3 with three pages
    // becomes 2. Without pages it becomes -1, stack gives null and nothing is selected.
    if (index < 0 || index >= m_toolBox->count())
        index = m_toolBox->count() - 1;
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(index);
    }
    if (QStackedWidget *page = stack(index))
        currentRegionChanged(index, page->currentIndex());
}

// Selects the region editor of the first page. While editors wait, the request is only remembered,
// and ensureEditors carries it out.
void AreaView::resetSelection()
{
    if (m_editorsDue) {
        m_selectionResetDue = true;
        return;
    }
    if (QStackedWidget *page = stack(0))
        page->setCurrentIndex(0);
    const int index = m_toolBox->count() > 0 ? 0 : -1;
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(index);
    }
    if (QStackedWidget *page = stack(index))
        currentRegionChanged(index, page->currentIndex());
}

void AreaView::updateAddActions()
{
    if (!m_area)
        return;
    int regions = m_area->regionCount();
    const bool muting = m_area->isMutingEnabled();
    // Muting regions don't count towards the area's limit, as they come along with their
    // protection region.
    if (muting)
        regions = m_area->regionCount(RegionType::ProtectionRegionType)
            + m_area->regionCount(RegionType::WarningRegionType);
    // The zones an area takes; the remaining budget restricts the kinds only once it could not
    // hold a whole area more.
    const int mostZones = ZoneCountLimits::mostZones(m_area->profile().model());
    // A limit of 0 or less means the area's own zone count doesn't restrict adding.
    const bool roomInArea = mostZones <= 0 || regions < mostZones;
    bool warningAllowed = true;
    bool protectionAllowed = true;
    // For example, with a limit of 4, muting on and 1 zone remaining, a warning region can still
    // be added but a protection region can't, because it would need 2.
    if (m_restRegions < mostZones) {
        warningAllowed = m_restRegions > 0;
        // A protection region brings its muting region along.
        protectionAllowed = muting ? m_restRegions > 1 : m_restRegions > 0;
    }
    m_protectionAction->setEnabled(roomInArea && protectionAllowed);
    m_warningAction->setEnabled(roomInArea && warningAllowed);
}

void AreaView::updateTabsLabel()
{
    if (!m_area || m_editorsDue)
        return;
    const QSignalBlocker blocker(m_toolBox);
    int p = 0;
    // Protection before warning, skipping disabled regions: p has to follow the page order of
    // makeEditors, or labels land on the wrong tabs.
    for (RegionType::RegionTypeEnum type :
         { RegionType::ProtectionRegionType, RegionType::WarningRegionType }) {
        const int count = m_area->regionCount(type);
        for (int id = 0; id < count; ++id) {
            auto *region = qobject_cast<RegionObject *>(m_area->region(type, id));
            if (region && region->isEnabled())
                m_toolBox->setItemText(p++, region->label());
        }
    }
}

// Both editors of a page share one visibility, so ticking it in either shows or hides the region
// and its muting zone together.
void AreaView::stacksChanged(int index, bool checked)
{
    QStackedWidget *page = stack(index);
    for (int e = 0; page && e < page->count(); ++e) {
        auto *editor = qobject_cast<RegionView *>(page->widget(e));
        editor->setVisibilityChecked(checked);
        editor->refreshFromRegion();
    }
}

void AreaView::areaSettingsCommentChanged(const QString &text)
{
    if (!m_area)
        return;
    // Read before setComment and setText, since setText moves the cursor to the end. The shift by
    // the length difference keeps it beside the same text: four characters cut to three with the
    // cursor at 3 put it at 2. setText doesn't emit textEdited, so this slot isn't entered again.
    const int cursor = m_comment->cursorPosition();
    const QString filtered = removeUnsupportedCharacters(text, m_area->profile().extendComment());
    m_area->setComment(filtered);
    m_comment->setText(filtered);
    m_comment->setCursorPosition(cursor + filtered.size() - text.size());
}

void AreaView::setPlotter(PlotAreaForm *plotter)
{
    if (plotter == m_plotter)
        return;
    if (m_plotter && m_editorsWhenShown)
        m_plotter->removeEventFilter(this);
    m_plotter = plotter;
    if (m_plotter && m_editorsWhenShown)
        m_plotter->installEventFilter(this);
    if (m_plotter) {
        m_plotter->addPlotItem(m_backgroundItem);
        // From here on the plot's scene owns the group; the destructor needs to know this once the
        // plot is gone.
        m_backgroundAdded = true;
    }
}

void AreaView::setAreaActionModel(AreaActionMenu *model)
{
    m_areaActionMenu = model;
}

void AreaView::setRestRegions(int count)
{
    m_restRegions = count;
    //: Followed by the number of zones the area can still take.
    m_regionCountUpper->setText(tr("Remaining") + QStringLiteral(": %1").arg(count));
    updateAddActions();
    // The remaining budget leaves out what this area already uses, so its own regions are added
    // back: 4 remaining and 3 in the area give the menu 7.
    if (m_area && m_areaActionMenu)
        m_areaActionMenu->setRestRegions(count + m_area->regionCount());
}

void AreaView::setBackgroundArea(AreaObject *area)
{
    m_backgroundArea = area;
    if (!area) {
        m_backgroundItem->hide();
        return;
    }
    connect(area, &AreaObject::areaChanged, this, &AreaView::updateBackgroundArea,
            Qt::UniqueConnection);
    updateBackgroundArea();
    m_backgroundItem->show();
}

void AreaView::removeBackgroundArea()
{
    if (m_backgroundArea)
        disconnect(m_backgroundArea.data(), nullptr, this, nullptr);
    m_backgroundArea = nullptr;
    m_backgroundItem->hide();
}

void AreaView::setBackgroundAreaVisible(bool visible)
{
    // Without a background area the group may still hold the path of an earlier one, so it must
    // not be shown.
    if (m_backgroundArea)
        m_backgroundItem->setVisible(visible);
}

// Draws just the first region of the background area, as a translucent fill without outline. One
// path item is made on the first call and reused afterwards, so repeated changes don't pile up
// items in the group.
void AreaView::updateBackgroundArea()
{
    if (!m_backgroundArea)
        return;
    AbstractRegionObject *region = m_backgroundArea->regionAt(0);
    if (!region)
        return;
    QGraphicsPathItem *item = nullptr;
    const QList<QGraphicsItem *> children = m_backgroundItem->childItems();
    if (!children.isEmpty())
        item = qgraphicsitem_cast<QGraphicsPathItem *>(children.first());
    if (!item) {
        item = new QGraphicsPathItem;
        m_backgroundItem->addToGroup(item);
    }
    QColor fill = region->color();
    fill.setAlpha(100);
    item->setPen(Qt::NoPen);
    item->setBrush(QBrush(fill, Qt::SolidPattern));
    item->setGraphicsEffect(nullptr);
    item->setPath(region->path());
}

void AreaView::measurementReady(const MeasurementResponse &response)
{
    // Scans that arrive while editors wait are dropped; passing them on would make the editors
    // through currentRegionView.
    if (m_editorsDue)
        return;
    for (int p = m_toolBox->count() - 1; p >= 0; --p) {
        if (RegionView *editor = currentRegionView(p))
            editor->measurementReady(response);
    }
}

void AreaView::copyRegion()
{
    m_regionMenu->copyRegion();
}

void AreaView::cutRegion()
{
    m_regionMenu->cutRegion();
}

void AreaView::pasteRegion()
{
    m_regionMenu->pasteRegion();
}

void AreaView::deleteRegion()
{
    m_regionMenu->deleteRegion();
}

void AreaView::setWarningVisible(bool visible)
{
    m_warningVisible = visible;
    // The stored flag is enough while editors wait, as makeEditors applies it. Going on would make
    // them now, because currentRegionView calls ensureEditors.
    if (m_editorsDue)
        return;
    for (int p = 0; p < m_toolBox->count(); ++p)
        currentRegionView(p)->setWarningVisible(visible);
}

void AreaView::setWarningMasterDelayVisible(bool visible)
{
    m_warningMasterDelayVisible = visible;
    if (m_editorsDue)
        return;
    for (int p = 0; p < m_toolBox->count(); ++p)
        currentRegionView(p)->setWarningMasterDelayVisible(visible);
}

void AreaView::setMSVNCompatibleModeEnabled(bool enabled)
{
    m_msVnCompatibleMode = enabled;
    if (m_editorsDue)
        return;
    for (int p = 0; p < m_toolBox->count(); ++p)
        currentRegionView(p)->setMSVNCompatibleModeEnabled(enabled);
}

void AreaView::setScanSkipCountVisible(bool visible)
{
    // Hiding the setting also resets it: the change to 0 reaches the current area through the
    // valueChanged connection.
    if (!visible)
        m_scanSkipSpinBox->setValue(0);
    m_scanSkipWidget->setVisible(visible);
}

void AreaView::setRegionAddButtonVisible(bool visible)
{
    // makeEditors reads this flag for the remove buttons, so those follow when the pages are next
    // filled.
    m_regionAddButtonVisible = visible;
    m_regionWidget->setVisible(visible);
}

void AreaView::setMinDetectionWidthModel(const QJsonObject &model)
{
    m_minDetectionWidthModel = model;
    const QJsonValue warning = model.value(QStringLiteral("isWarningVisible"));
    // Not the same as m_warningVisible: this flag stops the minimum detection width from being
    // copied to the warning regions. A missing or non-boolean value counts as false, so the width
    // is copied. The model itself reaches the editors at the next makeEditors.
    m_isWarningVisible = warning.isBool() && warning.toBool();
}

void AreaView::setRainFilterVisible(bool visible)
{
    // Only stored here; the editors get it when makeEditors next fills the pages.
    m_rainFilterVisible = visible;
}

void AreaView::setReferenceParameterVisible(bool visible)
{
    m_referenceParameterVisible = visible;
}

void AreaView::pasteContent(const QString &text, int index, bool xy)
{
    ensureEditors();
    // The paste goes to whichever editor the page has turned to, the region's or the muting one.
    RegionView *editor = currentRegionView(index);
    if (!editor)
        return;
    // The zone announces the paste once; its editor redraws from that.
    editor->pasteContent(text, xy);
}

void AreaView::pasteContent(const QString &text, int index)
{
    pasteContent(text, index, false);
}

void AreaView::regionPathChanged(int index, bool visible)
{
    ensureEditors();
    QStackedWidget *page = stack(index);
    for (int e = 0; page && e < page->count(); ++e) {
        auto *editor = qobject_cast<RegionView *>(page->widget(e));
        // An outline shown or hidden as asked already is up to date: its zone's every change
        // redraws it. Drawing it again would work out the fills under it again as well.
        if (editor->isVisibilityChecked() == visible)
            continue;
        editor->setVisibilityChecked(visible);
        editor->refreshFromRegion();
    }
}

// Switches the dead zone display for both editors of the page and redraws each, even when the
// state was already as asked.
void AreaView::regionDeadZoneViewChanged(int index, bool visible)
{
    ensureEditors();
    QStackedWidget *page = stack(index);
    for (int e = 0; page && e < page->count(); ++e) {
        auto *editor = qobject_cast<RegionView *>(page->widget(e));
        editor->setDeadZoneChecked(visible);
        editor->refreshFromRegion();
    }
}
