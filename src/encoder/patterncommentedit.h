#ifndef PATTERNCOMMENTEDIT_H
#define PATTERNCOMMENTEDIT_H

#include <functional>
#include <QLineEdit>
#include <QSharedPointer>

class EncoderPatternSetting;

// The comment of the selected encoder pattern, on every page that edits patterns: typing keeps
// only what the catalogue's comment mode allows, and the text goes into the pattern selected
// when editing ends.
class PatternCommentEdit : public QLineEdit
{
    Q_OBJECT
public:
    using SelectedPattern = std::function<QSharedPointer<EncoderPatternSetting>()>;

    PatternCommentEdit(SelectedPattern selected, QWidget *parent = nullptr);

    // Shows the selected pattern's comment; empty without a pattern.
    void showSelected();
    // The characters a typed comment may hold (the profile's extendComment); 0 by default.
    void setCommentMode(int mode) { m_commentMode = mode; }

private:
    SelectedPattern m_selected;
    int m_commentMode = 0;
};

#endif // PATTERNCOMMENTEDIT_H
