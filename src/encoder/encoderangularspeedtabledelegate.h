/*
 * Declares the delegate that edits area cells with a picker. The table hands it the area count and
 * comments, which it keeps for the editors it makes later, and it reports picks by signal.
 */
#ifndef ENCODERANGULARSPEEDTABLEDELEGATE_H
#define ENCODERANGULARSPEEDTABLEDELEGATE_H

#include "encoderareaitemdelegate.h"

#include <QStringList>

// The cell editor of the area grid: an area picker whose first item "--" is no area (255).
class EncoderAngularSpeedTableDelegate : public EncoderAreaItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)

public:
    explicit EncoderAngularSpeedTableDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    int areaCount() const { return m_areaCount; }

signals:
    void areaCountChanged(int areaCount);
    void minSpeedChanged(int minSpeed);
    void maxSpeedChanged(int maxSpeed);
    // areaIndex is the picker's item, not the area: 0 means no area, 5 means area 4.
    void areaComboChanged(int row, int column, int areaIndex);

public slots:
    void setAreaCount(int count);
    // Affects editors created afterwards, as no signal tells an open one.
    void setAreaComments(QStringList comments);

private:
    int m_areaCount = 0;
    QStringList m_areaComments;
};

#endif // ENCODERANGULARSPEEDTABLEDELEGATE_H
