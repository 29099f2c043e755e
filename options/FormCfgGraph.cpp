// The graph page of the options dialog: the grid of each axis and the line
// of each curve.
#include "FormCfg.h"

#include "FormCfgPlace.h"
#include "PrmSoftwareBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using formcfg::entryOfNumber;
using formcfg::numberList;
using formcfg::place;

namespace {

// Option number for showing the horizontal grid; axis 2 uses the next one, so option 7.
constexpr int horizontalGridOption = 6;
// Chart number slot for line thickness. Slots 1 and 2 hold the grid step of each axis.
constexpr int thicknessChartNumber = 3;
constexpr int lineStyleTexts[] = {61315, 61316, 61317};

namespace Text {
constexpr int Grids = 61318;
constexpr int HorizontalScale = 61300;
constexpr int VerticalScale = 61301;
constexpr int Display = 61302;
constexpr int Increment = 61303;
constexpr int Graph = 61307;
constexpr int Thickness = 61308;
constexpr int Graph1 = 61310;
} // namespace Text

// The entry whose text is the value, else the first.
int entryOrFirst(const QComboBox& list, int value) {
    return std::max(0, entryOfNumber(list, value));
}

} // namespace

void TFormCfgDlg::CreateGraphPage() {
    PanelGraphic = MakePanel("PanelGraphic");
    GroupBoxGrid = place<QGroupBox>(PanelGraphic, "GroupBoxGrid", {8, 8, 253, 105});
    RadioButtonGridHorizontal =
        place<QRadioButton>(GroupBoxGrid, "RadioButtonGridHorizontal", {8, 14, 237, 17});
    RadioButtonGridVertical =
        place<QRadioButton>(GroupBoxGrid, "RadioButtonGridVertical", {8, 34, 237, 17});
    place<QFrame>(GroupBoxGrid, "BevelGrid", {2, 55, 249, 2})
        ->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CheckBoxGridPrint = place<QCheckBox>(GroupBoxGrid, "CheckBoxGridPrint", {8, 62, 237, 17});
    LabelGridStep = place<QLabel>(GroupBoxGrid, "LabelGridStep", {12, 80, 177, 13});
    // Holds steps 1 to 5, so entry i stands for step i + 1, which is how StoreGraphPage writes it
    // back.
    ComboBoxGridStep = numberList(GroupBoxGrid, "ComboBoxGridStep", {192, 78, 53, 21}, 1, 5);
    GroupBoxLine = place<QGroupBox>(PanelGraphic, "GroupBoxLine", {8, 120, 253, 113});
    LabelLineSize = place<QLabel>(GroupBoxLine, "LabelLineSize", {8, 16, 181, 13});
    // Offers thicknesses 1 and 2.
    ComboBoxlLineSize = numberList(GroupBoxLine, "ComboBoxlLineSize", {192, 12, 53, 21}, 1, 2);
    place<QFrame>(GroupBoxLine, "BevelLine", {2, 36, 249, 2})
        ->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    RadioButtonLineStyle1 =
        place<QRadioButton>(GroupBoxLine, "RadioButtonLineStyle1", {8, 44, 97, 17});
    RadioButtonLineStyle2 =
        place<QRadioButton>(GroupBoxLine, "RadioButtonLineStyle2", {8, 64, 97, 17});
    RadioButtonLineStyle3 =
        place<QRadioButton>(GroupBoxLine, "RadioButtonLineStyle3", {8, 84, 97, 17});
    // A single style box serves all three curves; the curve radio buttons choose which curve it
    // edits.
    ComboBoxLineStyle = place<QComboBox>(GroupBoxLine, "ComboBoxLineStyle", {108, 62, 137, 21});

    // Each switch first saves the controls under the current axis or curve, then loads those of
    // the one chosen.
    connect(RadioButtonGridHorizontal, &QRadioButton::clicked, this, [this] { SwitchGridAxis(1); });
    connect(RadioButtonGridVertical, &QRadioButton::clicked, this, [this] { SwitchGridAxis(2); });
    connect(RadioButtonLineStyle1, &QRadioButton::clicked, this, [this] { SwitchCurve(1); });
    connect(RadioButtonLineStyle2, &QRadioButton::clicked, this, [this] { SwitchCurve(2); });
    connect(RadioButtonLineStyle3, &QRadioButton::clicked, this, [this] { SwitchCurve(3); });
    // The step list is usable only while the grid is shown.
    connect(CheckBoxGridPrint, &QCheckBox::toggled, ComboBoxGridStep, &QComboBox::setEnabled);
}

