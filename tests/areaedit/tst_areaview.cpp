/*
 * Drives AreaView, which shows an area as a tool box with one page per zone and draws the zones on
 * a PlotAreaForm. A test hands over the plot and then the area, and resetSelection() makes page 0
 * the edited one. Edits travel from the tool box and the RegionView signals into the area's region
 * objects, where the tests read them back. Two tests guard the cost of this: a large edit must
 * update area, undo list, preview and plot just once, and a hidden view must put off making its
 * editors. The area catalogue is set up before the first test and restored after the last.
 */
#include "areaedit/areaview.h"
#include "areaedit/graphicsview.h"
#include "areaedit/ktoolbox.h"
#include "areaedit/ktoolboxbutton.h"
#include "areaedit/plotareaform.h"
#include "areaedit/plotframe.h"
#include "areaedit/qgraphicsmovableitem.h"
#include "areaedit/regionview.h"
#include "areaedit/scene.h"
#include "areas/areapreview.h"
#include "areas/regionparams.h"
#include "regionediting.h"
#include "scriptedprompter.h"
#include "testregistry.h"

#include <QAction>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QtTest>

#include <cmath>

using namespace RegionEditing;

namespace {

// Protection 0 and 1 and warning 0, muting on for protection 0, shown in a view.
class ShownArea
{
public:
    ShownArea() : edited(2, 1, true)
    {
        // Muting and the add button are set before the area is handed over, because the muting and
        // remove buttons of the pages depend on them.
        edited.area->setMutingItemEnabled(0, true);
        view.setRegionAddButtonVisible(true);
        view.setPlotter(&plot);
        view.setArea(edited.area);
        view.resetSelection();
    }
    AbstractRegionObject *region(RegionType::RegionTypeEnum type, int id) const
    {
        return edited.area->region(type, id);
    }

    // Members are destroyed in reverse order, so the view goes first, while the area and the plot
    // it was given still exist. Keep it the last member.
    PlotAreaForm plot;
    EditedArea edited;
    AreaView view;
};

} // namespace

class TestAreaView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useAreaCatalogue(); }
    void cleanupTestCase() { restoreCatalogue(); }
    void pagesFollowTheRegions();
    void editorsBuildWithoutStyleSheets();
    void mutingButtonShowsTheMutingEditor();
    void removingAProtectionRegion();
    void addMenuFollowsTheBudget_data();
    void addMenuFollowsTheBudget();
    void commentKeepsOnlyAllowedCharacters();
    void scanSkipAndReferenceArea();
    void editorsReachTheWarningRegions();
    void protectionZonesLieOverWarningZones();
    void fullRegionEditUpdatesTheAreaOnce_data();
    void fullRegionEditUpdatesTheAreaOnce();
    void hiddenViewMakesEditorsWhenItOrItsPlotShows();

private:
    ScriptedPrompter m_prompter;
};

void TestAreaView::pagesFollowTheRegions()
{
    ShownArea shown;
    KToolBox *box = shown.view.toolBox();
    QCOMPARE(box->count(), 3);
    // Pages follow the zones in a fixed order: protection zones by id, then warning zones. The
    // other tests rely on these page numbers.
    QCOMPARE(
        box->itemText(0),
        static_cast<RegionObject *>(shown.region(RegionType::ProtectionRegionType, 0))->label());
    QCOMPARE(
        box->itemText(1),
        static_cast<RegionObject *>(shown.region(RegionType::ProtectionRegionType, 1))->label());
    QCOMPARE(box->itemText(2),
             static_cast<RegionObject *>(shown.region(RegionType::WarningRegionType, 0))->label());
    // The first protection zone cannot be removed, even with the add button showing.
    QVERIFY(!box->isRemoveButtonVisible(0));
    QVERIFY(box->isRemoveButtonVisible(1));
    QVERIFY(box->isRemoveButtonVisible(2));
    // Only protection zone 0 was given a muting zone, so only its page offers the button.
    QVERIFY(box->isMutingButtonVisible(0));
    QVERIFY(!box->isMutingButtonVisible(1));

    // Without the add button no page can be removed.
    shown.view.setRegionAddButtonVisible(false);
    // The same area is handed over again so that the pages are filled anew with the add button
    // hidden.
    shown.view.setArea(shown.edited.area);
    QVERIFY(!box->isRemoveButtonVisible(1));
    QVERIFY(!box->isRemoveButtonVisible(2));

    // The edited page's visibility cannot be switched off; the others can.
    QVERIFY(!box->isItemCheckEnabled(0));
    QVERIFY(box->isItemCheckEnabled(1));
    // Only the editor of the current page is enabled; the one of page 1 must not take input
    // meanwhile.
    QVERIFY(shown.view.regionView(0)->isEnabled());
    QVERIFY(!shown.view.regionView(1)->isEnabled());
}

