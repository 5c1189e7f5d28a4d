#ifndef AREAVIEW_H
#define AREAVIEW_H

#include "areas/abstractareatablemodel.h"
#include "areas/areaactionmenu.h"

#include <QJsonObject>
#include <QPainterPath>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class AbstractRegionObject;
class AreaObject;
class KToolBox;
class MeasurementResponse;
class PlotAreaForm;
class QAction;
class QGraphicsItemGroup;
class QGraphicsSelectablePathItem;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class RegionActionMenu;
class RegionView;

// The editor of one area: its comment, scan skip count and one tool box page per enabled
// protection or warning region (protection first), each page a stack of the region's editor
// and its muting region's editor. A menu adds regions while the area and the sensor have room;
// the page headers remove regions, open the muting editor and mark invalid regions. The view
// also draws a background area under the edited one and passes live scans to the editors.
// A view told to make its editors when shown makes them only while it or its plot shows (or
// when an editor is asked for): an area handed to a hidden page costs no editor.
class AreaView : public QWidget
{
    Q_OBJECT
public:
    explicit AreaView(QWidget *parent = nullptr);
    ~AreaView() override;

    QSharedPointer<AreaObject> area() const { return m_area; }
    KToolBox *toolBox() const;
    RegionActionMenu *regionMenu() const { return m_regionMenu; }
    QAction *protectionAction() const { return m_protectionAction; }
    QAction *warningAction() const { return m_warningAction; }
    // The editor of page `index` (0 region, 1 muting); null without that page.
    RegionView *regionView(int index, int stackIndex = 0) const;
    RegionView *currentRegionView(int index) const;
    int restRegions() const { return m_restRegions; }
    AreaObject *backgroundArea() const { return m_backgroundArea; }
    void setEditorsMadeWhenShown(bool on);
    // The editors of the area last handed wait for the view or its plot to show.
    bool editorsDue() const { return m_editorsDue; }

public Q_SLOTS:
    void setArea(QSharedPointer<AreaObject> area);
    void setPlotter(PlotAreaForm *plotter);
    void setAreaActionModel(AreaActionMenu *model);
    void setRestRegions(int count);
    void setBackgroundArea(AreaObject *area);
    void removeBackgroundArea();
    void setBackgroundAreaVisible(bool visible);
    void updateBackgroundArea();
    void measurementReady(const MeasurementResponse &response);
    void copyRegion();
    void cutRegion();
    void pasteRegion();
    void deleteRegion();
    void setWarningVisible(bool visible);
    void setWarningMasterDelayVisible(bool visible);
    void setMSVNCompatibleModeEnabled(bool enabled);
    void setScanSkipCountVisible(bool visible);
    void setRegionAddButtonVisible(bool visible);
    void setMinDetectionWidthModel(const QJsonObject &model);
    void setRainFilterVisible(bool visible);
    void setReferenceParameterVisible(bool visible);
    void pasteContent(const QString &text, int index, bool xy);
    void pasteContent(const QString &text, int index);
    void resetSelection();
    void regionPathChanged(int index, bool visible);
    void regionDeadZoneViewChanged(int index, bool visible);

Q_SIGNALS:
    void changeProtectionRegionCount();
    void changeAreaComment();
    void restRegionsUpdated(int count);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void currentRegionChanged(int index, int stackIndex);
    void regionSelected(int index);
    void areaSettingsCommentChanged(const QString &text);
    void refreshFromArea();
    void updateTabsLabel();
    void stacksChanged(int index, bool checked);

private:
    void buildForm();
    void retranslate();
    void updateAddActions();
    void renumberPages();
    void removeLastPage();
    bool editorsWanted() const;
    // One page of editors per enabled protection or warning region of the area.
    void makeEditors();
    // Makes the editors that wait, and selects in them what the view was asked to.
    void ensureEditors() const;
    QStackedWidget *stack(int index) const;
    QStackedWidget *createPage(const QIcon &icon, const QString &title);
    RegionView *addEditor(QStackedWidget *page);
    void forEachEditor(const std::function<void(RegionView *)> &action) const;
    // In a view that only shows the zones (the monitor's, the report's), a zone is filled only
    // where no zone stacked over it lies: a protection zone inside its warning zones shows its
    // own red, not a blend of every translucent fill under it. Worked out once the changes of
    // an event have all come in; an editing view leaves the fills whole, as a drag redraws
    // them at every move.
    void coverLowerZonesLater();
    void coverLowerZones();
    // What the covers were last worked out from: each outline with what of it a cover depends
    // on, and the cover it was given.
    struct CoverSource
    {
        const QGraphicsSelectablePathItem *outline;
        QPainterPath path;
        qreal stacking;
        bool visible;
        QPainterPath cover;
    };
    // Whether the outlines are those of the last covers, unchanged, each still holding its cover.
    bool coversCurrent(const QList<QGraphicsSelectablePathItem *> &outlines, bool showing) const;
    void propagateToWarnings(const std::function<void(AbstractRegionObject *)> &change);

    QSharedPointer<AreaObject> m_area;
    QPointer<PlotAreaForm> m_plotter;
    KToolBox *m_toolBox = nullptr;
    QPointer<AreaObject> m_backgroundArea;
    QGraphicsItemGroup *m_backgroundItem = nullptr;
    bool m_backgroundAdded = false;
    RegionActionMenu *m_regionMenu = nullptr;
    QAction *m_protectionAction = nullptr;
    QAction *m_warningAction = nullptr;
    int m_restRegions = 0;
    QPointer<AreaActionMenu> m_areaActionMenu;
    QJsonObject m_minDetectionWidthModel;
    bool m_isWarningVisible = false;
    bool m_rainFilterVisible = false;
    bool m_referenceParameterVisible = false;
    bool m_msVnCompatibleMode = false;
    bool m_warningMasterDelayVisible = false;
    bool m_warningVisible = false;
    bool m_regionAddButtonVisible = false;
    bool m_editorsWhenShown = false;
    bool m_editorsDue = false;
    bool m_coversDue = false;
    QVector<CoverSource> m_coverSources;
    bool m_coversShowing = false;
    // Another area was handed since the editors were made: every page is shown checked.
    bool m_checkPagesDue = false;
    // The first page is to be selected once the editors are made.
    bool m_selectionResetDue = false;

    QWidget *m_areaSettings = nullptr;
    QLabel *m_commentLabel = nullptr;
    QLineEdit *m_comment = nullptr;
    QLabel *m_sizeLimitLabel = nullptr;
    QWidget *m_scanSkipWidget = nullptr;
    QLabel *m_scanSkipLabel = nullptr;
    QSpinBox *m_scanSkipSpinBox = nullptr;
    QWidget *m_regionWidget = nullptr;
    QLabel *m_regionsLabel = nullptr;
    QLabel *m_regionCountUpper = nullptr;
    QToolButton *m_addButton = nullptr;
    QMenu *m_addMenu = nullptr;
};

#endif // AREAVIEW_H
