/*
 * Builds the group's widgets as the Layout row asks and keeps them on one selected pattern. A new
 * selection in the list reaches selectPattern, which looks the pattern up in the model, shows its
 * type and asks the host for the page by signal. A choice in the type selector runs the other way,
 * through changeUseType into the model and then to the host. The count box is connected to nothing
 * here, so the panel's user has to turn its value into rows of the model.
 */
#include "encoderpatternpanel.h"

#include "encoderpatterndelegate.h"
#include "encoderpatternmodel.h"
#include "encoderpatterntable.h"
#include "formstyle.h"
#include "patterncommentedit.h"
#include "patterninputtable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QLabel *patternPanelLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

EncoderPatternPanel::EncoderPatternPanel(const Layout &layout, QWidget *pageStack, QWidget *parent)
    : QGroupBox(parent),
      m_layout(layout),
      m_selected(layout.firstSelection),
      m_model(new EncoderPatternModel(this)),
      m_delegate(new EncoderPatternDelegate(this))
{
    setObjectName(QStringLiteral("groupBox_2"));
    if (m_layout.boldTitle)
        FormStyle::setFontWeight(this, FormStyle::Bold);
    if (m_layout.minimumHeight > 0)
        setMinimumHeight(m_layout.minimumHeight);
    auto *group = new QVBoxLayout(this);
    buildCountRow();
    group->addWidget(m_countRow);

    auto *listRow = new QHBoxLayout;
    // The -1 leaves the right margin to the style.
    if (m_layout.compact)
        listRow->setContentsMargins(0, 0, -1, 0);
    m_list = new EncoderPatternTable(this);
    m_list->setObjectName(QStringLiteral("listView"));
    listRow->addWidget(m_list);
    listRow->addWidget(buildSelectedPatternColumn(pageStack), 1);
    group->addLayout(listRow);
    if (m_layout.boldTitle) {
        // Child widgets inherit the group's bold font, so the contents are set back to normal one
        // by one. The parent of the type selector is the whole column beside the list, which
        // covers everything inside it.
        for (QWidget *widget : { static_cast<QWidget *>(m_countLabel.data()),
                                 static_cast<QWidget *>(m_countBox.data()),
                                 static_cast<QWidget *>(m_list.data()), m_useType->parentWidget() })
            FormStyle::setFontWeight(widget, FormStyle::Normal);
    }
    m_inputTable->horizontalHeader()->show();

    // Filled before the connection below: the first item added to an empty combo box becomes
    // current and emits currentIndexChanged, which would run changeUseType. An item's index
    // doubles as its type value, so the items must stay in the order of the types.
    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->addItem(EncoderPatternModel::useTypeText(type));
    connect(m_useType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EncoderPatternPanel::changeUseType);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    connect(m_list, &EncoderPatternTable::currentSelectionChanged, this,
            &EncoderPatternPanel::selectPattern);
    // The captions were made without text and get it here.
    retranslate();
}

void EncoderPatternPanel::buildCountRow()
{
    m_countRow = new QWidget(this);
    m_countRow->setObjectName(QString::fromLatin1(m_layout.countRowName));
    auto *row = new QHBoxLayout(m_countRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_countLabel = patternPanelLabel(m_countRow, m_layout.countLabelName);
    row->addWidget(m_countLabel);
    m_countBox = new QSpinBox(m_countRow);
    m_countBox->setObjectName(QStringLiteral("PatternCountSpinBox"));
    m_countBox->setRange(1, 8);
    row->addWidget(m_countBox);
    row->addStretch(1);
}

// The comment and type of the selected pattern with its input levels, above the page stack.
QWidget *EncoderPatternPanel::buildSelectedPatternColumn(QWidget *pageStack)
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("widget_2"));
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout;
    if (m_layout.compact) {
        columnLayout->setSpacing(5);
        grid->setSpacing(5);
        grid->setContentsMargins(5, 5, 5, 5);
    }
    m_commentLabel = patternPanelLabel(column, "patternLabel");
    grid->addWidget(m_commentLabel, 0, 0);
    // The function looks the pattern up at each call, so the comment edit follows m_selected. A
    // pattern passed in here would be null, as the model has no rows yet.
    m_comment = new PatternCommentEdit([this] { return selectedPattern(); }, column);
    if (m_layout.commentMinimumWidth > 0)
        m_comment->setMinimumWidth(m_layout.commentMinimumWidth);
    grid->addWidget(m_comment, 0, 1);
    m_typeLabel = patternPanelLabel(column, m_layout.typeLabelName);
    m_useType = new QComboBox(column);
    m_useType->setObjectName(QStringLiteral("useType"));
    // With the type above, it takes grid row 1 and the input table spans both columns of row 2;
    // otherwise the two share row 1, the type on the left.
    if (m_layout.typeAboveInputs) {
        grid->addWidget(m_typeLabel, 1, 0);
        grid->addWidget(m_useType, 1, 1, Qt::AlignLeft);
        grid->setColumnStretch(1, 1);
    } else {
        auto *typeColumn = new QVBoxLayout;
        // One stretch above and one below hold the caption and selector in the middle.
        if (m_layout.centredTypeColumn)
            typeColumn->addStretch(1);
        typeColumn->addWidget(m_typeLabel);
        typeColumn->addWidget(m_useType);
        if (m_layout.centredTypeColumn)
            typeColumn->addStretch(1);
        grid->addLayout(typeColumn, 1, 0);
    }
    m_inputTable = new QTableWidget(1, PatternInputTable::ColumnCount, column);
    m_inputTable->setObjectName(QStringLiteral("inputTable"));
    m_inputTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_inputTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_inputTable->setTabKeyNavigation(false);
    m_inputTable->setShowGrid(true);
    if (m_layout.compact) {
        m_inputTable->setWordWrap(true);
        m_inputTable->horizontalHeader()->setMinimumSectionSize(10);
        m_inputTable->horizontalHeader()->setDefaultSectionSize(10);
        m_inputTable->verticalHeader()->setMinimumSectionSize(20);
        m_inputTable->verticalHeader()->setDefaultSectionSize(10);
    }
    if (m_layout.typeAboveInputs)
        grid->addWidget(m_inputTable, 2, 0, 1, 2);
    else
        grid->addWidget(m_inputTable, 1, 1);
    columnLayout->addLayout(grid, 1);
    // Makes the column the parent of the host's stack, so the stack is deleted with the panel.
    pageStack->setParent(column);
    columnLayout->addWidget(pageStack, m_layout.pageStackStretch);
    return column;
}

