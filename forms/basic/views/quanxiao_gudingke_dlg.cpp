/*
 * Edits a copy of one school-wide fixed lesson record: title, subtitle, three "show in" flags and
 * two "count in" flags. The constructor fills the widgets from the record. accept() writes the
 * widgets back into input_, copies that into result_ and asks before closing when the title is
 * empty. result_ starts as the input, so Result() gives the unchanged record when the dialog never
 * reached accept().
 */
#include "forms/basic/views/quanxiao_gudingke_dlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_static.h"
#include "model/text_util.h"
#include "platform/prompt.h"

namespace quorvan {

quanxiao_gudingke_dlg::quanxiao_gudingke_dlg(const jgquanxiao_gudingke& input, Prompt& prompt,
                                             QWidget* parent)
    : CZovDialog(parent), prompt_(prompt), input_(input), result_(input) {
    setWindowTitle(QStringLiteral("全校固定课设置"));
    auto* layout = new QVBoxLayout(this);
    auto* texts = new QGridLayout;
    texts->addWidget(new CZovStatic(QStringLiteral("标题"), this), 0, 0);
    title_ = new QLineEdit(input.biaoti, this);
    title_->setObjectName(QStringLiteral("1078"));
    texts->addWidget(title_, 0, 1);
    texts->addWidget(new CZovStatic(QStringLiteral("副标题"), this), 1, 0);
    subtitle_ = new QLineEdit(input.fubiaoti, this);
    subtitle_->setObjectName(QStringLiteral("1079"));
    texts->addWidget(subtitle_, 1, 1);
    layout->addLayout(texts);

    // Each entry pairs a check box's object id and label with the record's current flag. The first
    // three entries go to the "显示" group and the last two to "统计".
    const struct {
        int id;
        const char16_t* text;
        int32_t value;
    } flags[5] = {
        {1110, u"在教师课表中显示", input.teacher_xianshi},
        {1111, u"在班级课表中显示", input.banji_xianshi},
        {1112, u"在教室课表中显示", input.jiaoshi_xianshi},
        {1113, u"计入班级课时\r\n(目前只有打印课表有效)", input.banji_keshi},
        {1114, u"计入教师课时\r\n(目前只有打印课表有效)", input.teacher_keshi},
    };
    auto* show = new CZovGroupBox(QStringLiteral("显示"), this);
    auto* count = new CZovGroupBox(QStringLiteral("统计"), this);
    auto* showLayout = new QVBoxLayout(show);
    auto* countLayout = new QVBoxLayout(count);
    for (int i = 0; i < 5; ++i) {
        // Removing '\r' leaves a bare '\n', so the two counting boxes show their note on a second
        // line.
        flags_[i] = new CZovCheckBox(QString::fromUtf16(flags[i].text).remove(QLatin1Char('\r')), this);
        flags_[i]->setObjectName(QString::number(flags[i].id));
        // Any nonzero stored flag shows as checked. accept() writes it back as exactly 1.
        flags_[i]->setChecked(flags[i].value != 0);
        (i < 3 ? showLayout : countLayout)->addWidget(flags_[i]);
    }
    auto* groups = new QHBoxLayout;
    groups->addWidget(show);
    groups->addWidget(count);
    layout->addLayout(groups);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    // The OK and Cancel buttons carry object ids "1" and "2".
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("2"));
    // OK goes through this class's own accept(), which may refuse to close. Cancel goes straight
    // to QDialog::reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &quanxiao_gudingke_dlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The order matters: the texts pass through StripC1 and the flags are rewritten, then result_
// takes the edits, then the empty-title question is asked. Any answer other than Yes returns
// without closing, so the user can type a title and press OK again.
void quanxiao_gudingke_dlg::accept() {
    input_.biaoti = StripC1(title_->text());
    input_.fubiaoti = StripC1(subtitle_->text());
    int32_t* fields[5] = {&input_.teacher_xianshi, &input_.banji_xianshi, &input_.jiaoshi_xianshi,
                          &input_.banji_keshi, &input_.teacher_keshi};
    // For example, with only "在班级课表中显示" checked, banji_xianshi becomes 1 and the other four fields
    // become 0.
    for (int i = 0; i < 5; ++i) *fields[i] = flags_[i]->isChecked() ? 1 : 0;
    result_ = input_;
    if (input_.biaoti.isEmpty() && prompt_.Question(QStringLiteral("标题为空!\r\n\r\n是否继续?"),
                                                    QStringLiteral("提示")) != PromptAnswer::kYes) {
        return;
    }
    CZovDialog::accept();
}

}  // namespace quorvan
