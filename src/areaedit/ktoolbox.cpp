/*
 * Stacks pages vertically, each a header row of tab buttons above a scroll area, and keeps the
 * scroll area of one current page open. The page list gives the order of the layout, and the
 * current page is remembered by its widget, so its index is looked up afresh after pages move.
 * Clicks on header controls are traced back to a page through the sender and leave as signals
 * carrying its index. Changes to pages or shared icons and texts end in updateTabs, which brings
 * the headers and the minimum height in line with the stored state.
 */
#include "ktoolbox.h"

#include "ktoolboxbutton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

QIcon toolBoxColourIcon(const QColor &colour)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

KToolBox::KToolBox(QWidget *parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setBackgroundRole(QPalette::Button);
}

// An invalid colour hands the painting back to QFrame, see paintEvent.
void KToolBox::setBackgroundColour(const QColor &colour)
{
    m_background = colour;
    update();
}

void KToolBox::paintEvent(QPaintEvent *event)
{
    // A colour of its own, not a style sheet: a style sheet would style every editor the pages
    // hold through the style sheet engine, which made building them several times slower.
    if (!m_background.isValid()) {
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The fill covers the whole widget, frame included, so the frame has to be drawn after it.
    painter.fillRect(rect(), m_background);
    // The frame's shade follows the colour.
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    // A factor of 150 divides the brightness by 1.5: a value of 240 becomes 160.
    frame.palette.setColor(QPalette::Dark, m_background.darker(150));
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}

KToolBox::~KToolBox()
{
    // The page widgets are children and die in the base class destructor, when m_pages is already
    // gone. Still connected, their destroyed signals would run removePage on it.
    for (const Page &entry : qAsConst(m_pages)) {
        if (entry.widget)
            disconnect(entry.widget, &QObject::destroyed, this, &KToolBox::_q_widgetDestroyed);
    }
}

// The range check the accessors by index rely on: for -1 or an index past the end they get null
// and do nothing or return a default. The pointer must not be kept across an insertion or removal
// of pages.
const KToolBox::Page *KToolBox::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? &m_pages.at(index) : nullptr;
}

KToolBox::Page *KToolBox::page(int index)
{
    return index >= 0 && index < m_pages.size() ? &m_pages[index] : nullptr;
}

// The pointer to member picks which control of each page is compared, so one search serves all the
// kinds of button. Gives -1 when no page owns the sender.
int KToolBox::pageOfSender(QObject *sender, KToolBoxButton *Page::*control) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).*control == sender)
            return i;
    }
    return -1;
}

