/*
 * Builds the main window's widgets and sets their texts in the current language. A static table
 * describes the actions; setupUi makes them first, because the menus are filled from them, then
 * the pages, menus, tool bars and status bar, and sets the texts last through retranslateUi, which
 * a language change calls again. A pointer to member in each row ties the table to the form's
 * public fields, and a hash finds the same actions by object name. The page stack gets one empty
 * place per Page value, so a mode page can be put in later by index without moving the others. The
 * widget fields are null until setupUi has run.
 */
#include "mainwindowui.h"

#include "modeselection.h"
#include "modestack.h"
#include "platform/resourceicon.h"
#include "welcomewindowwidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// One action of the form: its object name, text (translated in the window's context), icon
// and shortcut.
struct MainWindowActionRow
{
    // A pointer to member, since the table exists before any form does: createActions writes the
    // field of its own form through it and retranslateUi reads it back.
    QAction *MainWindowUi::*member;
    // Also the key in m_actions, so it must be unique: a second row with the same name would
    // replace the first in the hash.
    const char *objectName;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction; the lookup
    // happens at run time, so it can be repeated for each language.
    const char *text;
    // Must not be null, here and in shortcut: createActions reads the first character, and a
    // terminating zero there means the action gets none.
    const char *icon;
    const char *shortcut;
};

// A new action needs a field in the header, a row here and a place in createMenus. A field without
// a row stays null. The row order does not decide the order in the menus.
const MainWindowActionRow mainWindowActionRows[] = {
    { &MainWindowUi::action_New, "action_New", QT_TRANSLATE_NOOP("MainWindow", "New..."),
      ":/icons/new", "Ctrl+N" },
    { &MainWindowUi::action_Open, "action_Open", QT_TRANSLATE_NOOP("MainWindow", "Open..."),
      ":/icons/open", "Ctrl+O" },
    { &MainWindowUi::action_Save, "action_Save", QT_TRANSLATE_NOOP("MainWindow", "Save..."),
      ":/icons/save", "Ctrl+S" },
    { &MainWindowUi::actionSave_As, "actionSave_As", QT_TRANSLATE_NOOP("MainWindow", "Save As..."),
      ":/icons/saveAs", "Ctrl+Shift+S" },
    { &MainWindowUi::actionHome, "actionHome", QT_TRANSLATE_NOOP("MainWindow", "Home"),
      ":/icons/home", "" },
    { &MainWindowUi::action_Quit, "action_Quit", QT_TRANSLATE_NOOP("MainWindow", "Quit"),
      ":/icons/exit", "Ctrl+Q" },
    { &MainWindowUi::actionSerial_connection, "actionSerial_connection",
      QT_TRANSLATE_NOOP("MainWindow", "Serial connection"), "", "" },
    { &MainWindowUi::actionEthernet_connection, "actionEthernet_connection",
      QT_TRANSLATE_NOOP("MainWindow", "Ethernet connection"), "", "" },
    { &MainWindowUi::actionConnect, "actionConnect", QT_TRANSLATE_NOOP("MainWindow", "Connect"),
      ":/icons/connectSenosor", "" },
    { &MainWindowUi::actionDisconnect, "actionDisconnect",
      QT_TRANSLATE_NOOP("MainWindow", "Disconnect"), ":/icons/disconnect_icon", "" },
    { &MainWindowUi::actionInitialize, "actionInitialize",
      QT_TRANSLATE_NOOP("MainWindow", "Initialization"), "", "" },
    { &MainWindowUi::actionInitialize_with_Ethernet, "actionInitialize_with_Ethernet",
      QT_TRANSLATE_NOOP("MainWindow", "Initialization(including ethernet setting)"), "", "" },
    { &MainWindowUi::actionSensor_reboot, "actionSensor_reboot",
      QT_TRANSLATE_NOOP("MainWindow", "Sensor Reboot"), "", "" },
    { &MainWindowUi::actionPassword_Change, "actionPassword_Change",
      QT_TRANSLATE_NOOP("MainWindow", "Change Password"), "", "" },
    { &MainWindowUi::actionOpticalWindowAdjust, "actionOpticalWindowAdjust",
      QT_TRANSLATE_NOOP("MainWindow", "Optical Window Replacement"), "", "" },
    { &MainWindowUi::actionEnglish, "actionEnglish", QT_TRANSLATE_NOOP("MainWindow", "English"), "",
      "" },
    { &MainWindowUi::actionJapanese, "actionJapanese", QT_TRANSLATE_NOOP("MainWindow", "日本語"),
      "", "" },
    { &MainWindowUi::actionChinese, "actionChinese", QT_TRANSLATE_NOOP("MainWindow", "中文(简体)"),
      "", "" },
    { &MainWindowUi::actionDeutsch, "actionDeutsch", QT_TRANSLATE_NOOP("MainWindow", "Deutsch"), "",
      "" },
    { &MainWindowUi::actionXML_file_format, "actionXML_file_format",
      QT_TRANSLATE_NOOP("MainWindow", "XML file format"), "", "" },
    { &MainWindowUi::action_About, "action_About",
      QT_TRANSLATE_NOOP("MainWindow", "About Application"), ":/icons/information", "Ctrl+A" },
    { &MainWindowUi::actionWireConnection, "actionWireConnection",
      QT_TRANSLATE_NOOP("MainWindow", "Wire Connection"), "", "Ctrl+W" },
    { &MainWindowUi::actionAbout_Qt, "actionAbout_Qt", QT_TRANSLATE_NOOP("MainWindow", "About Qt"),
      "", "" },
};

