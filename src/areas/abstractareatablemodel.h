/*
 * Defines the model that area views and pages talk to: each row is an area with a local (project)
 * and a remote (sensor) version, both handled as text. The base class answers layout, colour,
 * clipboard and drag and drop requests by asking the pure virtual per-row methods, so a concrete
 * table supplies the storage, the undo history and the row insertion. Whole-table texts are the
 * row texts joined by one separator. Changes go out as dataChanged for cells, actionStateChanged
 * for the possible actions and areaChanged for listeners that need no index.
 */
#ifndef ABSTRACTAREATABLEMODEL_H
#define ABSTRACTAREATABLEMODEL_H

#include "settings/sensortypeinformation.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>

class AbstractRegionFactory;

// The cell layout, state colours, clipboard and drag and drop of the area table, over a
// virtual interface of per-row questions and commands that the concrete table answers.
class AbstractAreaTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
    Q_PROPERTY(QColor dirtyColor READ dirtyColor WRITE setDirtyColor NOTIFY dirtyColorChanged)
    Q_PROPERTY(QColor cleanColor READ cleanColor WRITE setCleanColor NOTIFY cleanColorChanged)
    Q_PROPERTY(QFont labelFieldFont READ labelFieldFont WRITE setLabelFieldFont NOTIFY
                   labelFieldFontChanged)
    Q_PROPERTY(int stateFieldWidth READ stateFieldWidth WRITE setStateFieldWidth NOTIFY
                   stateFieldWidthChanged)
    Q_PROPERTY(int previewFieldWidth READ previewFieldWidth WRITE setPreviewFieldWidth NOTIFY
                   previewFieldWidthChanged)
public:
    // OrientationRole yields int(Qt::Vertical) for any index; PreviewRole is only reserved here,
    // and the base data() returns nothing for it.
    enum Role { PreviewRole = Qt::UserRole + 1, OrientationRole = Qt::UserRole + 2 };
    Q_ENUM(Role)
    enum Column { LabelColumn = 0, StateColumn = 1, PreviewColumn = 2, ColumnCount = 3 };
    Q_ENUM(Column)

    static const char *const MimeType;
    // Carries the identity of the table a drag came from.
    static const char *const SourceMimeType;

    explicit AbstractAreaTableModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Names MimeType alone; the source identity travels beside it and is checked separately.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    // Accepts only payloads of this same table, and only at the end or in front of a draggable
    // row.
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    // Inserts the dragged rows and returns before the move is complete: the remote versions are
    // put back from the event loop afterwards.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // Decides between the dirty and the clean colour, and whether the tooltip reports a change.
    virtual bool isChanged(int row) const = 0;
    virtual bool isValid(int row) const = 0;
    virtual bool isForceValid(int row) const = 0;
    // Takes precedence over isChanged() in both colour and tooltip.
    virtual bool hasError(int row) const = 0;
    virtual QColor dirtyColor() const { return m_dirtyColor; }
    virtual QColor cleanColor() const { return m_cleanColor; }
    virtual bool isCopyBufferEmpty() const;
    // The copied area trimmed to the zones the sensor can still take.
    virtual QString pasteContent() const;
    // Looks at enabled rows only, unlike isAnyChanged() and isAnyRegionChanged(), which ask every
    // row.
    virtual bool isAllEmpty() const;
    virtual bool isAnyRegionChanged() const;
    virtual bool isAnyChanged() const;
    virtual int maxUndoSize() const { return m_maxUndoSize; }
    virtual int firstEnabledArea() const = 0;
    virtual QPainterPath fieldOfView() const { return m_fieldOfView; }
    virtual double minRange() const { return m_minRange; }
    virtual double maxRange() const { return m_maxRange; }
    virtual double protectionRange() const { return m_protectionRange; }
    virtual bool supportsDetached() const { return m_supportsDetached; }
    virtual bool isMutingEnabled() const { return m_mutingEnabled; }
    virtual int minDetectionWidth() const { return m_minDetectionWidth; }
    // All rows' local (or remote) versions as one text.
    virtual QString localContent() const;
    // Since an empty line separates the areas, the text of a single area must not contain one, or
    // the parts would land in the wrong rows when loaded again.
    virtual QString remoteContent() const;
    // The clipboard expects one head line followed by one line per zone.
    virtual QString localContent(int row) const = 0;
    virtual QString remoteContent(int row) const = 0;
    // Loads of one version of a row: its undo history starts again at the loaded text.
    virtual void setLocalContent(int row, const QString &text) = 0;
    virtual void setRemoteContent(int row, const QString &text) = 0;
    virtual bool canUndo(int row) const = 0;
    virtual bool canRedo(int row) const = 0;
    // The row exists and its project version is not the laser-off area.
    virtual bool isDraggable(int row) const = 0;
    // Asked by isAllEmpty() for enabled rows.
    virtual bool isEmptyArea(int row) const = 0;
    virtual bool isRegionChanged(int row) const = 0;
    virtual bool isEnabled(int row) const = 0;
    // The number of zone lines a paste may bring. With zero or less, pasteContent() returns
    // nothing.
    virtual int restRegions() const = 0;
    virtual QFont labelFieldFont() const { return m_labelFieldFont; }
    virtual int regionCount() const = 0;
    // One factory serves all rows of the table; the areas do not own it.
    virtual AbstractRegionFactory *regionFactory() const = 0;

    virtual QColor stateColor(int row) const;
    virtual QString stateText(int row) const;

    QColor errorColor() const { return m_errorColor; }
    int stateFieldWidth() const { return m_stateFieldWidth; }
    int previewFieldWidth() const { return m_previewFieldWidth; }
    // Needed to take apart or build a whole-table text outside the model.
    QString areaSeparator() const { return m_areaSeparator; }
    // The text as it was copied, whole; pasteContent() gives the part that still fits.
    QString copyBuffer() const { return m_copyBuffer; }
    // Clears the copy buffer without telling anyone.
    void resetCopy();

