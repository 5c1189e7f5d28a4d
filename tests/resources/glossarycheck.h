#ifndef GLOSSARYCHECK_H
#define GLOSSARYCHECK_H

#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

// The glossary of src/resources/translations/glossary.json and its rule: a text whose English
// holds a term carries the term's word in every translation, and a language's texts never use
// a spelling the glossary avoids.
class GlossaryCheck
{
public:
    // False with a reason in error when the text is no glossary.
    bool parse(const QByteArray &json, QString *error);
    bool load(const QString &path, QString *error);

    int termCount() const { return m_terms.size(); }
    // The English terms that a text uses, longest first.
    QStringList termsIn(const QString &english) const;
    // What is wrong with one translation of an English text, one line each; empty when it
    // follows the glossary.
    QStringList problems(const QString &english, const QString &translation,
                         const QString &language) const;

private:
    struct Term
    {
        QString english;
        QRegularExpression pattern;
        QJsonObject words; // by language
        QJsonObject avoid; // by language: lists of spellings
    };
    static QRegularExpression englishPattern(const QString &phrase);
    QString wordOf(const Term &term, const QString &language) const;
    // The terms an English text uses once its homonyms and signal names are blanked.
    QVector<const Term *> usedTerms(const QString &english) const;

    QVector<Term> m_terms; // longest first
    QVector<QRegularExpression> m_homonyms; // and names
};

#endif // GLOSSARYCHECK_H
