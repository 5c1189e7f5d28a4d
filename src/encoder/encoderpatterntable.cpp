/*
 * Shows a model as a narrow list without headers, whose width follows its longest text. setModel
 * ties the model's change signals to updateFixedWidth, which measures the rows and fixes the width
 * of the whole widget. Selection passes through the view's current index: setCurrentSelectedIndex
 * sets it, and currentChanged reports it as a plain row number.
 */
#include "encoderpatterntable.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

EncoderPatternTable::EncoderPatternTable(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // With a fixed section the user cannot drag the column, so its width changes only through
    // resizeSection.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWordWrap(true);
    // The selection stays visible while the list has no focus.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    setPalette(palette);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
}

void EncoderPatternTable::setModel(QAbstractItemModel *model)
{
    // Cuts the old model off before it is replaced, while model() still returns it. Otherwise its
    // later changes would go on resizing this list.
    if (QAbstractItemModel *previous = this->model())
        disconnect(previous, nullptr, this, nullptr);
    QTableView::setModel(model);
    // A null model leaves nothing to measure or connect.
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    updateFixedWidth();
    connect(model, &QAbstractItemModel::modelReset, this, &EncoderPatternTable::updateFixedWidth);
    connect(model, &QAbstractItemModel::columnsInserted, this,
            &EncoderPatternTable::updateFixedWidth);
    connect(model, &QAbstractItemModel::rowsInserted, this, &EncoderPatternTable::updateFixedWidth);
    connect(model, &QAbstractItemModel::dataChanged, this, &EncoderPatternTable::updateFixedWidth);
}

void EncoderPatternTable::updateFixedWidth()
{
    QFont textFont = font();
    textFont.setPointSize(9);
    int text = QFontMetrics(textFont).horizontalAdvance(QStringLiteral("Encoder input    "));
    // A translated row may be wider than the English sample (German "Nicht verwendet"): the
    // column and the list grow to show it whole.
    if (QAbstractItemModel *rows = model(); rows && rows->columnCount() > 0) {
        const int margin = 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString shown = rows->index(row, 0).data().toString();
            for (const QString &line : shown.split(QLatin1Char('\n')))
                text = qMax(text, fontMetrics().horizontalAdvance(line) + margin);
        }
        // The column is only ever widened here; shorter texts leave it as it is.
        if (text > horizontalHeader()->sectionSize(0))
            horizontalHeader()->resizeSection(0, text);
    }
    // Room for the vertical scroll bar is always included, so the text is not covered when the bar
    // appears.
    setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth() + text
                  + verticalHeader()->width() + 1);
}

void EncoderPatternTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateFixedWidth();
}

// Selects a row, or clears the current one if the number is negative. A number past the end
// changes nothing: with 4 rows, 4 is ignored. The return value is the row count, not the selected
// row, and is 0 without a model.
int EncoderPatternTable::setCurrentSelectedIndex(int current)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (current < 0)
        setCurrentIndex(QModelIndex());
    else if (current < rows)
        setCurrentIndex(model()->index(current, 0));
    return rows;
}

// Called by the view on each change of the current index, by user or code. Listeners receive -1
// when no row is current.
void EncoderPatternTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentSelectionChanged(current.isValid() ? current.row() : -1);
}
