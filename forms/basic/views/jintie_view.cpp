/*
 * Adds to the named-record form an id, an hours kind, an amount per lesson and a display colour,
 * and passes each command to its presenter. Edits reads the boxes into one JintieEdits, which both
 * add and modify use. A selected row's stored values come back through the presenter's EditsOf.
 */
#include "forms/basic/views/jintie_view.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>

#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "model/appearance_settings.h"
#include "model/code_texts.h"
#include "shell/appearance/appearance_services.h"

namespace quorvan {

namespace {
ColorChooser& PlatformColors() {
    // One static chooser, used when the constructor is given no ColorChooser.
    static QtColorChooser chooser;
    return chooser;
}
}  // namespace

jintie_view::jintie_view(CCourseDoc& doc, QWidget* parent, ColorChooser* colors)
    : NamedFormView(doc, parent),
      presenter_(doc, TheFormPrompt()),
      colors_(colors ? colors : &PlatformColors()) {
    AddLabel(1013, QStringLiteral("ID"), 1, 0);
    typedId_ = AddEdit(1006, 1, 1);
    autoId_ = AddAutoIdCheck(typedId_, 1, 2);
    AddLabel(1004, QStringLiteral("类型"), 0, 4);
    kind_ = AddCombo(1007, 0, 5);
    // Kinds 0 to 2 are added with their texts as items and the kind number as data; none is
    // selected at first.
    for (int type = 0; type < 3; ++type) kind_->addItem(HoursKindText(type), type);
    kind_->setCurrentIndex(-1);
    AddLabel(1017, QStringLiteral("每节课"), 1, 4);
    amount_ = AddEdit(1016, 1, 5);
    amount_->setText(QStringLiteral("0"));
    AddLabel(1018, QStringLiteral("元"), 1, 6);
    AddLabel(1019, QStringLiteral("显示颜色"), 0, 6);
    swatch_ = new CZovColorStatic(this);
    swatch_->setObjectName(QStringLiteral("1014"));
    swatch_->setMinimumSize(60, 24);
    swatch_->setToolTip(QStringLiteral("设置颜色"));
    // The swatch is not a button; the event filter turns a mouse release on it into the colour
    // dialog.
    swatch_->installEventFilter(this);
    Fields()->addWidget(swatch_, 0, 7);
    AddButton(1009, QStringLiteral("增加"), &jintie_view::OnAdd);
    AddButton(1010, QStringLiteral("修改"), &jintie_view::OnModify);
    AddButton(1011, QStringLiteral("删除"), &jintie_view::OnDelete);
    AddButton(1170, QStringLiteral("导入(增加)"), &jintie_view::OnImport);
    AddButton(1277, QStringLiteral("导出"), &jintie_view::OnExport);
    SetMinimumFormSize(600, 350);
}

bool jintie_view::eventFilter(QObject* watched, QEvent* event) {
    if (watched == swatch_ && event->type() == QEvent::MouseButtonRelease) {
        OnChooseColor();
        // Returning true consumes the release, so the swatch itself never handles it.
        return true;
    }
    return NamedFormView::eventFilter(watched, event);
}

void jintie_view::OnChooseColor() {
    // The dialog opens at the theme's button colour. A cancel returns nothing, and the swatch
    // keeps its colour.
    const std::optional<int32_t> color = colors_->Choose(this, GlobalThemeSettings().button.color1);
    if (!color) return;
    // Start and end colours are set alike, so the swatch shows one plain colour, which Edits reads
    // back as StartColor.
    swatch_->SetColors(*color, *color);
    swatch_->update();
}

void jintie_view::RowSelected(const QString& key) {
    NamedFormView::RowSelected(key);
    const JintieEdits edits = presenter_.EditsOf(key);
    swatch_->SetColors(edits.color, edits.color);
    swatch_->update();
    kind_->setCurrentIndex(kind_->findData(edits.hoursKind));
    value_ = edits.amount;
    // Up to 15 significant digits, so 12.5 shows as "12.5" without trailing zeros.
    amount_->setText(QString::number(value_, 'g', 15));
}

std::optional<JintieEdits> jintie_view::Edits() {
    // When ReadDoubleBox fails, no edits are returned, and neither add nor modify runs.
    if (!ReadDoubleBox(amount_->text(), value_, GetPrompt())) return std::nullopt;
    JintieEdits edits;
    edits.fullName = FullName();
    edits.shortName = ShortName();
    // −1 when no kind is selected.
    edits.hoursKind = kind_->currentIndex() >= 0 ? kind_->currentData().toInt() : -1;
    edits.amount = value_;
    edits.color = swatch_->StartColor();
    return edits;
}

void jintie_view::OnAdd() {
    const std::optional<JintieEdits> edits = Edits();
    if (!edits) return;
    if (!presenter_.Add(*edits, autoId_->isChecked(), typedId_->text())) {
        // After a failed add with no kind chosen, the focus goes to the kind box.
        if (kind_->currentIndex() < 0) kind_->setFocus();
        return;
    }
    ClearNames();
    typedId_->clear();
    // After an add with a typed id, the focus returns to the id box for the next entry.
    if (!autoId_->isChecked()) typedId_->setFocus();
}

void jintie_view::OnModify() {
    if (const std::optional<JintieEdits> edits = Edits()) presenter_.Modify(SelectedKeys(), *edits);
}

void jintie_view::OnDelete() { presenter_.Delete(SelectedKeys()); }

void jintie_view::OnImport() {
    const QString path = ChooseImportFile(QStringLiteral("导入津贴信息"));
    if (!path.isEmpty()) presenter_.Import(path);
}

void jintie_view::OnExport() { SaveExport(presenter_.ExportSheet()); }

}  // namespace quorvan
