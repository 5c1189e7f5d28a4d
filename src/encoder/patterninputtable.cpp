/*
 * Fills and sizes a one-row table of input levels. setup() comes first, as it creates the columns;
 * showInputs() then hides the inputs not needed, and fill() writes the levels. fill() measures the
 * columns that are visible at that time, so after a change of inputs it has to run again.
 */
#include "patterninputtable.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

void PatternInputTable::setup(QTableWidget *table, const QString &typeHeader)
{
    table->setRowCount(1);
    table->setColumnCount(ColumnCount);
    table->setHorizontalHeaderLabels(
        { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("E"), QStringLiteral("A(Inv)"),
          QStringLiteral("B(Inv)"), QStringLiteral("E(Inv)"), typeHeader });
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
}

int PatternInputTable::inputsForPatternCount(int count)
{
    int inputs = 0;
    // Five patterns give rest 4, 2, 1 and so three inputs; a count of 1 or less gives none.
    for (int rest = count - 1; rest > 0; rest >>= 1)
        ++inputs;
    return inputs;
}

void PatternInputTable::showInputs(QTableWidget *table, int inputs)
{
    for (int input = 0; input < InputCount; ++input) {
        table->setColumnHidden(input, input >= inputs);
        table->setColumnHidden(InputCount + input, input >= inputs);
    }
}

void PatternInputTable::fill(QTableWidget *table, int patternIndex, const QString &typeText)
{
    auto setCell = [table](int column, const QString &text) {
        // The cell's item is made on the first fill and reused later; the table owns it.
        QTableWidgetItem *item = table->item(0, column);
        if (!item) {
            item = new QTableWidgetItem;
            table->setItem(0, column, item);
        }
        item->setText(text);
        item->setTextAlignment(Qt::AlignCenter);
    };
    for (int input = 0; input < InputCount; ++input) {
        // Pattern 5 has bits 0 and 2 set, so A, B, E read 0, 1, 0 and their twins 1, 0, 1. A
        // negative index sets no bit and shows the same levels as pattern 0.
        const bool set = patternIndex >= 0 && (patternIndex >> input & 1);
        setCell(input, set ? QStringLiteral("0") : QStringLiteral("1"));
        setCell(InputCount + input, set ? QStringLiteral("1") : QStringLiteral("0"));
    }
    setCell(TypeColumn, typeText);

    QHeaderView *header = table->horizontalHeader();
    // The cell's text with the margins an item view gives it on either side.
    const int textMargin
        = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table);
    const int typeWidth
        = qMax(header->sectionSizeHint(TypeColumn),
               table->fontMetrics().horizontalAdvance(typeText) + 2 * (textMargin + 1));
    int inputsWidth = 0;
    bool anyInput = false;
    for (int input = 0; input < InputCount; ++input)
        anyInput = anyInput || !table->isColumnHidden(input);
    // With the inputs all hidden, the type column takes the full width and inputsWidth stays 0.
    if (!anyInput) {
        header->setStretchLastSection(true);
        header->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        // An earlier fill may have left the header stretching, a mode in which column widths
        // cannot be set.
        header->setSectionResizeMode(QHeaderView::Fixed);
        table->resizeColumnsToContents();
        int widest = 0;
        // A hidden column reports width 0, so only the visible ones decide the common width.
        for (int column = 0; column < TypeColumn; ++column)
            widest = qMax(widest, table->columnWidth(column));
        for (int column = 0; column < TypeColumn; ++column) {
            table->setColumnWidth(column, widest);
            inputsWidth += table->isColumnHidden(column) ? 0 : widest;
        }
        header->setStretchLastSection(true);
    }
    table->setMinimumWidth(table->verticalHeader()->sizeHint().width() + inputsWidth + typeWidth
                           + 2 * table->frameWidth());
}
