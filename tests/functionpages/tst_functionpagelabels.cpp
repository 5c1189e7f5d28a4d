/*
 * Checks that a fixed label of a function page is translated when the language changes and returns
 * to its source text when the translator goes. A row gives the page as a factory, the label by its
 * object name and the source text; one test body serves both rows.
 */
#include "functionpages/masterslavesettingwidget.h"
#include "functionpages/mutingsettingoncewidget.h"
#include "functionpagesfixture.h"
#include "testregistry.h"

#include <QLabel>
#include <QScopedPointer>
#include <QtTest>

#include <functional>

using PageFactory = std::function<QWidget *()>;
Q_DECLARE_METATYPE(PageFactory)

namespace {
// Marks the texts of the pages' own translation contexts.
class MarkingTranslator : public QTranslator
{
public:
    // The base class calls itself empty while no file is loaded, and Qt sends no language change
    // for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        // A null string means no translation here, so Qt shows the source text.
        if (qstrcmp(context, "MutingSettingOnceWidget") != 0
            && qstrcmp(context, "MasterSlaveSettingWidget") != 0)
            return QString();
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
};
} // namespace

// Fixed labels of the function pages that a user reads: set in the interface language and set
// again when the language changes.
class TestFunctionPageLabels : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelFollowsTheLanguage_data();
    void labelFollowsTheLanguage();
};

void TestFunctionPageLabels::labelFollowsTheLanguage_data()
{
    QTest::addColumn<PageFactory>("makePage");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("source");
    // The factory delays building the page until the row runs.
    QTest::newRow("muting signal inputs")
        << PageFactory([] { return new MutingSettingOnceWidget; })
        << QStringLiteral("SignalLabel") << QStringLiteral("Signal inputs");
    QTest::newRow("master-slave warning")
        << PageFactory([] { return new MasterSlaveSettingWidget; })
        << QStringLiteral("MasterSlaveWarningLabel")
        << QStringLiteral("Slave 4 cannot be connected: a master takes at most three slave units.");
}

void TestFunctionPageLabels::labelFollowsTheLanguage()
{
    QFETCH(PageFactory, makePage);
    QFETCH(QString, label);
    QFETCH(QString, source);
    QScopedPointer<QWidget> page(makePage());
    auto *shown = page->findChild<QLabel *>(label);
    QVERIFY(shown);
    MarkingTranslator translator;
    installPageTranslator(&translator);
    const QString translated = shown->text();
    // The translator is removed before the comparisons: a failed QCOMPARE returns at once and
    // would skip the language change back.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(translated, QStringLiteral("[%1]").arg(source));
    QCOMPARE(shown->text(), source);
}

VAROLAN_TEST(TestFunctionPageLabels)
#include "tst_functionpagelabels.moc"
