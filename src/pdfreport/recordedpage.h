#ifndef RECORDEDPAGE_H
#define RECORDEDPAGE_H

#include "printfont.h"

#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTransform>

#include <functional>
#include <vector>

class QPainter;

// The drawing of one printed page as painter steps that hold values only (no pixmap, no font
// of another thread): recorded on the GUI thread while the web view prints, drawn again on the
// thread that writes the PDF.
class RecordedPage
{
public:
    // What the thread that draws the pages keeps from one page to the next.
    struct Replay
    {
        // The fonts it has made.
        QHash<PrintFont, QRawFont> fonts;
        // The small pictures it has drawn, by a hash of their pixels.
        QMultiHash<uint, QImage> images;

        // The picture drawn before that is alike in every pixel, else this one. Only small
        // pictures are kept for this: those a page repeats (a logo, a legend's colours); the
        // areas' pictures are larger and drawn once each.
        QImage sameImage(const QImage &image);
        static constexpr qsizetype SharedImageBytes = 192 * 1024;
    };
    using Step = std::function<void(QPainter *painter, Replay *replay)>;

    void add(Step step) { m_steps.push_back(std::move(step)); }
    bool isEmpty() const { return m_steps.empty(); }
    void replay(QPainter *painter, Replay *replay) const;

    // The first transform other than the identity the page was drawn with: a printed page's
    // scale from its layout to the paper. None on a page that draws nothing.
    void noteTransform(const QTransform &transform);
    bool hasTransform() const { return m_transformNoted; }
    QTransform firstTransform() const { return m_firstTransform; }

private:
    std::vector<Step> m_steps;
    QTransform m_firstTransform;
    bool m_transformNoted = false;
};

#endif // RECORDEDPAGE_H
