/*
 * Collects translatable texts by running the code that requests them, then prints them as source
 * lines. A recording translator is installed while the error catalogue of each listed model builds
 * its details, so every lookup passes through it. The recorded pairs of context and source text
 * then go to the formatter, which escapes them into string literals.
 */
#include "runtimetexts.h"

#include "catalogue/abstracterrordetail.h"
#include "catalogue/errordetailfactory.h"
#include "settings/sensortypeinformation.h"

#include <QCoreApplication>
#include <QScopedPointer>
#include <QSet>
#include <QTranslator>

namespace {

// Notes each lookup and translates nothing. The set rejects repeats while the vector keeps the
// order of first request, so the output order follows the order of the calls. Both are mutable
// because QTranslator declares translate() const.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QPair<QString, QString> text(QString::fromUtf8(context),
                                           QString::fromUtf8(sourceText));
        if (!m_seen.contains(text)) {
            m_seen.insert(text);
            m_texts.append(text);
        }
        // A null string means "not found", so Qt goes on to other translators and finally the
        // source text.
        return QString();
    }
    // Without a loaded file the base class would report itself empty, and installTranslator()
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }

    QVector<QPair<QString, QString>> texts() const { return m_texts; }

private:
    mutable QSet<QPair<QString, QString>> m_seen;
    mutable QVector<QPair<QString, QString>> m_texts;
};

QByteArray cStringLiteral(const QString &text)
{
    QByteArray out("\"");
    // Works on UTF-8 bytes; those of non-ASCII characters match no case and pass through
    // unchanged.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

} // namespace

QVector<QPair<QString, QString>> runtimeTranslatedTexts()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    for (int model : { SensorTypeInformation::VN, SensorTypeInformation::RTV,
                       SensorTypeInformation::VNQ, SensorTypeInformation::RTVQ }) {
        QScopedPointer<AbstractErrorDetail> catalogue(ErrorDetailFactory::create(model));
        // The result is dropped: the call matters only for the lookups it triggers.
        catalogue->errorDetails();
    }
    QCoreApplication::removeTranslator(&recorder);
    return recorder.texts();
}

QByteArray runtimeTextsAsLupdateSource(const QVector<QPair<QString, QString>> &texts)
{
    QByteArray out(
        "// Texts translated through variables, gathered by running the code that translates\n"
        "// them. Generated for lupdate; not compiled.\n");
    for (const auto &text : texts)
        out += "QT_TRANSLATE_NOOP(" + cStringLiteral(text.first) + ", "
            + cStringLiteral(text.second) + ")\n";
    return out;
}
