/*
 * Drives a PasswordDialog through its child widgets and its public calls, then checks what it
 * emits, shows and clears. Two of the tests are data driven: Qt Test runs the slot once for each
 * row that the slot of the same name ending in _data has added. PasswordForm hands the tests the
 * dialog's own line edits and button box, so text and clicks take the route a user's input takes.
 * Signal spies are set up before the click, because a spy records only what is emitted after its
 * creation.
 */
#include "testregistry.h"
#include "widgets/passworddialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The widgets are found by object name, so these strings must match the names set in the dialog;
// findChild gives null for a name it does not find. The dialog keeps ownership, so a form must not
// be used after its dialog is gone.
struct PasswordForm
{
    explicit PasswordForm(PasswordDialog &dialog)
        : password(dialog.findChild<QLineEdit *>(QStringLiteral("password"))),
          retype(dialog.findChild<QLineEdit *>(QStringLiteral("retype"))),
          buttons(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
    { }
    QLineEdit *password;
    QLineEdit *retype;
    QDialogButtonBox *buttons;
};
} // namespace

class TestPasswordDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksTheFormOfWhatWasTyped_data();
    void checksTheFormOfWhatWasTyped();
    void onlyDigitsCanBeTyped_data();
    void onlyDigitsCanBeTyped();
    void cancelEmitsOnceAndClears();
    void modeDecidesTextsAndTheErrorLine();
};

void TestPasswordDialog::checksTheFormOfWhatWasTyped_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("retype");
    QTest::addColumn<QString>("warning"); // empty: accepted
    const int login = PasswordDialog::LOGIN;
    const int change = PasswordDialog::CHANGE_PASSWORD;
    QTest::newRow("login") << login << "12345678" << QString() << QString();
    QTest::newRow("login, seven digits")
        << login << "1234567" << QString() << "Password needs 8 characters.";
    QTest::newRow("login, empty") << login << QString() << QString() << "Password is empty.";
    // A retype of "1" would fail both the length check and the comparison, so an empty warning
    // here shows that login mode looks at the password alone.
    QTest::newRow("login ignores a retype left over") << login << "12345678"
                                                      << "1" << QString();
    QTest::newRow("change") << change << "87654321"
                            << "87654321" << QString();
    QTest::newRow("change, retype differs") << change << "87654321"
                                            << "87654320"
                                            << "Password and confirmation do not match.";
    // The two fields differ here as well, yet the expected text is the one for an empty field:
    // emptiness is reported ahead of a mismatch.
    QTest::newRow("change, retype empty")
        << change << "87654321" << QString() << "Password is empty.";
    // Eight digits against seven is also a mismatch, but the length message has to win.
    QTest::newRow("change, retype short") << change << "87654321"
                                          << "8765432"
                                          << "Password needs 8 characters.";
    // Equal entries do not excuse the length: seven digits twice are still refused.
    QTest::newRow("change, password short") << change << "8765432"
                                            << "8765432"
                                            << "Password needs 8 characters.";
}

void TestPasswordDialog::checksTheFormOfWhatWasTyped()
{
    QFETCH(int, mode);
    QFETCH(QString, password);
    QFETCH(QString, retype);
    QFETCH(QString, warning);
    PasswordDialog dialog;
    // With false the dialog starts without its login error line, so the warning read after the
    // click stems from the check of the input.
    dialog.setMode(PasswordDialog::PasswordMode(mode), false);
    PasswordForm form(dialog);
    QSignalSpy login(&dialog, &PasswordDialog::passwordSizeCorrected);
    QSignalSpy changed(&dialog, &PasswordDialog::newPasswordSizeCorrected);
    dialog.show();
    form.password->setText(password);
    form.retype->setText(retype);
    form.buttons->button(QDialogButtonBox::Ok)->click();

    QCOMPARE(dialog.warningText(), warning);
    // Both fields are emptied whatever the outcome, so no password stays behind in the widgets.
    QVERIFY(form.password->text().isEmpty());
    QVERIFY(form.retype->text().isEmpty());
    const bool accepted = warning.isEmpty();
    // An accepted row expects one signal from its own mode and none from the other; a refused row
    // expects none from either.
    QCOMPARE(login.count(), accepted && mode == PasswordDialog::LOGIN ? 1 : 0);
    QCOMPARE(changed.count(), accepted && mode == PasswordDialog::CHANGE_PASSWORD ? 1 : 0);
    // The counts above end the test on a mismatch, so the chosen spy has an entry when first() is
    // called. The password must arrive as the signal's argument, since the fields are already
    // empty.
    if (accepted)
        QCOMPARE((login.isEmpty() ? changed : login).first().first().toString(), password);
    // A failed check shows the dialog again for a new try; a good one leaves it closed with
    // its buttons off until it is opened again.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(form.buttons->isEnabled(), !accepted);
}

