#ifndef IPROMPTER_H
#define IPROMPTER_H

#include <QColor>
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

// Every message box, question and file, folder or colour dialog goes through this interface,
// so that tests answer prompts instead of waiting for a real dialog.
class IPrompter
{
public:
    enum Kind { Information, Warning, Critical, Question };

    virtual ~IPrompter() = default;

    virtual QMessageBox::StandardButton
    message(Kind kind, QWidget *parent, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
        = 0;
    // An empty text means the user cancelled.
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
        = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter)
        = 0;
    virtual QString existingFolder(QWidget *parent, const QString &caption, const QString &folder)
        = 0;
    // An invalid colour means the user cancelled.
    virtual QColor color(QWidget *parent, const QColor &initial, const QString &title) = 0;
    // Runs a print preview that the caller built and configured; its result code.
    virtual int printPreview(QDialog *preview) = 0;
    // Runs a message box that the caller built (a box of its own class, detailed text); the
    // standard button chosen.
    virtual QMessageBox::StandardButton messageBox(QMessageBox *box) = 0;
};

#endif // IPROMPTER_H
