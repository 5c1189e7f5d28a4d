#ifndef ABSTRACTREGIONOBJECT_H
#define ABSTRACTREGIONOBJECT_H

#include "batchupdatesupport.h"
#include "contentsupport.h"
#include "regiontype.h"

#include <QBrush>
#include <QColor>
#include <QJsonArray>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QSharedPointer>

// One zone of an area as the area, the files and the editors see it: ranges, detection width,
// colour and brushes, parameter model and the setters every zone answers.
class AbstractRegionObject : public QObject, public BatchUpdateSupport, public ContentSupport
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double minRange READ minRange WRITE setMinRange NOTIFY minRangeChanged)
    Q_PROPERTY(double maxRange READ maxRange WRITE setMaxRange NOTIFY maxRangeChanged)
    Q_PROPERTY(bool supportsDetached READ supportsDetached WRITE setSupportsDetached NOTIFY
                   supportsDetachedChanged)
    Q_PROPERTY(
        QPainterPath fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY fieldOfViewChanged)
    Q_PROPERTY(bool continuousOperation READ continuousOperation WRITE setContinuousOperation NOTIFY
                   continuousOperationChanged)
    Q_PROPERTY(QJsonArray parametersModel READ parametersModel WRITE setParametersModel NOTIFY
                   parametersModelChanged)
public:
    explicit AbstractRegionObject(QObject *parent = nullptr);

    virtual void copyFrom(const AbstractRegionObject *other);
    // Assigning another region through the batch base copies what copyFrom's base part copies.
    BatchUpdateSupport &operator=(const BatchUpdateSupport &other) override;
    virtual int id() const { return m_id; }
    virtual QPainterPath path() const = 0;
    // The path for one use (a report's picture): the kept one where it is built, else one
    // built for the caller alone, so that taking the pictures of every area does not leave
    // each zone holding a path it was not asked to keep.
    virtual QPainterPath passingPath() const { return path(); }
    virtual QBrush activeBrush() const;
    virtual QBrush brush() const;
    virtual QBrush inactiveBrush() const;
    virtual bool isDefault() const = 0;
    virtual void reset() = 0;
    virtual QStringList parametersContent() const = 0;
    virtual bool isEnabled() const = 0;
    virtual RegionType::RegionTypeEnum zoneType() const = 0;
    virtual bool changeState() const = 0;
    virtual int minDetectionWidth() const { return m_minDetectionWidth; }
    virtual void setMinDetectionWidth(int value);
    virtual bool isRainFilterEnable() const { return m_rainFilter; }
    virtual void setRainFilterEnable(bool enable);

    QColor color() const { return m_color; }
    double minRange() const { return m_minRange; }
    double maxRange() const { return m_maxRange; }
    bool supportsDetached() const { return m_supportsDetached; }
    QPainterPath fieldOfView() const { return m_fieldOfView; }
    bool continuousOperation() const { return m_continuousOperation; }
    QJsonArray parametersModel() const { return m_parametersModel; }

    // The maximum range of a protection zone for a minimum detection width code.
    static double protectionRange(int minDetectionWidth, bool rainFilter);
    // A 32 x 32 bitmap with the number drawn in a column that differs for neighbouring numbers.
    static QPixmap numberPattern(int number);

public Q_SLOTS:
    virtual void setId(int id);
    void setColor(const QColor &color);
    void setMaxRange(double range);
    void setMinRange(double range);
    void setFieldOfView(const QPainterPath &field);
    void setSupportsDetached(bool state);
    void setContinuousOperation(bool continuousOperation);
    void setParametersModel(const QJsonArray &parametersModel);
    virtual void setParametersContent(const QStringList &content) = 0;
    virtual void setTotalSteps(double steps) = 0;
    virtual void setStepsFactor(int stepsFactor) = 0;
    virtual void setStepCount(double stepCount) = 0;
    virtual void setOffDelayDefault(int value) = 0;
    virtual void setOnDelayDefault(int value) = 0;
    virtual bool setOnDelay(int value) = 0;
    virtual bool setOffDelay(int value) = 0;
    virtual void setResponseTime(int index) = 0;
    virtual void setTolerance(int tolerance) = 0;
    virtual void setChangeState(bool state) = 0;
    virtual void setMasterRegion(QSharedPointer<AbstractRegionObject> master) = 0;

Q_SIGNALS:
    void idChanged(int value);
    void colorChanged(QColor color);
    void regionChanged();
    void minRangeChanged(double range);
    void maxRangeChanged(double range);
    void supportsDetachedChanged(bool state);
    void fieldOfViewChanged(QPainterPath field);
    void continuousOperationChanged(bool continuousOperation);
    void parametersModelChanged(QJsonArray parametersModel);
    void onMinDetectionWidthChanged(int value);
    void onRainFilterEnableChanged(bool isEnable);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;
    // The number pattern brush in the given colour (a solid one for the reference zone).
    QBrush patternBrush(const QColor &color) const;

    int m_id = -1;

private:
    double m_maxRange = 0.0;
    double m_minRange = 0.0;
    int m_minDetectionWidth = 0;
    bool m_rainFilter = false;
    QColor m_color;
    QPainterPath m_fieldOfView;
    bool m_supportsDetached = false;
    bool m_continuousOperation = false;
    QJsonArray m_parametersModel;
};

#endif // ABSTRACTREGIONOBJECT_H
