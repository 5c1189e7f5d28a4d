#ifndef FIELDCOMBOBOX_H
#define FIELDCOMBOBOX_H

#include <QComboBox>

// The combo box of a choice field: normal weight whatever its group's, as a field's value is
// never bold. Setting that font makes a plain combo box build its popup list at once; this one
// lets the list take the box's font whenever it is shown, so that the many fields of a page that
// are never opened cost no list.
class FieldComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit FieldComboBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool m_settingOwnFont = false;
};

#endif // FIELDCOMBOBOX_H
