#ifndef QRESIZEMESSAGEBOX_H
#define QRESIZEMESSAGEBOX_H

#include <QMessageBox>
#include <QPointer>

class QAbstractButton;

// A message box the user can resize, whose detailed text grows with it, and whose details
// button speaks the application's own catalogues. QMessageBox fixes its size on every layout
// pass; this box lifts those limits again after each event.
class QResizeMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit QResizeMessageBox(QWidget *parent = nullptr);

public slots:
    void retranslateDetailsButton();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    int m_minimumWidth = -1;
    QPointer<QAbstractButton> m_detailsButton;
};

#endif // QRESIZEMESSAGEBOX_H
