/*
 * Stands in for the user at the program's prompts: the constructor registers the object with
 * Prompts, and the overrides reply without showing a window. A message is recorded first, then
 * answered from the queued buttons, else by the policy, else by a default. File, folder and colour
 * requests take the next entry of their queue, or return the empty value that means cancelled.
 */
#include "scriptedprompter.h"

#include "platform/prompts.h"

#include <QPushButton>

ScriptedPrompter::ScriptedPrompter()
{
    Prompts::setInstance(this);
}

ScriptedPrompter::~ScriptedPrompter()
{
    // No earlier instance is put back, so the lifetimes of two prompters must not overlap.
    Prompts::setInstance(nullptr);
}

QStringList ScriptedPrompter::askedTexts() const
{
    QStringList texts;
    for (const Asked &a : m_asked)
        texts.append(a.text);
    return texts;
}

QMessageBox::StandardButton ScriptedPrompter::message(Kind kind, QWidget *, const QString &title,
                                                      const QString &text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    m_asked.append({ kind, title, text, QString() });
    if (m_whileShown) {
        // A copy, because a prompt raised inside the callback appends to m_asked and may move the
        // entries a reference would point into.
        const Asked shown = m_asked.last();
        m_whileShown(shown);
    }
    // Taken only after the callback, which can therefore still queue the answer to this very
    // message.
    if (!m_buttons.isEmpty())
        return m_buttons.takeFirst();
    if (m_policy) {
        const QMessageBox::StandardButton answer = m_policy(m_asked.last());
        if (answer != QMessageBox::NoButton)
            return answer;
    }
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // The first button is the one with the lowest flag value, not the leftmost: Yes | No gives Yes
    // (0x4000 before 0x10000).
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = QMessageBox::StandardButton(1u << bit);
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

QString ScriptedPrompter::nextFile()
{
    // Open, save and folder prompts share this count and one queue, so paths must be queued in the
    // order the program asks.
    ++m_fileDialogs;
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QString ScriptedPrompter::openFileName(QWidget *parent, const QString &caption,
                                       const QString &folder, const QString &filter)
{
    m_opensAsked.append({ caption, folder, filter, parent });
    return nextFile();
}

QString ScriptedPrompter::saveFileName(QWidget *parent, const QString &caption,
                                       const QString &folder, const QString &filter)
{
    m_savesAsked.append({ caption, folder, filter, parent });
    return nextFile();
}

QString ScriptedPrompter::existingFolder(QWidget *, const QString &, const QString &)
{
    return nextFile();
}

QColor ScriptedPrompter::color(QWidget *, const QColor &, const QString &)
{
    return m_colors.isEmpty() ? QColor() : m_colors.takeFirst();
}

int ScriptedPrompter::printPreview(QDialog *preview)
{
    ++m_previews;
    if (m_inspectPreview)
        m_inspectPreview(preview);
    // Equals QDialog::Rejected, as if the preview had been closed.
    return 0;
}

QMessageBox::StandardButton ScriptedPrompter::messageBox(QMessageBox *box)
{
    Kind kind = Information;
    switch (box->icon()) {
    case QMessageBox::Warning:
        kind = Warning;
        break;
    case QMessageBox::Critical:
        kind = Critical;
        break;
    case QMessageBox::Question:
        kind = Question;
        break;
    default:
        break;
    }
    m_asked.append({ kind, box->windowTitle(), box->text(), box->detailedText() });
    if (!m_buttons.isEmpty())
        return m_buttons.takeFirst();
    if (m_policy) {
        const QMessageBox::StandardButton answer = m_policy(m_asked.last());
        if (answer != QMessageBox::NoButton)
            return answer;
    }
    return box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::Ok;
}