// Translations are found by context and source text, so the context here must be the one in the
// QT_TRANSLATE_NOOP marks. Without a translation the source text comes back.
QString mainWindowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A place in the page stack: a plain widget whose layout takes the mode page.
QWidget *mainWindowPage(QStackedWidget *stack, const QString &name)
{
    // Made without a parent; addWidget below hands it to the stack, which then owns it.
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(page);
    return page;
}

// Indexed by MainWindowUi::Page: first the name of the place, then that of the page put into it.
// MonitorPage is 2, so row 2 gives "monitorPage" and "monitor". A change in the order of one needs
// the same change in the other.
const char *const mainWindowPageNames[][2] = { { "welcomPage", "welcome" },
                                               { "configurePage", "edition" },
                                               { "monitorPage", "monitor" },
                                               { "reportPage", "report" },
                                               { "diagnosticPage", "diagnostic" } };
} // namespace

void MainWindowUi::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(496, 312);
    window->setDockNestingEnabled(true);
    // setDockOptions replaces the whole set, so nesting must be named again or the line above
    // would be undone. Tabbed docks, on by default in Qt, are switched off by being left out.
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    createActions(window);
    createPages(window);
    createMenus(window);
    createToolBars(window);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    // Must follow the create steps, as it reaches through the action, menu and tool bar pointers
    // they set.
    retranslateUi(window);
    // The stack would otherwise stay on its first page, the welcome place. The configuration place
    // shown here is still empty until placePage fills it.
    stackedMode->setCurrentIndex(ConfigurationPage);
}

