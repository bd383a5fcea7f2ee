/*
 * Builds the invigilation arrangement dialog and runs the session from it. OnStart copies the
 * controls into the session's options and, when the session starts, starts a timer. Each tick
 * polls the session and shows any new text, and the timer stops once the session reports the end.
 * Closing goes through reject, which asks the session first and polls one last time.
 */
#include "exams/views/pian_jiankao_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/zov_button.h"
#include "controls/zov_check_box.h"

namespace quorvan {

namespace {

// The timer period: the log box trails the session by at most about this many milliseconds.
constexpr int kJiankaoMonitorMs = 100;

// A sunken horizontal separator, named by its id as text like the dialog's other controls.
QFrame* JiankaoLine(QWidget* parent, int id) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::number(id));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

CPianJiankaoDlg::CPianJiankaoDlg(CCourseDoc& doc, Prompt& prompt, QWidget* parent)
    : CZovDialog(parent), session_(std::make_unique<JiankaoSession>(doc, prompt)) {
    setWindowTitle(QStringLiteral("编排监考表"));
    setMinimumSize(640, 480);
    auto* layout = new QVBoxLayout(this);
    gradeSubject_ = new CZovCheckBox(QStringLiteral("优先安排任有当前年级、当前考试科目的教师"), this);
    gradeSubject_->setObjectName(QString::number(1111));
    subject_ = new CZovCheckBox(QStringLiteral("优先安排任有当前考试科目的教师"), this);
    subject_->setObjectName(QString::number(1110));
    layout->addWidget(gradeSubject_);
    layout->addWidget(subject_);
    layout->addWidget(JiankaoLine(this, 1155));
    classesRule_ = new CZovRadio(QStringLiteral("任有当前班级与科目的教师，不能安排"), this);
    classesRule_->setObjectName(QString::number(1097));
    gradesRule_ = new CZovRadio(QStringLiteral("任有当前年级与科目的教师，不能安排"), this);
    gradesRule_->setObjectName(QString::number(1099));
    subjectRule_ = new CZovRadio(QStringLiteral("任有当前考试科目的教师，不能安排"), this);
    subjectRule_->setObjectName(QString::number(1098));
    // The three radios share one parent, so Qt's auto-exclusive radios keep exactly one of them
    // checked.
    for (QRadioButton* radio : {classesRule_, gradesRule_, subjectRule_}) layout->addWidget(radio);
    layout->addWidget(JiankaoLine(this, 1154));
    log_ = new QPlainTextEdit(this);
    log_->setObjectName(QString::number(1078));
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(log_, 1);
    layout->addWidget(JiankaoLine(this, 1153));
    auto* bottom = new QHBoxLayout;
    fast_ = new CZovCheckBox(QStringLiteral("快速编排"), this);
    fast_->setObjectName(QString::number(1122));
    auto* start = new CZovButton(QStringLiteral("开始编排"), this);
    start->setObjectName(QString::number(1));
    auto* stop = new CZovButton(QStringLiteral("中断编排"), this);
    stop->setObjectName(QString::number(1015));
    bottom->addWidget(fast_);
    bottom->addWidget(start);
    bottom->addWidget(stop);
    bottom->addStretch(1);
    layout->addLayout(bottom);

    // Every opening starts from the defaults: classes rule, both preferences, fast mode.
    const PaiJiankaoOptions defaults;
    // The check boxes take the option struct's defaults; the rule radios ignore it and the classes
    // rule is checked directly.
    gradeSubject_->setChecked(defaults.grade_subject_pref != 0);
    subject_->setChecked(defaults.subject_pref != 0);
    fast_->setChecked(defaults.fast_mode != 0);
    classesRule_->setChecked(true);

    monitor_ = new QTimer(this);
    monitor_->setInterval(kJiankaoMonitorMs);
    connect(monitor_, &QTimer::timeout, this, &CPianJiankaoDlg::OnTick);
    connect(start, &QAbstractButton::clicked, this, &CPianJiankaoDlg::OnStart);
    connect(stop, &QAbstractButton::clicked, this, &CPianJiankaoDlg::OnStop);
}

CPianJiankaoDlg::~CPianJiankaoDlg() = default;

QString CPianJiankaoDlg::LogText() const { return log_->toPlainText(); }

bool CPianJiankaoDlg::Monitoring() const { return monitor_->isActive(); }

// All options are rewritten from the controls on every start, each as 1 or 0, so changes between
// runs reach the next run; the timer starts only when Start returns true, so a refused start
// leaves the dialog idle.
void CPianJiankaoDlg::OnStart() {
    PaiJiankaoOptions& o = session_->options;
    o.classes_rule = classesRule_->isChecked() ? 1 : 0;
    o.grade_subject_pref = gradeSubject_->isChecked() ? 1 : 0;
    o.subject_pref = subject_->isChecked() ? 1 : 0;
    o.grades_rule = gradesRule_->isChecked() ? 1 : 0;
    o.subject_rule = subjectRule_->isChecked() ? 1 : 0;
    o.fast_mode = fast_->isChecked() ? 1 : 0;
    if (session_->Start()) monitor_->start();
}

// Only asks the session to stop; the timer keeps polling until Poll reports the end, so the final
// text still reaches the log box.
void CPianJiankaoDlg::OnStop() { session_->Stop(); }

// Poll's text replaces the whole log box rather than being appended; ended is acted on after the
// text is shown, so the ending tick still displays its text.
void CPianJiankaoDlg::OnTick() {
    bool ended = false;
    if (const std::optional<QString> text = session_->Poll(&ended)) log_->setPlainText(*text);
    if (ended) monitor_->stop();
}

// A refusal drops the close and the dialog stays open; the timer is stopped before the base reject
// so no tick follows the close.
void CPianJiankaoDlg::reject() {
    if (!session_->MayClose()) return;
    OnTick();  // a run that ended since the last tick is committed and shown
    monitor_->stop();
    CZovDialog::reject();
}

}  // namespace quorvan
