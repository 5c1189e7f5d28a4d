#include "interfacelanguage.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "welcomewindowwidget.h"
#include "windowform.h"

#include "catalogue/currentlanguagecode.h"
#include "catalogue/pluginsmanager.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "settings/sensingsetting.h"
#include "wiring/wireconnectiondialog.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QStringList ShippedModels { "ZEB-05VN", "ZEB-05RTV", "ZEB-05VNQ", "ZEB-05RTVQ" };

QComboBox *selectorBox(const QWidget *selector)
{
    return selector ? selector->findChild<QComboBox *>() : nullptr;
}

QStringList selectorTexts(const QWidget *selector)
{
    QStringList texts;
    const QComboBox *box = selectorBox(selector);
    for (int row = 0; box && row < box->count(); ++row)
        texts << box->itemText(row);
    return texts;
}

QVariantList selectorValues(const QWidget *selector)
{
    QVariantList values;
    const QComboBox *box = selectorBox(selector);
    for (int row = 0; box && row < box->count(); ++row)
        values << box->itemData(row);
    return values;
}

// The user settings of the run in a folder of its own; the catalogue the program ships.
void useLanguageTestSettings(const QString &folder)
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("VarolanLanguages"));
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

// The window in a language, chosen as the user does, from the Language menu.
void chooseLanguage(MainWindow &window, const QString &code)
{
    WindowForm ui(window);
    QAction *action = code == QLatin1String("ja") ? ui->actionJapanese
        : code == QLatin1String("zh")             ? ui->actionChinese
        : code == QLatin1String("de")             ? ui->actionDeutsch
                                                  : ui->actionEnglish;
    action->setChecked(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// The texts of the window's menus and actions, in the order of the form (menus and actions
// made on use, without a text, left out).
QStringList windowTexts(const MainWindow &window)
{
    QStringList texts { window.windowTitle() };
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        if (!menu->title().isEmpty())
            texts << menu->title();
    }
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (!action->text().isEmpty())
            texts << action->text() + QLatin1Char('|') + action->toolTip();
    }
    return texts;
}

// Counts the language changes the application is told of: one for each catalogue installed or
// removed.
class LanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const char *code : { "en", "ja", "zh", "de" })
        QTest::newRow(code) << QString::fromLatin1(code);
}
} // namespace

// The program in each of its languages, against the catalogue it ships: the model boxes are
// never empty, and Qt's own dialogs speak the language too.
class TestInterfaceLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startsInTheStoredLanguage();
    void startLoadsTheStoredLanguageOnceAndStoresNothing();
    void builtInALanguageEqualsOneSwitchedToIt();
    void modelBoxesListTheModels_data();
    void modelBoxesListTheModels();
    void qtDialogsFollowTheLanguage_data();
    void qtDialogsFollowTheLanguage();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_window;
};

void TestInterfaceLanguages::initTestCase()
{
    useLanguageTestSettings(m_settings.path());
    // German is stored under the name "de_GR".
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("de_GR"));
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void TestInterfaceLanguages::cleanupTestCase()
{
    m_window.reset();
    m_prompter.reset();
    QLocale::setDefault(QLocale::c());
}

void TestInterfaceLanguages::startsInTheStoredLanguage()
{
    QCOMPARE(currentLanguageCode(), QStringLiteral("de"));
    QCOMPARE(QLocale().name(), QStringLiteral("de_DE"));
    QVERIFY(WindowForm(*m_window)->actionDeutsch->isChecked());
    QCOMPARE(WindowForm(*m_window)->menuLanguage->title(), QStringLiteral("&Sprache"));
}

// A start installs the stored language once, the program's catalogue and Qt's (no removal and
// second install), and writes no settings: German stored by its own locale name, which a choice
// from the menu spells "de_GR", stays as stored.
void TestInterfaceLanguages::startLoadsTheStoredLanguageOnceAndStoresNothing()
{
    m_window.reset();
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("de_DE"));
    LanguageChanges changes;
    qApp->installEventFilter(&changes);
    m_window = std::make_unique<MainWindow>();
    qApp->removeEventFilter(&changes);
    m_window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(currentLanguageCode(), QStringLiteral("de"));
    QVERIFY(WindowForm(*m_window)->actionDeutsch->isChecked());
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("de_DE"));
    QVERIFY2(changes.count >= 1 && changes.count <= 2, qPrintable(QString::number(changes.count)));
}

