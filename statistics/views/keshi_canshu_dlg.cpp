/*
 * The statistics parameter dialogs share this base. The base copies the caller's record into
 * record_ and builds the factor check boxes and two coefficient rows, each a spin box with three
 * method radios. When asked, it also adds check boxes for the parts of the day. Radio and part
 * clicks write into record_ at once. OnOK writes the coefficients and the factor flags, and only
 * after both coefficients read as numbers within KeshiXishuAccepted. The two subclasses differ in
 * title and in showing the parts.
 */
#include "statistics/views/keshi_canshu_dlg.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_spin_ctrl.h"
#include "controls/zov_static.h"
#include "forms/basic/views/basic_form_view.h"
#include "platform/finite_number.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// Radio i of each row gets kFangshiCodes[i] as its id in the button group. That id is what gets
// stored as the method and compared in ShowRecord.
const int kFangshiCodes[] = {kFangshiExtraClasses, kFangshiClassesPlusOne, kFangshiClasses};

// 'g' with 15 significant digits drops trailing zeros, so 1.5 shows as "1.5", not "1.500000".
QString CoefficientText(double x) { return QString::number(x, 'g', 15); }

}  // namespace

// The text is trimmed first, so " 1.5 " reads as 1.5. value is written only on success, and a
// refused text leaves the caller's value as it was.
bool ReadCanshuNumber(const QString& text, double& value) {
    const std::optional<double> v = FiniteNumber(text.trimmed());
    if (v) value = *v;
    return v.has_value();
}

KeshiCanshuDialogBase::KeshiCanshuDialogBase(const jgTongjiFeiyongCanshu& record, bool withParts,
                                             Prompt* prompt, QWidget* parent)
    : CZovDialog(parent), record_(record), prompt_(prompt ? *prompt : TheFormPrompt()) {
    auto* outer = new QVBoxLayout(this);
    auto* factors = new QHBoxLayout;
    fangjia_ = NamedControl(new CZovCheckBox(QStringLiteral("加入放假因素"), this), 1110);
    daike_ = NamedControl(new CZovCheckBox(QStringLiteral("加入代课因素"), this), 1111);
    factors->addWidget(fangjia_);
    factors->addWidget(daike_);
    factors->addStretch(1);
    outer->addLayout(factors);

    // One coefficient row and its three method radios.
    const auto methodRows = [&](int labelId, const char* label, int spinId, int percentId, int firstRadio,
                                const char* lastText, CZovSpinCtrl*& spin, QButtonGroup*& group,
                                int32_t* method) {
        auto* grid = new QGridLayout;
        grid->addWidget(NamedControl(new CZovStatic(QString::fromUtf8(label), this), labelId), 0, 0);
        spin = NamedControl(new CZovSpinCtrl(this), spinId);
        // The spin box limits stepping to 0 to 100 by 0.1. The typed text is still checked again
        // in OnOK.
        spin->SetRange(0, 100);
        spin->SetStep(0.1);
        spin->setMinimumWidth(90);
        grid->addWidget(spin, 0, 1);
        grid->addWidget(NamedControl(new CZovStatic(QStringLiteral("%"), this), percentId), 0, 2);
        group = new QButtonGroup(this);
        const QString texts[] = {QStringLiteral("系数×(班级数-1)+1"), QStringLiteral("系数×(班级数)+1"),
                                 QString::fromUtf8(lastText)};
        for (int i = 0; i < 3; ++i) {
            auto* radio = NamedControl(new CZovRadio(texts[i], this), firstRadio + i);
            group->addButton(radio, kFangshiCodes[i]);
            grid->addWidget(radio, 1, i);
        }
        // The lambda keeps a pointer into record_, a member of this dialog, so the pointer stays
        // valid as long as the dialog. A click stores the method code in record_ at once, before
        // OK.
        connect(group, &QButtonGroup::idClicked, this, [method](int code) { *method = code; });
        outer->addLayout(grid);
    };
    // The merged-class row uses radio ids 1097 to 1099 and the combined row 1100 to 1102, because
    // each row's radios count up from firstRadio.
    methodRows(1000, "合班课系数", 1078, 1003, 1097, "%*班级数", heban_, hebanMethods_,
               &record_.keshi.heban_fangshi);
    methodRows(1001, "组合课系数", 1079, 1004, 1100, "系数×班级数", zuhe_, zuheMethods_,
               &record_.keshi.zuhe_fangshi);

    // CKejieTongji_Canshu_Dlg passes false, so only the fee dialog shows the parts of the day.
    if (withParts) {
        auto* box = NamedControl(new CZovGroupBox(this), 1002);
        box->setTitle(QStringLiteral("要统计的午别"));
        auto* row = new QHBoxLayout(box);
        const struct {
            int id;
            const char* text;
            uint32_t part;
        } parts[] = {{1122, "早读", 0}, {1051, "上午", 1}, {1052, "下午", 2}, {1113, "晚上", 3}};
        for (const auto& p : parts) {
            auto* check = NamedControl(new CZovCheckBox(QString::fromUtf8(p.text), box), p.id);
            // Each box starts checked when its part is in record_.wubie.
            check->setChecked(record_.wubie.contains(p.part));
            const uint32_t part = p.part;
            // Checking appends the part through AddTongjiWubie, so order follows the clicks: from
            // {0, 2, 1, 3}, unchecking and then rechecking 早读 gives {2, 1, 3, 0}.
            connect(check, &QAbstractButton::clicked, this, [this, part](bool on) {
                if (on)
                    AddTongjiWubie(record_, part);
                else
                    RemoveTongjiWubie(part, record_);
            });
            row->addWidget(check);
        }
        outer->addWidget(box);
    }

    auto* ok = NamedControl(new CZovButton(QStringLiteral("确定"), this), 1);
    ok->setDefault(true);
    connect(ok, &QAbstractButton::clicked, this, &KeshiCanshuDialogBase::OnOK);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    outer->addLayout(buttons);
    // ShowRecord runs last because it uses every widget created above.
    ShowRecord();
}

