/*
 * Turns the SAX events into a few hooks for the subclass: element started, whole text, element
 * ended, document finished. Two lists run in step, one with the names of the open elements and one
 * with their texts; a start pushes onto both and an end pops both. After a nesting fault the hooks
 * stay silent while events still go to QXmlDefaultHandler, so the fault shows in
 * hasStructureError(), not in the return values.
 */
#include "xmlhandler.h"

QT_WARNING_DISABLE_DEPRECATED

XmlHandler::XmlHandler() : m_documentElement(QStringLiteral("Varolan"))
{ }

XmlHandler::~XmlHandler() = default;

bool XmlHandler::startElement(const QString &namespaceURI, const QString &localName,
                              const QString &qName, const QXmlAttributes &attributes)
{
    if (!m_structureError) {
        // The whole list is searched, not only the parent, so an Area inside the Regions of
        // another Area fails too.
        if (m_openElements.contains(qName)) {
            failStructure();
        } else {
            if (qName == m_documentElement)
                m_insideDocument = true;
            if (m_insideDocument) {
                // Pushed before the hook runs, so that currentElement() already names this element
                // there.
                m_openElements.append(qName);
                m_texts.append(QString());
                elementStarted(namespaceURI, localName, qName, attributes);
            }
        }
    }
    return QXmlDefaultHandler::startElement(namespaceURI, localName, qName, attributes);
}

bool XmlHandler::endElement(const QString &namespaceURI, const QString &localName,
                            const QString &qName)
{
    if (!m_structureError && m_insideDocument) {
        if (m_openElements.isEmpty() || qName != m_openElements.last()) {
            failStructure();
        } else {
            // The name stays on the list until both hooks have run, because textRead() learns from
            // currentElement() whose text it gets.
            const QString text = m_texts.takeLast();
            if (!text.isEmpty())
                textRead(text);
            elementEnded(namespaceURI, localName, qName);
            m_openElements.removeLast();
            // documentFinished() comes after elementEnded() of the document element, when no
            // element is open any more.
            if (qName == m_documentElement) {
                m_insideDocument = false;
                documentFinished();
            }
        }
    }
    return QXmlDefaultHandler::endElement(namespaceURI, localName, qName);
}

bool XmlHandler::characters(const QString &text)
{
    // Text between child elements goes to their parent, indentation included, so textRead() can be
    // called for pure containers as well.
    if (!m_structureError && m_insideDocument && !m_texts.isEmpty())
        m_texts.last() += text;
    return QXmlDefaultHandler::characters(text);
}

QString XmlHandler::errorString() const
{
    return QXmlDefaultHandler::errorString();
}

bool XmlHandler::attributeValue(const QXmlAttributes &attributes, const QString &name,
                                QString &value, const QString &defaultValue)
{
    value = defaultValue;
    const int index = attributes.index(name);
    if (index < 0)
        return false;
    value = attributes.value(index);
    return true;
}

QString XmlHandler::currentElement() const
{
    return m_openElements.isEmpty() ? QString() : m_openElements.last();
}

void XmlHandler::failStructure()
{
    m_openElements.clear();
    m_texts.clear();
    m_structureError = true;
    m_insideDocument = false;
}
