#ifndef AREAPREVIEW_H
#define AREAPREVIEW_H

#include <functional>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QTransform>

class AreaObject;
class QPainter;
class QPaintDevice;

// A cached picture of one area's zones for the cells of the area tables. It draws again only
// after the area, the rotation, the mirroring or the requested size changed.
//
// A plain QObject rather than a widget: it is never shown, and the area table that owns the
// previews must also live in programs and tests without a widget application.
class AreaPreview : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double rotationOffset READ rotationOffset WRITE setRotationOffset NOTIFY
                   rotationOffsetChanged)
    Q_PROPERTY(bool isMirrored READ isMirrored WRITE setMirrored NOTIFY isMirroredChanged)
    Q_PROPERTY(bool isDirty READ isDirty WRITE setDirty NOTIFY isDirtyChanged)
public:
    using DisabledCondition = std::function<bool(AreaObject *)>;

    explicit AreaPreview(const QSharedPointer<AreaObject> &area, QObject *parent = nullptr);

    QSharedPointer<AreaObject> area() const { return m_area; }
    void setArea(const QSharedPointer<AreaObject> &area);

    // The picture in that size, drawn again only when needed.
    QImage image(const QSize &size);
    // How many times a picture was drawn (for tests and benchmarks).
    int renderCount() const { return m_renderCount; }
    // Draws the picture of that size with the painter, without the cache.
    void paint(QPainter *painter, const QSize &size) const;

    double rotationOffset() const { return m_rotationOffset; }
    bool isMirrored() const { return m_mirrored; }
    bool isDirty() const { return m_dirty; }

    // Maps zone millimetres onto a w x h picture: the sensor in the middle, `scale` pixels per
    // millimetre, turned by the sensor rotation and mirrored for a sensor mounted flipped.
    static QTransform zoneTransform(int w, int h, double scale, double rotationOffset,
                                    bool mirrored);

    // A notice drawn in place of the zones ("No Area", "Laser OFF"): the font it is drawn in
    // and the width that centres it.
    struct Notice
    {
        QFont font;
        qreal width;
    };
    static Notice layoutNotice(const QFont &painterFont, const QString &text, int w,
                               const QPaintDevice *device = nullptr);
    static void drawNotice(QPainter *painter, const QString &text, int w, int h);

public Q_SLOTS:
    void setRotationOffset(double offset);
    void setMirrored(bool state);
    void setDirty(bool state);
    // An empty function counts as a condition that never holds.
    void setDisabledCondition(const DisabledCondition &func);

Q_SIGNALS:
    void previewChanged();
    void rotationOffsetChanged(double offset);
    void isMirroredChanged(bool state);
    void isDirtyChanged(bool state);

private Q_SLOTS:
    void markDirty();
    // The zones' labels and the notices are drawn in the new language.
    void onLanguageChanged();

private:
    bool isDisabled() const;

    QSharedPointer<AreaObject> m_area;
    QImage m_image;
    bool m_dirty = true;
    int m_cachedWidth = -1;
    int m_cachedHeight = -1;
    double m_rotationOffset = 0.0;
    bool m_mirrored = false;
    DisabledCondition m_disabledCondition;
    int m_renderCount = 0;
};

Q_DECLARE_METATYPE(AreaPreview *)

#endif // AREAPREVIEW_H
