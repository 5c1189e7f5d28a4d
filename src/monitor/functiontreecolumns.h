#ifndef FUNCTIONTREECOLUMNS_H
#define FUNCTIONTREECOLUMNS_H

#include <QObject>
#include <QPointer>
#include <QTimer>

class QTreeView;

// Keeps both columns of the function tree in its dock: the names take their width as long as
// the values keep theirs beside them; past that the names give way (cut, whole in their tool
// tip) down to half the view, and the values take the rest. Rows expanded or folded, or the
// dock resized, the columns are laid out again once the view has done with its own layout.
class FunctionTreeColumns : public QObject
{
    Q_OBJECT
public:
    explicit FunctionTreeColumns(QTreeView *view);

    // Lays the columns out for the rows shown now (after rows were expanded in a way that
    // tells the view nothing: expandAll).
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QTreeView> m_view;
    // The view tells of expanded rows and of its size from inside its own layout, where
    // measuring its rows would lay them out anew under it: the fit follows once it is done.
    QTimer m_fitDue;
};

#endif // FUNCTIONTREECOLUMNS_H
