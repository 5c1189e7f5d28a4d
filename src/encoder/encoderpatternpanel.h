#ifndef ENCODERPATTERNPANEL_H
#define ENCODERPATTERNPANEL_H

#include "settings/encoderpatternsetting.h"

#include <QGroupBox>
#include <QPointer>
#include <QSharedPointer>

class EncoderPatternDelegate;
class EncoderPatternModel;
class EncoderPatternTable;
class PatternCommentEdit;
class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// The "Pattern selection" group that every page editing encoder patterns shows: the pattern
// count, the pattern list beside the selected pattern's comment, its use type, the input levels
// that select it, and the host's stack of pattern pages below. The panel owns the pattern list;
// the host shows the page for a type and hands the selected pattern to its pages when the panel
// asks. What differs between the hosts is a row of PatternPanelLayout.
class EncoderPatternPanel : public QGroupBox
{
    Q_OBJECT

public:
    // One host's form and texts. The texts are source texts translated in the host's context.
    struct Layout
    {
        const char *context;
        const char *title;
        const char *countText;
        const char *commentText;
        const char *typeText;
        const char *countRowName;
        const char *countLabelName; // null: the label has no name
        const char *typeLabelName; // null: the label has no name
        bool boldTitle; // the title bold, the contents in normal weight
        int minimumHeight;
        int commentMinimumWidth;
        bool compact; // 5-pixel spacing around the selected pattern's controls
        int pageStackStretch;
        bool centredTypeColumn; // the type caption and selector centred in their cell
        // The type caption and selector in a row above the input table, which then takes the
        // column's whole width; beside it otherwise.
        bool typeAboveInputs;
        // A selection outside the list falls back to the row selected before, inside the list.
        bool boundedSelection;
        int firstSelection;
    };

    EncoderPatternPanel(const Layout &layout, QWidget *pageStack, QWidget *parent = nullptr);

    EncoderPatternModel *model() const;
    EncoderPatternTable *list() const;
    QSpinBox *countBox() const;
    QWidget *countRow() const { return m_countRow; }
    QComboBox *useTypeBox() const;
    QTableWidget *inputTable() const;
    int selectedRow() const { return m_selected; }
    QSharedPointer<EncoderPatternSetting> selectedPattern() const;

    // Puts a widget of the host above the count row.
    void addAboveCount(QWidget *widget);
    // Columns and headers of the input table, the last header given.
    void setupInputTable(const QString &typeHeader);
    // Shows the inputs that a number of patterns needs (two patterns' while the table is
    // hidden), then the levels of the selected pattern.
    void showInputsFor(int patternCount);
    void fillInputTable();
    void setInputTableShown(bool shown);
    void setCommentShown(bool shown);
    // The characters a typed comment may hold (the profile's extendComment).
    void setCommentMode(int mode);
    // The row as the selected pattern, its type, page and comment shown.
    void selectPattern(int row);
    void retranslate();

signals:
    // The host shows the page for the type (-1: no pattern selected); the type selector's
    // signals are blocked meanwhile.
    void pageForTypeWanted(int type);
    // The host hands the newly selected pattern to its pages.
    void patternSelected(const QSharedPointer<EncoderPatternSetting> &pattern);
    // The user gave the selected pattern another type; the model has it already.
    void useTypeEdited(int type);
    void useTypeChanged();

private:
    void buildCountRow();
    QWidget *buildSelectedPatternColumn(QWidget *pageStack);
    void changeUseType(int type);
    QString translated(const char *text) const;

    const Layout m_layout;
    int m_selected;
    bool m_inputTableShown = false;
    QPointer<EncoderPatternModel> m_model;
    QPointer<EncoderPatternDelegate> m_delegate;
    QPointer<QWidget> m_countRow;
    QPointer<QLabel> m_countLabel;
    QPointer<QSpinBox> m_countBox;
    QPointer<EncoderPatternTable> m_list;
    QPointer<QLabel> m_commentLabel;
    QPointer<PatternCommentEdit> m_comment;
    QPointer<QLabel> m_typeLabel;
    QPointer<QComboBox> m_useType;
    QPointer<QTableWidget> m_inputTable;
};

#endif // ENCODERPATTERNPANEL_H
