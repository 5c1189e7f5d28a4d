#ifndef SCRIPTEDPROMPTER_H
#define SCRIPTEDPROMPTER_H

#include "platform/iprompter.h"

#include <functional>
#include <QList>
#include <QStringList>

// Answers prompts from a script and records what was asked. Installs itself for its lifetime.
// With no scripted answer left, a message gets its default button (or the first of its
// buttons) and a dialog is cancelled.
class ScriptedPrompter : public IPrompter
{
public:
    struct Asked
    {
        Kind kind;
        QString title;
        QString text;
        // The detailed text of a box the caller built.
        QString details;
    };

    struct FileAsked
    {
        QString caption;
        QString folder;
        QString filter;
        // The window the dialog stands over.
        const QWidget *parent = nullptr;
    };

    ScriptedPrompter();
    ~ScriptedPrompter() override;

    void answerMessage(QMessageBox::StandardButton button) { m_buttons.append(button); }
    // Answers each message that finds no scripted answer left, as a user reading it would; a
    // policy that answers NoButton leaves the message its default.
    void answerBy(const std::function<QMessageBox::StandardButton(const Asked &)> &policy)
    {
        m_policy = policy;
    }
    void answerFile(const QString &path) { m_files.append(path); }
    // A file answer no dialog took (the program refused before asking) would go to the next
    // dialog, which asked for something else.
    void dropFileAnswers() { m_files.clear(); }
    void answerColor(const QColor &color) { m_colors.append(color); }

    const QList<Asked> &asked() const { return m_asked; }
    QStringList askedTexts() const;
    int fileDialogs() const { return m_fileDialogs; }
    // What each save-file dialog proposed.
    const QList<FileAsked> &savesAsked() const { return m_savesAsked; }
    // What each open-file dialog proposed.
    const QList<FileAsked> &opensAsked() const { return m_opensAsked; }
    // A preview returns at once; `inspect` sees it first, while it still exists.
    void onPrintPreview(const std::function<void(QDialog *)> &inspect)
    {
        m_inspectPreview = inspect;
    }
    int previews() const { return m_previews; }
    // Runs while each message is up, after it was recorded, as the event loop of a modal box
    // would: whatever the program does meanwhile happens under the message.
    void whileMessageShows(const std::function<void(const Asked &)> &shown)
    {
        m_whileShown = shown;
    }

    QMessageBox::StandardButton message(Kind kind, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
    int printPreview(QDialog *preview) override;
    QMessageBox::StandardButton messageBox(QMessageBox *box) override;

private:
    QString nextFile();

    QList<QMessageBox::StandardButton> m_buttons;
    QStringList m_files;
    QList<QColor> m_colors;
    QList<Asked> m_asked;
    int m_fileDialogs = 0;
    QList<FileAsked> m_savesAsked;
    QList<FileAsked> m_opensAsked;
    std::function<void(QDialog *)> m_inspectPreview;
    std::function<void(const Asked &)> m_whileShown;
    std::function<QMessageBox::StandardButton(const Asked &)> m_policy;
    int m_previews = 0;
};

#endif // SCRIPTEDPROMPTER_H