// A window built while a language is in force shows, as soon as it is built, what a window told
// of the language after it was built shows.
void TestInterfaceLanguages::builtInALanguageEqualsOneSwitchedToIt()
{
    chooseLanguage(*m_window, QStringLiteral("en"));
    chooseLanguage(*m_window, QStringLiteral("ja"));
    const QStringList told = windowTexts(*m_window);
    m_window.reset();
    QStringList built;
    {
        const MainWindow late;
        built = windowTexts(late);
    }
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("de_GR"));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(built, told);
    QCOMPARE(currentLanguageCode(), QStringLiteral("de"));
}

void TestInterfaceLanguages::modelBoxesListTheModels_data()
{
    addLanguageRows();
}

// The model boxes of the welcome page, the tool bar and the wire dialog list the four models
// with their codes; the version boxes and the wiring table are filled.
void TestInterfaceLanguages::modelBoxesListTheModels()
{
    QFETCH(QString, code);
    chooseLanguage(*m_window, code);
    QCOMPARE(currentLanguageCode(), code);
    WindowForm ui(*m_window);
    ui->actionWireConnection->trigger();
    auto *wiring = m_window->findChild<WireConnectionDialog *>();
    QVERIFY(wiring);
    const QVariantList codes { 0, 1, 2, 3 };
    for (const QWidget *models :
         { static_cast<QWidget *>(ui->welcome->findChild<ModelSelectionWidget *>("modelSelection")),
           static_cast<QWidget *>(modelSelectorOf(*m_window)),
           static_cast<QWidget *>(wiring->findChild<ModelSelectionWidget *>()) }) {
        QCOMPARE(selectorTexts(models), ShippedModels);
        QCOMPARE(selectorValues(models), codes);
    }
    for (const QWidget *versions :
         { static_cast<QWidget *>(ui->welcome->findChild<VersionSelectionWidget *>("versionType")),
           static_cast<QWidget *>(versionSelectorOf(*m_window)) }) {
        const QStringList texts = selectorTexts(versions);
        QVERIFY(!texts.isEmpty());
        QVERIFY(!texts.contains(QString()));
    }
    auto *table = wiring->findChild<QTableWidget *>("wireConnectionTable");
    QVERIFY(table->rowCount() > 0);
    for (int column = 1; column < table->columnCount(); ++column)
        QVERIFY(!table->horizontalHeaderItem(column)->text().isEmpty());
    wiring->close();
}

void TestInterfaceLanguages::qtDialogsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("de") << "de" << QStringList { "&Ja", "&Nein", "Abbrechen" } << "Suchen in:";
    QTest::newRow("ja") << "ja" << QStringList { "はい(&Y)", "いいえ(&N)", "キャンセル" }
                        << "アドレス:";
    QTest::newRow("zh") << "zh" << QStringList { "是(&Y)", "否(&N)", "取消" } << "查找范围：";
    QTest::newRow("en") << "en" << QStringList { "&Yes", "&No", "Cancel" } << "Look in:";
}

// Qt's file dialog and the standard buttons of the program's questions take the interface
// language, and go back to English with it.
void TestInterfaceLanguages::qtDialogsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, buttons);
    QFETCH(QString, lookIn);
    QVERIFY2(QFileInfo::exists(InterfaceLanguage::qtCatalogueFolder() + "/qtbase_de.qm"),
             "Qt's own catalogues are missing: scripts/install-deps.sh installs them");
    chooseLanguage(*m_window, code);
    // The buttons of the save question (Prompts), as Qt builds them.
    QMessageBox box(QMessageBox::Warning, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(
        QStringList({ box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                      box.button(QMessageBox::Cancel)->text() }),
        buttons);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.findChild<QLabel *>("lookInLabel")->text(), lookIn);
}

