/*
 * Edits the comment of whichever pattern the callback returns at that moment. Nothing here listens
 * for a change of selection, so the owner calls showSelected() after one.
 */
#include "patterncommentedit.h"

#include "commenttyping.h"
#include "settingfields/editedtextfilter.h"
#include "settings/encoderpatternsetting.h"

PatternCommentEdit::PatternCommentEdit(SelectedPattern selected, QWidget *parent)
    : QLineEdit(parent), m_selected(std::move(selected))
{
    setObjectName(QStringLiteral("patternComment"));
    setMaxLength(64);
    // textEdited reports the user's edits but not setText(), so a comment shown by showSelected()
    // does not pass the filter.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString &text) { filterEditedText(this, text, m_commentMode); });
    connect(this, &QLineEdit::editingFinished, this,
            [this] { storeFieldComment(this, m_selected().data()); });
}

void PatternCommentEdit::showSelected()
{
    const QSharedPointer<EncoderPatternSetting> pattern = m_selected();
    setText(pattern ? pattern->patternComment() : QString());
}