int KToolBox::insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    // A page deleted from outside takes its header and scroll area with it.
    connect(widget, &QObject::destroyed, this, &KToolBox::_q_widgetDestroyed);

    Page entry;
    entry.widget = widget;
    entry.button = new KToolBoxButton(this);
    entry.button->setObjectName(QStringLiteral("qt_toolbox_toolboxbutton"));
    connect(entry.button, &KToolBoxButton::clicked, this, &KToolBox::_q_buttonClicked);
    // As wide as its label, which leaves the tab beside it room for its own.
    entry.mutingButton = new KToolBoxButton(this);
    entry.mutingButton->setIcon(toolBoxColourIcon(QColor(255, 170, 255)));
    connect(entry.mutingButton, &KToolBoxButton::clicked, this, &KToolBox::_q_mutingButtonClicked);
    entry.removeButton = new KToolBoxButton(this);
    entry.removeButton->setIcon(m_removeIcon);
    connect(entry.removeButton, &KToolBoxButton::clicked, this, &KToolBox::_q_removeButtonClicked);
    entry.visibilityCheck = new KToolBoxButton(this);
    entry.visibilityCheck->setCheckable(true);
    // Checked before the signal is connected, so that a new page does not report a toggle; the
    // dead zone check below keeps the same order.
    entry.visibilityCheck->setChecked(true);
    connect(entry.visibilityCheck, &KToolBoxButton::toggled, this, &KToolBox::_q_checkToggled);
    entry.deadZoneCheck = new KToolBoxButton(this);
    entry.deadZoneCheck->setCheckable(true);
    entry.deadZoneCheck->setChecked(true);
    connect(entry.deadZoneCheck, &KToolBoxButton::toggled, this,
            &KToolBox::_q_deadZoneCheckToggled);
    entry.validMark = new KToolBoxButton(this);
    entry.validMark->setIcon(m_invalidIcon);

    entry.header = new QHBoxLayout;
    entry.header->setContentsMargins(0, 0, 0, 0);
    // The tabs abut, as the style draws them.
    entry.header->setSpacing(0);
    entry.header->addWidget(entry.validMark);
    // The stretch gives the tab the width the other controls leave over.
    entry.header->addWidget(entry.button, 1);
    entry.header->addWidget(entry.mutingButton);
    entry.header->addWidget(entry.removeButton);
    entry.header->addWidget(entry.deadZoneCheck);
    entry.header->addWidget(entry.visibilityCheck);
    entry.scrollArea = new QScrollArea(this);
    entry.scrollArea->setWidgetResizable(true);
    entry.scrollArea->setFrameStyle(0);
    // The scroll area becomes the widget's parent, so deleting it would delete the page too; the
    // removal paths take the widget out first.
    entry.scrollArea->setWidget(widget);
    entry.scrollArea->hide();
    entry.button->setText(text);
    entry.button->setIcon(icon);

    // An index outside the list appends, and so does one equal to the page count. The value
    // returned is the position really taken.
    if (index < 0 || index >= m_pages.size()) {
        index = m_pages.size();
        m_pages.append(entry);
        m_layout->addLayout(entry.header);
        m_layout->addWidget(entry.scrollArea);
        // The first page opens by itself, so currentChanged(0) and currentClicked are emitted
        // before this call returns.
        if (index == 0)
            setCurrentIndex(0);
    } else {
        m_pages.insert(index, entry);
        relayout();
        if (m_current) {
            // The page is already inserted, so this is the new position of the current page. With
            // page 1 of two open and an insertion at 0 it is 2. Clearing m_current makes
            // setCurrentIndex treat the page as newly opened, and currentChanged(2) tells
            // listeners the shifted index.
            const int currentNow = indexOf(m_current);
            if (currentNow >= index) {
                m_current = nullptr;
                m_pages[currentNow].scrollArea->hide();
                m_pages[currentNow].button->setSelected(false);
                setCurrentIndex(currentNow);
            }
        }
    }
    // Children added to a parent that is already visible stay hidden until shown. The updateTabs
    // call has to follow, as it hides the dead zone check again.
    for (QWidget *control :
         { static_cast<QWidget *>(entry.button), static_cast<QWidget *>(entry.mutingButton),
           static_cast<QWidget *>(entry.removeButton),
           static_cast<QWidget *>(entry.visibilityCheck),
           static_cast<QWidget *>(entry.deadZoneCheck), static_cast<QWidget *>(entry.validMark) })
        control->show();
    updateTabs();
    itemInserted(index);
    return index;
}

void KToolBox::relayout()
{
    // The headers and scroll areas move into a fresh layout in page order.
    for (const Page &entry : qAsConst(m_pages)) {
        // A nested layout belongs to the outer one and would be deleted along with it, so the
        // headers are released first. The header just inserted has no parent yet.
        if (entry.header->parent())
            entry.header->setParent(nullptr);
    }
    // A widget takes one layout at a time, so the old one goes before its successor is made. The
    // buttons and scroll areas belong to widgets, not to the layout, and survive.
    delete m_layout;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (const Page &entry : qAsConst(m_pages)) {
        m_layout->addLayout(entry.header);
        m_layout->addWidget(entry.scrollArea);
    }
}

void KToolBox::removeItem(int index)
{
    Page *entry = page(index);
    if (!entry)
        return;
    QWidget *widget = entry->widget;
    // The widget outlives its page, so its later end is no longer this page's concern.
    disconnect(widget, &QObject::destroyed, this, &KToolBox::_q_widgetDestroyed);
    // The widget stays the caller's: out of the scroll area before that goes.
    entry->scrollArea->takeWidget();
    widget->setParent(this);
    widget->hide();
    // The entry pointer is invalid from here on, as the page leaves the list.
    removePage(widget, false);
    itemRemoved(index);
}

// Drops the page of the widget together with its controls, and opens page 0 if the current page
// went. The widget may be in the middle of its destruction, so its pointer is only compared here.
// With deferControls the buttons are deleted from the event loop, otherwise at once.
void KToolBox::removePage(QWidget *widget, bool deferControls)
{
    int index = -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).widget == widget)
            index = i;
    }
    if (index < 0)
        return;
    const bool wasCurrent = m_current == widget;
    // Out of the list first, so that setCurrentIndex and updateTabs below no longer meet this
    // page.
    Page entry = m_pages.takeAt(index);
    m_layout->removeItem(entry.header);
    m_layout->removeWidget(entry.scrollArea);
    entry.scrollArea->hide();
    // Deferred because a page being destroyed is still a child of this scroll area, and deleting
    // the area now would delete that page a second time.
    entry.scrollArea->deleteLater();
    const QList<KToolBoxButton *> controls { entry.button,       entry.mutingButton,
                                             entry.removeButton, entry.deadZoneCheck,
                                             entry.validMark,    entry.visibilityCheck };
    for (KToolBoxButton *control : controls) {
        control->hide();
        if (deferControls)
            control->deleteLater();
        else
            delete control;
    }
    delete entry.header;

    if (m_pages.isEmpty()) {
        m_current = nullptr;
        emit currentChanged(-1);
    } else if (wasCurrent) {
        // Cleared so that setCurrentIndex finds no previous page to close and emits
        // currentChanged(0), even though the removed page may have had index 0 itself.
        m_current = nullptr;
        setCurrentIndex(0);
    }
    updateTabs();
}

