#ifndef TSCATALOGUE_H
#define TSCATALOGUE_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// One Qt Linguist source (.ts) as far as the catalogue check needs it: the live messages
// (vanished and obsolete ones are left out) with their translations.
class TsCatalogue
{
public:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        QStringList translations; // one, or one per plural form
        bool unfinished = false;
    };

    // False with a reason in error when the text is not a well-formed .ts.
    bool parse(const QByteArray &text, QString *error);
    bool load(const QString &path, QString *error);
    void add(const QString &context, const QString &source);

    const QVector<Message> &messages() const { return m_messages; }
    bool contains(const Message &message) const;

    // What keeps the catalogue from covering the extracted texts, one line per text: a text
    // it lacks, an entry not translated yet, a translation that drops or adds a %N marker.
    QStringList problemsAgainst(const TsCatalogue &extracted) const;

    static QString describe(const Message &message);

private:
    static QString key(const Message &message);

    QVector<Message> m_messages;
    QHash<QString, int> m_index;
};

#endif // TSCATALOGUE_H
