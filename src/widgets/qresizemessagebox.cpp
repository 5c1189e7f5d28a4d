/*
 * Keeps a message box resizable by undoing, after every event, the size limits that QMessageBox
 * sets while handling it. The first show picks a minimum width, which the event handler then
 * applies again each time. The show handler also finds the details button, whose text is
 * translated at once and after each click.
 */
#include "qresizemessagebox.h"

#include <QAbstractButton>
#include <QTextEdit>

namespace {
const int ResizeBoxLargestSize = 16777215;
// A box narrower than this is widened by a quarter at its first show, so that its text has room
// once the user resizes it.
const int ResizeBoxWideEnough = 400;
} // namespace

QResizeMessageBox::QResizeMessageBox(QWidget *parent) : QMessageBox(parent)
{
    setSizeGripEnabled(true);
}

bool QResizeMessageBox::event(QEvent *e)
{
    // The base class must go first: limits lifted before it ran would be set again by its layout
    // pass.
    const bool result = QMessageBox::event(e);
    setMinimumHeight(0);
    setMaximumHeight(ResizeBoxLargestSize);
    // Negative means that no width has been chosen, and the minimum width is then left as
    // QMessageBox set it.
    if (m_minimumWidth >= 0)
        setMinimumWidth(m_minimumWidth);
    setMaximumWidth(ResizeBoxLargestSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The text edit exists only when the box has a detailed text.
    if (auto *details = findChild<QTextEdit *>()) {
        details->setMinimumHeight(0);
        details->setMaximumHeight(ResizeBoxLargestSize);
        details->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    return result;
}

void QResizeMessageBox::showEvent(QShowEvent *e)
{
    QMessageBox::showEvent(e);
    if (m_minimumWidth < 0) {
        const int shownWidth = width();
        if (shownWidth < ResizeBoxWideEnough) {
            // A box 300 wide gets a minimum of 375. One of 400 or more gets none, and
            // m_minimumWidth stays negative, so its width is looked at again at the next show.
            m_minimumWidth = static_cast<int>(shownWidth * 1.25);
            setMinimumWidth(m_minimumWidth);
        } else {
            setMinimumWidth(0);
        }
    }
    // The pointer turns null if the button is deleted, and the next show then searches again.
    if (!m_detailsButton) {
        const QList<QAbstractButton *> boxButtons = buttons();
        for (QAbstractButton *button : boxButtons) {
            if (button->text().contains(QLatin1String("Detail"))) {
                m_detailsButton = button;
                // After QMessageBox's own handler, which switches the text first.
                connect(button, &QAbstractButton::clicked, this,
                        &QResizeMessageBox::retranslateDetailsButton);
                retranslateDetailsButton();
                break;
            }
        }
    }
}

void QResizeMessageBox::retranslateDetailsButton()
{
    if (!m_detailsButton)
        return;
    // Recognises the state by the English text, and takes any other text for the opened state. It
    // must therefore run just after QMessageBox has set that text.
    m_detailsButton->setText(m_detailsButton->text() == QLatin1String("Show Details...")
                                 ? tr("Show Details...")
                                 : tr("Hide Details..."));
}
