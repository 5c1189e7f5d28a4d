#ifndef DIAGNOSTICVALUELABEL_H
#define DIAGNOSTICVALUELABEL_H

#include <QSize>
#include <QString>
#include <QWidget>

// A value text that may change with every record, as a label shows it. A new text repaints
// the label alone; its layout is asked again only when the text needs more room than the
// label ever had, so that a number changing its width moves nothing around it.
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

private:
    QSize textSize() const;
    // Room for the text shown now, forgetting wider texts of before (new font or language).
    void fitRoom();

    QString m_text;
    QString m_shown; // "\r\n" line ends as a painter breaks lines
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSize m_room;
};

#endif // DIAGNOSTICVALUELABEL_H
