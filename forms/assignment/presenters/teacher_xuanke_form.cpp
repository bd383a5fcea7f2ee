/*
 * Presents teacher assignments (teacher, class, subject, periods) to a form without a window,
 * listed per teacher or per class, together with workload summaries. Subject picks and the periods
 * range depend on the remaining periods the document reports for each class and subject. Rows are
 * keyed by teacher, class and subject joined with tabs, and DeleteRows splits those keys back to
 * find the assignments. Add and AddUnassigned check everything first, then run an optional
 * callback once, and only then call AddTeacherXuanke. Subjects of kind 4 are left out of the
 * subject picks and the row lists, and AddUnassigned refuses them.
 */
#include "forms/assignment/presenters/teacher_xuanke_form.h"

#include <algorithm>
#include <cmath>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "model/code_texts.h"
#include "model/text_util.h"

namespace quorvan {

namespace {

// DeleteRows splits keys on this character and expects exactly three parts.
const QChar kAssignmentKeySeparator = u'\t';

// Kind 4 is left out of ordinary assignment picks and rows, and AddUnassigned refuses it.
bool SelfStudy(const jgSubjectInfo& subject) { return subject.type == 4; }

}  // namespace

QString AssignmentRowKey(const QString& teacher, const QString& banji, const QString& subject) {
    return teacher + kAssignmentKeySeparator + banji + kAssignmentKeySeparator + subject;
}

QString WorkloadText(double value) {
    // Whole values print without decimals and others with one, so 12.0 shows as "12" and 12.5 as
    // "12.5".
    return value == std::trunc(value) ? QString::asprintf("%.0f", value) : QString::asprintf("%.1f", value);
}

double WorkloadSlot(const jgteacher_gongzuoliang& load, int slot) {
    // One slot's workload adds the four kinds of periods the record keeps for it. WorkloadTotal
    // adds slots 0 to 3.
    return load.xuanke_keshi[slot] + load.heban_keshi[slot] + load.zuhe_keshi[slot] +
           load.danshuang_keshi[slot];
}

double WorkloadTotal(const jgteacher_gongzuoliang& load) {
    double total = 0.0;
    for (int slot = 0; slot < 4; ++slot) total += WorkloadSlot(load, slot);
    return total;
}

int TeacherXuankeForm::RefreshOn(int hint) {
    int parts = 0;
    // Hints are compared as raw numbers, and a hint found in several sets gets the union of their
    // parts. For example, 3 sets the assignment lists, workload dialog and totals cells, and also
    // the subject list, totals grid and unassigned redisplay.
    auto in = [hint](std::initializer_list<int> hints) {
        return std::find(hints.begin(), hints.end(), hint) != hints.end();
    };
    if (in({3, 11, 17})) parts |= kAssignmentLists | kWorkloadDialog | kTotalsCells;
    if (in({9, 10, 11})) parts |= kClassList | kTotalsGrid | kUnassignedRedisplay;
    if (in({15, 16, 17})) parts |= kWorkloadDialog | kTotalsCells | kTeacherList;
    if (in({1, 2, 3})) parts |= kSubjectList | kTotalsGrid | kUnassignedRedisplay;
    if (in({255, 256, 257})) parts |= kTotalsGrid;
    if (in({19, 20, 21})) parts |= kGroupBox;
    // The course totals show who teaches each class subject: they follow the assignments too.
    if (in({81, 82, 83}))
        parts |= kSummary | kSubjectList | kAssignmentLists | kWorkloadDialog | kUnassignedRecompute |
                 kTotalsCells;
    if (in({77, 78, 49, 50, 251, 252, 45, 46, 47}))
        parts |= kSubjectList | kWorkloadDialog | kUnassignedRecompute;
    return parts;
}

TeacherXuankeForm::TeacherXuankeForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

QList<std::pair<const char*, int>> TeacherXuankeForm::TeacherColumns() {
    return {{"科目", 100}, {"班级", 100}, {"节数", 50}, {"科目类型", 90}};
}

QList<std::pair<const char*, int>> TeacherXuankeForm::ClassColumns() {
    return {{"科目", 100}, {"教师", 100}, {"节数", 50}, {"科目类型", 90}};
}

QList<PickItem> TeacherXuankeForm::GroupChoices() const { return GroupFilterChoices(doc_); }

QList<PickItem> TeacherXuankeForm::Teachers(const QString& group, const QString& typed) const {
    return GroupTeacherPicks(doc_, group, TypedFilterText(typed));
}

QList<PickItem> TeacherXuankeForm::Classes() const {
    QList<PickItem> items;
    for (const jgBanjiInfo& banji : doc_.current.tables.BanjiInfo.ById())
        items.append({banji.id, banji.quancheng});
    return items;
}

int TeacherXuankeForm::Remaining(const QString& banji, const QString& subject) const {
    int remaining = 0;
    // remaining starts at 0, so the result is 0 unless the document call stores another value.
    doc_.GetRemainingPeriods(banji, subject, remaining);
    return remaining;
}

QList<PickItem> TeacherXuankeForm::Subjects(const QStringList& classIds) const {
    QList<PickItem> items;
    if (classIds.isEmpty()) return items;
    const SubjectInfoTable& subjects = doc_.current.tables.SubjectInfo;
    for (int i = 0; i < subjects.Count(); ++i) {
        const jgSubjectInfo subject = subjects.GetAtInPinyinOrder(i);
        if (SelfStudy(subject)) continue;
        // A subject is offered only if every selected class has an entry for it with at least one
        // period left. An empty selection offers nothing.
        const bool needed = std::all_of(classIds.begin(), classIds.end(), [&](const QString& banji) {
            return doc_.current.tables.GradeXuanke.Has(banji, subject.id) &&
                   Remaining(banji, subject.id) >= 1;
        });
        if (needed)
            items.append({subject.id, subject.quancheng + u'[' + CourseKindText(subject.type) + u']'});
    }
    return items;
}

TeacherXuankeForm::Periods TeacherXuankeForm::PeriodsFor(const QStringList& classIds,
                                                         const QString& subject) const {
    Periods periods;
    if (subject.isEmpty() || classIds.isEmpty()) return periods;
    // The smallest remaining count across the classes sets both the value and the maximum.
    // Example: classes with 4 and 2 periods remaining give value 2 and a range of 1 to 2.
    int least = Remaining(classIds.first(), subject);
    for (const QString& banji : classIds) least = std::min(least, Remaining(banji, subject));
    periods.value = least;
    periods.minimum = 1;
    periods.maximum = least;
    return periods;
}

QString TeacherXuankeForm::TeacherCaption(const QString& teacher) const {
    // A caption shows the name, two spaces and the id.
    return QStringLiteral("教师:") + doc_.current.tables.TeacherInfo.GetById(teacher).quancheng +
           QStringLiteral("  ") + teacher;
}

QString TeacherXuankeForm::ClassCaption(const QString& banji) const {
    return QStringLiteral("班级:") + doc_.current.tables.BanjiInfo.GetById(banji).quancheng +
           QStringLiteral("  ") + banji;
}

// Subjects are walked in pinyin order, skipping kind 4. For each subject the assignments for the
// key are read as an index range, from the teacher-ordered view or the class-ordered view, and the
// range is fetched from that same view. An empty key gives no rows.
QList<FormRow> TeacherXuankeForm::RowsOf(const QString& key, bool byTeacher) const {
    QList<FormRow> rows;
    if (key.isEmpty()) return rows;
    const DocTables& tables = doc_.current.tables;
    const TeacherXuankeTable& assignments = tables.TeacherXuanke;
    for (int i = 0; i < tables.SubjectInfo.Count(); ++i) {
        const jgSubjectInfo subject = tables.SubjectInfo.GetAtInPinyinOrder(i);
        if (SelfStudy(subject)) continue;
        const int first = byTeacher ? assignments.FindFirstByTeacherAnd(key, subject.id)
                                    : assignments.FindFirstByBanjiSubject(key, subject.id);
        if (first < 0) continue;
        const int last = byTeacher ? assignments.FindLastByTeacherAnd(key, subject.id)
                                   : assignments.FindLastByBanjiSubject(key, subject.id);
        for (int at = first; at <= last; ++at) {
            const jgTeacherXuanke a = byTeacher ? assignments.GetAt(at) : assignments.GetAtInBanjiOrder(at);
            // In the teacher list the second column names the class, and in the class list it
            // names the teacher.
            const QString other = byTeacher ? tables.BanjiInfo.GetById(a.banji).quancheng
                                            : tables.TeacherInfo.GetById(a.teacher).quancheng;
            FormRow row;
            row.key = AssignmentRowKey(a.teacher, a.banji, a.subject);
            row.cells = {subject.quancheng, other, QString::number(a.num), CourseKindText(subject.type)};
            // The periods and the subject kind sort as numbers, according to the kinds SortRows
            // passes.
            row.sortKeys = {subject.quancheng, other, row.cells[2], QString::number(subject.type)};
            rows.append(row);
        }
    }
    return rows;
}

QList<FormRow> TeacherXuankeForm::TeacherRows(const QString& teacher) const { return RowsOf(teacher, true); }

QList<FormRow> TeacherXuankeForm::ClassRows(const QString& banji) const { return RowsOf(banji, false); }

void TeacherXuankeForm::SortRows(QList<FormRow>& rows, int column) {
    static const SortKind kinds[] = {SortKind::kPinyin, SortKind::kPinyin, SortKind::kNumber,
                                     SortKind::kNumber};
    // Columns outside the four listed kinds are ignored.
    if (column < 0 || column >= 4) return;
    sorter_.Sort(rows, column, kinds[column]);
}

QString TeacherXuankeForm::Summary(const QString& teacher, const QString& banji) const {
    const DocTables& tables = doc_.current.tables;
    QString classPart;
    const QString className = tables.BanjiInfo.GetById(banji).quancheng;
    // The class part appears only for a non-empty id whose class has a name. The name is passed as
    // UTF-8 because asprintf formats %s from bytes.
    if (!banji.isEmpty() && !className.isEmpty()) {
        jgteacher_gongzuoliang load;
        doc_.SumClassAssignedPeriods(banji, load);
        classPart = QString::asprintf("    %s 已选课 %.1f 节  包括自习课:%.1f 节", qUtf8Printable(className),
                                      WorkloadTotal(load), WorkloadSlot(load, jgteacher_gongzuoliang::kZixi));
    }
    QString teacherPart;
    if (!teacher.isEmpty()) {
        jgteacher_gongzuoliang load;
        doc_.GetTeacherWorkload(teacher, load);
        teacherPart = tables.TeacherInfo.GetById(teacher).quancheng + QStringLiteral(" 老师已选课:") +
                      WorkloadText(WorkloadTotal(load)) + QStringLiteral(" 节.");
    }
    jgteacher_gongzuoliang school;
    doc_.SumSchoolAssignedPeriods(school);
    const QString schoolPart =
        QString::asprintf("全校已选课总计:%.1f 节.其中自习课 %.1f 节.", WorkloadTotal(school),
                          WorkloadSlot(school, jgteacher_gongzuoliang::kZixi));
    // The teacher part and class part share the first line, and the school totals follow after a
    // CRLF. The teacher total uses WorkloadText, while the class and school figures always show
    // one decimal.
    return teacherPart + classPart + QStringLiteral("\r\n") + schoolPart;
}

void TeacherXuankeForm::Tell(const QString& text) const { prompt_.Message(text, QString()); }

bool TeacherXuankeForm::Warn(const QString& text) const {
    return prompt_.Question(text, QStringLiteral("警告"), PromptButtons::kYesNo, PromptIcon::kWarning) ==
           PromptAnswer::kYes;
}

bool TeacherXuankeForm::Add(const QString& teacher, const QString& subject, const QStringList& classIds,
                            int periods, const std::function<void()>& beforeWrite) {
    if (teacher.isEmpty() || subject.isEmpty() || classIds.isEmpty()) {
        Tell(QStringLiteral("要添加任课必须同时选中教师、班级、科目!"));
        return false;
    }
    // Classes are checked in turn, and the first failure stops the command before anything is
    // written. The remaining-period test comes before the positive test, so 0 periods passes it
    // and is refused afterwards.
    for (const QString& banji : classIds) {
        if (periods > Remaining(banji, subject)) {
            Tell(QStringLiteral("节数大于了剩余节数"));
            return false;
        }
        if (doc_.current.tables.TeacherXuanke.Find(teacher, banji, subject) >= 0) {
            Tell(QStringLiteral("您要添加的任课已经存在了.."));
            return false;
        }
    }
    if (periods <= 0) {
        Tell(QStringLiteral("节数必须大于0"));
        return false;
    }
    // beforeWrite runs once, only after every check has passed, and before the first assignment is
    // added.
    if (beforeWrite) beforeWrite();
    for (const QString& banji : classIds)
        doc_.AddTeacherXuanke({periods, teacher, banji, subject, {}, {}}, 1);
    return true;
}

bool TeacherXuankeForm::AddUnassigned(const QString& teacher, const jgGradeXuanke& open,
                                      const std::function<void()>& beforeWrite) {
    // The open entry's grade field carries the class id, and its num is the number of periods to
    // assign.
    if (open.grade.isEmpty() || open.subject.isEmpty()) {
        Tell(QStringLiteral("班级或科目不能为空!"));
        return false;
    }
    if (teacher.isEmpty()) {
        Tell(QStringLiteral("请先选中一位教师!"));
        return false;
    }
    if (SelfStudy(doc_.current.tables.SubjectInfo.GetById(open.subject))) {
        Tell(QStringLiteral("一般选课不能添加自习课."));
        return false;
    }
    if (open.num > Remaining(open.grade, open.subject)) {
        Tell(QStringLiteral("节数大于了剩余节数"));
        return false;
    }
    if (open.num <= 0) {
        Tell(QStringLiteral("节数必须大于0"));
        return false;
    }
    if (doc_.current.tables.TeacherXuanke.Find(teacher, open.grade, open.subject) >= 0) {
        Tell(QStringLiteral("您要添加的任课(教师 班级 科目)已经存在了..,可以换一位教师试试."));
        return false;
    }
    if (beforeWrite) beforeWrite();
    doc_.AddTeacherXuanke({open.num, teacher, open.grade, open.subject, {}, {}}, 1);
    return true;
}

bool TeacherXuankeForm::DeleteRows(const QStringList& keys, bool teacherList) {
    QList<jgTeacherXuanke> chosen;
    const TeacherXuankeTable& assignments = doc_.current.tables.TeacherXuanke;
    for (const QString& key : keys) {
        const QStringList parts = key.split(kAssignmentKeySeparator);
        // Keys that do not split into exactly three parts, or that no longer match an assignment,
        // are skipped.
        if (parts.size() != 3) continue;
        const int at = assignments.Find(parts[0], parts[1], parts[2]);
        if (at >= 0) chosen.append(assignments.GetAt(at));
    }
    if (chosen.isEmpty()) {
        Tell(teacherList
                 ? QStringLiteral("请在教师任课列表中选中至少一门选课..")
                 : QStringLiteral(
                       "请在班级任课列表中选中至少一门选课...\r\n\r\n注:请不要选择自习课，删除自习课只"
                       "能在年级选课里面删除。"));
        return false;
    }
    if (!Warn(QStringLiteral("当前执行的是删除任课操作!!!!!!!!\r\n\r\n删除教师选课会删除与之相关 "
                             "总课程表(已经排好的课.\r\n是否继续?")))
        return false;
    // The chosen assignments are deleted from the last selected to the first. Then both hints are
    // raised: the first for the assignments, and the second because their scheduled lessons were
    // removed as well.
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) doc_.DeleteTeacherXuanke(0, *it);
    doc_.UpdateAllViews(kHintTeacherXuankeDeleted);
    // Their lessons went with them.
    doc_.UpdateAllViews(kHintCoursesDeleted);
    return true;
}

bool TeacherXuankeForm::DeleteAll() {
    // The snapshot is taken before the question. Even with no assignments the question is asked
    // and a yes returns true, but the hints are raised only when something was deleted.
    const QList<jgTeacherXuanke> all = doc_.current.tables.TeacherXuanke.ByTeacher();
    if (!Warn(QStringLiteral("当前执行的是删除全部任课操作!!!!!!!!\r\n\r\n删除教师选课会删除与之相关 "
                             "总课程表(已经排好的课.\r\n是否继续?")))
        return false;
    for (auto it = all.rbegin(); it != all.rend(); ++it) doc_.DeleteTeacherXuanke(0, *it);
    if (!all.isEmpty()) {
        doc_.UpdateAllViews(kHintTeacherXuankeDeleted);
        doc_.UpdateAllViews(kHintCoursesDeleted);
    }
    return true;
}

}  // namespace quorvan
