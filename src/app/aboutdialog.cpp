/*
 * Builds the dialog that names the application, its maker, version, revision and build date. The
 * constructor lays out the widgets without texts, then retranslateUi() fills in the title and
 * button and updateAboutText() the label. A language change runs the same two methods again, so a
 * new translated text belongs in one of them and not in the constructor.
 */
#include "aboutdialog.h"

#include "catalogue/companywebsiteurls.h"
#include "catalogue/currentlanguagecode.h"
#include "platform/resourceicon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent),
      m_sensorIcon(new QLabel(this)),
      m_aboutLabel(new QLabel(this)),
      m_closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("AboutDialog"));
    resize(577, 160);
    setModal(true);
    // Takes the "?" button off the title bar and leaves the other window flags as they are.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_sensorIcon->setObjectName(QStringLiteral("sensorIcon"));
    m_sensorIcon->setFixedSize(128, 128);
    m_sensorIcon->setScaledContents(true);
    m_sensorIcon->setPixmap(resourcePixmap(QStringLiteral(":/icons/varolan")));
    m_aboutLabel->setObjectName(QStringLiteral("aboutLabel"));
    m_aboutLabel->setAlignment(Qt::AlignCenter);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setIcon(resourceIcon(QStringLiteral(":/icons/exit")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_closeButton->setAutoRaise(true);

    // The dialog owns the widgets and this layout; the two rows are made without a parent and pass
    // to it through addLayout().
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(m_sensorIcon);
    // The stretch of 1 gives the label the width that the fixed-size icon leaves over.
    top->addWidget(m_aboutLabel, 1);
    layout->addLayout(top);
    layout->addWidget(line);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    // The expanding spacer takes up the free width and pushes the button to the right edge.
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_closeButton);
    layout->addLayout(bottom);

    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);
    retranslateUi();
    updateAboutText();
}

// Gives the label's markup and not the visible words: tags such as <br> are part of it.
QString AboutDialog::aboutText() const
{
    return m_aboutLabel->text();
}

// The text is put together from nothing on each call, so calling it again replaces the old one.
void AboutDialog::updateAboutText()
{
    const CompanyWebsiteUrls urls;
    // The address depends on the current language, so a language change may alter the link as well
    // as the words.
    const QString site = urls.url(currentLanguageCode()).toString();
    // Without an address the maker's name stands as plain text. Names and address are escaped
    // because the label shows rich text: "A & B" has to go in as "A &amp; B". One arg() call fills
    // both places, so a "%20" in the address is not taken for a place marker.
    const QString maker = site.isEmpty()
        ? makerName().toHtmlEscaped()
        : QStringLiteral("<a href=\"%1\">%2</a>")
              .arg(site.toHtmlEscaped(), makerName().toHtmlEscaped());
    //: About dialog, first line: %1 is the application's name, %2 its maker (a link).
    QString text = tr("%1 by %2").arg(QCoreApplication::applicationName().toHtmlEscaped(), maker);
    text += QStringLiteral("<br>");
    //: About dialog, second line: %1 is the version number (1.2.3), %2 the revision number.
    text += tr("Version: %1 (Rev %2)")
                .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), revision());
    text += QStringLiteral("<br>");
    text += buildDate();
    m_aboutLabel->setText(text);
    m_aboutLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                          | Qt::LinksAccessibleByKeyboard);
    // The label opens a clicked link itself; otherwise it would just emit linkActivated, which
    // nothing here is connected to.
    m_aboutLabel->setOpenExternalLinks(true);
    m_aboutLabel->setFrameShape(QFrame::NoFrame);
    m_aboutLabel->setStyleSheet(
        QStringLiteral("background: transparent; margin: 0px; padding: 0px; border: none;"));
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateAboutText();
    }
}

void AboutDialog::retranslateUi()
{
    setWindowTitle(tr("About this application"));
    m_closeButton->setText(tr("Close"));
}
