/*
 * Builds the widget tree of the encoder input page and puts its texts on it. Small helpers create
 * named widgets, and tables hold what differs between the two encoder pairs and between the number
 * boxes, so one routine can build the rows of either pair. setupUi() builds from the outside in,
 * because the later builders use the groups and containers made before them as parents. The texts
 * come last, since retranslateUi() goes through nearly all the pointers filled on the way; it can
 * run again at a change of language.
 */
#include "encoderinputform.h"

#include "settings/fieldunittexts.h"

#include "settings/fieldbounds.h"
#include "encoderpatternpanel.h"
#include "encoderpatternstackedwidget.h"
#include "formstyle.h"
#include "settings/encoderinputsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The captions of encoders 1/2 and those inside the encoder 3/4 group carry their style sheets
// in two spellings.
const char *const inputFormRedStyle = "color: rgb(255, 0, 0);";
const char *const inputFormRedStyle34 = "color : rgb(255, 0, 0)";

// What differs between the rows of the two encoder pairs.
struct InputFormPair
{
    int firstEncoder; // 0-based
    const char *nameSuffix; // of the velocity captions
    const char *captionStyle;
};
// Indexed by pair, in step with the form's pairs array: entry 1 starts at encoder index 2, which
// is encoder 3.
const InputFormPair inputFormPairs[2] = {
    { 0, "", inputFormRedStyle },
    { 2, "_3_4", inputFormRedStyle34 },
};

// The number boxes of the form: name, bounds and first value.
struct InputFormSpinBox
{
    const char *name;
    FieldBounds::Field bounds;
    int value;
};
// The names double as lookup keys for inputFormSpinBox(), so a box renamed at its place of
// creation has to be renamed here too.
const InputFormSpinBox inputFormSpinBoxes[] = {
    { "errorTolerance", FieldBounds::EncoderTolerance, 0 },
    { "errorTolerance_3_4", FieldBounds::EncoderTolerance, 0 },
    { "pulse1", FieldBounds::EncoderPulse, EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT },
    { "pulse2", FieldBounds::EncoderPulse, EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT },
    { "pulse3", FieldBounds::EncoderPulse, EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT },
    { "pulse4", FieldBounds::EncoderPulse, EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT },
    { "BaseLine", FieldBounds::AgvWidth, 100 },
};

// Creates a number box and looks its name up in the table above. A name that is not listed there
// leaves the box with Qt's own range of 0 to 99 and the value 0.
QSpinBox *inputFormSpinBox(QWidget *parent, const QByteArray &name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const InputFormSpinBox &spec : inputFormSpinBoxes) {
        if (name == spec.name) {
            const FieldBounds::Bounds bounds = FieldBounds::of(spec.bounds);
            // The range has to come before the value: the base line starts at 100, which a new
            // spin box with its default maximum of 99 would cut to 99.
            box->setRange(bounds.minimum, bounds.maximum);
            box->setValue(spec.value);
        }
    }
    return box;
}

QLabel *inputFormLabel(QWidget *parent, const char *name = nullptr, const char *style = nullptr)
{
    auto *label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    if (style)
        label->setStyleSheet(QString::fromLatin1(style));
    return label;
}

