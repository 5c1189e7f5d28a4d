/*
 * Builds a group box with four rows and connects them to a page's field table. Typed text is
 * filtered and then announced through the "actual" signals, and the two text setters emit the same
 * signals, so listeners follow values set by code as well as typing. addFields hands the table
 * functions that read and write through this form, so the form must outlive the table's use of
 * them. The address row works through its spin box, whose change signal also refreshes the
 * hexadecimal label.
 */
#include "productidentityform.h"

#include "settings/fieldbounds.h"
#include "editedtextfilter.h"
#include "pagefieldtable.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The parent owns the new widget. The object names of the four editors are used again as field
// names in addFields, so a rename has to be made in both places.
template<class W> W *identityFormChild(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A row: title, editor and an optional note on the right.
QWidget *identityRow(QWidget *parent, const char *name, QLabel *title, QWidget *editor,
                     QLabel *note)
{
    auto *row = identityFormChild<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(10);
    title->setMinimumWidth(120);
    layout->addWidget(title);
    // With a stretch of 1 the editor takes the width that the title and note leave over.
    layout->addWidget(editor, 1);
    if (note) {
        note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(note);
    }
    return row;
}

// Shows a value through the form's setter rather than on the edit itself, so that a load or a
// reset of the table also emits the matching "actual" signal. Reading uses storedIdentityText, as
// productId and userName do, so the table and direct callers get the same text.
PageField::Editor identityEditor(QLineEdit *edit, ProductIdentityForm *form,
                                 void (ProductIdentityForm::*show)(const QString &))
{
    return { [edit] { return QVariant(storedIdentityText(edit)); },
             [form, show](const QVariant &value) { (form->*show)(value.toString()); } };
}
} // namespace

ProductIdentityForm::ProductIdentityForm(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("productInfoGroupBox"));
    buildRows();
    // textEdited fires for typing but not for setText, which is why the setters emit this signal
    // themselves. m_commentMode is read at each edit, so a mode set after construction applies
    // from the next keystroke.
    connect(m_productId, &QLineEdit::textEdited, this, [this](const QString &text) {
        emit actualProductIdChanged(filterEditedText(m_productId, text, m_commentMode));
    });
    connect(m_productId, &QLineEdit::editingFinished, this,
            [this] { emit actualProductIdChanged(finishedIdentityText(m_productId)); });
    connect(m_userName, &QLineEdit::textEdited, this, [this](const QString &text) {
        emit actualUserNameChanged(filterEditedText(m_userName, text, m_commentMode));
    });
    connect(m_userName, &QLineEdit::editingFinished, this,
            [this] { emit actualUserNameChanged(finishedIdentityText(m_userName)); });
    // textChanged, unlike textEdited, also reports text set by code.
    for (QLineEdit *edit : { m_productId, m_userName })
        connect(edit, &QLineEdit::textChanged, this, &ProductIdentityForm::edited);
    // The spin box emits this only when the number really changes. The label is refreshed first,
    // so receivers of the two signals find it in step with the value.
    connect(m_fsoeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        refreshHexText();
        emit edited();
        emit fsoeAddressChanged(value);
    });
    retranslate();
    // The range was set in buildRows before the signal was connected, so the label needs this
    // first fill.
    refreshHexText();
}

void ProductIdentityForm::buildRows()
{
    // The title is bold, the rows are not.
    QFont title = font();
    title.setBold(true);
    setFont(title);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    auto *rows = identityFormChild<QWidget>(this, "productInfoRows");
    // Starts from the font inherited from the group, so only the weight differs; the widgets below
    // inherit it in turn.
    QFont plain = rows->font();
    plain.setBold(false);
    rows->setFont(plain);
    layout->addWidget(rows);
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);

    m_dateTitle = identityFormChild<QLabel>(rows, "dateTitle");
    m_dateLabel = identityFormChild<QLabel>(rows, "dateLabel");
    m_dateLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rowsLayout->addWidget(identityRow(rows, "dateWidget", m_dateTitle, m_dateLabel, nullptr));

    m_productIdTitle = identityFormChild<QLabel>(rows, "productIdTitle");
    m_productId = identityFormChild<QLineEdit>(rows, "productId");
    // The limit holds for text set by code too: QLineEdit cuts longer text.
    m_productId->setMaxLength(FieldBounds::ProductIdentityWidth);
    m_productIdLimit = identityFormChild<QLabel>(rows, "productIdLimit");
    rowsLayout->addWidget(
        identityRow(rows, "productIdWidget", m_productIdTitle, m_productId, m_productIdLimit));

    m_userNameTitle = identityFormChild<QLabel>(rows, "userNameTitle");
    m_userName = identityFormChild<QLineEdit>(rows, "userName");
    m_userName->setMaxLength(FieldBounds::UserNameWidth);
    m_userNameLimit = identityFormChild<QLabel>(rows, "userNameLimit");
    rowsLayout->addWidget(
        identityRow(rows, "userNameWidget", m_userNameTitle, m_userName, m_userNameLimit));

    m_fsoeTitle = identityFormChild<QLabel>(rows, "fsoeTitle");
    m_fsoeSpinBox = identityFormChild<QSpinBox>(rows, "fsoeSpinBox");
    const FieldBounds::Bounds fsoe = FieldBounds::of(FieldBounds::FsoeAddress);
    m_fsoeSpinBox->setRange(fsoe.minimum, fsoe.maximum);
    m_fsoeExplanation = identityFormChild<QLabel>(rows, "fsoeExplanation");
    m_fsoeExplanation->setText(QStringLiteral("(%1 - %2)").arg(fsoe.minimum).arg(fsoe.maximum));
    m_fsoeHex = identityFormChild<QLabel>(rows, "fsoeHex");
    m_fsoeWidget = identityRow(rows, "fsoeWidget", m_fsoeTitle, m_fsoeSpinBox, nullptr);
    // identityRow takes a single note and aligns it right, so these two labels are appended
    // afterwards, next to the spin box.
    m_fsoeWidget->layout()->addWidget(m_fsoeExplanation);
    m_fsoeWidget->layout()->addWidget(m_fsoeHex);
    // The spin box already has a stretch of 1, so this equal stretch shares the spare width with
    // it. The cast is valid because identityRow gives its row a QHBoxLayout.
    static_cast<QHBoxLayout *>(m_fsoeWidget->layout())->addStretch(1);
    rowsLayout->addWidget(m_fsoeWidget);
}

