#ifndef DIAGNOSTICVALUELABEL_H
#define DIAGNOSTICVALUELABEL_H

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

// A value text that may change with every record, as a label shows it. A new text repaints
// the label alone: what the widgets behind it paint is kept as its backdrop, so that a group
// box around it is not drawn again; and its layout is asked again only when a text needs more
// room than the label ever had, so that a number changing its width moves nothing around it.
class DiagnosticValueLabel : public QWidget
{
    Q_OBJECT
public:
    explicit DiagnosticValueLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Widens the room for a text of this size; true when it grew.
    bool makeRoom(const QSize &needed);
    // Room for the text shown now alone, forgetting wider texts of before (new font or language).
    void fitRoom();
    // The backdrop is taken again once the events of the change are handled; until then the
    // widgets behind repaint with the label.
    void forgetBackdrop();
    void takeBackdrop();

    QString m_text;
    QString m_shown; // "\r\n" line ends as a painter breaks lines
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    mutable QSize m_room;
    mutable bool m_measured = false;
    QPixmap m_backdrop;
    bool m_backdropDue = false;
    bool m_takingBackdrop = false;
};

#endif // DIAGNOSTICVALUELABEL_H
