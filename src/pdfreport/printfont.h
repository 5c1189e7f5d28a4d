#ifndef PRINTFONT_H
#define PRINTFONT_H

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QtGlobal>

class QFontEngine;

// The font of printed glyphs as values: the face file and the request that chose it. Fonts are
// made per thread, so the thread that writes the PDF makes its own from these values; it then
// reads the same face file, and the glyph numbers of the printed text stay valid.
class PrintFont
{
public:
    PrintFont() = default;
    // The font an engine of the painting thread draws with.
    static PrintFont of(const QFontEngine &engine);

    // Whether the face is a file another thread can open again (not one made from memory).
    bool hasFile() const { return !m_file.isEmpty(); }

    // The font on the calling thread, its face the recorded file. When the request no longer
    // leads to that file (fonts installed or removed meanwhile), the file itself is read: its
    // glyphs are then drawn as outlines, as the PDF embeds no face made from memory. Null when
    // neither works.
    QRawFont make() const;
    // The font made once for every table of the calling thread.
    QRawFont madeIn(QHash<PrintFont, QRawFont> *made) const;

    bool operator==(const PrintFont &other) const;

private:
    friend uint qHash(const PrintFont &font, uint seed);
    bool isMadeFromFile(const QRawFont &font) const;

    QString m_family;
    QString m_styleName;
    qreal m_pixelSize = 0;
    int m_weight = 0;
    int m_style = 0;
    int m_stretch = 0;
    int m_hinting = 0;
    int m_strategy = 0;
    int m_synthesized = 0;
    QByteArray m_file;
    int m_faceIndex = 0;
};

uint qHash(const PrintFont &font, uint seed = 0);

#endif // PRINTFONT_H
