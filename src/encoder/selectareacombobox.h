#ifndef SELECTAREACOMBOBOX_H
#define SELECTAREACOMBOBOX_H

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QVBoxLayout;

// Picks one area: items "Area 1", "Area 2", ... followed by the area's comment. Index i is area i.
// It knows nothing of the settings; the owner gives it the area count and the comments.
class SelectAreaComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit SelectAreaComboBox(QWidget *parent = nullptr);

    virtual int count() const;
    virtual int currentIndex() const;
    virtual QString areaComment(int index) const;

public slots:
    virtual void setItemCount(int count);
    virtual void setCurrentIndex(int index);
    virtual void setAreaComments(QStringList comments);
    virtual void updateAreaComments(QStringList comments);

signals:
    void currentIndexChanged(int index);

protected:
    virtual void updateToolTip(int index);
    // The number of area items (the list may hold items that are not areas).
    virtual int areaItemCount() const;
    void appendAreaItems(int count);
    void changeEvent(QEvent *event) override;

    QPointer<QComboBox> m_selectAreaCombo;

private slots:
    void comboIndexChanged(int index);

private:
    void setupUi();
    // Rebuilds the items for the current area count, then selects index again (announced).
    void rebuildKeeping(int index);

    QPointer<QVBoxLayout> m_verticalLayout;
    int m_savedIndex = 0;
    QStringList m_comments;
};

#endif // SELECTAREACOMBOBOX_H
