/*
 * Builds the password form, filters typing down to digits and checks the length, and in change
 * mode the match, of what was entered. OK hides the dialog and then runs checkPassword, which
 * either emits one of the two password signals or calls fail to show the dialog again with a red
 * message. The mode set by setMode decides whether the retype field takes part. exec, show and
 * fail enable the button box again after checkPassword has disabled it. Cancel and Escape go
 * through reject, which announces the cancel.
 */
#include "passworddialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Sets the maximum length of both fields; checkPassword reads it back through maxLength() as the
// required length, so the limit and the check can't drift apart.
constexpr int PasswordDigits = 8;

QLineEdit *makePasswordField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(PasswordDigits);
    field->setEchoMode(QLineEdit::Password);
    return field;
}
} // namespace

PasswordDialog::PasswordDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDialog"));
    resize(267, 145);
    setModal(true);
    // Changing window flags hides a widget that is already shown, so this belongs here, before the
    // first show.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);

    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("warning"));
    m_warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_explanation = new QLabel(this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_passwordLabel = new QLabel(this);
    m_passwordLabel->setObjectName(QStringLiteral("label_password"));
    m_retypeLabel = new QLabel(this);
    m_retypeLabel->setObjectName(QStringLiteral("label_retype"));
    m_password = makePasswordField(this, "password");
    m_retype = makePasswordField(this, "retype");
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setHorizontalSpacing(5);
    form->setVerticalSpacing(5);
    form->addRow(m_passwordLabel, m_password);
    form->addRow(m_retypeLabel, m_retype);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_warning, 0, 0);
    grid->addWidget(m_explanation, 1, 0);
    grid->addLayout(form, 2, 0);
    grid->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    grid->addWidget(line, 4, 0);
    grid->addWidget(m_buttons, 5, 0);

    // The labels are created without text, so this first call fills them; changeEvent repeats it
    // for a new language.
    retranslateForm();
    m_warning->hide();

    // OK closes the dialog first (ending a running exec), then checks what was typed.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Slots on one signal run in the order they were connected. accept must come first: if it ran
    // after the check, it would hide the dialog that fail had just shown again.
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PasswordDialog::checkPassword);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    // textEdited reports typing and pasting but not setText, so the setText inside keepDigits
    // doesn't call the filter again, and text set by login doesn't pass through it.
    connect(m_password, &QLineEdit::textEdited, this, &PasswordDialog::passwordTextEdit);
    connect(m_retype, &QLineEdit::textEdited, this, &PasswordDialog::retypeTextEdit);
}

void PasswordDialog::retranslateForm()
{
    setWindowTitle(tr("Password"));
    m_warning->setText(tr("Password not correct !"));
    m_explanation->setText(tr("Enter 8 digit password."));
    m_passwordLabel->setText(tr("Password"));
    m_retypeLabel->setText(tr("Retype"));
}

void PasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    QDialog::changeEvent(event);
}

// Chooses the texts and shows the retype row for CHANGE_PASSWORD alone. showError counts only in
// login mode; in change mode the red line is hidden whatever it says.
void PasswordDialog::setMode(PasswordMode mode, bool showError)
{
    m_mode = mode;
    const bool change = mode == CHANGE_PASSWORD;
    setWindowTitle(change ? tr("Change password") : tr("Password"));
    m_explanation->setText(change
                               ? tr("Key-in the new password, and retype the password to confirm.")
                               : tr("Enter 8 digit password to log-in."));
    m_passwordLabel->setText(change ? tr("New password") : tr("Password"));
    m_retypeLabel->setVisible(change);
    m_retype->setVisible(change);
    if (!change && showError) {
        m_warning->setText(tr("Password not correct!"));
        m_warning->show();
    } else {
        m_warning->hide();
    }
}

QString PasswordDialog::warningText() const
{
    // isVisibleTo asks whether the label would show if the dialog did, so the text is still
    // reported while the dialog itself is hidden.
    return m_warning->isVisibleTo(this) ? m_warning->text() : QString();
}

