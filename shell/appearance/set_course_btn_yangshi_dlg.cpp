/*
 * Builds the lesson-button style dialog from one static table of eleven rows, each tying a sample
 * control to the style records that its three colour buttons edit. Button clicks go through
 * ChooseColor, and the fill radios go through SetLessonFill or SetRestrictionFill. Each of these
 * writes straight into the global cell styles, then repaints this dialog and every other open
 * window so the change shows live. InitFromSettings must run after BuildControls, because it looks
 * up the samples and button groups that BuildControls made, and it keeps a copy of the styles for
 * reject to put back.
 */
#include "shell/appearance/set_course_btn_yangshi_dlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "controls/control_name.h"
#include "shell/appearance/appearance_services.h"
#include "shell/appearance/appearance_texts.h"
#include "shell/appearance/cell_style_sample.h"

namespace quorvan {

namespace text = appearance_text;

using StyleOf = CellStyle& (*)(CourseCellStyles&);

// One row of the dialog: its sample and the three buttons that set the first colour, the second colour
// and the text colour of one style record (two for the disabled row).
struct set_course_btn_yangshi_dlg::StyleRow {
    // Control id of the sample; it keys samples_ and names the widget.
    int sampleId;
    QString sampleText;
    CellSampleKind kind;
    // The mark or state the sample is painted in, passed to SetMark.
    int mark;
    std::array<int, 3> buttonIds;  // "颜色1", "颜色2", "文本颜色"
    // The records that a colour choice writes; the second is null except on the disabled lesson
    // row.
    std::array<StyleOf, 2> records;
};

namespace {

using StyleRow = set_course_btn_yangshi_dlg::StyleRow;

// Each index gets its own instantiation, so every record has a plain function pointer that fits
// the StyleOf table.
template <int kIndex>
CellStyle& LessonStyle(CourseCellStyles& s) {
    return s.buttons.styles[kIndex];
}
template <int kIndex>
CellStyle& RestrictionStyle(CourseCellStyles& s) {
    return s.restrictions.styles[kIndex];
}
CellStyle& LabelStyle(CourseCellStyles& s) { return s.jingtai; }

// The disabled lesson-cell row writes both disabled records; its sample is disabled.
constexpr int kDisabledSample = 1079;

const StyleRow& Row(int index) {
    // The table is built once, on first use, and never moved, so the buttons' click handlers can
    // keep references to its rows. Index 0 is the label row, 1 to 5 are the lesson rows and 6 to
    // 10 are the restriction rows.
    static const StyleRow rows[] = {
        {1000, text::LabelSample(), CellSampleKind::kLabel, 0, {1015, 1064, 1065}, {LabelStyle, nullptr}},
        {1063,
         QStringLiteral("正常"),
         CellSampleKind::kLesson,
         0,
         {1016, 1066, 1067},
         {LessonStyle<CourseButtonStyles::kZhengchang>, nullptr}},
        {1070,
         QStringLiteral("可调"),
         CellSampleKind::kLesson,
         2,
         {1017, 1068, 1069},
         {LessonStyle<CourseButtonStyles::kKetiao>, nullptr}},
        {1073,
         QStringLiteral("不可调"),
         CellSampleKind::kLesson,
         3,
         {1018, 1071, 1072},
         {LessonStyle<CourseButtonStyles::kBuketiao>, nullptr}},
        {1076,
         QStringLiteral("被选中"),
         CellSampleKind::kLesson,
         4,
         {1019, 1074, 1075},
         {LessonStyle<CourseButtonStyles::kXuanzhong>, nullptr}},
        {kDisabledSample,
         QStringLiteral("被禁用"),
         CellSampleKind::kLesson,
         0,
         {1020, 1077, 1078},
         {LessonStyle<CourseButtonStyles::kJinyong>, RestrictionStyle<ButtonStyle::kJingyong>}},
        {1082,
         QStringLiteral("可排"),
         CellSampleKind::kRestriction,
         0,
         {1025, 1080, 1081},
         {RestrictionStyle<ButtonStyle::kKepai>, nullptr}},
        {1085,
         QStringLiteral("尽量排"),
         CellSampleKind::kRestriction,
         1,
         {1021, 1083, 1084},
         {RestrictionStyle<ButtonStyle::kJinliangpai>, nullptr}},
        {1088,
         QStringLiteral("一定排"),
         CellSampleKind::kRestriction,
         2,
         {1022, 1086, 1087},
         {RestrictionStyle<ButtonStyle::kYidingpai>, nullptr}},
        {1091,
         QStringLiteral("尽量不排"),
         CellSampleKind::kRestriction,
         3,
         {1023, 1089, 1090},
         {RestrictionStyle<ButtonStyle::kJinliangbupai>, nullptr}},
        {1094,
         QStringLiteral("不可排"),
         CellSampleKind::kRestriction,
         4,
         {1024, 1092, 1093},
         {RestrictionStyle<ButtonStyle::kBukepai>, nullptr}},
    };
    return rows[index];
}
// This must match the table's length; the row constants below split it into 0, 1 to 5 and 6 to 10.
constexpr int kRowCount = 11;
constexpr int kFirstLessonRow = 1;
constexpr int kFirstRestrictionRow = 6;

// Part 0 is the first colour and 1 is the second; any other value, such as the 2 the buttons pass,
// is the text colour.
int32_t& Part(CellStyle& style, int part) {
    switch (part) {
        case 0:
            return style.c1;
        case 1:
            return style.c2;
        default:
            return style.text_color;
    }
}


// Ticks the button of value 1-3; any other value leaves the group as it is.
void TickFill(QButtonGroup* group, int value) {
    // button() returns null for an id not in the group, for example a stored 0, and then no radio
    // is ticked.
    if (QAbstractButton* button = group->button(value)) button->setChecked(true);
}

}  // namespace

set_course_btn_yangshi_dlg::set_course_btn_yangshi_dlg(QWidget* parent, ColorChooser* colors)
    : QDialog(parent), colors_(colors) {
    // When no chooser is given, the dialog makes and owns the platform one. A given chooser is
    // only borrowed, so it must outlive the dialog.
    if (colors_ == nullptr) {
        ownColors_ = std::make_unique<QtColorChooser>();
        colors_ = ownColors_.get();
    }
    setWindowTitle(text::CellColorCaption());
    BuildControls();
    InitFromSettings();
}

set_course_btn_yangshi_dlg::~set_course_btn_yangshi_dlg() = default;

CellStyleSample* set_course_btn_yangshi_dlg::Sample(int id) const {
    const auto it = samples_.find(id);
    return it == samples_.end() ? nullptr : it->second;
}

void set_course_btn_yangshi_dlg::BuildControls() {
    const QString colorTexts[3] = {text::Color1(), text::Color2(), text::TextColor()};
    // The rows first..last in a group, each a sample and its three colour buttons.
    const auto rowsGroup = [&](const QString& title, int first, int last) {
        auto* box = new QGroupBox(title);
        auto* grid = new QGridLayout(box);
        // Rows first to last fill grid rows 0 onward, with the sample in column 0 and the three
        // buttons in columns 1 to 3.
        for (int i = first; i <= last; ++i) {
            const StyleRow& row = Row(i);
            auto* sample = new CellStyleSample(row.kind, row.sampleText);
            sample->setObjectName(ControlName(row.sampleId));
            samples_[row.sampleId] = sample;
            grid->addWidget(sample, i - first, 0);
            for (int part = 0; part < 3; ++part) {
                auto* button = new QPushButton(colorTexts[part]);
                button->setObjectName(ControlName(row.buttonIds[part]));
                // row refers into the static table and part is copied, so the handler stays valid
                // after this loop ends.
                connect(button, &QPushButton::clicked, this, [this, &row, part] { ChooseColor(row, part); });
                grid->addWidget(button, i - first, part + 1);
            }
        }
        grid->setColumnStretch(0, 1);
        return box;
    };
    // A "填充样式" group of three radio buttons with the values 1, 2 and 3.
    const auto fillGroup = [this](int firstId, QButtonGroup*& group,
                                  void (set_course_btn_yangshi_dlg::*set)(int)) {
        auto* box = new QGroupBox(text::FillStyle());
        auto* row = new QHBoxLayout(box);
        // The group pointer is written through the reference, which is how lessonFill_ and
        // restrictionFill_ get set. Radio ids equal the fill values 1 to 3, and idClicked hands
        // that value to the setter.
        group = new QButtonGroup(this);
        const QString names[3] = {text::FillTopBottom(), text::FillMiddle(), text::FillTriangles()};
        for (int value = 1; value <= 3; ++value) {
            auto* radio = new QRadioButton(names[value - 1]);
            radio->setObjectName(ControlName(firstId + value - 1));
            group->addButton(radio, value);
            row->addWidget(radio);
        }
        row->addStretch();
        connect(group, &QButtonGroup::idClicked, this, set);
        return box;
    };

    auto* lessons = new QVBoxLayout;
    lessons->addWidget(rowsGroup(text::LessonCellGroup(), kFirstLessonRow, kFirstRestrictionRow - 1));
    // The lesson radios get ids 1097 to 1099, and the restriction radios get 1100 to 1102.
    lessons->addWidget(fillGroup(1097, lessonFill_, &set_course_btn_yangshi_dlg::SetLessonFill));
    auto* restrictions = new QVBoxLayout;
    restrictions->addWidget(rowsGroup(text::RestrictionCellGroup(), kFirstRestrictionRow, kRowCount - 1));
    restrictions->addWidget(
        fillGroup(1100, restrictionFill_, &set_course_btn_yangshi_dlg::SetRestrictionFill));
    auto* columns = new QHBoxLayout;
    columns->addLayout(lessons);
    columns->addLayout(restrictions);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(text::SpacedOk(), QDialogButtonBox::AcceptRole);
    // OK and Cancel take ids 1 and 2 as object names, and the box's signals run the overridden
    // accept and reject.
    ok->setObjectName(ControlName(1));
    buttons->addButton(text::SpacedCancel(), QDialogButtonBox::RejectRole)->setObjectName(ControlName(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &set_course_btn_yangshi_dlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &set_course_btn_yangshi_dlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rowsGroup(text::StaticCellGroup(), 0, 0));
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void set_course_btn_yangshi_dlg::InitFromSettings() {
    // This runs for every row, including the label row. The disabled row's sample is disabled
    // afterwards, so it paints with the disabled style.
    for (int i = 0; i < kRowCount; ++i) samples_[Row(i).sampleId]->SetMark(Row(i).mark);
    samples_[kDisabledSample]->setEnabled(false);
    const CourseCellStyles& styles = GlobalThemeSettings().cells;
    // setChecked does not emit idClicked, so ticking a radio here writes no setting and triggers
    // no redraw.
    TickFill(lessonFill_, styles.buttons.fangshi);
    TickFill(restrictionFill_, styles.restrictions.fangshi);
    // The copy is taken after the fill values are read, so Cancel restores exactly what the dialog
    // opened with.
    savedStyles_ = styles;
}

void set_course_btn_yangshi_dlg::ChooseColor(const StyleRow& row, int part) {
    CourseCellStyles& styles = GlobalThemeSettings().cells;
    // The chooser starts from the first record's current part; the disabled row, for example,
    // opens on the lesson record's colour.
    const std::optional<int32_t> color = colors_->Choose(this, Part(row.records[0](styles), part));
    if (!color) return;
    // On the disabled row, both the lesson record and the restriction disabled record receive the
    // colour; every other row writes one record.
    for (StyleOf record : row.records) {
        if (record != nullptr) Part(record(styles), part) = *color;
    }
    RedrawAll();
}

void set_course_btn_yangshi_dlg::SetLessonFill(int value) {
    GlobalThemeSettings().cells.buttons.fangshi = value;
    RedrawAll();
}

void set_course_btn_yangshi_dlg::SetRestrictionFill(int value) {
    CourseCellStyles& styles = GlobalThemeSettings().cells;
    styles.restrictions.fangshi = value;
    // Labels follow the restriction fill: the same value also goes to the label record's display
    // mode.
    styles.jingtai.xianshi_fangshi = value;
    RedrawAll();
}

void set_course_btn_yangshi_dlg::accept() {
    // Only a save is needed, because the styles were already edited in place.
    SaveThemeSettings();
    QDialog::accept();
}

void set_course_btn_yangshi_dlg::reject() {
    // Puts back the copy taken when the dialog opened, undoing colours and fills. Only the other
    // windows are repainted, since this one is closing.
    GlobalThemeSettings().cells = savedStyles_;
    RedrawOpenWindows(this);
    QDialog::reject();
}

void set_course_btn_yangshi_dlg::RedrawAll() {
    // This dialog is repainted first so the samples show the new style, then every other visible
    // top-level window.
    RedrawWindowTree(this);
    RedrawOpenWindows(this);
}

}  // namespace quorvan