// A style sheet anywhere above the editors would style every widget of every page through the
// style sheet engine, which made building an area's editors several times slower.
void TestAreaView::editorsBuildWithoutStyleSheets()
{
    ShownArea shown;
    shown.view.resize(300, 700);
    shown.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.view));
    RegionView *editor = shown.view.regionView(0);
    QVERIFY(editor && editor->isVisible());
    // findChildren() returns only what lies below the editor, so the editor itself is put in
    // first.
    QWidgetList styled { editor };
    for (QWidget *widget : editor->findChildren<QWidget *>())
        styled << widget;
    // A label coloured by a style sheet of its own styles nothing else.
    for (QWidget *widget : qAsConst(styled))
        QVERIFY2(!widget->styleSheet().isEmpty() || !widget->style()->inherits("QStyleSheetStyle"),
                 qPrintable(widget->objectName() + QLatin1Char(' ')
                            + QLatin1String(widget->metaObject()->className())));
}

void TestAreaView::mutingButtonShowsTheMutingEditor()
{
    ShownArea shown;
    shown.view.toolBox()->mutingButton(0)->click();
    auto *page = qobject_cast<QStackedWidget *>(shown.view.toolBox()->widget(0));
    // A page is a stack of editors: index 0 is the zone's own and index 1 its muting zone's. The
    // second argument of regionView() picks between them.
    QCOMPARE(page->currentIndex(), 1);
    RegionView *mutingEditor = shown.view.regionView(0, 1);
    QVERIFY(mutingEditor->isEnabled());
    RegionObject *muting = mutingEditor->region();
    QVERIFY(muting);
    QCOMPARE(muting->zoneType(), RegionType::MutingRegionType);
    auto *protection = shown.region(RegionType::ProtectionRegionType, 0);
    // The muting zone takes its range limits from the protection zone it belongs to.
    QCOMPARE(muting->maxRange(), protection->maxRange());
    QCOMPARE(muting->minRange(), protection->minRange());
    // A click on the page header goes back to the region's own editor.
    shown.view.toolBox()->tabButton(0)->click();
    QCOMPARE(page->currentIndex(), 0);
}

void TestAreaView::removingAProtectionRegion()
{
    ShownArea shown;
    QSignalSpy count(&shown.view, &AreaView::changeProtectionRegionCount);
    shown.view.toolBox()->removeButton(1)->click();
    QCOMPARE(count.count(), 1);
    QCOMPARE(shown.edited.area->regionCount(RegionType::ProtectionRegionType), 1);
    QCOMPARE(shown.view.toolBox()->count(), 2);
    // Objects given to deleteLater() go only when their events are delivered, and no event loop
    // runs here. Delivering them now shows that the tool box is still in order once they are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The warning zone's page was number 2 and has moved up into the gap.
    QCOMPARE(shown.view.toolBox()->itemText(1),
             static_cast<RegionObject *>(shown.region(RegionType::WarningRegionType, 0))->label());
}

