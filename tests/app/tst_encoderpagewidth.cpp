/*
 * Builds a main window for each pairing of four interface languages with two sensor models, and
 * measures the encoder page in it for each entry of its type box. A data row stores its language
 * before the window is made, then picks the model, starts a new project and goes to the Function
 * step, so that the page is measured in its real pane. Widths that do not fit are gathered and
 * judged together at the end, and cleanup clears the stored language after each row.
 */
#include "mainwindow.h"
#include "scriptedprompter.h"
#include "sessionwindow.h"
#include "testregistry.h"
#include "windowform.h"

#include "catalogue/pluginsmanager.h"
#include "edition/arrowprocesswidget.h"
#include "edition/sensoreditionwidget.h"
#include "encoder/encoderinputsettingwidget.h"
#include "functionpages/functionpagestack.h"
#include "functionpages/functionselector.h"
#include "settingfields/modelselectionwidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The encoder input page shows whole in the function pane of a window 1280 x 900 pixels wide in
// every language: nothing of it hides behind a horizontal scroll bar, whichever pattern editor
// shows, with two encoders or four. (The German page was wider than its pane.)
class TestEncoderPageWidth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void encoderPageFitsItsPane_data();
    void encoderPageFitsItsPane();

private:
    QTemporaryDir m_settings;
};

void TestEncoderPageWidth::initTestCase()
{
    useSessionSettings(m_settings.path(), QStringLiteral("EncoderPageWidth"));
    PluginsManager::setDefaultPluginsFolder(QString());
}

void TestEncoderPageWidth::cleanup()
{
    QSettings().remove(QStringLiteral("currentLanguage"));
    QLocale::setDefault(QLocale::c());
}

void TestEncoderPageWidth::encoderPageFitsItsPane_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("model");
    for (const char *language : { "en_US", "ja_JP", "zh_CN", "de_GR" }) {
        // Row names read like "de_GR VNQ". The number is cast to a SensorModel by the test: 0 for
        // the VN, 2 for the VNQ.
        QTest::addRow("%s VN", language) << QString::fromLatin1(language) << 0;
        QTest::addRow("%s VNQ", language) << QString::fromLatin1(language) << 2;
    }
}

void TestEncoderPageWidth::encoderPageFitsItsPane()
{
    QFETCH(QString, language);
    QFETCH(int, model);
    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    // Drops the shared catalogue, so that the model chosen in the previous row does not carry over
    // into this window.
    PluginsManager::deleteInstance();
    ScriptedPrompter prompter;
    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    WindowForm ui(window);
    modelSelectorOf(window)->setModelSelection(SensorTypeInformation::SensorModel(model));
    filesOf(window)->welcomeNewTriggered();
    ui->edition->stepBar()->setFunctionChecked(true, false);
    FunctionSelector *selector = ui->edition->functionSelector();
    selector->findChild<FunctionPageStack *>()->showPage(EncoderFunction);
    EncoderInputSettingWidget *page = selector->encoderPage();
    QVERIFY(page->isVisible());
    auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    auto *type = page->findChild<QComboBox *>(QStringLiteral("useType"));
    auto *fourEncoders = page->findChild<QGroupBox *>(QStringLiteral("EncoderGroup_2"));

    QStringList tooWide;
    for (bool four : { false, true }) {
        // Four encoders are tried only where the second group exists and is shown. On the first
        // pass four is false, so the group is not looked at.
        if (four && !(fourEncoders && fourEncoders->isVisible()))
            continue;
        page->setEncoderInput34Checked(four);
        for (int kind = 0; kind < type->count(); ++kind) {
            type->setCurrentIndex(kind);
            // Layout requests are posted, not handled at once. Delivering them here makes the
            // widths below belong to the type just chosen.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const int needed = scroll->widget()->minimumSizeHint().width();
            // Either sign counts: content wider than the viewport, or a scroll bar on show.
            // Content needing 640 pixels in a viewport of 620 is listed with "640 in 620" after
            // the type's text.
            if (needed > scroll->viewport()->width() || scroll->horizontalScrollBar()->isVisible())
                tooWide << QStringLiteral("%1%2: %3 in %4")
                               .arg(type->itemText(kind), four ? ", four encoders" : "")
                               .arg(needed)
                               .arg(scroll->viewport()->width());
        }
    }
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(QLatin1Char('\n'))));
    prompter.answerMessage(QMessageBox::No);
}

VAROLAN_TEST(TestEncoderPageWidth)
#include "tst_encoderpagewidth.moc"
