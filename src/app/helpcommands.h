#ifndef HELPCOMMANDS_H
#define HELPCOMMANDS_H

#include <QObject>
#include <QPointer>
#include <QString>

class AboutDialog;
class LanguageMenu;
class ModelSelectionWidget;
class QWidget;
class WireConnectionDialog;

// The Help menu's and the Options menu's dialogs that need no sensor: the about dialog, the
// wire connection dialog of the selected model and the XML file format description in the
// interface language.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    HelpCommands(AboutDialog *about, WireConnectionDialog *wires, const LanguageMenu *languages,
                 const ModelSelectionWidget *models, QWidget *window);

    // The folder beside the program that holds "format" (and "manual"); tests point it
    // elsewhere.
    QString programFolder() const;
    void setProgramFolder(const QString &folder) { m_programFolder = folder; }

public Q_SLOTS:
    void aboutButtonClicked();
    void wireConnectionButtonClicked();
    // Opens "format/XMLFileFormat_<code>.pdf" of the interface language, the English one when
    // that is missing, else tells the user.
    void xmlFileFormatButtonClicked();

private:
    QWidget *m_window;
    QPointer<AboutDialog> m_about;
    QPointer<WireConnectionDialog> m_wires;
    const LanguageMenu *m_languages;
    const ModelSelectionWidget *m_models;
    QString m_programFolder;
};

#endif // HELPCOMMANDS_H