QFrame *inputFormLine(QWidget *parent, const char *name = nullptr)
{
    auto *line = new QFrame(parent);
    if (name)
        line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QHBoxLayout *inputFormRow(QWidget *widget)
{
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QCheckBox *inputFormCheckBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Returns the widget with its own type, so that creating it, adding it to a row and storing it in
// a form member fit in one expression.
template<class W> W *inputFormAppend(QBoxLayout *layout, W *widget)
{
    layout->addWidget(widget);
    return widget;
}

QWidget *inputFormNamedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The page's pattern group: its own texts, the list beside a wide comment and input table.
const EncoderPatternPanel::Layout inputPagePatternPanel = {
    "EncoderInputSettingWidget",
    QT_TRANSLATE_NOOP("EncoderInputSettingWidget", "Pattern selection"),
    QT_TRANSLATE_NOOP("EncoderInputSettingWidget", "Pattern count"),
    QT_TRANSLATE_NOOP("EncoderInputSettingWidget", "Pattern comment"),
    QT_TRANSLATE_NOOP("EncoderInputSettingWidget", "Pattern type"),
    "PatternCountWidget_2", // count row
    nullptr, // count label
    nullptr, // type label
    false, // bold title
    800, // minimum height
    300, // comment minimum width
    false, // compact
    10, // page stack stretch
    false, // centred type column
    true, // type above the input table
    false, // bounded selection
    -1, // first selection
};
} // namespace

// Sets up the scroll area, the encoder group and the pattern group in this order, then the texts.
// The members hold no usable pointers before this has run, so it has to be the first call on a
// form.
void EncoderInputForm::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("EncoderInputSettingWidget"));
    auto *top = new QVBoxLayout(page);
    top->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // Has no parent at first, as setWidget() below hands it to the scroll area, which then owns
    // it. Its layout is installed before that call, because QScrollArea expects the layout to be
    // there already.
    auto *contents = inputFormNamedWidget(nullptr, "scrollAreaWidgetContents");
    auto *contentsLayout = new QVBoxLayout(contents);
    scrollArea->setWidget(contents);
    top->addWidget(scrollArea);

    encoderGroup = new QGroupBox(contents);
    encoderGroup->setObjectName(QStringLiteral("groupBox_3"));
    // Child widgets take on the font of their parent, so the containers of both encoder pairs set
    // the weight back to normal in their own builders.
    FormStyle::setFontWeight(encoderGroup, FormStyle::Bold);
    auto *encoderLayout = new QVBoxLayout(encoderGroup);
    distanceWarning = inputFormAppend(encoderLayout,
                                      inputFormLabel(encoderGroup, "label_5", inputFormRedStyle));
    pulseWarning = inputFormAppend(
        encoderLayout, inputFormLabel(encoderGroup, "encoderPulseWarn", inputFormRedStyle));
    // The warnings break into lines where the page is narrower than the sentence.
    distanceWarning->setWordWrap(true);
    pulseWarning->setWordWrap(true);
    buildEncoder12(encoderLayout);
    buildEncoder34(encoderLayout);
    contentsLayout->addWidget(encoderGroup);

    // Created without a parent and passed to the panel, which receives the stack through its
    // constructor; the form keeps a pointer to both.
    patternStack = new EncoderPatternStackedWidget;
    patternStack->setObjectName(QStringLiteral("patternStacked"));
    patternPanel = inputFormAppend(
        contentsLayout, new EncoderPatternPanel(inputPagePatternPanel, patternStack, contents));
    retranslateUi();
}

// Encoders 1 and 2: tolerance, hardware input, side, pulses, velocities and pattern count.
void EncoderInputForm::buildEncoder12(QBoxLayout *into)
{
    auto *outer = inputFormNamedWidget(encoderGroup, "EncoderWidget_1");
    FormStyle::setFontWeight(outer, FormStyle::Normal);
    encoder12Group = new QGroupBox(outer);
    encoder12Group->setObjectName(QStringLiteral("EncoderGroup_1"));
    inputFormRow(outer)->addWidget(encoder12Group);
    auto *params = inputFormNamedWidget(encoder12Group, "EncoderParamWidget");
    (new QVBoxLayout(encoder12Group))->addWidget(params);
    auto *paramsLayout = new QVBoxLayout(params);
    paramsLayout->setContentsMargins(0, 0, 0, 0);
    buildToleranceRow12(params, paramsLayout);

    rightSide12Row = inputFormNamedWidget(params, "InputSideWidget_1_2");
    rightSide12 = inputFormCheckBox(rightSide12Row, "RightSide_1_2");
    // The 1/2 box starts ticked and the 3/4 box stays unticked, so the two begin as opposites,
    // which is how the page keeps them afterwards.
    rightSide12->setChecked(true);
    inputFormRow(rightSide12Row)->addWidget(rightSide12);
    paramsLayout->addWidget(rightSide12Row);

    buildPairRows(0, params, paramsLayout);

    // The combo box is left empty here; the page fills it with the counts, uses it to hold the
    // current one and hides the row.
    patternCountChoiceRow = inputFormNamedWidget(params, "patternCountWidget");
    auto *countRow = inputFormRow(patternCountChoiceRow);
    patternCountChoiceLabel = inputFormAppend(countRow, inputFormLabel(patternCountChoiceRow));
    patternCountChoice = new QComboBox(patternCountChoiceRow);
    patternCountChoice->setObjectName(QStringLiteral("patternCount"));
    countRow->addWidget(patternCountChoice);
    countRow->addStretch(1);
    paramsLayout->addWidget(patternCountChoiceRow);
    into->addWidget(outer);
}

