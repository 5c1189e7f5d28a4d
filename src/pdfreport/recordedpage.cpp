/*
 * Replays a page's steps in the order they were added, and swaps small repeated pictures for the
 * copy kept from earlier, found by hash and then confirmed by comparing the images.
 */
#include "recordedpage.h"

void RecordedPage::replay(QPainter *painter, Replay *replay) const
{
    for (const Step &step : m_steps)
        step(painter, replay);
}

QImage RecordedPage::Replay::sameImage(const QImage &image)
{
    if (image.sizeInBytes() > SharedImageBytes)
        return image;
    // The bytes that hold pixels, without the line's padding, which may differ between alike
    // pictures: 10 pixels of 1 bit take 2 bytes of a 4-byte line.
    const int lineBytes = (image.width() * image.depth() + 7) / 8;
    uint hash = qHash((quint64(quint32(image.width())) << 32) | quint32(image.height()))
        ^ uint(image.format());
    for (int y = 0; y < image.height(); ++y)
        hash = qHashBits(image.constScanLine(y), size_t(lineBytes), hash);
    for (auto kept = images.constFind(hash); kept != images.constEnd() && kept.key() == hash;
         ++kept) {
        if (kept.value() == image)
            return kept.value();
    }
    images.insert(hash, image);
    return image;
}

void RecordedPage::noteTransform(const QTransform &transform)
{
    if (m_transformNoted || transform.isIdentity())
        return;
    m_firstTransform = transform;
    m_transformNoted = true;
}