// Looked up from the widget on each call, so it follows insertions and removals; -1 without a
// current page.
int KToolBox::currentIndex() const
{
    return m_current ? indexOf(m_current) : -1;
}

QWidget *KToolBox::widget(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->widget : nullptr;
}

int KToolBox::indexOf(QWidget *widget) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).widget == widget)
            return i;
    }
    return -1;
}

// An index out of range is ignored. Opening the current page again changes nothing on display and
// emits no currentChanged, but currentClicked is still emitted.
void KToolBox::setCurrentIndex(int index)
{
    Page *entry = page(index);
    if (!entry)
        return;
    if (entry->widget != m_current) {
        entry->button->setSelected(true);
        entry->button->update();
        // Read before m_current changes, since currentIndex() is derived from it; -1 when nothing
        // was open, and then there is nothing to close.
        const int old = currentIndex();
        if (Page *previous = page(old)) {
            previous->scrollArea->hide();
            previous->button->setSelected(false);
            previous->button->update();
        }
        m_current = entry->widget;
        entry->scrollArea->show();
        updateTabs();
        emit currentChanged(index);
    }
    // Reports 1 for the first valid call after a click on a muting button, else 0. The flag is
    // cleared before the signal, so a nested call made by a receiver reports 0.
    const int buttonId = m_mutingClicked ? 1 : 0;
    m_mutingClicked = false;
    emit currentClicked(index, buttonId);
}

void KToolBox::setCurrentWidget(QWidget *widget)
{
    const int index = indexOf(widget);
    if (index >= 0)
        setCurrentIndex(index);
}

void KToolBox::setItemText(int index, const QString &text)
{
    if (Page *entry = page(index))
        entry->button->setText(text);
}

void KToolBox::setItemIcon(int index, const QIcon &icon)
{
    if (Page *entry = page(index))
        entry->button->setIcon(icon);
}

QString KToolBox::itemText(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->button->text() : QString();
}

// Goes through the check button, so a change of state runs _q_checkToggled and emits itemToggled,
// as a click does.
void KToolBox::setItemChecked(int index, bool checked)
{
    if (Page *entry = page(index))
        entry->visibilityCheck->setChecked(checked);
}

// A change of state emits deadZoneToggled by way of _q_deadZoneCheckToggled.
void KToolBox::setItemDeadZoneChecked(int index, bool checked)
{
    if (Page *entry = page(index))
        entry->deadZoneCheck->setChecked(checked);
}

bool KToolBox::isItemChecked(int index) const
{
    const Page *entry = page(index);
    return entry && entry->visibilityCheck->isChecked();
}

bool KToolBox::isItemDeadZoneChecked(int index) const
{
    const Page *entry = page(index);
    return entry && entry->deadZoneCheck->isChecked();
}

void KToolBox::setItemCheckEnabled(int index, bool enabled)
{
    if (Page *entry = page(index))
        entry->visibilityCheck->setEnabled(enabled);
}

void KToolBox::setItemDeadZoneEnabled(int index, bool enabled)
{
    if (Page *entry = page(index))
        entry->deadZoneCheck->setEnabled(enabled);
}

bool KToolBox::isItemCheckEnabled(int index) const
{
    const Page *entry = page(index);
    return entry && entry->visibilityCheck->isEnabled();
}

bool KToolBox::isItemDeadZoneEnabled(int index) const
{
    const Page *entry = page(index);
    return entry && entry->deadZoneCheck->isEnabled();
}

void KToolBox::setItemValid(int index, bool valid)
{
    if (Page *entry = page(index)) {
        // Kept with the page so that updateTabs can choose the mark again when the icons are
        // replaced.
        entry->valid = valid;
        entry->validMark->setIcon(valid ? m_validIcon : m_invalidIcon);
    }
}

bool KToolBox::isItemValid(int index) const
{
    const Page *entry = page(index);
    return entry && entry->valid;
}