void TestAreaView::addMenuFollowsTheBudget_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("protectionAllowed");
    QTest::addColumn<bool>("warningAllowed");
    // In an area with muting, a protection zone uses up two of the remaining regions, since it
    // comes with a muting zone. With one left only a warning zone fits; with two left either does.
    QTest::newRow("one left, muting") << 1 << 0 << true << 1 << false << true;
    QTest::newRow("two left, muting") << 1 << 0 << true << 2 << true << true;
    QTest::newRow("none left") << 1 << 0 << false << 0 << false << false;
    // Twelve regions remain, but the area already has three protection and two warning zones, so
    // its own limits forbid both kinds.
    QTest::newRow("area full") << 3 << 2 << false << 12 << false << false;
}

void TestAreaView::addMenuFollowsTheBudget()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, muting);
    QFETCH(int, remaining);
    QFETCH(bool, protectionAllowed);
    QFETCH(bool, warningAllowed);
    EditedArea edited(protections, warnings, muting);
    AreaView view;
    view.setArea(edited.area);
    view.setRestRegions(remaining);
    QCOMPARE(view.protectionAction()->isEnabled(), protectionAllowed);
    QCOMPARE(view.warningAction()->isEnabled(), warningAllowed);
    QCOMPARE(view.findChild<QLabel *>(QStringLiteral("regionCountUpper"))->text(),
             QStringLiteral("Remaining: %1").arg(remaining));
}

void TestAreaView::commentKeepsOnlyAllowedCharacters()
{
    ShownArea shown;
    auto *comment = shown.view.findChild<QLineEdit *>(QStringLiteral("comment"));
    comment->setFocus();
    // The keys arrive one by one, so the refused character falls in the middle of the typing. The
    // cursor must still end up behind the b, at 2, and the area gets the text without a separate
    // confirmation.
    QTest::keyClicks(comment, QStringLiteral("a#b"));
    QCOMPARE(comment->text(), QStringLiteral("ab"));
    QCOMPARE(comment->cursorPosition(), 2);
    QCOMPARE(shown.edited.area->comment(), QStringLiteral("ab"));
}

void TestAreaView::scanSkipAndReferenceArea()
{
    ShownArea shown;
    // The count is set on the area and not in the view, which checks that the spin box follows the
    // area.
    shown.edited.area->setScanSkipCount(2);
    QCOMPARE(shown.view.findChild<QSpinBox *>(QStringLiteral("scanSkipSpinBox"))->value(), 2);
    // Hiding the control also resets the area's count to 0, so a setting the user can no longer
    // see does not stay in force.
    shown.view.setScanSkipCountVisible(false);
    QCOMPARE(shown.edited.area->scanSkipCount(), 0);

    // The area gets a bare pointer to the factory. Declared first, the factory is destroyed last
    // and outlives both the area and the view.
    QScopedPointer<AbstractRegionFactory> factory(
        PluginsManager::instance()->createRegionFactory(nullptr));
    QSharedPointer<AreaObject> reference(new AreaObject(nullptr, factory.data()));
    reference->setId(0);
    reference->setAreaType(AreaObject::ReferenceArea);
    reference->setRegionCount(1);
    reference->setEnabled(true);
    // Shown while reference monitoring is on.
    qobject_cast<RegionObject *>(reference->regionAt(0))->setEnabled(true);
    AreaView view;
    view.setArea(reference);
    // The view is never shown, so isVisible() would be false for its children in either case.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("areaSettings"))->isHidden());
    QCOMPARE(view.toolBox()->count(), reference->regionCount(RegionType::ReferenceRegionType));
    // Without this check the comparison above would also pass with no regions and no pages.
    QVERIFY(view.toolBox()->count() >= 1);
}

