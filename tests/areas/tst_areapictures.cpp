#include "areas/areaitemdelegate.h"
#include "areas/areapicture.h"
#include "areas/areathumbnail.h"
#include "areatabletesting.h"
#include "recordingpaintdevice.h"
#include "regiontesting.h"
#include "testregistry.h"

#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QThread>
#include <QtTest>

using namespace AreaTableTesting;

namespace {
// A run of equal ranges in a warning zone of the area (its maximum range is far larger).
void setWarningRange(const QSharedPointer<AreaObject> &area, int range)
{
    zone(area, 1)->setPoints(RegionTesting::withRun(RegionTesting::emptySteps(), 500, 580, range));
}

QFont labelFont(QPaintDevice *device)
{
    QPainter painter(device);
    QFont font = painter.font();
    font.setPointSize(AreaThumbnail::LabelPointSize);
    return font;
}

// Counts the events it is asked to filter: a preview that watched the application for
// language changes would see every event of the program.
class FilterCountingPreview : public AreaPreview
{
public:
    using AreaPreview::AreaPreview;
    int filtered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++filtered;
        return AreaPreview::eventFilter(watched, event);
    }
};
} // namespace

class TestAreaPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegionTesting::useFixtureCatalogue(); }
    void cleanupTestCase() { RegionTesting::restoreCatalogue(); }
    void previewRendersOncePerChangeAndSize();
    void previewSignals();
    void previewsWatchNoApplicationEvents();
    void previewMadeWhenFirstAsked();
    void previewNotices();
    void noticeFontFollowsWidth();
    void previewDrawsEnabledZones();
    void mirroredPreview();
    void delegatePaintsStateAndPreview();
    void thumbnailScaleLabels_data();
    void thumbnailScaleLabels();
    void thumbnailOfLaserOffArea();
    void thumbnailWithoutRange();
    void zoneBrushMatchesFillUnderPattern_data();
    void zoneBrushMatchesFillUnderPattern();
    void halfSizeThumbnailMatchesHalvedPicture();
    void halfSizePictureClosesItsFrame();
    void pictureIsCopiedAndDrawsOnAnyThread();
    void pictureOfZonesThatKeepNoPath();
};

void TestAreaPictures::previewRendersOncePerChangeAndSize()
{
    AreaTableModel table;
    setUpTable(table, 3);
    AreaPreview *preview = table.item(1)->preview(AreaTableItem::LocalAreaType).data();
    QVERIFY(preview->isDirty());
    const int start = preview->renderCount();
    preview->image(QSize(100, 100));
    preview->image(QSize(100, 100));
    QCOMPARE(preview->renderCount(), start + 1);
    QVERIFY(!preview->isDirty());
    QCOMPARE(preview->image(QSize(80, 60)).size(), QSize(80, 60));
    QCOMPARE(preview->renderCount(), start + 2);

    drawEdge(table.localArea(1), 0, 1000);
    QVERIFY(preview->isDirty());
    preview->image(QSize(80, 60));
    preview->image(QSize(80, 60));
    QCOMPARE(preview->renderCount(), start + 3);

    table.setRotationOffset(15);
    preview->image(QSize(80, 60));
    QCOMPARE(preview->renderCount(), start + 4);

    // A new condition alone waits for the next change or size.
    preview->setDisabledCondition([](AreaObject *) { return true; });
    QVERIFY(!preview->isDirty());
    preview->image(QSize(80, 60));
    QCOMPARE(preview->renderCount(), start + 4);
}

