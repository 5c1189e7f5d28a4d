#ifndef PASSWORDDIALOG_H
#define PASSWORDDIALOG_H

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The modal dialog in which the user types the sensor's 8-digit password to log in, or a new
// one twice to change it. It checks only the form of what was typed; the sensor decides
// whether a password is right. The typed text is never kept beyond the check.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    enum PasswordMode { LOGIN = 0, CHANGE_PASSWORD = 1 };
    Q_ENUM(PasswordMode)

    explicit PasswordDialog(QWidget *parent = nullptr);

    void setMode(PasswordMode mode, bool showError);
    PasswordMode passwordMode() const { return m_mode; }

    // The red line's text while it is shown; empty while it is hidden.
    QString warningText() const;

public Q_SLOTS:
    int exec() override;
    void show();
    // Types the password and presses OK.
    void login(const QString &password);
    // Closes the dialog without an answer (the link it asked for is gone): nothing is sent and
    // no cancel is announced.
    void dismiss();

Q_SIGNALS:
    void passwordSizeCorrected(QString password);
    void newPasswordSizeCorrected(QString newPassword);
    void operationCancelled();

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void reject() override;
    void checkPassword();
    void passwordTextEdit(const QString &text);
    void retypeTextEdit(const QString &text);

private:
    void retranslateForm();
    void fail(const QString &message);
    static void keepDigits(QLineEdit *field, const QString &text);

    PasswordMode m_mode = LOGIN;
    QLabel *m_warning;
    QLabel *m_explanation;
    QLabel *m_passwordLabel;
    QLabel *m_retypeLabel;
    QLineEdit *m_password;
    QLineEdit *m_retype;
    QDialogButtonBox *m_buttons;
};

#endif // PASSWORDDIALOG_H