void TestAreaView::editorsReachTheWarningRegions()
{
    ShownArea shown;
    auto *warning = shown.region(RegionType::WarningRegionType, 0);
    RegionView *editor = shown.view.regionView(0);
    // The signals are sent as if the user had changed the widgets of page 0. That page edits a
    // protection zone, yet the rain filter and the minimum width must reach the warning zone as
    // well.
    emit editor->rainFilterChanged(true);
    QVERIFY(warning->isRainFilterEnable());
    emit editor->regionMinDetectionChanged(3);
    QCOMPARE(warning->minDetectionWidth(), 3);
    // Warning regions of this model carry no delays of their own: give this one the set.
    auto *warningZone = static_cast<RegionObject *>(warning);
    warningZone->setParametersManager(new RegionParams);
    warningZone->parametersManager()->setModel(
        static_cast<RegionObject *>(shown.region(RegionType::ProtectionRegionType, 0))
            ->parametersManager()
            ->model());
    const int onDelay = warningZone->onDelay();
    // If the delay were 100 already, the next checks could not tell a copied value from an
    // untouched one.
    QVERIFY(onDelay != 100);
    emit editor->onDelayChanged(100);
    QCOMPARE(static_cast<RegionObject *>(warning)->onDelay(), onDelay);
    // The on delay stays with the protection zone until this mode is on; only then does the same
    // signal reach the warning zone.
    shown.view.setMSVNCompatibleModeEnabled(true);
    emit editor->onDelayChanged(100);
    QCOMPARE(static_cast<RegionObject *>(warning)->onDelay(), 100);

    // With the width shown for warning regions too, each keeps its own.
    shown.view.setMinDetectionWidthModel(
        QJsonObject { { QStringLiteral("isWarningVisible"), true } });
    emit editor->regionMinDetectionChanged(1);
    // The width keeps the 3 from before although the editor now sent 1.
    QCOMPARE(warning->minDetectionWidth(), 3);
}

void TestAreaView::protectionZonesLieOverWarningZones()
{
    ShownArea shown;
    // The height is looked up afresh on each call, so the helper still gives the right answer
    // after another area has been set.
    const auto stacking = [&shown](int page, int editor = 0) {
        return shown.view.regionView(page, editor)->outlineItem()->zValue();
    };
    // Pages: protection 1, protection 2 (with muting on protection 1), warning 1.
    QVERIFY(stacking(0) > stacking(2));
    QVERIFY(stacking(1) > stacking(2));
    QVERIFY(stacking(0, 1) > stacking(0));
    // The reference area drawn under the edited one stays below every zone.
    EditedArea reference(0, 0);
    shown.view.setBackgroundArea(reference.area.data());
    QGraphicsItem *background = nullptr;
    // The reference area is drawn as an item group, so the loop looks for a visible group in the
    // scene. If there were several, the last one found would be taken.
    for (QGraphicsItem *item : shown.plot.plotFrame()->plotScene()->items()) {
        if (item->type() == QGraphicsItemGroup::Type && item->isVisible())
            background = item;
    }
    QVERIFY(background);
    QVERIFY(background->zValue() < stacking(2));
    // What a page adds later (scans, detections) is drawn over the zones.
    auto *scan = new QGraphicsPathItem;
    // The test sets no z value on the item, so its place above even the muting zone has to come
    // from how the plot stacks its contents.
    shown.plot.addPlotItem(scan);
    QVERIFY(scan->zValue() > stacking(0, 1));

    // A page that shows a protection zone in one area and a warning zone in the next
    // restacks its outline.
    EditedArea other(1, 2);
    // Page 1 showed the second protection zone and now shows the first warning zone. An outline
    // that kept its old height would lie level with the protection zone.
    shown.view.setArea(other.area);
    QCOMPARE(shown.view.regionView(1)->region()->zoneType(), RegionType::WarningRegionType);
    QVERIFY(stacking(0) > stacking(1));
}

namespace {
// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    // The event is only counted and then passed to the base class, which does not consume it, so
    // the widget still paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void TestAreaView::fullRegionEditUpdatesTheAreaOnce_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("drag release") << false;
    QTest::newRow("paste of 1081 lines") << true;
}

