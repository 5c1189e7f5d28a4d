/*
 * Carries a font between threads as plain values and rebuilds it on the other side. of() reads the
 * request and the face from a font engine. make() repeats that request and accepts the answer when
 * it is the recorded face, else it opens the face file itself. madeIn() puts the caller's table in
 * front of make(), which relies on operator== and qHash() agreeing.
 */
#include "printfont.h"

#include <QFont>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>

PrintFont PrintFont::of(const QFontEngine &engine)
{
    PrintFont font;
    const QFontDef &request = engine.fontDef;
    font.m_family = request.family;
    font.m_styleName = request.styleName;
    font.m_pixelSize = request.pixelSize;
    font.m_weight = int(request.weight);
    font.m_style = int(request.style);
    font.m_stretch = int(request.stretch);
    font.m_hinting = int(request.hintingPreference);
    font.m_strategy = int(request.styleStrategy);
    font.m_synthesized = engine.synthesized();
    const QFontEngine::FaceId face = engine.faceId();
    font.m_file = face.filename;
    font.m_faceIndex = face.index;
    return font;
}

QRawFont PrintFont::make() const
{
    QFont request(m_family);
    if (!m_styleName.isEmpty())
        request.setStyleName(m_styleName);
    request.setWeight(m_weight);
    request.setStyle(QFont::Style(m_style));
    if (m_stretch > 0)
        request.setStretch(m_stretch);
    // Whole pixels here; the exact size is set on the face found.
    request.setPixelSize(qMax(1, qRound(m_pixelSize)));
    request.setHintingPreference(QFont::HintingPreference(m_hinting));
    request.setStyleStrategy(QFont::StyleStrategy(m_strategy | QFont::NoFontMerging));
    QRawFont font = QRawFont::fromFont(request);
    // QFont takes whole pixel sizes above zero: a size of 13.6 is requested as 14 and set back to
    // 13.6 here, and 0.3 is requested as 1.
    if (font.isValid())
        font.setPixelSize(m_pixelSize);
    // Glyph numbers have a meaning within one face, so a substitute, even of the same family,
    // could draw the wrong characters.
    if (isMadeFromFile(font))
        return font;
    // A face read from memory holds only the first face of a collection.
    if (!hasFile() || m_faceIndex != 0)
        return QRawFont();
    return QRawFont(QString::fromLocal8Bit(m_file), m_pixelSize,
                    QFont::HintingPreference(m_hinting));
}

QRawFont PrintFont::madeIn(QHash<PrintFont, QRawFont> *made) const
{
    auto found = made->constFind(*this);
    // A null font is kept as well, so one that cannot be made is not tried again at each use.
    if (found == made->constEnd())
        found = made->insert(*this, make());
    return found.value();
}

bool PrintFont::isMadeFromFile(const QRawFont &font) const
{
    if (!font.isValid())
        return false;
    const QFontEngine *engine = QRawFontPrivate::get(font)->fontEngine;
    const QFontEngine::FaceId face = engine->faceId();
    return face.filename == m_file && face.index == m_faceIndex
        && engine->synthesized() == m_synthesized;
}

bool PrintFont::operator==(const PrintFont &other) const
{
    return m_file == other.m_file && m_faceIndex == other.m_faceIndex
        && m_pixelSize == other.m_pixelSize && m_family == other.m_family
        && m_styleName == other.m_styleName && m_weight == other.m_weight
        && m_style == other.m_style && m_stretch == other.m_stretch && m_hinting == other.m_hinting
        && m_strategy == other.m_strategy && m_synthesized == other.m_synthesized;
}

uint qHash(const PrintFont &font, uint seed)
{
    // Fields left out of the hash, such as the style name, cost at most a collision, which
    // operator== settles. A field hashed here must also be compared there, or equal fonts would
    // miss each other in the table.
    seed = qHash(font.m_file, seed) ^ uint(font.m_faceIndex);
    seed = qHash(font.m_family, seed) ^ uint(font.m_weight << 8 | font.m_style);
    return qHash(font.m_pixelSize, seed);
}