public Q_SLOTS:
    virtual void setRestRegions(int count) = 0;
    // Adds or removes rows at the end, so the rows that stay keep their index and content.
    virtual void setItemCount(int count);
    virtual void setRegionCount(int count) = 0;
    virtual void setErrorColor(const QColor &arg);
    virtual void setDirtyColor(const QColor &arg);
    virtual void setCleanColor(const QColor &arg);
    // Ignores row 0, disabled rows and rows out of range, and then leaves the earlier buffer as it
    // was.
    virtual void copyArea(int index);
    // Like copyArea(), but the local version is deleted afterwards; the remote version stays.
    virtual void cutArea(int index);
    // Replaces the local version as an edit. The buffer is kept, so the same area can be pasted
    // again.
    virtual void pasteArea(int index);
    virtual void deleteLocalArea(int index) = 0;
    virtual void deleteRemoteArea(int index) = 0;
    virtual void deleteLocalAreas();
    virtual void deleteRemoteAreas();
    // Does the same as resetCopy() but announces all rows, because pasting is no longer possible
    // in them.
    virtual void resetCopyBuffer();
    virtual void undo(int index) = 0;
    virtual void redo(int index) = 0;
    virtual void setMaxUndoSize(int value);
    virtual void setTolerance(int tolerance) = 0;
    virtual void setFieldOfView(const QPainterPath &field);
    virtual void setProtectionRange(double range);
    // Does nothing in this class; the form without an area number stores the table-wide value.
    virtual void setMinDetectionWidth(int areaNum, int value);
    virtual void setMinDetectionWidth(int value);
    virtual void setIsRainFilter(int areaNum, bool isEnable);
    virtual void setWarningRange(double range) = 0;
    virtual void setMutingEnabled(bool enabled);
    virtual void setMutingItemEnabled(int index, bool enabled) = 0;
    virtual void setMasterSlaveEnabled(bool enabled) = 0;
    virtual void setVersionType(int type, SensorTypeInformation::SensorModel model) = 0;
    virtual void setMasterSlaveCurrentDevice(int index) = 0;
    virtual void setMasterSlave_SlaveOutputsUsed(bool enabled) = 0;
    virtual void setMasterSlave_TrasmitSlaveOSSDEnabled(bool isEnable) = 0;
    virtual void setMasterSlave_VNCompatibleModeEnabled(bool isEnable) = 0;
    virtual bool getMasterSlave_VNCompatibleModeEnabled() const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual void setMinRange(double range);
    virtual void setMaxRange(double range);
    virtual void setSupportsDetached(bool state);
    // Loads a whole-table text into the local (or remote) versions, row by row.
    virtual void setLocalContent(const QString &content);
    // Leaves the copy buffer alone, while the local counterpart clears it.
    virtual void setRemoteContent(const QString &content);
    virtual void cleanArea(int id) = 0;
    virtual void cleanAreas() = 0;
    virtual void resetAreas() = 0;
    virtual void resetArea(int index) = 0;
    virtual void setAreaId(int index, int id) = 0;
    virtual void setLabelFieldFont(const QFont &font);
    virtual void setStateFieldWidth(int value);
    virtual void setPreviewFieldWidth(int previewFieldWidth);
    virtual void resetUndoState() = 0;
    // The state shows in colour and tooltip through hasError(), so an implementation should
    // announce StateColumn when it changes.
    virtual void setError(int index, bool state) = 0;
    virtual void clearErrors() = 0;
    virtual void updateRegionFactory() = 0;

