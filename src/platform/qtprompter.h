/*
 * Implements the IPrompter interface with blocking dialogs: each method returns only after the
 * user has answered. The class adds no data of its own, so one object can serve all callers.
 */
#ifndef QTPROMPTER_H
#define QTPROMPTER_H

#include "iprompter.h"

// The application's prompter: Qt's own dialogs.
class QtPrompter : public IPrompter
{
public:
    QMessageBox::StandardButton message(Kind kind, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    // An empty string means that the user cancelled.
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override;
    QColor color(QWidget *parent, const QColor &initial, const QString &title) override;
    // Gives the dialog's own result code; `preview` must not be null.
    int printPreview(QDialog *preview) override;
    QMessageBox::StandardButton messageBox(QMessageBox *box) override;
};

#endif // QTPROMPTER_H
