/*
 * Routes every prompt through one current prompter: each wrapper calls instance(), which gives the
 * installed prompter or, when none is set, a built-in Qt one. The pointer is read anew for each
 * prompt, so setInstance() takes effect from the next one on.
 */
#include "prompts.h"

#include "qtprompter.h"

namespace {
IPrompter *s_installed = nullptr;
}

IPrompter *Prompts::instance()
{
    // Made on the first call, even when another prompter is installed by then, and kept until the
    // program ends.
    static QtPrompter qtPrompter;
    return s_installed ? s_installed : &qtPrompter;
}

void Prompts::setInstance(IPrompter *prompter)
{
    s_installed = prompter;
}

QMessageBox::StandardButton Prompts::warning(QWidget *parent, const QString &title,
                                             const QString &text)
{
    // NoButton names no default; with Ok as the single button there is nothing to choose between.
    return instance()->message(IPrompter::Warning, parent, title, text, QMessageBox::Ok,
                               QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompts::information(QWidget *parent, const QString &title,
                                                 const QString &text)
{
    return instance()->message(IPrompter::Information, parent, title, text, QMessageBox::Ok,
                               QMessageBox::NoButton);
}

QMessageBox::StandardButton Prompts::question(QWidget *parent, const QString &title,
                                              const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    return instance()->message(IPrompter::Question, parent, title, text, buttons, defaultButton);
}

int Prompts::printPreview(QDialog *preview)
{
    return instance()->printPreview(preview);
}

QMessageBox::StandardButton Prompts::messageBox(QMessageBox *box)
{
    return instance()->messageBox(box);
}
