#ifndef XMLHANDLER_H
#define XMLHANDLER_H

#include <QStringList>
#include <QtGlobal>

// The SAX classes are the deprecated Qt 5 reader we use on purpose.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlDefaultHandler>

// Confines the reader's events to the document element and checks its nesting: an element
// inside another of the same name, or an end tag that closes anything but the innermost
// element, ends the reading of the document (the parse itself runs on). The text of an element
// is gathered over all its character events and handed over whole at the element's end, so a
// text the parser delivers in pieces (around entities, at buffer ends) arrives in one.
class XmlHandler : public QXmlDefaultHandler
{
public:
    XmlHandler();
    ~XmlHandler() override;

    bool startElement(const QString &namespaceURI, const QString &localName, const QString &qName,
                      const QXmlAttributes &attributes) override;
    bool endElement(const QString &namespaceURI, const QString &localName,
                    const QString &qName) override;
    bool characters(const QString &text) override;
    QString errorString() const override;

    // Sets `value` to the default, then to the attribute's value when it exists.
    static bool attributeValue(const QXmlAttributes &attributes, const QString &name,
                               QString &value, const QString &defaultValue = QString());

    bool hasStructureError() const { return m_structureError; }

protected:
    virtual void elementStarted(const QString &namespaceURI, const QString &localName,
                                const QString &qName, const QXmlAttributes &attributes)
        = 0;
    virtual void elementEnded(const QString &namespaceURI, const QString &localName,
                              const QString &qName)
        = 0;
    // The whole text of the innermost open element, called just before its end.
    virtual void textRead(const QString &text) = 0;
    virtual void documentFinished() = 0;

    // The innermost open element inside the document; empty outside it.
    QString currentElement() const;

private:
    void failStructure();

    const QString m_documentElement;
    bool m_structureError = false;
    bool m_insideDocument = false;
    QStringList m_openElements;
    // The text gathered so far of each open element.
    QStringList m_texts;
};
QT_WARNING_POP

#endif // XMLHANDLER_H
