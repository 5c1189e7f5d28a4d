#ifndef XMLHANDLER_H
#define XMLHANDLER_H

#include <functional>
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
//
// What the document's elements mean is its owner's: it hands in the events it wants.
class XmlHandler : public QXmlDefaultHandler
{
public:
    struct Events
    {
        std::function<void(const QString &namespaceURI, const QString &localName,
                           const QString &qName, const QXmlAttributes &attributes)>
            onStart;
        std::function<void(const QString &namespaceURI, const QString &localName,
                           const QString &qName)>
            onEnd;
        // The whole text of the innermost open element, just before its end.
        std::function<void(const QString &text)> onText;
        std::function<void()> onFinish;
    };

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

    void setEvents(const Events &events) { m_events = events; }

protected:
    // The innermost open element inside the document; empty outside it.
    QString currentElement() const;

private:
    void failStructure();

    Events m_events;
    const QString m_documentElement;
    bool m_structureError = false;
    bool m_insideDocument = false;
    QStringList m_openElements;
    // The text gathered so far of each open element.
    QStringList m_texts;
};
QT_WARNING_POP

#endif // XMLHANDLER_H