// The tolerance of encoders 1/2; the catalogue's input-E control goes after the separator.
void EncoderInputForm::buildToleranceRow12(QWidget *parent, QBoxLayout *into)
{
    auto *row = inputFormNamedWidget(parent, "toleranceWidget");
    // The row's layout is kept as a member because the page inserts into it later. Label, box,
    // range and separator are items 0 to 3, so the inserted control lands at index 4, before the
    // hardware input label.
    toleranceRow = inputFormRow(row);
    toleranceLabel12 = inputFormAppend(toleranceRow, inputFormLabel(row));
    tolerance12 = inputFormAppend(toleranceRow, inputFormSpinBox(row, "errorTolerance"));
    toleranceRange12
        = inputFormAppend(toleranceRow, inputFormLabel(row, "errTolelabel", inputFormRedStyle));
    inputESeparator = inputFormAppend(toleranceRow, inputFormLine(row, "inputESeparator"));
    hardwareInputLabel = inputFormAppend(toleranceRow, inputFormLabel(row, "hardwareInputLabel"));
    hardwareInput = inputFormAppend(toleranceRow, inputFormCheckBox(row, "hardwareInput"));
    toleranceRow->addStretch(1);
    into->addWidget(row);
}

// Encoders 3 and 4, a checkable group: tolerance, side, pulses, velocities, the inputs of
// encoders 3 and 4 and the base line.
void EncoderInputForm::buildEncoder34(QBoxLayout *into)
{
    encoder34Row = inputFormNamedWidget(encoderGroup, "EncoderWidget_2");
    FormStyle::setFontWeight(encoder34Row, FormStyle::Normal);
    encoder34Group = new QGroupBox(encoder34Row);
    encoder34Group->setObjectName(QStringLiteral("EncoderGroup_2"));
    encoder34Group->setCheckable(true);
    // Making a group box checkable also ticks it, so the tick is taken away again: the form starts
    // without encoders 3 and 4.
    encoder34Group->setChecked(false);
    inputFormRow(encoder34Row)->addWidget(encoder34Group);
    // One container holds all settings of the pair, so the page can enable or disable them with a
    // single call. The builders for the combination and base line rows use it as their parent and
    // have to run after this line.
    encoder34Settings = inputFormNamedWidget(encoder34Group, "EncoderParamWidget_3_4");
    (new QVBoxLayout(encoder34Group))->addWidget(encoder34Settings);
    auto *settingsLayout = new QVBoxLayout(encoder34Settings);
    settingsLayout->setContentsMargins(0, 0, 0, 0);

    // This layout has no widget of its own until addLayout() below, which is why its widgets are
    // given their parent explicitly.
    auto *toleranceRow34 = new QHBoxLayout;
    toleranceLabel34 = inputFormAppend(toleranceRow34, inputFormLabel(encoder34Settings));
    tolerance34 = inputFormAppend(toleranceRow34,
                                  inputFormSpinBox(encoder34Settings, "errorTolerance_3_4"));
    toleranceRange34 = inputFormAppend(
        toleranceRow34, inputFormLabel(encoder34Settings, nullptr, inputFormRedStyle34));
    auto *sideRow = inputFormNamedWidget(encoder34Settings, "InputSideWidget_1_3");
    rightSide34 = inputFormCheckBox(sideRow, "RightSide_3_4");
    inputFormRow(sideRow)->addWidget(rightSide34);
    toleranceRow34->addWidget(sideRow);
    toleranceRow34->addStretch(1);
    settingsLayout->addLayout(toleranceRow34);

    buildPairRows(1, encoder34Settings, settingsLayout);
    buildCombinationRow(combinations[0], "CombinationWidget3", "InputCombination3", settingsLayout);
    buildCombinationRow(combinations[1], "CombinationWidget4", "InputCombination4", settingsLayout);
    buildBaseLineRow(settingsLayout);
    into->addWidget(encoder34Row);
}

