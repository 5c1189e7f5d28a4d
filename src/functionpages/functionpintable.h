#ifndef FUNCTIONPINTABLE_H
#define FUNCTIONPINTABLE_H

#include <QStringList>
#include <QTableWidget>

// The live wire table of the function page: the colour and the signal of every wire of the
// hard-wired cable (pins 3 to 20) while the functions are being edited.
class FunctionPinTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit FunctionPinTable(QWidget *parent = nullptr);
    ~FunctionPinTable() override;

    // The signal of each wire, wire order.
    QStringList texts() const;
    void setTexts(const QStringList &texts);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildRows();
    void retranslate();
};

#endif // FUNCTIONPINTABLE_H
