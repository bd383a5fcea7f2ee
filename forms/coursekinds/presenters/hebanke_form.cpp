/*
 * Drives the combined-class course form without a window. Group, teacher, subject and class pick
 * lists come from the document's tables. ComputePeriods sets limit_ to the smallest remaining
 * period count of the chosen classes, and SetPeriods keeps periods_ within it. Add stores one
 * course from the picks and periods_, so the caller must compute periods for the chosen subject
 * and classes first. Stored courses appear per teacher and in schoolRows_, which RefillSchool
 * rebuilds and SortSchool reorders, flipping descending_ on each click.
 */
#include "forms/coursekinds/presenters/hebanke_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_sheet.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// The class column: each class's short name followed by a blank, in the course's class order.
QString HebankeClassText(const DocTables& t, const jghebanke& course) {
    QString text;
    // Uses short names only, with no fallback to the full name. Every name, the last included, is
    // followed by a blank.
    for (const jgHebankeB& pair : course.banji) text += t.BanjiInfo.GetById(pair.banji).Jiancheng + u' ';
    return text;
}

FormRow HebankeRow(const DocTables& t, const jghebanke& course, bool withTeacher) {
    const jgHebankeT& record = course.course;
    FormRow row;
    row.key = record.id;
    row.cells << record.id;
    // withTeacher adds the teacher column, giving the six school-list columns that SortSchool
    // numbers 0 to 5; the per-teacher list has five.
    if (withTeacher) row.cells << t.TeacherInfo.GetById(record.teacher).quancheng;
    row.cells << SubjectWithKind(t.SubjectInfo.GetById(record.subject)) << HebankeClassText(t, course)
              << (record.jiaoshi.isEmpty() ? QString() : t.JiaoshiInfo.GetById(record.jiaoshi).quancheng)
              << QString::number(record.num);
    return row;
}

}  // namespace

int HebankeForm::RefreshOn(int hint) {
    // kHintClassModified matches the second and fourth routes, so it refreshes the teacher and
    // school course lists, the class list and the periods together.
    static const HintRoute routes[] = {
        {{kHintTeacherXuankeAdded, kHintTeacherXuankeDeleted, kHintZuhekeAdded, kHintZuhekeDeleted},
         kClassList | kPeriods},
        {{kHintSubjectModified, kHintClassModified, kHintTeacherModified}, kTeacherCourses | kSchoolCourses},
        {{kHintHebankeAdded, kHintHebankeDeleted}, kTeacherCourses | kSchoolCourses | kClassList | kPeriods},
        {{kHintClassAdded, kHintClassDeleted, kHintClassModified}, kClassList | kPeriods},
        {{kHintTeacherAdded, kHintTeacherDeleted, kHintTeacherModified}, kTeacherList},
        {{kHintSubjectAdded, kHintSubjectDeleted, kHintSubjectModified}, kSubjectList},
        {{kHintJiaoyanAdded, kHintJiaoyanDeleted, kHintJiaoyanModified}, kGroupBox},
        {{kHintDanshuangkeAdded, kHintDanshuangkeDeleted}, kClassList | kPeriods},
        {{kHintGradeXuankeAdded, kHintGradeXuankeDeleted, kHintGradeXuankeModified}, kClassList | kPeriods},
        {{kHintJiaoshiKindAdded, kHintJiaoshiKindDeleted, kHintJiaoshiKindModified}, kRoomKindList},
    };
    return RefreshFor(routes, hint);
}

HebankeForm::HebankeForm(CCourseDoc& doc, Prompt& prompt) : doc_(doc), prompt_(prompt) {}

void HebankeForm::Tell(const QString& text) const { prompt_.Message(text, QString()); }

QList<PickItem> HebankeForm::GroupChoices() const {
    QList<PickItem> items;
    // Prepending reverses the ById order of the groups. "全部", with an empty id, is prepended after
    // the loop so it stays first.
    for (const jgJiaoyanInfo& group : doc_.current.tables.JiaoyanzuInfo.ById())
        items.prepend({group.id, group.quancheng});
    items.prepend({QString(), AllItemText()});
    return items;
}

QList<PickItem> HebankeForm::Teachers(const QString& group, const QString& typed) const {
    // The typed text is normalised, with blanks removed and lower case, before matching initials
    // or names.
    return GroupTeacherPicks(doc_, group, TypedFilterText(typed));
}

QList<PickItem> HebankeForm::Subjects(int kind, const QString& typed) const {
    // A blank separates the name from its bracketed kind, e.g. "语文 (…)". No class ids are passed,
    // so no subject is dropped for used-up periods.
    return KindSubjectPicks(doc_, kind, TypedFilterText(typed), {}, [](const jgSubjectInfo& subject) {
        return subject.quancheng + u' ' + u'(' + CourseKindText(subject.type) + u')';
    });
}

int HebankeForm::Remaining(const QString& banji, const QString& subject) const {
    // Starts at 0, so if the document leaves the out-parameter untouched the class counts as
    // having no periods left.
    int remaining = 0;
    doc_.GetRemainingPeriods(banji, subject, remaining);
    return remaining;
}

QList<PickItem> HebankeForm::Classes(const QString& subject) const {
    QList<PickItem> items;
    if (subject.isEmpty()) return items;
    const DocTables& t = doc_.current.tables;
    for (const jgBanjiInfo& banji : t.BanjiInfo.ById()) {
        // A class is offered only when it has a GradeXuanke entry for the subject and at least one
        // period of it left.
        if (t.GradeXuanke.Find(banji.id, subject) < 0) continue;
        if (Remaining(banji.id, subject) < 1) continue;
        items.append({banji.id, banji.quancheng});
    }
    return items;
}

