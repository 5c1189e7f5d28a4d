#ifndef PROMPTS_H
#define PROMPTS_H

#include "iprompter.h"

// The prompter in use: the Qt dialogs unless a test installed its own.
class Prompts
{
public:
    static IPrompter *instance();
    // Installs a prompter (not owned); nullptr restores the Qt dialogs.
    static void setInstance(IPrompter *prompter);

    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title,
                                               const QString &text);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title,
                                                   const QString &text);
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int printPreview(QDialog *preview);
    static QMessageBox::StandardButton messageBox(QMessageBox *box);
};

#endif // PROMPTS_H