void KeshiCanshuDialogBase::ShowRecord() {
    fangjia_->setChecked(record_.keshi.fangjia != 0);
    daike_->setChecked(record_.keshi.daike != 0);
    heban_->SetBuddyText(CoefficientText(record_.keshi.heban_xishu));
    zuhe_->SetBuddyText(CoefficientText(record_.keshi.zuhe_xishu));
    for (auto [group, code] : {std::pair{hebanMethods_, record_.keshi.heban_fangshi},
                               std::pair{zuheMethods_, record_.keshi.zuhe_fangshi}}) {
        // An exclusive group will not let its checked radio be unchecked. Exclusivity is lifted
        // while states are set, so a code that matches no radio leaves the whole row unchecked.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == code);
        group->setExclusive(true);
    }
}

void KeshiCanshuDialogBase::OnOK() {
    // The locals start from the record and are written to record_ only after both pass, so a
    // refusal leaves the stored coefficients unchanged.
    double heban = record_.keshi.heban_xishu;
    double zuhe = record_.keshi.zuhe_xishu;
    for (auto [spin, value] : {std::pair{heban_, &heban}, std::pair{zuhe_, &zuhe}}) {
        // The merged-class coefficient is checked first; the first failure focuses its spin box
        // and keeps the dialog open.
        if (!ReadCanshuNumber(spin->BuddyText(), *value)) {
            prompt_.Message(QStringLiteral("请输入一个数字。"), QString(), PromptIcon::kWarning);
            spin->setFocus();
            return;
        }
        if (!KeshiXishuAccepted(*value)) {
            // A number outside the accepted range gets a message naming kMaxKeshiXishu as the
            // upper bound.
            prompt_.Message(QStringLiteral("系数应在0到%1之间,请重新输入。").arg(kMaxKeshiXishu), QString(),
                            PromptIcon::kWarning);
            spin->setFocus();
            return;
        }
    }
    record_.keshi.heban_xishu = heban;
    record_.keshi.zuhe_xishu = zuhe;
    // The factor flags are stored as 1 or 0.
    record_.keshi.fangjia = fangjia_->isChecked() ? 1 : 0;
    record_.keshi.daike = daike_->isChecked() ? 1 : 0;
    accept();
}

void KeshiCanshuDialogBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // Escape is consumed: only the close box cancels
    CZovDialog::keyPressEvent(event);
}

CKejieTongji_Canshu_Dlg::CKejieTongji_Canshu_Dlg(const jgKeshiTongjiCanshu& record, Prompt* prompt,
                                                 QWidget* parent)
    : KeshiCanshuDialogBase(jgTongjiFeiyongCanshu{record, 0.0, {}}, false, prompt, parent) {
    setWindowTitle(QStringLiteral("设置课时统计参数"));
}

set_tongji_feiyong_canshu_dlg::set_tongji_feiyong_canshu_dlg(const jgTongjiFeiyongCanshu& record,
                                                             Prompt* prompt, QWidget* parent)
    : KeshiCanshuDialogBase(record, true, prompt, parent) {
    setWindowTitle(QStringLiteral("对话框"));
}

}  // namespace quorvan