void MainWindowUi::createActions(QMainWindow *window)
{
    for (const MainWindowActionRow &row : mainWindowActionRows) {
        auto *action = new QAction(window);
        action->setObjectName(QLatin1String(row.objectName));
        if (*row.icon)
            action->setIcon(resourceIcon(QLatin1String(row.icon)));
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        // Stores the action in the field its row names; for the first row this is action_New =
        // action.
        this->*row.member = action;
        m_actions.insert(action->objectName(), action);
    }
    // No action group ties the two connection kinds together here, so code that sets one must set
    // the other, as restorePreferences does with serial and !serial.
    actionSerial_connection->setCheckable(true);
    actionSerial_connection->setChecked(true);
    actionEthernet_connection->setCheckable(true);
    for (QAction *language : { actionEnglish, actionJapanese, actionChinese, actionDeutsch })
        language->setCheckable(true);
    // Hidden and disabled are separate settings: code that shows one of these again must enable it
    // as well.
    for (QAction *hidden : { actionConnect, actionDisconnect }) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

void MainWindowUi::createPages(QMainWindow *window)
{
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    auto *layout = new QVBoxLayout(centralWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mode = new ModeSelection(centralWidget);
    mode->setObjectName(QStringLiteral("mode"));
    layout->addWidget(mode);
    stackedMode = new ModeStack(centralWidget);
    stackedMode->setObjectName(QStringLiteral("stackedMode"));
    layout->addWidget(stackedMode);

    // Adding the places in table order makes each stack index equal its Page value, which
    // placePage and the setCurrentIndex calls rely on.
    for (const auto &names : mainWindowPageNames)
        mainWindowPage(stackedMode, QLatin1String(names[0]));
    // Has no parent yet; placePage gives it one.
    welcome = new WelcomeWindowWidget;
    placePage(WelcomePage, welcome);
    window->setCentralWidget(centralWidget);
}

// Needs createPages to have run, and is meant for one call per page: a second would put another
// widget below the first in the same layout instead of replacing it. The form's own page fields,
// such as edition, are not set here.
void MainWindowUi::placePage(Page page, QWidget *content)
{
    QWidget *place = stackedMode->widget(page);
    content->setParent(place);
    content->setObjectName(QLatin1String(mainWindowPageNames[page][1]));
    place->layout()->addWidget(content);
}

void MainWindowUi::createMenus(QMainWindow *window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The parent only owns the menu; it shows up once its menuAction is added to the bar or to
    // another menu, as done below.
    const auto menu = [](QWidget *parent, const char *name) {
        auto *created = new QMenu(parent);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    menu_File = menu(menuBar, "menu_File");
    menuEdition = menu(menuBar, "menuEdition");
    menuConnections = menu(menuBar, "menuConnections");
    menuInterfaces = menu(menuConnections, "menuInterfaces");
    menuOptions = menu(menuBar, "menuOptions");
    menuInitialization = menu(menuOptions, "menuInitialization");
    menuWindow = menu(menuBar, "menuWindow");
    menuLanguage = menu(menuBar, "menuLanguage");
    menuHelp = menu(menuBar, "menuHelp");
    menuManual = menu(menuHelp, "menuManual");
    menuDebug = menu(menuBar, "menuDebug");

    // This list sets the order on the bar. The Interfaces, Initialization and Manual menus are
    // missing from it because they hang inside Connections, Options and Help. Edit, Window, Manual
    // and Debug get no entries in this method.
    for (QMenu *top : { menu_File, menuEdition, menuConnections, menuOptions, menuWindow,
                        menuLanguage, menuHelp, menuDebug })
        menuBar->addAction(top->menuAction());
    menu_File->addActions({ action_New, action_Open, action_Save, actionSave_As });
    menu_File->addSeparator();
    menu_File->addActions({ actionHome, action_Quit });
    menuInterfaces->addActions({ actionSerial_connection, actionEthernet_connection });
    menuConnections->addAction(menuInterfaces->menuAction());
    menuConnections->addSeparator();
    menuConnections->addActions({ actionConnect, actionDisconnect });
    menuInitialization->addActions({ actionInitialize, actionInitialize_with_Ethernet });
    menuOptions->addAction(menuInitialization->menuAction());
    menuOptions->addAction(actionSensor_reboot);
    menuOptions->addSeparator();
    menuOptions->addActions({ actionPassword_Change, actionOpticalWindowAdjust });
    // The order the user sees comes from here, not from the table, where Japanese precedes
    // Chinese.
    menuLanguage->addActions({ actionEnglish, actionChinese, actionJapanese, actionDeutsch });
    menuHelp->addAction(menuManual->menuAction());
    menuHelp->addActions({ actionXML_file_format, action_About, actionWireConnection });
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout_Qt);
    window->setMenuBar(menuBar);
}

void MainWindowUi::createToolBars(QMainWindow *window)
{
    const auto toolBar = [window](const char *name) {
        auto *bar = new QToolBar(window);
        // restoreState finds a tool bar by its object name, so renaming one loses its place in the
        // layout users have stored.
        bar->setObjectName(QLatin1String(name));
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::AllToolBarAreas);
        window->addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    // The call order is the order of the bars in the top area until a stored state moves them.
    managementToolBar = toolBar("managementToolBar");
    connectionToolBar = toolBar("connectionToolBar");
    versionToolBar = toolBar("versionToolBar");
    modelToolBar = toolBar("modelToolBar");
}

// Overwrites the window title and the text of each action in the table, so a caller that has set
// its own must apply it again afterwards, as MainWindow::retranslate does with the title.
void MainWindowUi::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "MainWindow")));
    for (const MainWindowActionRow &row : mainWindowActionRows)
        (this->*row.member)->setText(mainWindowText(row.text));
    // Comes after the loop because it copies the text just set; an explicit tool tip would not
    // follow it.
    actionJapanese->setToolTip(actionJapanese->text());
    // The ampersand marks the Alt key letter and belongs to the source text that translations are
    // looked up by.
    menu_File->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&File")));
    menuEdition->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&Edit")));
    menuConnections->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&Connections")));
    menuInterfaces->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "Interfaces")));
    menuOptions->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&Options")));
    menuInitialization->setTitle(
        mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "Sensor initialize")));
    menuWindow->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "Window")));
    menuLanguage->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&Language")));
    menuHelp->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "&Help")));
    // The third argument is part of the lookup key and tells this "Manual" from other uses of the
    // word. mainWindowText has no such argument, hence the direct call.
    menuManual->setTitle(
        QCoreApplication::translate("MainWindow", "Manual", "menu of the user manuals"));
    menuDebug->setTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "Debug")));
    // The four bars share one title; their object names are what tells them apart.
    for (QToolBar *bar : { managementToolBar, connectionToolBar, versionToolBar, modelToolBar })
        bar->setWindowTitle(mainWindowText(QT_TRANSLATE_NOOP("MainWindow", "toolBar")));
}