void TestPasswordDialog::onlyDigitsCanBeTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::newRow("a letter") << "12a3"
                              << "123" << 3;
    // Seven keys are pressed and four of them dropped, which leaves "123" with the caret behind
    // the third digit.
    QTest::newRow("signs and blanks") << "-1 2.3+"
                                      << "123" << 3;
    QTest::newRow("nothing but letters") << "abc" << QString() << 0;
}

void TestPasswordDialog::onlyDigitsCanBeTyped()
{
    QFETCH(QString, typed);
    PasswordDialog dialog;
    // Change mode is needed because login mode hides the retype field, and both fields are typed
    // into below.
    dialog.setMode(PasswordDialog::CHANGE_PASSWORD, false);
    dialog.show();
    PasswordForm form(dialog);
    for (QLineEdit *field : { form.password, form.retype }) {
        QTest::keyClicks(field, typed);
        QTEST(field->text(), "shown");
        QTEST(field->cursorPosition(), "caret");
    }
    // Digits pasted in the middle keep their order and the caret follows them.
    form.password->setText(QStringLiteral("19"));
    form.password->setCursorPosition(1);
    // The raw insertion would give "12x39"; without the letter it is "1239". The caret belongs
    // behind the 3, at position 3, whereas simply setting the filtered text again would push it to
    // the end, at 4.
    form.password->insert(QStringLiteral("2x3"));
    QCOMPARE(form.password->text(), QStringLiteral("1239"));
    QCOMPARE(form.password->cursorPosition(), 3);
}

void TestPasswordDialog::cancelEmitsOnceAndClears()
{
    PasswordDialog dialog;
    PasswordForm form(dialog);
    QSignalSpy cancelled(&dialog, &PasswordDialog::operationCancelled);
    dialog.show();
    form.password->setText(QStringLiteral("1234"));
    form.buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!dialog.isVisible());
    QVERIFY(form.password->text().isEmpty());
}

void TestPasswordDialog::modeDecidesTextsAndTheErrorLine()
{
    PasswordDialog dialog;
    PasswordForm form(dialog);
    dialog.setMode(PasswordDialog::CHANGE_PASSWORD, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Change password"));
    // isHidden() is asked instead of isVisible() because the dialog itself has not been shown, and
    // a child of an unshown window is not visible in either mode.
    QVERIFY(!form.retype->isHidden());
    QCOMPARE(dialog.warningText(), QString()); // no error line in change mode

    // The same dialog is switched over, so anything left from change mode would show up in these
    // checks.
    dialog.setMode(PasswordDialog::LOGIN, true);
    QCOMPARE(dialog.passwordMode(), PasswordDialog::LOGIN);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Password"));
    QVERIFY(form.retype->isHidden());
    QCOMPARE(dialog.warningText(), QStringLiteral("Password not correct!"));
    dialog.setMode(PasswordDialog::LOGIN, false);
    QCOMPARE(dialog.warningText(), QString());

    // login() types and presses OK at once.
    QSignalSpy login(&dialog, &PasswordDialog::passwordSizeCorrected);
    dialog.login(QStringLiteral("12345678"));
    QCOMPARE(login.count(), 1);
    QVERIFY(!dialog.isVisible());
}

VAROLAN_TEST(TestPasswordDialog)
#include "tst_passworddialog.moc"