int PasswordDialog::exec()
{
    // A passed check leaves the buttons disabled, so they are enabled before each new round.
    m_buttons->setEnabled(true);
    m_password->clear();
    m_retype->clear();
    m_password->setFocus();
    // accept runs before the check, so the result is Accepted even when the check then fails; the
    // signals tell whether a usable password was entered.
    return QDialog::exec();
}

// Unlike exec, this keeps whatever the fields contain and returns at once.
void PasswordDialog::show()
{
    m_buttons->setEnabled(true);
    QDialog::show();
}

void PasswordDialog::login(const QString &password)
{
    m_password->setText(password);
    // click() acts only on an enabled button, and runs accept and checkPassword before it returns.
    m_buttons->button(QDialogButtonBox::Ok)->click();
    // After a passed check the dialog is already hidden. After a failed one fail has shown it
    // again, and closing it then runs reject, so operationCancelled follows.
    close();
}

void PasswordDialog::dismiss()
{
    // A dialog that isn't on screen is left alone, its fields included.
    if (!isVisible())
        return;
    hide();
    m_password->clear();
    m_retype->clear();
}

// Replaces QDialog's version for Cancel, Escape and the window's close. hide() also ends a running
// exec, whose result stays at the Rejected value it started with.
void PasswordDialog::reject()
{
    hide();
    m_password->clear();
    m_retype->clear();
    emit operationCancelled();
}

void PasswordDialog::fail(const QString &message)
{
    m_warning->setText(message);
    m_warning->show();
    m_buttons->setEnabled(true);
    // Calls the base show directly, since the buttons are already enabled; checkPassword has
    // emptied the fields by now, so the user starts afresh.
    QDialog::show();
}

void PasswordDialog::checkPassword()
{
    // Blocks a second OK while the password is being dealt with; after a passed check the buttons
    // stay disabled until the next exec or show.
    m_buttons->setEnabled(false);
    const int length = m_password->maxLength();
    const QString password = m_password->text();
    const QString retype = m_retype->text();
    // Both fields are emptied before the first possible return, so no outcome leaves the typed
    // text in the form; the check works on the local copies.
    m_password->clear();
    m_retype->clear();
    if (password.isEmpty())
        return fail(tr("Password is empty."));
    if (password.size() < length)
        return fail(tr("Password needs 8 characters."));
    // With "12345678" as the new password, an empty retype is told as empty, "1234" as too short,
    // and "12345679" passes the length test but fails the comparison.
    if (m_mode == CHANGE_PASSWORD) {
        if (retype.isEmpty())
            return fail(tr("Password is empty."));
        if (retype.size() < length)
            return fail(tr("Password needs 8 characters."));
        if (retype != password)
            return fail(tr("Password and confirmation do not match."));
        // Hidden before the signal goes out, so that a slot which calls setMode with an error
        // keeps its warning on screen.
        m_warning->hide();
        emit newPasswordSizeCorrected(password);
        return;
    }
    m_warning->hide();
    emit passwordSizeCorrected(password);
}

// Removes everything but digits and keeps the caret beside the same digit. For "12a3" with the
// caret at 3, one character before the caret is dropped, so the text becomes "123" and the caret
// goes to 2.
void PasswordDialog::keepDigits(QLineEdit *field, const QString &text)
{
    // Read before setText, which moves the caret to the end.
    const int caret = field->cursorPosition();
    QString digits;
    int droppedBeforeCaret = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Compares with the plain range 0 to 9, because QChar's own digit test also accepts the
        // digits of other scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
        else if (i < caret)
            ++droppedBeforeCaret;
    }
    // Text without strangers is left untouched, since setText would clear the undo history and
    // move the caret.
    if (digits == text)
        return;
    field->setText(digits);
    field->setCursorPosition(caret - droppedBeforeCaret);
}

void PasswordDialog::passwordTextEdit(const QString &text)
{
    keepDigits(m_password, text);
}

void PasswordDialog::retypeTextEdit(const QString &text)
{
    keepDigits(m_retype, text);
}
