/*
 * Builds and confirms the two settings dialogs of the substitution form. Each dialog edits its own
 * copy of the parameters it is given, and the caller reads the result back through Canshu() once
 * exec() returns Accepted. The statistics dialog keeps its three method radios exclusive by hand
 * and refuses a coefficient that is not a finite number. The notice dialog checks both spacings as
 * integers before it takes any text field, and then commits and saves the whole set at once.
 */
#include "substitute/views/daike_dialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "controls/zov_check_box.h"
#include "controls/zov_static.h"
#include "forms/basic/presenters/basic_form.h"
#include "model/text_util.h"
#include "platform/finite_number.h"

namespace quorvan {

namespace {
// The object name is the id as decimal text, so 1078 gives an edit named "1078" that can be found
// by that name.
QLineEdit* NamedEdit(QWidget* parent, int id, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}
}  // namespace

CDaikeStepTongjiDlg::CDaikeStepTongjiDlg(const DaikeTongjiCanshu& canshu, Prompt& prompt, QWidget* parent)
    : CZovDialog(parent), canshu_(canshu), prompt_(prompt) {
    setWindowTitle(QStringLiteral("设置统计参数"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new CZovStatic(QStringLiteral("合班课系数"), this));
    // The 'g' format with 15 significant digits shows 0.5 as "0.5", without trailing zeros, and
    // keeps the digits of a longer value for OnOK to read back.
    xishu_ = NamedEdit(this, 1078, QString::number(canshu.xishu, 'g', 15));
    row->addWidget(xishu_);
    auto* spin = new QSpinBox(this);  // stands beside the box and changes nothing
    spin->setObjectName(QStringLiteral("1019"));
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setFixedWidth(18);
    row->addWidget(spin);
    row->addWidget(new CZovStatic(QStringLiteral("%"), this));
    layout->addLayout(row);
    // The stored method numbers run from 1, one above the array index, so the method value 2
    // checks the second radio; a value outside 1 to 3 leaves all three unchecked.
    const char16_t* texts[3] = {u"%*(班级数-1)+1", u"%*(班级数)+1", u"%*班级数"};
    for (int i = 0; i < 3; ++i) {
        methods_[i] = new CZovRadio(QString::fromUtf16(texts[i]), this);
        methods_[i]->setObjectName(QString::number(1097 + i));
        // Qt's auto-exclusivity is off, so the click handler does the exclusion itself: a click on
        // methods_[1] sets the method to 2 and unchecks the other two radios.
        methods_[i]->setAutoExclusive(false);
        methods_[i]->setChecked(canshu.fangshi == i + 1);
        connect(methods_[i], &QRadioButton::clicked, this, [this, i] {
            canshu_.fangshi = i + 1;
            for (int j = 0; j < 3; ++j) methods_[j]->setChecked(j == i);
        });
        layout->addWidget(methods_[i]);
    }
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDaikeStepTongjiDlg::OnOK);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void CDaikeStepTongjiDlg::OnOK() {
    // The text is trimmed first, so " 1.5 " is read as 1.5; text that is not a finite number gives
    // no value.
    const std::optional<double> value = FiniteNumber(Trimmed(xishu_->text()));
    if (!value) {
        // The dialog stays open and the coefficient keeps its old value, but a method chosen by a
        // radio click has already been stored in canshu_.
        ExchangeDouble(xishu_->text(), canshu_.xishu, prompt_);  // the framework's notice
        return;
    }
    canshu_.xishu = *value;
    // The caller reads Canshu() only after this Accepted result.
    accept();
}

daike_canshu_dlg::daike_canshu_dlg(const jgDaikeNoticeCanshu& canshu, Prompt& prompt, QWidget* parent)
    : QDialog(parent), canshu_(canshu), prompt_(prompt) {
    setWindowTitle(QStringLiteral("代课通知书参数设置"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    title_ = NamedEdit(this, 1078, canshu.title);
    school_ = NamedEdit(this, 1079, canshu.luokuan_sch);
    date_ = NamedEdit(this, 1082, canshu.luokuan_riqi);
    rows_ = NamedEdit(this, 1080, QString::number(canshu.row_jianju));
    cols_ = NamedEdit(this, 1081, QString::number(canshu.col_jianju));
    const struct {
        const char16_t* label;
        QLineEdit* edit;
        const char16_t* after;
    } rows[5] = {{u"主标题", title_, u""},
                 {u"落   款1", school_, u"+单位名称"},
                 {u"落   款2", date_, u"+打印日期"},
                 {u"行   距", rows_, u"×0.1毫米"},
                 {u"字间距", cols_, u"×0.1毫米"}};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(rows[i].label), this), i, 0);
        grid->addWidget(rows[i].edit, i, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(rows[i].after), this), i, 2);
    }
    title_->setMinimumWidth(320);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    connect(ok, &QPushButton::clicked, this, &daike_canshu_dlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void daike_canshu_dlg::OnOK() {
    // Work happens on a copy so that a failed read leaves canshu_ as it was: if the row spacing
    // reads but the column spacing does not, neither value is kept and nothing is saved.
    jgDaikeNoticeCanshu edited = canshu_;
    if (!ReadIntBox(rows_->text(), edited.row_jianju, prompt_)) return;
    if (!ReadIntBox(cols_->text(), edited.col_jianju, prompt_)) return;
    edited.title = title_->text();
    edited.luokuan_sch = school_->text();
    edited.luokuan_riqi = date_->text();
    // The set is committed only after both integers have been read, and then it is saved and the
    // dialog accepted, in that order.
    canshu_ = edited;
    canshu_.Save(DaikeIniPath());
    accept();
}

}  // namespace quorvan
