#ifndef SERIALNUMBERWIDGET_H
#define SERIALNUMBERWIDGET_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

// The serial-number field of a device row: a fixed " K" prefix label beside the entry. The
// text never holds the prefix.
class SerialNumberWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SerialNumberWidget(QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *lineEdit() const { return m_lineEdit; }
    bool isLabelVisible() const;

public Q_SLOTS:
    void setText(const QString &text);
    void setCharacterLimit(int length);
    void setLabelVisible(bool visible);

Q_SIGNALS:
    void textEdited(QString arg);
    void textChanged(QString arg);

private:
    QPointer<QLabel> m_label;
    QPointer<QLineEdit> m_lineEdit;
};

#endif // SERIALNUMBERWIDGET_H
