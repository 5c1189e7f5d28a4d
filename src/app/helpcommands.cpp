/*
 * Runs the help commands on dialogs and selectors owned elsewhere. The two dialog commands show
 * their window and bring it to the front, while the document command builds a path from the
 * program folder and the language code and reports a failure in a message box.
 */
#include "helpcommands.h"

#include "aboutdialog.h"
#include "languagemenu.h"

#include "platform/documentopener.h"
#include "platform/prompts.h"
#include "settingfields/modelselectionwidget.h"
#include "wiring/wireconnectiondialog.h"

#include <QCoreApplication>

HelpCommands::HelpCommands(AboutDialog *about, WireConnectionDialog *wires,
                           const LanguageMenu *languages, const ModelSelectionWidget *models,
                           QWidget *window)
    : QObject(window),
      m_window(window),
      m_about(about),
      m_wires(wires),
      m_languages(languages),
      m_models(models)
{
    setObjectName(QStringLiteral("HelpCommands"));
}

QString HelpCommands::programFolder() const
{
    // An empty folder means none was set, so the application's own folder is used.
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

void HelpCommands::aboutButtonClicked()
{
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void HelpCommands::wireConnectionButtonClicked()
{
    // The model is read at each click, so a dialog still open from before changes to the current
    // selection.
    m_wires->showModel(SensorTypeInformation::SensorModel(m_models->modelSelection()));
    m_wires->show();
    m_wires->raise();
    m_wires->activateWindow();
}

void HelpCommands::xmlFileFormatButtonClicked()
{
    const auto open = [this](const QString &code) {
        return DocumentOpener::open(programFolder() + QStringLiteral("/format/")
                                    + QStringLiteral("XMLFileFormat_%1").arg(code)
                                    + QStringLiteral(".pdf"));
    };
    const QString code = m_languages->documentCode();
    const QString english = QStringLiteral("en");
    // With Japanese chosen, XMLFileFormat_jp.pdf is tried first and XMLFileFormat_en.pdf second.
    // With English chosen, the same file is not tried twice, and the message follows at once.
    if (open(code) || (code != english && open(english)))
        return;
    Prompts::instance()->message(
        IPrompter::Critical, m_window, QCoreApplication::applicationName(),
        QCoreApplication::translate("MainWindow", "XML file format could not be opened."),
        QMessageBox::Ok, QMessageBox::Ok);
}
