/*
 * Checks the text the about dialog builds from the application's name and version, first as
 * constructed and then after a version change. Both values belong to the whole process, so the
 * test saves them first and puts them back at the end.
 */
#include "aboutdialog.h"
#include "testregistry.h"

#include "catalogue/companywebsiteurls.h"

#include <QLabel>
#include <QtTest>

class TestAboutDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textNamesApplicationMakerAndVersion();
};

void TestAboutDialog::textNamesApplicationMakerAndVersion()
{
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName(QStringLiteral("Varolan For Test"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0"));
    // Set before the dialog is built, as the expected link is the English site.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    AboutDialog dialog;
    const QString text = dialog.aboutText();
    const QString site = CompanyWebsiteUrls().url(QStringLiteral("en")).toString();
    QVERIFY2(text.startsWith(QStringLiteral("Varolan For Test by <a href=\"%1\">").arg(site)),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Version: 0.0.0 (Rev 3787)<br>2026-06-12")));
    // Without this flag a QLabel only emits linkActivated on a click and opens nothing.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("aboutLabel"))->openExternalLinks());

    // The text follows the application's version when rebuilt.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    // The revision stays 3787 while the version changes.
    dialog.updateAboutText();
    QVERIFY(dialog.aboutText().contains(QStringLiteral("Version: 1.2.3 (Rev 3787)")));
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
}

VAROLAN_TEST(TestAboutDialog)
#include "tst_aboutdialog.moc"
