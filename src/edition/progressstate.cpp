/*
 * Builds a row with a title and a stack of four pages, one of which is visible at a time. The
 * state value doubles as the page index, so switching state only turns the page. Range, value and
 * icons are set through separate calls and stay as they were when the page changes. Fixed texts
 * are filled in at construction and again on a language change.
 */
#include "progressstate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

namespace {
const int ProgressStatePageWidth = 200;

// The page starts without a parent and takes over both labels through its layout; adding it to the
// stack then gives it an owner. The equal stretches on both sides keep icon and text centred
// together.
QWidget *progressStatePictureTextPage(QLabel *icon, QLabel *text)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(icon);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(text);
    layout->addStretch(1);
    return page;
}
} // namespace

ProgressState::ProgressState(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ProgressState"));
    resize(478, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    layout->addWidget(m_title);
    layout->addStretch(1);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("progressStacked"));
    m_stack->setFrameShape(QFrame::NoFrame);
    m_waitingLabel = new QLabel;
    m_waitingLabel->setObjectName(QStringLiteral("waitingLabel"));
    m_waitingLabel->setAlignment(Qt::AlignCenter);
    m_waitingLabel->setMinimumWidth(ProgressStatePageWidth);
    m_progressBar = new QProgressBar;
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimumWidth(ProgressStatePageWidth);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(true);
    // Right-to-left layout alone would fill the bar from the right; the inverted appearance turns
    // the fill back to start at the left.
    m_progressBar->setLayoutDirection(Qt::RightToLeft);
    m_progressBar->setInvertedAppearance(true);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_successIcon = new QLabel;
    m_successIcon->setObjectName(QStringLiteral("successIconLabel"));
    m_successLabel = new QLabel;
    m_successLabel->setObjectName(QStringLiteral("successLabel"));
    m_successLabel->setMinimumWidth(ProgressStatePageWidth);
    m_warnIcon = new QLabel;
    m_warnIcon->setObjectName(QStringLiteral("warnIconLabel"));
    m_warnLabel = new QLabel;
    m_warnLabel->setObjectName(QStringLiteral("warnLabel"));
    m_warnLabel->setMinimumWidth(ProgressStatePageWidth);
    // The order of these four calls must match ProgressStateType, as setState() passes the enum
    // value on as an index: Success = 2 has to be the third page added.
    m_stack->addWidget(m_waitingLabel);
    m_stack->addWidget(m_progressBar);
    m_stack->addWidget(progressStatePictureTextPage(m_successIcon, m_successLabel));
    m_stack->addWidget(progressStatePictureTextPage(m_warnIcon, m_warnLabel));
    m_stack->setCurrentIndex(Waiting);
    layout->addWidget(m_stack);
    retranslate();
    setTitle(title);
}

void ProgressState::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString ProgressState::title() const
{
    return m_title->text();
}

void ProgressState::setState(ProgressStateType state)
{
    m_stack->setCurrentIndex(state);
}

int ProgressState::pageIndex() const
{
    return m_stack ? m_stack->currentIndex() : 0;
}

void ProgressState::resetProgress(int maximum)
{
    m_progressBar->setRange(0, maximum);
    m_progressBar->setValue(0);
}

void ProgressState::setProgress(int maximum, int value)
{
    // The range goes first because QProgressBar ignores a value outside its current range: with a
    // maximum of 100, setting 300 before widening to 500 would be lost.
    m_progressBar->setRange(0, maximum);
    m_progressBar->setValue(value);
}

void ProgressState::setProgressValue(int value)
{
    // The bar is itself a stack page, without a wrapper, so this comparison tells whether Loading
    // is shown. In another state the value is dropped, not kept for later.
    if (m_stack->currentWidget() == m_progressBar)
        m_progressBar->setValue(value);
}

int ProgressState::progressValue() const
{
    return m_progressBar->value();
}

int ProgressState::progressMaximum() const
{
    return m_progressBar->maximum();
}

void ProgressState::showSuccessPicture()
{
    m_successIcon->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/check")));
}

void ProgressState::showFailurePicture()
{
    m_warnIcon->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/warning")));
}

void ProgressState::changeEvent(QEvent *event)
{
    // The title is not renewed here; it stays as last passed to setTitle().
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ProgressState::retranslate()
{
    m_waitingLabel->setText(tr("Waiting"));
    m_successLabel->setText(tr("Success"));
    m_warnLabel->setText(tr("Error detected"));
}