void TestAreaPictures::previewSignals()
{
    AreaPreview preview(QSharedPointer<AreaObject>(new AreaObject(nullptr, nullptr)));
    QSignalSpy changed(&preview, &AreaPreview::previewChanged);
    QSignalSpy dirty(&preview, &AreaPreview::isDirtyChanged);
    QSignalSpy rotation(&preview, &AreaPreview::rotationOffsetChanged);
    preview.setRotationOffset(0);
    QCOMPARE(rotation.count(), 0);
    preview.setDirty(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dirty.count(), 0);
    preview.image(QSize(10, 10));
    QCOMPARE(dirty.count(), 1);
    QCOMPARE(dirty.last().at(0).toBool(), false);
    preview.setMirrored(true);
    QCOMPARE(dirty.count(), 2);
    QCOMPARE(changed.count(), 2);

    // A language change gives the zones their translated labels again.
    AreaTableModel table;
    setUpTable(table, 2);
    zone(table.localArea(1), 0)->setLabel(QStringLiteral("stale"));
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
    QVERIFY(zone(table.localArea(1), 0)->label() != QStringLiteral("stale"));

    // A new area is watched instead of the old one.
    QSharedPointer<AreaObject> other(new AreaObject(nullptr, nullptr));
    const QSharedPointer<AreaObject> old = preview.area();
    preview.setArea(other);
    preview.image(QSize(10, 10));
    old->setComment(QStringLiteral("old"));
    QVERIFY(!preview.isDirty());
    other->setComment(QStringLiteral("new"));
    QVERIFY(preview.isDirty());
}

void TestAreaPictures::previewNotices()
{
    const auto textsOf = [](const AreaPreview &preview) {
        RecordingPaintDevice device(100, 100);
        QPainter painter(&device);
        preview.paint(&painter, QSize(100, 100));
        painter.end();
        return device.textStrings();
    };
    QCOMPARE(textsOf(AreaPreview(QSharedPointer<AreaObject>())), QStringList("No Area"));

    AreaTableModel table;
    setUpTable(table, 3);
    table.setNoLaserAreaNumber(2);
    AreaPreview *laserOff = table.item(2)->preview(AreaTableItem::LocalAreaType).data();
    QCOMPARE(textsOf(*laserOff), QStringList("Laser OFF"));
    QCOMPARE(textsOf(*table.item(1)->preview(AreaTableItem::LocalAreaType)), QStringList());

    // An empty condition never holds.
    laserOff->setDisabledCondition(AreaPreview::DisabledCondition());
    QCOMPARE(textsOf(*laserOff), QStringList());
}

void TestAreaPictures::noticeFontFollowsWidth()
{
    const QString text = QStringLiteral("No Area");
    QFont font;
    font.setPointSizeF(10);
    QFont bold = font;
    bold.setWeight(75);
    RecordingPaintDevice device(1000, 100);
    const qreal boldWidth = QFontMetricsF(bold, &device).horizontalAdvance(text);

    // Factor 2: the bold font doubles.
    const int wide = qRound(boldWidth * 2.0 / 0.8);
    const AreaPreview::Notice grown = AreaPreview::layoutNotice(font, text, wide, &device);
    QVERIFY(grown.font.bold());
    QVERIFY(qAbs(grown.font.pointSizeF() - 20.0) < 0.1);
    QFont grownBold = bold;
    grownBold.setPointSizeF(grown.font.pointSizeF());
    QCOMPARE(grown.width, QFontMetricsF(grownBold, &device).horizontalAdvance(text));

    // Factor 1.1: the painter's font is kept, centred by the bold width.
    const int near = qRound(boldWidth * 1.1 / 0.8);
    const AreaPreview::Notice kept = AreaPreview::layoutNotice(font, text, near, &device);
    QCOMPARE(kept.font, font);
    QCOMPARE(kept.width, boldWidth);

    // Too narrow: the bold font shrinks.
    const AreaPreview::Notice shrunk
        = AreaPreview::layoutNotice(font, text, qRound(boldWidth / 2), &device);
    QVERIFY(shrunk.font.pointSizeF() < 10);

    QPainter painter(&device);
    painter.setFont(font);
    AreaPreview::drawNotice(&painter, text, near, 100);
    painter.end();
    QCOMPARE(device.texts().size(), 1);
    QCOMPARE(device.texts().first().origin, QPointF(near / 2.0 - boldWidth / 2.0, 50));
}