// Errors "a" and "b" give the two lines " - a" and " - b"; an empty list clears the tool tip. The
// valid mark itself is set apart, by setItemValid.
void KToolBox::setItemErrors(int index, const QStringList &errors)
{
    Page *entry = page(index);
    if (!entry)
        return;
    QStringList lines;
    for (const QString &error : errors)
        lines.append(QStringLiteral(" - %1").arg(error));
    entry->toolTip = lines.join(QLatin1Char('\n'));
    entry->validMark->setToolTip(entry->toolTip);
}

QString KToolBox::itemErrorsToolTip(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->toolTip : QString();
}

void KToolBox::setRemoveButtonVisible(int index, bool visible)
{
    if (Page *entry = page(index))
        entry->removeButton->setVisible(visible);
}

void KToolBox::setMutingButtonVisible(int index, bool visible)
{
    if (Page *entry = page(index))
        entry->mutingButton->setVisible(visible);
}

bool KToolBox::isRemoveButtonVisible(int index) const
{
    const Page *entry = page(index);
    // isVisible() would be false for as long as the tool box itself is not on screen; isHidden()
    // tells only whether this button was hidden.
    return entry && !entry->removeButton->isHidden();
}

bool KToolBox::isMutingButtonVisible(int index) const
{
    const Page *entry = page(index);
    return entry && !entry->mutingButton->isHidden();
}

// The button stays owned by the tool box and is deleted with its page, so the pointer must not
// outlive that; the same holds for the two getters below.
KToolBoxButton *KToolBox::tabButton(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->button : nullptr;
}

KToolBoxButton *KToolBox::mutingButton(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->mutingButton : nullptr;
}

KToolBoxButton *KToolBox::removeButton(int index) const
{
    const Page *entry = page(index);
    return entry ? entry->removeButton : nullptr;
}

// The icon is stored for pages added later, and updateTabs puts it on those already there. The
// setters that follow work the same way.
void KToolBox::setCheckedIcon(const QIcon &icon)
{
    m_checkedIcon = icon;
    updateTabs();
}

void KToolBox::setUncheckedIcon(const QIcon &icon)
{
    m_uncheckedIcon = icon;
    updateTabs();
}

void KToolBox::setRemoveIcon(const QIcon &icon)
{
    m_removeIcon = icon;
    updateTabs();
}

void KToolBox::setDeadZoneCheckedIcon(const QIcon &icon)
{
    m_deadZoneCheckedIcon = icon;
    updateTabs();
}

void KToolBox::setDeadZoneUncheckedIcon(const QIcon &icon)
{
    m_deadZoneUncheckedIcon = icon;
    updateTabs();
}

void KToolBox::setValidIcon(const QIcon &icon)
{
    m_validIcon = icon;
    updateTabs();
}

void KToolBox::setInvalidIcon(const QIcon &icon)
{
    m_invalidIcon = icon;
    updateTabs();
}

void KToolBox::setVisibilityToolTip(const QString &text)
{
    m_visibilityToolTip = text;
    updateTabs();
}

void KToolBox::setRemoveToolTip(const QString &text)
{
    m_removeToolTip = text;
    updateTabs();
}

void KToolBox::setMutingText(const QString &text)
{
    m_mutingText = text;
    updateTabs();
}

void KToolBox::setDeadZoneToolTip(const QString &text)
{
    m_deadZoneToolTip = text;
    updateTabs();
}

