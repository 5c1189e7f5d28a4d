/*
 * Answers each prompt with a modal Qt dialog and returns once the user has closed it; a nested
 * event loop runs meanwhile, so other events are still handled while the caller waits. Messages,
 * files, folders and colours use Qt's static functions, whereas printPreview() and messageBox()
 * run a dialog the caller built and do not delete it.
 */
#include "qtprompter.h"

#include <QDialog>

#include <QColorDialog>
#include <QFileDialog>

QMessageBox::StandardButton QtPrompter::message(Kind kind, QWidget *parent, const QString &title,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    switch (kind) {
    case Information:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    case Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Question:
        // Shares the return below, so that the function has a result on every path.
        break;
    }
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QString QtPrompter::openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtPrompter::saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

QString QtPrompter::existingFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

QColor QtPrompter::color(QWidget *parent, const QColor &initial, const QString &title)
{
    // Cancelling gives an invalid colour, not `initial`, so callers have to test isValid().
    return QColorDialog::getColor(initial, parent, title, QColorDialog::ShowAlphaChannel);
}

int QtPrompter::printPreview(QDialog *preview)
{
    return preview->exec();
}

QMessageBox::StandardButton QtPrompter::messageBox(QMessageBox *box)
{
    box->exec();
    // The clicked button is mapped back to its standard value; a custom button added to the box
    // gives NoButton.
    return box->standardButton(box->clickedButton());
}