void TestAreaPictures::previewDrawsEnabledZones()
{
    AreaTableModel table;
    setUpTable(table, 3);
    const auto area = table.localArea(1);
    drawEdge(area, 0, 1000);
    drawEdge(area, 1, 1500);
    zone(area, 2)->setEnabled(false);
    RecordingPaintDevice device(100, 100);
    QPainter painter(&device);
    area->isValid();
    table.item(1)->preview(AreaTableItem::LocalAreaType)->paint(&painter, QSize(100, 100));
    painter.end();
    QCOMPARE(device.pathBrushes().size(), 2);
    QCOMPARE(device.pathBrushes().first().color().alpha(), 100);
    QCOMPARE(device.pathBrushes().first().color().rgb(), zone(area, 0)->color().rgb());
    QVERIFY(device.transformsFinite());

    // Without a protection zone's range there is no scale: nothing but the cross.
    RecordingPaintDevice empty(100, 100);
    QPainter emptyPainter(&empty);
    AreaPreview(QSharedPointer<AreaObject>(new AreaObject(nullptr, nullptr)))
        .paint(&emptyPainter, QSize(100, 100));
    emptyPainter.end();
    QVERIFY(empty.pathBrushes().isEmpty());
    QVERIFY(empty.transformsFinite());
}

void TestAreaPictures::mirroredPreview()
{
    // Mirrored with offset 30 is drawn as the picture turned by 330 degrees and flipped: a
    // zone point lands where its reflection lands without mirroring.
    const QTransform plain = AreaPreview::zoneTransform(120, 80, 0.01, 30, false);
    const QTransform mirrored = AreaPreview::zoneTransform(120, 80, 0.01, 30, true);
    for (const QPointF point : { QPointF(1000, 0), QPointF(300, 700), QPointF(-500, -200) }) {
        const QPointF expected = plain.map(QPointF(point.x(), -point.y()));
        QVERIFY(QLineF(mirrored.map(point), expected).length() < 1e-9);
    }
    // The sensor sits in the middle; 1000 mm straight ahead points up by 10 pixels.
    const QTransform straight = AreaPreview::zoneTransform(120, 80, 0.01, 0, false);
    QVERIFY(QLineF(straight.map(QPointF(0, 0)), QPointF(60, 40)).length() < 1e-9);
    QVERIFY(QLineF(straight.map(QPointF(1000, 0)), QPointF(60, 30)).length() < 1e-9);
}

void TestAreaPictures::delegatePaintsStateAndPreview()
{
    AreaTableModel table;
    setUpTable(table, 3);
    table.setError(1, true);
    AreaItemDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 20, 20);
    QImage state(20, 20, QImage::Format_ARGB32);
    state.fill(Qt::black);
    QPainter statePainter(&state);
    delegate.paint(&statePainter, option, table.index(1, AbstractAreaTableModel::StateColumn));
    statePainter.end();
    QCOMPARE(state.pixelColor(10, 10), QColor(QStringLiteral("#F44336")));

    // A selected preview cell shows the highlight behind the transparent picture.
    option.state |= QStyle::State_Selected;
    option.palette.setColor(QPalette::Highlight, QColor(Qt::magenta));
    QImage cell(20, 20, QImage::Format_ARGB32);
    cell.fill(Qt::black);
    QPainter cellPainter(&cell);
    delegate.paint(&cellPainter, option, table.index(1, AbstractAreaTableModel::PreviewColumn));
    cellPainter.end();
    QCOMPARE(cell.pixelColor(1, 1), QColor(Qt::magenta));
    QVERIFY(!table.item(1)->preview(AreaTableItem::LocalAreaType)->isDirty());

    QCOMPARE(delegate.sizeHint(option, table.index(1, AbstractAreaTableModel::PreviewColumn)),
             QSize(100, 100));
}

