/*
 * Lets the user type a chain of points into a table and, on OK, announces each segment between
 * them in scene coordinates before closing.
 */
#include "multilinedrawform.h"

#include "multilinetablemodel.h"
#include "ui_multilinedrawform.h"

MultiLineDrawForm::MultiLineDrawForm(QWidget *parent)
    : AbstractDrawForm(parent),
      ui(new Ui::MultiLineDrawForm),
      m_model(new MultiLineTableModel(this))
{
    ui->setupUi(this);
    // The model starts with no range: without it every typed point would shrink to the origin.
    m_model->setRange(range());
    ui->tableView->setModel(m_model);
    ui->tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(ui->okButton, &QPushButton::clicked, this, &MultiLineDrawForm::okButtonClicked);
}

MultiLineDrawForm::~MultiLineDrawForm()
{
    delete ui;
}

void MultiLineDrawForm::applyRange(int range)
{
    m_model->setRange(range);
}

void MultiLineDrawForm::retranslate()
{
    ui->retranslateUi(this);
}

void MultiLineDrawForm::showEvent(QShowEvent *event)
{
    // Emptied before the base class handles the event, so points from an earlier opening are not
    // offered again.
    m_model->reset();
    AbstractDrawForm::showEvent(event);
}

void MultiLineDrawForm::okButtonClicked()
{
    // With fewer than two typed points there are no lines, and OK just closes the form.
    for (const QLineF &line : m_model->lines())
        emit lineReady(toScene(line.p1()), toScene(line.p2()));
    close();
}
