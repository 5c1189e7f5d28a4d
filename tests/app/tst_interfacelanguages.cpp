#include "interfacelanguage.h"
#include "mainwindow.h"
#include "mainwindowui.h"
#include "scriptedprompter.h"
#include "testregistry.h"
#include "varolanresources.h"
#include "welcomewindowwidget.h"

#include "catalogue/pluginsmanager.h"
#include "settingfields/currentlanguagecode.h"
#include "settingfields/modelselectionwidget.h"
#include "settingfields/versionselectionwidget.h"
#include "wiring/wireconnectiondialog.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList comboTexts(const QWidget *selector)
{
    QStringList texts;
    const auto *box = selector ? selector->findChild<QComboBox *>() : nullptr;
    for (int row = 0; box && row < box->count(); ++row)
        texts << box->itemText(row);
    return texts;
}

const QStringList ShippedModels { "ZEB-05VN", "ZEB-05RTV", "ZEB-05VNQ", "ZEB-05RTVQ" };
} // namespace

// The program in each of its languages, against the catalogue it ships: what the user picks
// from is never empty, and Qt's own dialogs speak the language too.
class TestInterfaceLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everySelectorOffersTheModels_data();
    void everySelectorOffersTheModels();
    void qtDialogsFollowTheLanguage();

private:
    QTemporaryDir m_settings;
};

void TestInterfaceLanguages::initTestCase()
{
    initVarolanResources();
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("VarolanTests"));
    QCoreApplication::setApplicationName(QStringLiteral("VarolanLanguages"));
    PluginsManager::setDefaultPluginsFolder(QString());
    PluginsManager::deleteInstance();
}

void TestInterfaceLanguages::cleanup()
{
    QSettings().remove(QStringLiteral("currentLanguage"));
    QLocale::setDefault(QLocale::c());
}

void TestInterfaceLanguages::everySelectorOffersTheModels_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << "en_US"
                        << "en";
    QTest::newRow("ja") << "ja_JP"
                        << "ja";
    QTest::newRow("zh") << "zh_CN"
                        << "zh";
    QTest::newRow("de") << "de_GR"
                        << "de";
}

// The model boxes of the welcome page, the tool bar and the wire dialog list the four models;
// for each model the version boxes and the wiring table are filled, and a new project of it
// starts from the welcome page.
void TestInterfaceLanguages::everySelectorOffersTheModels()
{
    QFETCH(QString, stored);
    QFETCH(QString, code);
    QSettings().setValue(QStringLiteral("currentLanguage"), stored);
    ScriptedPrompter prompter;
    MainWindow window;
    window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(currentLanguageCode(), code);
    MainWindowUi *ui = window.form();
    auto *welcomeModels = ui->welcome->findChild<ModelSelectionWidget *>("modelSelection");
    auto *welcomeVersions = ui->welcome->findChild<VersionSelectionWidget *>("versionType");
    QVERIFY(welcomeModels && welcomeVersions);
    ui->actionWireConnection->trigger();
    auto *wiring = window.findChild<WireConnectionDialog *>();
    QVERIFY(wiring);
    auto *wireModels = wiring->findChild<ModelSelectionWidget *>();
    auto *wireTable = wiring->findChild<QTableWidget *>("wireConnectionTable");
    wiring->close();

    QCOMPARE(comboTexts(welcomeModels), ShippedModels);
    QCOMPARE(comboTexts(window.modelSelector()), ShippedModels);
    QCOMPARE(comboTexts(wireModels), ShippedModels);

    for (int model = 0; model < ShippedModels.size(); ++model) {
        const QByteArray where
            = QStringLiteral("%1 %2").arg(code, ShippedModels.at(model)).toUtf8();
        window.switchToWelcomeWindow();
        welcomeModels->findChild<QComboBox *>()->setCurrentIndex(model);
        QCOMPARE(window.modelSelector()->modelSelection(), model);
        for (const QWidget *versions : { static_cast<QWidget *>(welcomeVersions),
                                         static_cast<QWidget *>(window.versionSelector()) }) {
            const QStringList texts = comboTexts(versions);
            QVERIFY2(!texts.isEmpty() && !texts.contains(QString()), where.constData());
        }
        QCOMPARE(comboTexts(welcomeVersions), comboTexts(window.versionSelector()));

        ui->actionWireConnection->trigger();
        QCOMPARE(wireModels->modelSelection(), model);
        QVERIFY2(wireTable->rowCount() > 0, where.constData());
        for (int column = 0; column < wireTable->columnCount(); ++column) {
            if (!wireTable->isColumnHidden(column))
                QVERIFY2(!wireTable->horizontalHeaderItem(column)->text().isEmpty(),
                         where.constData());
        }
        wiring->close();

        ui->welcome->findChild<QPushButton *>("newButton")->click();
        QCOMPARE(ui->stackedMode->currentIndex(), int(MainWindowUi::ConfigurationPage));
        QCOMPARE(PluginsManager::instance()->currentModel(), model);
        QCOMPARE(window.modelSelector()->currentText(), ShippedModels.at(model));
    }
    QVERIFY2(prompter.asked().isEmpty(), qPrintable(prompter.askedTexts().join('\n')));
}

// Qt's file dialog and the standard buttons of every question take the interface language,
// and go back to English with it.
void TestInterfaceLanguages::qtDialogsFollowTheLanguage()
{
    QVERIFY2(QFileInfo::exists(InterfaceLanguage::qtCatalogueFolder() + "/qtbase_de.qm"),
             "Qt's own catalogues are missing: scripts/install-deps.sh installs them");
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("de_GR"));
    MainWindow window;
    const auto buttonTexts = [] {
        // The buttons of the program's save question (Prompts), as Qt builds them.
        QMessageBox box(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList { box.button(QMessageBox::Yes)->text(),
                             box.button(QMessageBox::No)->text(),
                             box.button(QMessageBox::Cancel)->text() };
    };
    const auto lookIn = [] {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        return dialog.findChild<QLabel *>("lookInLabel")->text();
    };
    QCOMPARE(buttonTexts(), QStringList({ "&Ja", "&Nein", "Abbrechen" }));
    QCOMPARE(lookIn(), QStringLiteral("Suchen in:"));

    window.form()->actionJapanese->setChecked(true);
    QVERIFY(!buttonTexts().contains(QStringLiteral("&Yes")));
    QVERIFY(buttonTexts() != QStringList({ "&Ja", "&Nein", "Abbrechen" }));
    window.form()->actionChinese->setChecked(true);
    QVERIFY(!buttonTexts().contains(QStringLiteral("&Yes")));
    window.form()->actionEnglish->setChecked(true);
    QCOMPARE(buttonTexts(), QStringList({ "&Yes", "&No", "Cancel" }));
    QCOMPARE(lookIn(), QStringLiteral("Look in:"));
}

VAROLAN_TEST(TestInterfaceLanguages)
#include "tst_interfacelanguages.moc"