void TestAreaPictures::thumbnailScaleLabels_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("metres");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("4500 mm") << 4500 << 5
                             << QStringList({ "0m", "0m", "-2.5m", "5m", "2.5m", "-5m", "2.5m",
                                              "5m", "-2.5m" });
    QTest::newRow("3000 mm") << 3000 << 3
                             << QStringList({ "0m", "0m", "-1.5m", "3m", "1.5m", "-3m", "1.5m",
                                              "3m", "-1.5m" });
}

void TestAreaPictures::thumbnailScaleLabels()
{
    QFETCH(int, range);
    QFETCH(int, metres);
    QFETCH(QStringList, labels);
    AreaTableModel table;
    setUpTable(table, 2);
    const auto area = table.localArea(1);
    setWarningRange(area, range);
    zone(area, 1)->setEnabled(false); // still counted for the scale
    QCOMPARE(AreaThumbnail::scaleRange(*area), range);
    QCOMPARE(AreaThumbnail::scaleMetres(*area), metres);

    RecordingPaintDevice device(AreaThumbnail::Side + 1, AreaThumbnail::Side + 1);
    const QFont font = labelFont(&device);
    QPainter painter(&device);
    AreaThumbnail::paint(&painter, *area);
    painter.end();
    QCOMPARE(device.textStrings(), labels);

    // Positions from the metrics of the largest label.
    const QRect box = QFontMetrics(font, &device).boundingRect(labels.at(3));
    const double lw = box.width() + 14;
    const double lh = box.height() + 5;
    const QVector<QPointF> origins { { 250, 500 },      { 0, 250 },        { 125 - lw, 500 },
                                     { 500 - lw, 500 }, { 375 - lw, 500 }, { 0, 500 },
                                     { 0, lh + 125 },   { 0, lh },         { 0, 375 + lh } };
    for (int i = 0; i < origins.size(); ++i)
        QCOMPARE(device.texts().at(i).origin, origins.at(i));
    QCOMPARE(device.texts().first().font.pointSize(), 14);
    QVERIFY(device.transformsFinite());
    QCOMPARE(AreaThumbnail::draw(*area).size(), QSize(501, 501));
    QCOMPARE(area->toPixmap().size(), QSize(501, 501));
}

void TestAreaPictures::thumbnailOfLaserOffArea()
{
    AreaTableModel table;
    setUpTable(table, 3);
    table.setNoLaserAreaNumber(2);
    const auto area = table.localArea(2);
    drawEdge(area, 0, 1000);
    RecordingPaintDevice device(501, 501);
    QPainter painter(&device);
    QFont bold = painter.font();
    bold.setWeight(75);
    AreaThumbnail::paint(&painter, *area);
    painter.end();
    QCOMPARE(device.textStrings(), QStringList("Laser OFF"));
    const int width = QFontMetrics(bold, &device).horizontalAdvance(QStringLiteral("Laser OFF"));
    QCOMPARE(device.texts().first().origin, QPointF(250 - width / 2, 250));
    QVERIFY(device.pathBrushes().isEmpty());
}

void TestAreaPictures::thumbnailWithoutRange()
{
    // Every range 0: no scale to draw the zones at, so none are drawn and nothing breaks.
    AreaTableModel table;
    setUpTable(table, 2);
    RecordingPaintDevice device(501, 501);
    QPainter painter(&device);
    AreaThumbnail::paint(&painter, *table.localArea(1));
    painter.end();
    QCOMPARE(AreaThumbnail::scaleMetres(*table.localArea(1)), 0);
    QVERIFY(device.pathBrushes().isEmpty());
    QVERIFY(device.transformsFinite());
}

void TestAreaPictures::previewsWatchNoApplicationEvents()
{
    AreaTableModel table;
    setUpTable(table, 3);
    FilterCountingPreview preview(table.localArea(1));
    preview.image(QSize(20, 20));
    QEvent someEvent(QEvent::User);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &someEvent);
    QEvent languageChange(QEvent::LanguageChange);
    zone(table.localArea(1), 0)->setLabel(QStringLiteral("stale"));
    QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
    QCOMPARE(preview.filtered, 0);
    // The language change still reaches it: the labels and the picture are new.
    QVERIFY(zone(table.localArea(1), 0)->label() != QStringLiteral("stale"));
    QVERIFY(preview.isDirty());
}