void TestAreaView::fullRegionEditUpdatesTheAreaOnce()
{
    QFETCH(bool, paste);
    // A warning zone with a vertex on every step, beside a protection zone, in a shown view.
    EditedArea edited(1, 1);
    auto *region
        = qobject_cast<RegionObject *>(edited.area->region(RegionType::WarningRegionType, 0));
    QVERIFY(region);
    // The changes to more than a thousand points are held together between beginUpdate() and
    // endUpdate(). updatePoints() is called inside that bracket, since the points were written to
    // directly.
    region->beginUpdate();
    for (int s = 0; s < region->pointCount(); ++s) {
        RegionPoint &step = region->pointRef(s);
        // The wave moves the range between 2600 and 3400, so neighbouring steps differ and the
        // outline has real corners.
        step.setPolar(3000 + int(400 * std::sin(s / 7.0)), step.angle);
        step.isVertex = true;
    }
    region->updatePoints();
    region->endUpdate();
    // Guards the premise of the test: with few vertices, single updates would say little about a
    // full region.
    QVERIFY(region->vertexCount() > 1000);
    PlotAreaForm plot;
    AreaView view;
    view.setPlotter(&plot);
    view.setArea(edited.area);
    view.resetSelection();
    // Plot and view must both be shown, because a hidden widget gets no paint events to count.
    plot.show();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    view.toolBox()->setCurrentIndex(1);
    RegionView *editor = view.regionView(1);
    QCOMPARE(editor->region(), region);
    AreaPreview preview(edited.area);
    // The first rendering happens here, ahead of the spies, so the counts below belong to the edit
    // alone. The undo state is reset for the same reason.
    preview.image(QSize(64, 64));
    edited.area->resetUndoState();
    // The first pass may post further events, such as paints, and the second one deals with those.
    // What is left over from the set-up is thus done before counting starts.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    // A scroll area paints on its viewport, so the filter has to sit there and not on the view
    // itself.
    PaintCounter paints(plot.plotFrame()->view()->viewport());
    QSignalSpy areaChanges(edited.area.data(), &AreaObject::areaChanged);
    QSignalSpy undoSteps(edited.area.data(), &AreaObject::undoStackChanged);
    QSignalSpy previewChanges(&preview, &AreaPreview::previewChanged);
    const QStringList before = edited.area->undoSnapshots();
    const QString original = edited.area->content();
    if (paste) {
        QStringList lines;
        for (int step = 0; step < 1081; ++step) {
            // The lines go round in quarter degrees: step 0 is at -45, step 540 at 90 and step
            // 1080 at 225 degrees. The radius climbs from 2000 to 2490 and starts over every 50
            // steps, so the outline is jagged here too.
            const double theta = (step / 4.0 - 45.0) * M_PI / 180.0;
            const double radius = 2000.0 + (step % 50) * 10.0;
            lines << QStringLiteral("%1\t%2")
                         .arg(radius * std::cos(theta), 0, 'f', 1)
                         .arg(radius * std::sin(theta), 0, 'f', 1);
        }
        view.pasteContent(lines.join(QLatin1Char('\n')), 1, true);
    } else {
        QVERIFY(QMetaObject::invokeMethod(editor, "controlSelectionChanged", Q_ARG(int, 500)));
        const QPointF start = region->vertex(500);
        for (int step = 1; step <= 3; ++step)
            editor->itemPositionChange(500, start + QPointF(10.0 * step, 0), true, false, false,
                                       false);
        // Three moves, by 10, 20 and 30 from the start, have left no undo step. The single one
        // comes when the handle is placed.
        QCOMPARE(undoSteps.size(), 0);
        QVERIFY(QMetaObject::invokeMethod(editor, "regionControlPlaced", Q_ARG(int, 500)));
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    // Exactly one of each, whether the edit changed one vertex three times or replaced the whole
    // outline. A second signal would mean that parts of the edit were announced on their own.
    QCOMPARE(areaChanges.size(), 1);
    QCOMPARE(undoSteps.size(), 1);
    QCOMPARE(edited.area->undoSnapshots().size(), before.size() + 1);
    QCOMPARE(previewChanges.size(), 1);
    // The preview renders only when an image is asked for. One more rendering shows both that the
    // edit made the old image stale and that nothing was rendered in between.
    const int rendered = preview.renderCount();
    preview.image(QSize(64, 64));
    QCOMPARE(preview.renderCount(), rendered + 1);
    QCOMPARE(paints.paints, 1);
    // What is shown is the edit: the handles stand on the vertices, the table lists them.
    QVERIFY(region->vertexCount() > 1000);
    QCOMPARE(editor->handles().at(500)->pos(), region->vertex(500));
    // The last handle shows that the list of handles reaches to the end of the outline, whose
    // vertex count a paste can change.
    const int last = region->vertexCount() - 1;
    QCOMPARE(editor->handles().at(last)->pos(), region->vertex(last));
    // One undo step takes the whole edit back (a paste is not a clearing and an addition).
    edited.area->undo();
    QCOMPARE(edited.area->content(), original);
}

void TestAreaView::hiddenViewMakesEditorsWhenItOrItsPlotShows()
{
    // An area with muting on its first protection zone, and another of one zone.
    EditedArea first(2, 1, true);
    first.area->setMutingItemEnabled(0, true);
    EditedArea second(1, 0);
    second.area->setId(2);
    PlotAreaForm plot;
    AreaView view;
    // This has to be set before the first area, or editors would be made at once in spite of the
    // view being hidden.
    view.setEditorsMadeWhenShown(true);
    view.setPlotter(&plot);
    // Counting the child widgets does not itself make editors, whereas regionView() does.
    const auto editors = [&view] { return view.findChildren<RegionView *>().size(); };

    view.setArea(first.area);
    view.resetSelection();
    view.setArea(second.area);
    view.resetSelection();
    // Two areas have been set and selected, but so far only the need for editors is noted.
    QVERIFY(view.editorsDue());
    QCOMPARE(editors(), 0);

    // The plot shows the zones the editors draw: its showing makes them, for the last area.
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QVERIFY(!view.editorsDue());
    // The second area has one protection zone without muting. A count of 1 therefore shows that
    // nothing was made for the first area, which needs four.
    QCOMPARE(editors(), 1);
    RegionView *editor = view.regionView(0);
    QCOMPARE(editor->region(), second.area->region(RegionType::ProtectionRegionType, 0));
    // The view itself has not been shown, yet the outline is already in the plot's scene, which is
    // what the user sees.
    QCOMPARE(editor->outlineItem()->scene(), plot.plotFrame()->plotScene());
    QVERIFY(editor->isEnabled());

    // Hidden again, another area waits; an editor asked for is made with every page, and the
    // muting zone's editor only where a page has a muting zone.
    plot.hide();
    view.setArea(first.area);
    view.resetSelection();
    QVERIFY(view.editorsDue());
    // The pages exist as soon as the area is set; only the editors inside them wait.
    QCOMPARE(view.toolBox()->count(), 3);
    QCOMPARE(view.regionView(1)->region(), first.area->region(RegionType::ProtectionRegionType, 1));
    QVERIFY(view.regionView(0, 1));
    QVERIFY(!view.regionView(1, 1));
    // Two protection zones, one warning zone and one muting zone make four. The single editor of
    // the previous area is not counted on top.
    QCOMPARE(editors(), 4);
    // Making the editors late must not disturb the selection: page 0 is still current, and its
    // editor is enabled while that of page 2 is not.
    QCOMPARE(view.toolBox()->currentIndex(), 0);
    QVERIFY(view.regionView(0)->isEnabled());
    QVERIFY(!view.regionView(2)->isEnabled());
}

VAROLAN_TEST(TestAreaView)
#include "tst_areaview.moc"
