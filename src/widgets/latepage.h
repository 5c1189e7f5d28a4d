#ifndef LATEPAGE_H
#define LATEPAGE_H

#include <QPointer>
#include <QWidget>

#include <functional>

// The place of a page that is made when it is first shown or asked for. The page reads what it
// shows from a state object that its holder keeps whether the page exists or not: once when it
// is made and again at every change of that state. A page made late therefore shows what one
// made at once shows, and nobody keeps what a page was told before it existed.
class LatePage : public QWidget
{
    Q_OBJECT

public:
    // Makes the page as a child of the place given.
    using Maker = std::function<QWidget *(QWidget *place)>;

    explicit LatePage(Maker maker, QWidget *parent = nullptr);

    bool isMade() const { return m_page; }
    // The page, made on the first call.
    QWidget *page();
    template<typename T> T *page() { return static_cast<T *>(page()); }
    // The page once made, null before.
    template<typename T> T *madePage() const { return static_cast<T *>(m_page.data()); }

signals:
    void made(QWidget *page);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Maker m_maker;
    QPointer<QWidget> m_page;
};

#endif // LATEPAGE_H