void TestAreaPictures::previewMadeWhenFirstAsked()
{
    AreaTableModel table;
    setUpTable(table, 3);
    const auto local = AreaTableItem::LocalAreaType;
    const auto remote = AreaTableItem::RemoteAreaType;
    // Settings given to rows whose previews do not exist yet are kept for them.
    table.setRotationOffset(30);
    table.setMirrored(true);
    table.setPreviewDisabledCondition([](AreaObject *area) { return area->id() == 2; });
    QVERIFY(!table.item(1)->hasPreview(local) && !table.item(1)->hasPreview(remote));

    const QModelIndex cell = table.index(2, AbstractAreaTableModel::PreviewColumn);
    auto *preview = table.data(cell, AbstractAreaTableModel::PreviewRole).value<AreaPreview *>();
    QVERIFY(preview);
    QVERIFY(table.item(2)->hasPreview(local));
    QVERIFY(!table.item(2)->hasPreview(remote) && !table.item(1)->hasPreview(local));
    QCOMPARE(preview->rotationOffset(), 30.0);
    QVERIFY(preview->isMirrored());
    RecordingPaintDevice device(100, 100);
    QPainter painter(&device);
    preview->paint(&painter, QSize(100, 100));
    painter.end();
    QCOMPARE(device.textStrings(), QStringList("Laser OFF"));

    // Once made, it is announced as the row's preview.
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    drawEdge(table.localArea(2), 0, 1000);
    bool previewAnnounced = false;
    for (const QList<QVariant> &signal : qAsConst(changed))
        previewAnnounced = previewAnnounced || signal.at(0).toModelIndex() == cell;
    QVERIFY(previewAnnounced);
}

void TestAreaPictures::zoneBrushMatchesFillUnderPattern_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("full size") << 1.0;
    QTest::newRow("half size") << 0.5;
}

// The one brush a zone is filled with gives what the zone's fill and its number pattern, the
// pattern fixed to the device at three device pixels per pattern pixel (times the picture's
// scale), gave as two fills.
void TestAreaPictures::zoneBrushMatchesFillUnderPattern()
{
    QFETCH(double, scale);
    AreaTableModel table;
    setUpTable(table, 2);
    const RegionObject *region = zone(table.localArea(1), 0);
    const QRect rect(7, 5, 180, 150);

    QImage twoFills(200, 170, QImage::Format_RGB32);
    twoFills.fill(Qt::white);
    QPainter two(&twoFills);
    two.scale(scale, scale);
    // A world transform of its own, as the zones have, that the pattern must not follow.
    two.translate(90, 80);
    two.rotate(90);
    two.scale(-0.25, 0.25);
    const QTransform world = two.worldTransform();
    const QRectF logical = world.inverted().mapRect(QRectF(rect));
    two.fillRect(logical, region->brush());
    QBrush pattern = region->activeBrush();
    QTransform fixed = world.inverted();
    fixed.scale(AreaThumbnail::PatternScale * scale, AreaThumbnail::PatternScale * scale);
    pattern.setTransform(fixed);
    two.fillRect(logical, pattern);
    two.end();

    QImage oneFill(200, 170, QImage::Format_RGB32);
    oneFill.fill(Qt::white);
    QPainter one(&oneFill);
    one.fillRect(rect,
                 AreaThumbnail::zoneBrush(region->brush(), region->activeBrush(),
                                          AreaThumbnail::PatternScale * scale));
    one.end();
    QCOMPARE(oneFill, twoFills);
}