EncoderPatternModel *EncoderPatternPanel::model() const
{
    return m_model;
}

EncoderPatternTable *EncoderPatternPanel::list() const
{
    return m_list;
}

QSpinBox *EncoderPatternPanel::countBox() const
{
    return m_countBox;
}

QComboBox *EncoderPatternPanel::useTypeBox() const
{
    return m_useType;
}

QTableWidget *EncoderPatternPanel::inputTable() const
{
    return m_inputTable;
}

QString EncoderPatternPanel::translated(const char *text) const
{
    // tr() would look the text up under this class's name; the hosts' texts are filed under their
    // own contexts.
    return QCoreApplication::translate(m_layout.context, text);
}

void EncoderPatternPanel::retranslate()
{
    setTitle(translated(m_layout.title));
    m_countLabel->setText(translated(m_layout.countText));
    m_commentLabel->setText(translated(m_layout.commentText));
    m_typeLabel->setText(translated(m_layout.typeText));
    // Only the wording changes, so the selector's listeners are kept out of it.
    const QSignalBlocker blocker(m_useType.data());
    for (int type = NotUsed; type <= EncoderInput; ++type)
        m_useType->setItemText(type, EncoderPatternModel::useTypeText(type));
}

void EncoderPatternPanel::addAboveCount(QWidget *widget)
{
    // The constructor installed a QVBoxLayout, so the cast holds. The count row is looked up each
    // time, so a second widget lands between the first one and the count row.
    static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->indexOf(m_countRow), widget);
}

QSharedPointer<EncoderPatternSetting> EncoderPatternPanel::selectedPattern() const
{
    // A selection outside the list gives a null pattern, which callers must expect.
    return m_model->patternAt(m_selected);
}

void EncoderPatternPanel::setupInputTable(const QString &typeHeader)
{
    PatternInputTable::setup(m_inputTable, typeHeader);
}

void EncoderPatternPanel::showInputsFor(int patternCount)
{
    const int count = m_inputTableShown ? patternCount : 2;
    PatternInputTable::showInputs(m_inputTable, PatternInputTable::inputsForPatternCount(count));
    fillInputTable();
}

void EncoderPatternPanel::fillInputTable()
{
    // The type is taken from the text the selector shows, so the selector has to be set before
    // this is called.
    PatternInputTable::fill(m_inputTable, m_selected, m_useType->currentText());
}

void EncoderPatternPanel::setInputTableShown(bool shown)
{
    // Changes visibility only; the number of inputs follows at the next showInputsFor.
    m_inputTableShown = shown;
    m_inputTable->setVisible(shown);
}

void EncoderPatternPanel::setCommentShown(bool shown)
{
    m_commentLabel->setVisible(shown);
    m_comment->setVisible(shown);
}

void EncoderPatternPanel::setCommentMode(int mode)
{
    m_comment->setCommentMode(mode);
}

void EncoderPatternPanel::selectPattern(int row)
{
    // After the list shrank to 4 rows, a row of -1 with 5 selected before gives qBound(0, 5, 3),
    // so row 3. An empty list keeps the old selection and signals nothing. Without this option the
    // row is stored as it comes, even -1.
    if (m_layout.boundedSelection) {
        const int rows = m_model->rowCount();
        if (rows == 0)
            return;
        if (row < 0 || row >= rows)
            row = qBound(0, m_selected, rows - 1);
    }
    m_selected = row;
    const QSharedPointer<EncoderPatternSetting> pattern = selectedPattern();
    {
        const int type = pattern ? int(pattern->type()) : -1;
        // Blocked so that showing the type does not run changeUseType, which would write it back
        // to the model and report it as the user's edit.
        const QSignalBlocker blocker(m_useType.data());
        m_useType->setCurrentIndex(type);
        emit pageForTypeWanted(type);
        fillInputTable();
    }
    // Sent after the page signal, so the host has been asked for the right page before it hands
    // out the pattern.
    emit patternSelected(pattern);
    m_comment->showSelected();
    fillInputTable();
}

void EncoderPatternPanel::changeUseType(int type)
{
    // A combo box reports -1 when it has no current item; that is no type to store.
    if (type < 0)
        return;
    // The model comes first, so slots of both signals below read the new type from the pattern.
    m_model->setUseType(m_selected, UseType(type));
    emit useTypeEdited(type);
    // The table shows the new type before useTypeChanged goes out.
    fillInputTable();
    emit useTypeChanged();
}
