#ifndef PROGRESSSTATE_H
#define PROGRESSSTATE_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;

// The progress cell of one write step: its title on the left and, on the right, the page of
// its state (waiting text, the step's own bar, success or failure).
class ProgressState : public QWidget
{
    Q_OBJECT
public:
    enum ProgressStateType { Waiting = 0, Loading = 1, Success = 2, Failure = 3 };
    Q_ENUM(ProgressStateType)

    explicit ProgressState(const QString &title = QString(), QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void setState(ProgressStateType state);
    // The page shown: the state's value.
    int pageIndex() const;
    void resetProgress(int maximum);
    void setProgress(int maximum, int value);
    // Only while the bar is shown.
    void setProgressValue(int value);
    int progressValue() const;
    int progressMaximum() const;
    void showSuccessPicture();
    void showFailurePicture();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPointer<QLabel> m_title;
    QPointer<QStackedWidget> m_stack;
    QPointer<QLabel> m_waitingLabel;
    QPointer<QProgressBar> m_progressBar;
    QPointer<QLabel> m_successIcon;
    QPointer<QLabel> m_successLabel;
    QPointer<QLabel> m_warnIcon;
    QPointer<QLabel> m_warnLabel;
};

#endif // PROGRESSSTATE_H