// Lays out a label, an empty host widget and a stretch. The selector itself is created later
// inside the host, so label and row can be in place before it exists.
void EncoderInputForm::buildCombinationRow(CombinationRow &combination, const char *name,
                                           const char *placeholder, QBoxLayout *into)
{
    combination.row = inputFormNamedWidget(encoder34Settings, name);
    auto *layout = inputFormRow(combination.row);
    combination.label = inputFormAppend(layout, inputFormLabel(combination.row));
    combination.host = inputFormNamedWidget(combination.row, placeholder);
    // The empty layout is installed now so that the host has a place ready for the control.
    inputFormRow(combination.host);
    layout->addWidget(combination.host);
    layout->addStretch(1);
    into->addWidget(combination.row);
}

void EncoderInputForm::buildBaseLineRow(QBoxLayout *into)
{
    auto *row = inputFormNamedWidget(encoder34Settings, "BaseLineWidget");
    auto *layout = inputFormRow(row);
    baseLineLabel = inputFormAppend(layout, inputFormLabel(row));
    baseLine = inputFormAppend(layout, inputFormSpinBox(row, "BaseLine"));
    baseLineRange = inputFormAppend(layout, inputFormLabel(row, nullptr, inputFormRedStyle34));
    layout->addStretch(1);
    into->addWidget(row);
}

// A pulse row and a velocity row for one encoder pair (0: encoders 1/2, 1: 3/4).
void EncoderInputForm::buildPairRows(int pair, QWidget *parent, QBoxLayout *into)
{
    // For pair 1 the first encoder index is 2, so the loop below names its boxes pulse3 (2 + 0 +
    // 1) and pulse4 (2 + 1 + 1), names that the box table has to know.
    const InputFormPair &facts = inputFormPairs[pair];
    PairRows &rows = pairs[pair];
    auto *pulses = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        if (i == 1)
            pulses->addWidget(inputFormLine(parent));
        rows.pulseLabels[i] = inputFormLabel(parent);
        pulses->addWidget(rows.pulseLabels[i]);
        rows.pulses[i]
            = inputFormSpinBox(parent, "pulse" + QByteArray::number(facts.firstEncoder + i + 1));
        pulses->addWidget(rows.pulses[i]);
    }
    rows.pulseRange = inputFormAppend(pulses, inputFormLabel(parent, nullptr, facts.captionStyle));
    pulses->addStretch(1);
    into->addLayout(pulses);

    // The lower and the upper velocity the pair measures, each with its caption and unit.
    struct VelocityEnd
    {
        QByteArray name;
        const char *first;
        // Pointers to members let the same loop fill the caption and value labels of whichever
        // pair is being built.
        QLabel *PairRows::*caption;
        QLabel *PairRows::*value;
    };
    const VelocityEnd ends[2] = {
        { "minSpeedValue", "-2000", &PairRows::minVelocityText, &PairRows::minVelocity },
        { "maxSpeedValue", "2000", &PairRows::maxVelocityText, &PairRows::maxVelocity },
    };
    auto *velocities = new QHBoxLayout;
    for (const VelocityEnd &end : ends) {
        // Comparing addresses finds the second entry, so the line stands between the two
        // velocities and not before the first.
        if (&end == &ends[1])
            velocities->addWidget(inputFormLine(parent));
        rows.*end.caption = inputFormLabel(parent);
        velocities->addWidget(rows.*end.caption);
        // Gives minSpeedValue for pair 0 and minSpeedValue_3_4 for pair 1. The joined name is a
        // temporary that lives until the call returns, which is enough, as the label helper turns
        // it into a QString.
        rows.*end.value = inputFormLabel(parent, (end.name + facts.nameSuffix).constData());
        (rows.*end.value)->setText(QString::fromLatin1(end.first));
        velocities->addWidget(rows.*end.value);
        velocities->addWidget(new QLabel(QStringLiteral("[cm/sec]"), parent));
    }
    velocities->addStretch(1);
    into->addLayout(velocities);
}

