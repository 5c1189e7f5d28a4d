/*
 * Keeps an ordered list of page records, each bundling a content widget, its scroll area and the
 * buttons of its header. From outside, a page is addressed by its position in that list, so an
 * index held by a caller can mean another page after an insertion or removal. The open page is
 * remembered by its widget instead, which does not shift. Header buttons report to private slots
 * that receive no index; the page is found again from the sender, and the public signals then
 * carry its index.
 */
#ifndef KTOOLBOX_H
#define KTOOLBOX_H

#include <QColor>
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPointer>

class KToolBoxButton;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// A column of collapsible pages, one open at a time, whose headers carry per-page controls:
// muting, remove, dead-zone and visibility buttons and a valid/invalid mark with the
// validation texts as tool tip. Each control reports with the index of its page.
class KToolBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
public:
    explicit KToolBox(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KToolBox() override;

    // Appends for an index outside 0 .. count - 1; -1 for a null widget.
    int insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text);
    // The widget is kept: re-parented to the tool box, hidden, the caller's.
    void removeItem(int index);
    // Also the first index past the end: with three pages the valid indexes are 0 to 2, and
    // insertItem() with 3 appends.
    int count() const { return m_pages.size(); }
    int currentIndex() const;
    QWidget *widget(int index) const;
    // Looks a page up by its widget, the way to get a fresh index after pages have been inserted
    // or removed.
    int indexOf(QWidget *widget) const;

    void setItemText(int index, const QString &text);
    void setItemIcon(int index, const QIcon &icon);
    QString itemText(int index) const;
    void setItemChecked(int index, bool checked);
    void setItemDeadZoneChecked(int index, bool checked);
    bool isItemChecked(int index) const;
    bool isItemDeadZoneChecked(int index) const;
    void setItemCheckEnabled(int index, bool enabled);
    void setItemDeadZoneEnabled(int index, bool enabled);
    bool isItemCheckEnabled(int index) const;
    bool isItemDeadZoneEnabled(int index) const;
    void setItemValid(int index, bool valid);
    bool isItemValid(int index) const;
    // The texts go in as a list and are read back through itemErrorsToolTip() as one string.
    void setItemErrors(int index, const QStringList &errors);
    QString itemErrorsToolTip(int index) const;
    void setRemoveButtonVisible(int index, bool visible);
    void setMutingButtonVisible(int index, bool visible);
    bool isRemoveButtonVisible(int index) const;
    bool isMutingButtonVisible(int index) const;
    // The page's header controls, for tests and the owner's styling.
    KToolBoxButton *tabButton(int index) const;
    KToolBoxButton *mutingButton(int index) const;
    KToolBoxButton *removeButton(int index) const;

    // These icons and texts exist once for the whole tool box, not per page; only the checked,
    // enabled and valid states differ between pages.
    void setCheckedIcon(const QIcon &icon);
    void setUncheckedIcon(const QIcon &icon);
    void setRemoveIcon(const QIcon &icon);
    void setDeadZoneCheckedIcon(const QIcon &icon);
    void setDeadZoneUncheckedIcon(const QIcon &icon);
    void setValidIcon(const QIcon &icon);
    void setInvalidIcon(const QIcon &icon);
    void setVisibilityToolTip(const QString &text);
    void setRemoveToolTip(const QString &text);
    void setMutingText(const QString &text);
    void setDeadZoneToolTip(const QString &text);
    // The colour painted behind the pages; none (the default) leaves the frame's own.
    void setBackgroundColour(const QColor &colour);
    QIcon checkedIcon() const { return m_checkedIcon; }
    QIcon uncheckedIcon() const { return m_uncheckedIcon; }
    QIcon deadZoneCheckedIcon() const { return m_deadZoneCheckedIcon; }
    QIcon deadZoneUncheckedIcon() const { return m_deadZoneUncheckedIcon; }

public Q_SLOTS:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

Q_SIGNALS:
    void currentClicked(int index, int buttonId);
    void currentChanged(int index);
    void itemToggled(int index, bool value);
    void deadZoneToggled(int index, bool value);
    void mutingButtonClicked(int index);
    void removeButtonClicked(int index);

protected:
    // Virtual, so that a subclass can follow pages coming and going without connecting to a
    // signal.
    virtual void itemInserted(int index);
    virtual void itemRemoved(int index);
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void _q_buttonClicked();
    void _q_mutingButtonClicked();
    void _q_removeButtonClicked();
    // Takes a QObject because QObject::destroyed() is emitted when the QWidget part is already
    // gone: the pointer may be compared with Page::widget but not used as a widget.
    void _q_widgetDestroyed(QObject *object);
    void _q_checkToggled(bool value);
    void _q_deadZoneCheckToggled(bool value);

private:
    // One page: its content and the controls of its header. The pointers start null and the page
    // starts as not valid.
    struct Page
    {
        QHBoxLayout *header = nullptr;
        KToolBoxButton *button = nullptr;
        KToolBoxButton *mutingButton = nullptr;
        KToolBoxButton *removeButton = nullptr;
        KToolBoxButton *deadZoneCheck = nullptr;
        KToolBoxButton *validMark = nullptr;
        bool valid = false;
        QString toolTip;
        KToolBoxButton *visibilityCheck = nullptr;
        QScrollArea *scrollArea = nullptr;
        QWidget *widget = nullptr;
    };

    const Page *page(int index) const;
    Page *page(int index);
    // The member pointer selects which header control to compare with the sender, so one lookup
    // serves several slots, for instance with &Page::mutingButton or &Page::removeButton.
    int pageOfSender(QObject *sender, KToolBoxButton *Page::*control) const;
    void relayout();
    void updateTabs();
    void removePage(QWidget *widget, bool deferControls);

    // The order here is the page order, and count() is its size. Records are stored by value, so
    // do not keep the address of one across a change to the list.
    QList<Page> m_pages;
    QVBoxLayout *m_layout = nullptr;
    // The open page's widget, not its index, so inserting a page before it needs no correction
    // here.
    QWidget *m_current = nullptr;
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
    QIcon m_removeIcon;
    QIcon m_deadZoneCheckedIcon;
    QIcon m_deadZoneUncheckedIcon;
    QIcon m_validIcon;
    QIcon m_invalidIcon;
    QString m_visibilityToolTip;
    QString m_removeToolTip;
    QString m_mutingText;
    QString m_deadZoneToolTip;
    bool m_mutingClicked = false;
    // A default-constructed QColor is invalid, which tells "no colour set" apart from every real
    // colour, black included.
    QColor m_background;
};

#endif // KTOOLBOX_H