void ProductIdentityForm::addFields(PageFieldTable &table)
{
    using namespace PageFields;
    using S = PageField::Settings;
    table.add({ QStringLiteral("dateLabel"),
                m_dateLabel,
                setting(&S::generalSetting, &GeneralSetting::date, &GeneralSetting::setDate),
                { [this] { return QVariant(date()); },
                  [this](const QVariant &value) { setDate(value.toString()); } } });
    table.add(
        { QStringLiteral("productId"), m_productId,
          setting(&S::generalSetting, &GeneralSetting::productID, &GeneralSetting::setProductID),
          identityEditor(m_productId, this, &ProductIdentityForm::setProductId) });
    table.add(
        { QStringLiteral("userName"), m_userName,
          setting(&S::generalSetting, &GeneralSetting::userName, &GeneralSetting::setUserName),
          identityEditor(m_userName, this, &ProductIdentityForm::setUserName) });
    PageField fsoe { QStringLiteral("fsoeSpinBox"), m_fsoeSpinBox,
                     setting(&S::generalSetting, &GeneralSetting::slaveAddress,
                             &GeneralSetting::setSlaveAddress),
                     spinBox(m_fsoeSpinBox) };
    const FieldBounds::Bounds bounds = FieldBounds::of(FieldBounds::FsoeAddress);
    // The table's add passes these bounds to the spin box, the same ones buildRows set, and
    // outOfRangeFields checks against them.
    fsoe.range = { bounds.minimum, bounds.maximum };
    fsoe.defaultValue = bounds.minimum;
    // shownWithoutItem stays false, so a definition lacking this item hides the row and puts the
    // minimum into the spin box.
    fsoe.catalogueItem = QStringLiteral("FSoeInformation");
    // The whole row is hidden, with its title, range text and hexadecimal label, not just the spin
    // box.
    fsoe.row = m_fsoeWidget;
    table.add(fsoe);
}

QString ProductIdentityForm::date() const
{
    return m_dateLabel->text();
}

void ProductIdentityForm::setDate(const QString &text)
{
    m_dateLabel->setText(text);
}

QString ProductIdentityForm::productId() const
{
    return storedIdentityText(m_productId);
}

// Emits the text as passed in, on each call, even if it equals the previous one. What productId
// returns may differ, for instance when the edit cuts the text to its maximum length.
void ProductIdentityForm::setProductId(const QString &text)
{
    showIdentityText(m_productId, text);
    emit actualProductIdChanged(text);
}

QString ProductIdentityForm::userName() const
{
    return storedIdentityText(m_userName);
}

void ProductIdentityForm::setUserName(const QString &text)
{
    showIdentityText(m_userName, text);
    emit actualUserNameChanged(text);
}

int ProductIdentityForm::fsoeAddress() const
{
    return m_fsoeSpinBox->value();
}

// QSpinBox clamps the value to its range, and fsoeAddressChanged follows only if the result
// differs from the current value.
void ProductIdentityForm::setFsoeAddress(int value)
{
    m_fsoeSpinBox->setValue(value);
}

void ProductIdentityForm::refreshHexText()
{
    m_fsoeHex->setText(QStringLiteral("%1: %2").arg(
        QCoreApplication::translate("GeneralSettingWidget", "Hexadecimal"),
        hexText(m_fsoeSpinBox->value(), 4)));
}

// The texts keep the configuration page's translation context: both hosts show them alike.
void ProductIdentityForm::retranslate()
{
    setTitle(QCoreApplication::translate("GeneralSettingWidget", "Product information"));
    m_dateTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "Date"));
    m_productIdTitle->setText(
        QCoreApplication::translate("GeneralSettingWidget", "Product identity"));
    // The number goes in after the lookup, so one translation serves both limits.
    m_productIdLimit->setText(
        QCoreApplication::translate("GeneralSettingWidget", "Size limit : %1 characters ")
            .arg(FieldBounds::ProductIdentityWidth));
    m_userNameTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "User name"));
    m_userNameLimit->setText(
        QCoreApplication::translate("GeneralSettingWidget", "Size limit : %1 characters ")
            .arg(FieldBounds::UserNameWidth));
    translateIdentityPlaceholder(m_productId);
    translateIdentityPlaceholder(m_userName);
    m_fsoeTitle->setText(QCoreApplication::translate("GeneralSettingWidget", "FSoE address"));
}

void ProductIdentityForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // This label contains a translated word that retranslate does not set.
        refreshHexText();
    }
    QGroupBox::changeEvent(event);
}