// Takes a 0-based index from 0 to 3 and does not check it. Index 2, encoder 3, gives
// pairs[1].pulses[0].
QSpinBox *EncoderInputForm::pulseBox(int encoder) const
{
    return pairs[encoder / 2].pulses[encoder % 2];
}

// The velocity values keep showing the current limits; they are no texts to translate.
void EncoderInputForm::retranslateUi()
{
    encoderGroup->setTitle(tr("Encoder input settings (Enabled)"));
    distanceWarning->setText(tr(
        "Warning: Select the velocity such that the required safety distance does not exceed 5m."));
    pulseWarning->setText(
        tr("Warning: Encoder pulses must have the same value as master setting."));
    encoder12Group->setTitle(tr("Encoder input 1/2 settings"));
    toleranceLabel12->setText(tr("Error tolerance"));
    // Reads the maximum back from the box, so a maximum the page has set from a profile is still
    // the one shown after a change of language.
    toleranceRange12->setText(
        FieldUnitTexts::rangeText(FieldBounds::EncoderTolerance, 0, tolerance12->maximum()));
    hardwareInputLabel->setText(tr("ENC signal"));
    hardwareInput->setText(tr("Use hardware IO"));
    rightSide12->setText(tr("Right side"));
    // Index 3 reaches pairs[1].pulseLabels[1], and the text counts from one: "Encoder4 pulse".
    for (int encoder = 0; encoder < 4; ++encoder)
        pairs[encoder / 2].pulseLabels[encoder % 2]->setText(
            tr("Encoder%1 pulse").arg(encoder + 1));
    for (PairRows &rows : pairs) {
        // The first box stands for both, as the two pulse boxes of a pair get the same bounds from
        // the table.
        rows.pulseRange->setText(FieldUnitTexts::rangeText(
            FieldBounds::EncoderPulse, rows.pulses[0]->minimum(), rows.pulses[0]->maximum()));
        rows.minVelocityText->setText(tr("Min velocity : "));
        rows.maxVelocityText->setText(tr("Max velocity : "));
    }
    patternCountChoiceLabel->setText(tr("Pattern count"));
    encoder34Group->setTitle(tr("Encoder input 3/4 settings"));
    toleranceLabel34->setText(tr("Error tolerance"));
    toleranceRange34->setText(
        FieldUnitTexts::rangeText(FieldBounds::EncoderTolerance, 0, tolerance34->maximum()));
    rightSide34->setText(tr("Right side"));
    combinations[0].label->setText(tr("Input for Encoder3"));
    combinations[1].label->setText(tr("Input for Encoder4"));
    baseLineLabel->setText(tr("Base line"));
    baseLineRange->setText(
        FieldUnitTexts::rangeText(FieldBounds::AgvWidth, baseLine->minimum(), baseLine->maximum()));
    patternPanel->retranslate();
}
