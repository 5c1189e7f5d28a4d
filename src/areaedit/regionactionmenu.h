#ifndef REGIONACTIONMENU_H
#define REGIONACTIONMENU_H

#include <QObject>
#include <QSharedPointer>

class AreaObject;
class RegionObject;

// Copy, cut, paste and delete of the region selected in the area view. The copied text stays
// here (no system clipboard) and survives changes of area and region, so a region can be
// copied in one area and pasted into a region of the same zone type in another.
class RegionActionMenu : public QObject
{
    Q_OBJECT
public:
    explicit RegionActionMenu(QObject *parent = nullptr);

    void setArea(QSharedPointer<AreaObject> area);
    void setZoneType(int type);
    void setRegionId(int id);
    bool hasCopy() const { return !m_buffer.isEmpty(); }

public Q_SLOTS:
    void copyRegion();
    void cutRegion();
    void pasteRegion();
    void deleteRegion();

private:
    RegionObject *selectedRegion() const;

    int m_regionId = -1;
    QSharedPointer<AreaObject> m_area;
    QString m_buffer;
    int m_zoneType = -1;
    int m_copiedZoneType = -1;
};

#endif // REGIONACTIONMENU_H