void TFormCfgDlg::InitGraphPage() {
    GroupBoxGrid->setTitle(Text(Text::Grids));
    RadioButtonGridHorizontal->setText(Text(Text::HorizontalScale));
    RadioButtonGridVertical->setText(Text(Text::VerticalScale));
    CheckBoxGridPrint->setText(Text(Text::Display));
    LabelGridStep->setText(Text(Text::Increment));
    GroupBoxLine->setTitle(Text(Text::Graph));
    LabelLineSize->setText(Text(Text::Thickness));
    RadioButtonLineStyle1->setText(Text(Text::Graph1));
    RadioButtonLineStyle2->setText(Text(Text::Graph1 + 1));
    RadioButtonLineStyle3->setText(Text(Text::Graph1 + 2));
    for (int id : lineStyleTexts)
        ComboBoxLineStyle->addItem(Text(id));
    // setChecked does not emit clicked, so these calls do not run SwitchGridAxis or SwitchCurve.
    RadioButtonGridHorizontal->setChecked(true);
    RadioButtonLineStyle1->setChecked(true);
    // These values must match the checked buttons, so that loading and storing use the axis and
    // curve shown.
    gridAxis_ = 1;
    curve_ = 1;
    LoadGraphPage();
}

void TFormCfgDlg::LoadGraphPage() {
    // Axis 1 reads option 6, and axis 2 reads option 7.
    const bool display = settings_.GetOption(horizontalGridOption + gridAxis_ - 1);
    CheckBoxGridPrint->setChecked(display);
    ComboBoxGridStep->setEnabled(display);
    ComboBoxGridStep->setCurrentIndex(
        entryOrFirst(*ComboBoxGridStep, settings_.GetChartNumber(gridAxis_)));
    ComboBoxlLineSize->setCurrentIndex(
        entryOrFirst(*ComboBoxlLineSize, settings_.GetChartNumber(thicknessChartNumber)));
    const int style = settings_.GetLineStyle(curve_);
    // Styles 1 to 3 map to entries 0 to 2; any other value shows entry 0.
    ComboBoxLineStyle->setCurrentIndex(style >= 1 && style <= 3 ? style - 1 : 0);
}

// Writes the grid settings of gridAxis_, the style of curve_ and the shared thickness, turning
// each entry index back into its number by adding 1.
void TFormCfgDlg::StoreGraphPage() {
    settings_.SetOption(horizontalGridOption + gridAxis_ - 1, CheckBoxGridPrint->isChecked());
    settings_.SetChartNumber(gridAxis_, ComboBoxGridStep->currentIndex() + 1);
    settings_.SetChartNumber(thicknessChartNumber, ComboBoxlLineSize->currentIndex() + 1);
    settings_.SetLineStyle(curve_, ComboBoxLineStyle->currentIndex() + 1);
}

// The controls are stored under the old axis before gridAxis_ changes; swapping these two steps
// would save them under the axis just chosen.
void TFormCfgDlg::SwitchGridAxis(int axis) {
    StoreGraphPage();
    gridAxis_ = axis;
    LoadGraphPage();
}

void TFormCfgDlg::SwitchCurve(int curve) {
    StoreGraphPage();
    curve_ = curve;
    LoadGraphPage();
}