void HebankeForm::ComputePeriods(const QString& subject, const QStringList& classIds) {
    periods_ = 0;
    limit_ = 0;
    // Both values stay 0 when there is no subject or no class, and Add then refuses with the
    // period message.
    if (subject.isEmpty() || classIds.isEmpty()) return;
    int m = Remaining(classIds.first(), subject);
    // Example: remaining counts 4, 2 and 3 give limit_ and periods_ of 2. A negative minimum
    // becomes 0.
    for (const QString& banji : classIds) m = std::min(m, Remaining(banji, subject));
    limit_ = std::max(0, m);
    periods_ = limit_;
}

// With limit_ at 2, a request of 5 becomes 2 and a request of -1 becomes 0.
void HebankeForm::SetPeriods(int periods) { periods_ = std::clamp(periods, 0, limit_); }

QString HebankeForm::TeacherCaption(const QString& teacher) const {
    return QStringLiteral("教师: ") + doc_.current.tables.TeacherInfo.GetById(teacher).quancheng;
}

QList<FormRow> HebankeForm::TeacherCourseRows(const QString& teacher) const {
    QList<FormRow> rows;
    if (teacher.isEmpty()) return rows;
    const DocTables& t = doc_.current.tables;
    // The loop takes the teacher's courses as the positions from first to last.
    const int first = FindHebankeTeacherFirst(t.Hebanke, teacher);
    if (first < 0) return rows;
    const int last = FindHebankeTeacherLast(t.Hebanke, teacher);
    for (int i = first; i <= last; ++i) {
        const jghebanke course = GetHebankeCourse(t.Hebanke, GetHebankeAt(t.Hebanke, i).id);
        rows << HebankeRow(t, course, false);
    }
    return rows;
}

void HebankeForm::RefillSchool() {
    schoolRows_.clear();
    const DocTables& t = doc_.current.tables;
    for (const jgHebankeT& record : t.Hebanke.CoursesByTeacher()) {
        schoolRows_ << HebankeRow(t, GetHebankeCourse(t.Hebanke, record.id), true);
    }
}

void HebankeForm::SortSchool(int column) {
    if (column < 0 || column > 5) return;
    descending_ = !descending_;
    const DocTables& t = doc_.current.tables;
    // Columns 1 (teacher, by the pinyin of the full name) and 3 (class short names joined) compare
    // as text. The others compare as numbers; the subject and room-kind columns use the leading
    // integer of their ids, not the shown names.
    SortCourseRows(schoolRows_, column != 1 && column != 3, descending_, [&](const FormRow& row) {
        const jghebanke course = GetHebankeCourse(t.Hebanke, row.key);
        CourseRowKey k;
        switch (column) {
            case 0:
                k.number = LeadingInteger(course.course.id);
                break;
            case 1:
                k.text = StringToPinyin(t.TeacherInfo.GetById(course.course.teacher).quancheng);
                break;
            case 2:
                k.number = LeadingInteger(course.course.subject);
                break;
            case 3:
                for (const jgHebankeB& pair : course.banji)
                    k.text += t.BanjiInfo.GetById(pair.banji).Jiancheng;
                break;
            case 4:
                k.number = LeadingInteger(course.course.jiaoshi);
                break;
            default:
                k.number = course.course.num;
                break;
        }
        return k;
    });
}

bool HebankeForm::Add(const QString& teacher, const QString& subject, const QStringList& classIds,
                      const QString& roomKind) {
    const DocTables& t = doc_.current.tables;
    if (subject.isEmpty() || t.SubjectInfo.FindById(subject) < 0) {
        Tell(QStringLiteral("请选择科目.."));
        return false;
    }
    // Kind 4 subjects are refused for combined classes. Checks stop at the first failure: subject,
    // then teacher, then class count.
    if (t.SubjectInfo.GetById(subject).type == 4) {
        Tell(QStringLiteral("合班课不能添加自习课."));
        return false;
    }
    if (teacher.isEmpty() || t.TeacherInfo.FindById(teacher) < 0) {
        Tell(QStringLiteral("请选择教师.."));
        return false;
    }
    if (classIds.size() < 2) {
        Tell(QStringLiteral("请同时选择至少2个班级.."));
        return false;
    }
    const QString id =
        AllocateId(999, [this](const QString& candidate) { return HebankeIdTaken(doc_, candidate); });
    if (id.isEmpty()) {
        Tell(QStringLiteral("支持的合班课已经到达上限,请保存后再试试.."));
        return false;
    }
    QList<jgHebankeB> pairs;
    for (const QString& banji : classIds) pairs.append({id, banji});
    // periods_ comes from ComputePeriods or SetPeriods; it is 0 when neither ran for these picks
    // or when no period is left.
    if (periods_ < 1) {
        Tell(QStringLiteral("节数不能小于1"));
        return false;
    }
    jgHebankeT record;
    record.num = periods_;
    record.banjishu = static_cast<int32_t>(classIds.size());
    record.id = id;
    record.teacher = teacher;
    record.subject = subject;
    record.jiaoshi = roomKind;
    doc_.AddHebanke(record, pairs);
    return true;
}

bool HebankeForm::DeleteCourses(const QStringList& ids) {
    if (ids.isEmpty()) {
        Tell(QStringLiteral("请在总表中(右边的那个列表)选中至少一门合班课.."));
        return false;
    }
    // Courses are deleted last selected first, and views are told once after all deletions, with
    // this form as the sender.
    for (auto it = ids.crbegin(); it != ids.crend(); ++it) doc_.DeleteHebanke(*it, 0);
    doc_.UpdateAllViews(kHintHebankeDeleted, this);
    return true;
}

}  // namespace quorvan