Q_SIGNALS:
    void dirtyColorChanged(QColor arg);
    void cleanColorChanged(QColor arg);
    // The undo, copy and paste possibilities of these rows may have changed.
    void actionStateChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void labelFieldFontChanged(QFont font);
    void stateFieldWidthChanged(int value);
    void previewFieldWidthChanged(int previewFieldWidth);
    void errorColorChanged(QColor errorColor);
    // Follows each dataChanged whose range starts at the label or state column; a change of the
    // preview column alone does not raise it.
    void areaChanged();

protected:
    // Does not compare the row with rowCount().
    static bool isValidIndex(const QModelIndex &index);
    QSize labelSizeHint() const;
    // Sends dataChanged for this column over all rows, with the roles that views have to read
    // again.
    void announceColumn(int column, const QVector<int> &roles);
    // Stores a changed appearance value and announces the column it shows in.
    template<typename T>
    bool replaceShown(T &member, const T &value, int column, const QVector<int> &roles)
    {
        // An equal value stops here, which spares the views a repaint and ends loops between bound
        // properties.
        if (member == value)
            return false;
        // Must come before the announcement, because views call data() while they handle it.
        member = value;
        announceColumn(column, roles);
        return true;
    }
    void announceAllRows();
    // False for null data, a foreign format or the drag of another table.
    bool isKnownPayload(const QMimeData *data) const;
    // A paste or a drop: unlike setLocalContent (a load), the row's history records it.
    virtual void editLocalContent(int row, const QString &text) { setLocalContent(row, text); }

    // Holds the local text of one area, filled by copy or cut, and outlives changes of the source
    // row.
    QString m_copyBuffer { QLatin1String("") };
    int m_maxUndoSize = 50;
    QPainterPath m_fieldOfView;
    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    double m_protectionRange = 0.0;
    int m_minDetectionWidth = 0;
    bool m_supportsDetached = false;
    // The remote versions of all rows as they stood before a drop; overwritten by the next drop.
    QString m_remoteBackup;
    bool m_mutingEnabled = false;

private Q_SLOTS:
    // Runs once after each completed drop, when control is back in the event loop.
    void recoverRemoteArea();

private:
    QColor m_errorColor { QStringLiteral("#F44336") };
    QColor m_dirtyColor { QStringLiteral("#8BC34A") };
    QColor m_cleanColor { Qt::white };
    // Used both to join and to split, in whole-table texts and in drag payloads alike, so the two
    // sides must keep the same value.
    const QString m_areaSeparator { QStringLiteral("\n\n") };
    // Serves as width and height of the state cell; the preview width does likewise for its square
    // cell.
    int m_stateFieldWidth = 10;
    QFont m_labelFieldFont;
    int m_previewFieldWidth = 100;
    // Unique per table, so that only this table's own drags are dropped into it.
    const QByteArray m_identity;
};

#endif // ABSTRACTAREATABLEMODEL_H