// The report draws its pictures straight at half size; they show what the full picture halved
// shows (the same zones, pattern and labels), up to anti-aliasing.
void TestAreaPictures::halfSizeThumbnailMatchesHalvedPicture()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const auto area = table.localArea(1);
    drawEdge(area, 0, 1000);
    setWarningRange(area, 2500);
    const QImage half = AreaPicture::of(*area).draw(0.5);
    QCOMPARE(half.size(), QSize(251, 251));
    const QImage halved = AreaThumbnail::draw(*area)
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32)
                              .scaled(half.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    int zonePixels = 0;
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            const QRgb a = half.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                + qAbs(qBlue(a) - qBlue(b));
            if (qRed(a) != qGreen(a) || qGreen(a) != qBlue(a))
                ++zonePixels;
        }
    }
    QVERIFY2(zonePixels > 500, qPrintable(QString::number(zonePixels)));
    const double mean = double(difference) / (3.0 * half.width() * half.height());
    QVERIFY2(mean < 4.0, qPrintable(QString::number(mean)));
}

// At half size the frame's right and bottom edges fall inside the last column and row, which the
// frame's drawing does not reach: they are the frame's colour, whatever memory the picture was given (freed
// white pictures of the same size first, which the allocator hands out again).
void TestAreaPictures::halfSizePictureClosesItsFrame()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const auto area = table.localArea(1);
    drawEdge(area, 0, 1000);
    const AreaPicture picture = AreaPicture::of(*area);
    for (int i = 0; i < 3; ++i) {
        {
            QImage stale(251, 251, QImage::Format_RGB32);
            stale.fill(Qt::white);
        }
        const QImage half = picture.draw(0.5);
        QCOMPARE(half.size(), QSize(251, 251));
        // Dark as the frame; the grid and zones may tint it where their edges touch it.
        for (int k = 0; k < 251; ++k) {
            QVERIFY2(qGray(half.pixel(250, k)) < 64, qPrintable(QString::number(k)));
            QVERIFY2(qGray(half.pixel(k, 250)) < 64, qPrintable(QString::number(k)));
        }
    }
}

// The report draws its pictures on pool threads from copies taken on the GUI thread: the copy
// draws what the area showed when it was taken, the same on a pool thread as on the GUI thread
// (labels included), and the same as the area's own picture.
void TestAreaPictures::pictureIsCopiedAndDrawsOnAnyThread()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const auto area = table.localArea(1);
    drawEdge(area, 0, 1000);
    setWarningRange(area, 2500);
    const QImage shown = area->toPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const AreaPicture picture = AreaPicture::of(*area);
    drawEdge(area, 0, 3000);
    setWarningRange(area, 6000);

    const QImage onGuiThread = picture.draw(1.0);
    QCOMPARE(onGuiThread, shown);
    QImage onOtherThread;
    QScopedPointer<QThread> thread(
        QThread::create([picture, &onOtherThread] { onOtherThread = picture.draw(1.0); }));
    thread->start();
    QVERIFY(thread->wait());
    QCOMPARE(onOtherThread, onGuiThread);
    QVERIFY(onGuiThread != AreaPicture::of(*area).draw(1.0));
}

// A report takes the pictures of zones that keep no path from paths built for the picture
// alone: drawn the same as from the path a zone keeps once asked, minimum range cut out.
void TestAreaPictures::pictureOfZonesThatKeepNoPath()
{
    AreaTableModel table;
    setUpTable(table, 2);
    const auto area = table.localArea(1);
    drawEdge(area, 0, 1000);
    setWarningRange(area, 2500);
    const QImage uncut = AreaPicture::of(*area).draw(1.0);
    QPainterPath near;
    near.addEllipse(QPointF(0, 0), 600, 600);
    zone(area, 0)->setMinRangePath(near);
    zone(area, 1)->setMinRangePath(near);
    const QImage passing = AreaPicture::of(*area).draw(1.0);
    zone(area, 0)->path();
    zone(area, 1)->path();
    const QImage kept = AreaPicture::of(*area).draw(1.0);
    QCOMPARE(passing, kept);
    QVERIFY(passing != uncut);
}

VAROLAN_TEST(TestAreaPictures)
#include "tst_areapictures.moc"