// Rebuilds from stored state whatever the headers show, so it can be called again at any time. It
// must run after each change to the page list or the current page, because tab places and colours
// depend on both.
void KToolBox::updateTabs()
{
    const int current = currentIndex();
    int headersHeight = 0;
    int smallestPage = 99999;
    for (int i = 0; i < m_pages.size(); ++i) {
        Page &entry = m_pages[i];
        entry.visibilityCheck->setIcon(entry.visibilityCheck->isChecked() ? m_checkedIcon
                                                                          : m_uncheckedIcon);
        entry.visibilityCheck->setToolTip(m_visibilityToolTip);
        entry.deadZoneCheck->setIcon(entry.deadZoneCheck->isChecked() ? m_deadZoneCheckedIcon
                                                                      : m_deadZoneUncheckedIcon);
        entry.deadZoneCheck->setToolTip(m_deadZoneToolTip);
        // Hidden on each pass, while its checked state stays readable and settable.
        entry.deadZoneCheck->hide();
        entry.validMark->setIcon(entry.valid ? m_validIcon : m_invalidIcon);
        entry.validMark->setToolTip(entry.toolTip);
        entry.removeButton->setIcon(m_removeIcon);
        entry.removeButton->setToolTip(m_removeToolTip);
        entry.mutingButton->setText(m_mutingText);
        // Positions shift with insertions and removals, so each tab is told its index anew.
        entry.button->setIndex(i);
        for (KToolBoxButton *control :
             { entry.button, entry.mutingButton, entry.removeButton, entry.deadZoneCheck,
               entry.validMark, entry.visibilityCheck })
            control->setTabPlace(m_pages.size(), current);
        // With page 1 of four open, the tabs of pages 2 and 3 take the background of their own
        // page, while those of 0 and 1 keep the window's. Without a current page no tab counts as
        // after it.
        const bool after = current >= 0 && i > current;
        for (KToolBoxButton *button : { entry.button, entry.mutingButton, entry.removeButton }) {
            if (after) {
                QPalette colours = button->palette();
                colours.setBrush(button->backgroundRole(),
                                 entry.widget->palette().brush(entry.widget->backgroundRole()));
                button->setPalette(colours);
            } else {
                // Undoes the colours an earlier pass gave this tab when it stood after the current
                // page.
                button->setBackgroundRole(QPalette::Window);
                button->setPalette(QPalette());
            }
        }
        headersHeight += entry.header->totalMinimumSize().height();
        smallestPage = qMin(smallestPage, entry.widget->minimumHeight());
    }
    // Room for all headers and the least demanding page: headers of 24, 24 and 24 with page
    // minimums of 100, 60 and 80 give 72 + 60 = 132. Without pages the start value of smallestPage
    // is left out.
    setMinimumHeight(headersHeight + (m_pages.isEmpty() ? 0 : smallestPage));
}

void KToolBox::changeEvent(QEvent *event)
{
    // Another style may give the headers other heights, on which the minimum height depends.
    if (event->type() == QEvent::StyleChange)
        updateTabs();
    QFrame::changeEvent(event);
}

// Called at the end of insertItem, when the page is laid out and the tabs are refreshed.
void KToolBox::itemInserted(int)
{ }

// Called by removeItem once the page is gone; the index is the one it had before. Removal by the
// button or by the widget's destruction does not come through here.
void KToolBox::itemRemoved(int)
{ }

void KToolBox::_q_buttonClicked()
{
    const int index = pageOfSender(sender(), &Page::button);
    // Sent before the switch, while currentIndex() still names the page being left. Only the
    // signal goes out; the check of that page keeps its state.
    emit deadZoneToggled(currentIndex(), false);
    setCurrentIndex(index);
}

void KToolBox::_q_mutingButtonClicked()
{
    // Set before the signal, so that a receiver calling setCurrentIndex gets currentClicked with
    // button 1. If none does, the flag waits for the next valid call.
    m_mutingClicked = true;
    emit mutingButtonClicked(pageOfSender(sender(), &Page::mutingButton));
}

void KToolBox::_q_removeButtonClicked()
{
    const int index = pageOfSender(sender(), &Page::removeButton);
    if (index >= 0) {
        QWidget *widget = m_pages.at(index).widget;
        // As in removeItem, the widget survives: it leaves the scroll area before that is deleted
        // and stays a hidden child of the tool box.
        disconnect(widget, &QObject::destroyed, this, &KToolBox::_q_widgetDestroyed);
        m_pages.at(index).scrollArea->takeWidget();
        widget->setParent(this);
        widget->hide();
        // The clicked button must outlive its own signal.
        removePage(widget, true);
    }
    // Sent after the removal, so the index is the page's former one: with page 1 of three removed,
    // receivers get 1 while index 1 already names the page that was 2. A change of the current
    // page has been signalled before this.
    emit removeButtonClicked(index);
}

void KToolBox::_q_widgetDestroyed(QObject *object)
{
    // The object is already being destroyed, so the cast pointer serves only to find the page by
    // address.
    removePage(static_cast<QWidget *>(object), false);
}

void KToolBox::_q_checkToggled(bool value)
{
    auto *check = qobject_cast<KToolBoxButton *>(sender());
    // Only the check that changed needs its icon swapped, so no full updateTabs pass is run.
    if (check)
        check->setIcon(value ? m_checkedIcon : m_uncheckedIcon);
    emit itemToggled(pageOfSender(sender(), &Page::visibilityCheck), value);
}

void KToolBox::_q_deadZoneCheckToggled(bool value)
{
    auto *check = qobject_cast<KToolBoxButton *>(sender());
    if (check)
        check->setIcon(value ? m_deadZoneCheckedIcon : m_deadZoneUncheckedIcon);
    // Carries the page of the check that changed, which need not be the current one, unlike the
    // signal sent from _q_buttonClicked.
    emit deadZoneToggled(pageOfSender(sender(), &Page::deadZoneCheck), value);
}