void TestInterfaceLanguages::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("point");
    QTest::newRow("de") << "de"
                        << ",";
    QTest::newRow("ja") << "ja"
                        << ".";
    QTest::newRow("zh") << "zh"
                        << ".";
    QTest::newRow("en") << "en"
                        << ".";
}

// One decimal separator in each language: a spin box made in the window before the switch
// shows the one the number texts of the pages use.
void TestInterfaceLanguages::numbersFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, point);
    QDoubleSpinBox spin(m_window.get());
    spin.setDecimals(1);
    spin.setValue(5.3);
    chooseLanguage(*m_window, code);
    const QString number = QLatin1Char('5') + point + QLatin1Char('3');
    QCOMPARE(spin.text(), number);
    QVERIFY(SensingSetting::maxProtectionDistanceText(2).endsWith(number + QStringLiteral(" m")));
}

// In a language, a new project of each model starts from the welcome page, its version box and
// its wiring filled. One test per language (below), as each model switch rebuilds the pages.
class NewProjectInLanguage : public QObject
{
    Q_OBJECT
public:
    explicit NewProjectInLanguage(const char *code) : m_code(QString::fromLatin1(code)) { }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyModelStartsANewProject();

private:
    QString m_code;
    QTemporaryDir m_settings;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainWindow> m_window;
};

void NewProjectInLanguage::initTestCase()
{
    useLanguageTestSettings(m_settings.path());
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    chooseLanguage(*m_window, m_code);
}

void NewProjectInLanguage::cleanupTestCase()
{
    m_window.reset();
    m_prompter.reset();
    QLocale::setDefault(QLocale::c());
}

void NewProjectInLanguage::everyModelStartsANewProject()
{
    QCOMPARE(currentLanguageCode(), m_code);
    WindowForm ui(*m_window);
    auto *welcomeModels = ui->welcome->findChild<ModelSelectionWidget *>("modelSelection");
    auto *welcomeVersions = ui->welcome->findChild<VersionSelectionWidget *>("versionType");
    for (int model = 0; model < ShippedModels.size(); ++model) {
        const QByteArray where = ShippedModels.at(model).toUtf8();
        m_window->switchToWelcomeWindow();
        selectorBox(welcomeModels)->setCurrentIndex(model);
        QCOMPARE(modelSelectorOf(*m_window)->modelSelection(), model);
        const QStringList versions = selectorTexts(welcomeVersions);
        QVERIFY2(!versions.isEmpty() && !versions.contains(QString()), where.constData());
        QCOMPARE(selectorTexts(versionSelectorOf(*m_window)), versions);

        ui->actionWireConnection->trigger();
        auto *wiring = m_window->findChild<WireConnectionDialog *>();
        QCOMPARE(wiring->findChild<ModelSelectionWidget *>()->modelSelection(), model);
        QVERIFY2(wiring->findChild<QTableWidget *>("wireConnectionTable")->rowCount() > 0,
                 where.constData());
        wiring->close();

        ui->welcome->findChild<QPushButton *>("newButton")->click();
        QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
        QCOMPARE(PluginsManager::instance()->currentModel(), model);
        QCOMPARE(modelSelectorOf(*m_window)->currentText(), ShippedModels.at(model));
    }
    QVERIFY2(m_prompter->asked().isEmpty(), qPrintable(m_prompter->askedTexts().join('\n')));
}

class TestNewProjectInJapanese : public NewProjectInLanguage
{
    Q_OBJECT
public:
    TestNewProjectInJapanese() : NewProjectInLanguage("ja") { }
};

class TestNewProjectInChinese : public NewProjectInLanguage
{
    Q_OBJECT
public:
    TestNewProjectInChinese() : NewProjectInLanguage("zh") { }
};

class TestNewProjectInGerman : public NewProjectInLanguage
{
    Q_OBJECT
public:
    TestNewProjectInGerman() : NewProjectInLanguage("de") { }
};

VAROLAN_TEST(TestInterfaceLanguages)
VAROLAN_TEST(TestNewProjectInJapanese)
VAROLAN_TEST(TestNewProjectInChinese)
VAROLAN_TEST(TestNewProjectInGerman)
#include "tst_interfacelanguages.moc"
