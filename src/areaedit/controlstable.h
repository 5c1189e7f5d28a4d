#ifndef CONTROLSTABLE_H
#define CONTROLSTABLE_H

#include "controlstablemodel.h"
#include "spinboxdelegate.h"

#include <QPointer>
#include <QTableView>

class RegionObject;

// A vertex table of one region with its numeric cell editor; copies its rows as
// tab-separated text and replaces the region's vertices from such text.
class ControlsTable : public QTableView
{
    Q_OBJECT
public:
    explicit ControlsTable(QWidget *parent = nullptr);

    void setRegion(RegionObject *region);
    void setCoordinateType(ControlsTableModel::CoordinateType type);
    ControlsTableModel *controlsModel() const { return m_model; }
    SpinBoxDelegate *spinBoxDelegate() const { return m_delegate; }
    // Every row, the add row included: the two edit values joined by a tab, one line each.
    QString tableText() const;

public Q_SLOTS:
    void setRotation(double value);
    void setFlipped(bool state);
    void setMinSensorRange(double value);
    void copyRowsToClipboard();
    bool pasteRowsFromClipboard();
    bool replaceRowsWithText(const QString &text);

Q_SIGNALS:
    // Passes the model's change on under its name, which hides the view's own slot of that
    // name; the view still calls that slot on itself.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void rowsInserted(int first, int last);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
    void cellActivated(int row, int column);
    void keyPressed(Qt::Key key);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void regionWasDestroyed();

    RegionObject *m_region = nullptr;
    QPointer<SpinBoxDelegate> m_delegate;
    QPointer<ControlsTableModel> m_model;
    int m_savedRow = -1;
};

#endif // CONTROLSTABLE_H
