/*
 * Implements the combined-course presenter. AddMember collects member courses into the inherited
 * `buffer_`, and Store checks that buffer, turns it into a new course in the document and
 * announces it with kHintZuhekeAdded. RefillSchool rebuilds `schoolRows_` from the document
 * tables, while SortSchool only reorders those rows, so a sort applies to the rows as last
 * refilled. Deleting and editing go through shared helpers, whose callbacks reach the document's
 * combined-course table. RefreshOn maps each document hint to the Refresh bits the window
 * repaints.
 */
#include "forms/coursekinds/presenters/zuheke_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_sheet.h"
#include "model/code_texts.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// Gives the full subject name followed by its kind in square brackets; the buffer rows and the
// subject picks both use this text.
QString ZuhekeSubjectText(const jgSubjectInfo& subject) {
    return subject.quancheng + u'[' + CourseKindText(subject.type) + u']';
}

}  // namespace

QList<FormRow> ZuhekeMemberRows(const CCourseDoc& doc, const jgzuheke& course) {
    const DocTables& t = doc.current.tables;
    QList<FormRow> rows;
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgzuheke_kecheng& member = course.kecheng[i];
        // The key is the member's position in `kecheng`, not a record id, so entries removed by
        // position match this order. An empty teacher or room kind shows an empty cell instead of
        // being looked up.
        rows.append({QString::number(i),
                     {ZuhekeSubjectText(t.SubjectInfo.GetById(member.subject)),
                      member.teacher.isEmpty() ? QString() : t.TeacherInfo.GetById(member.teacher).quancheng,
                      member.jiaoshi.isEmpty() ? QString() : t.JiaoshiInfo.GetById(member.jiaoshi).quancheng,
                      QString::number(member.renshu)},
                     {}});
    }
    return rows;
}

int ZuhekeForm::RefreshOn(int hint) {
    // A hint may appear in more than one route; kHintSubjectModified, for example, is listed for
    // the buffered and course lists and again for the subject list.
    static const HintRoute routes[] = {
        {{kHintSubjectModified, kHintClassModified, kHintTeacherModified, kHintJiaoshiKindModified},
         kBufferedLists | kCourseList},
        {{kHintClassAdded, kHintClassDeleted, kHintClassModified}, kClassList},
        {{kHintTeacherAdded, kHintTeacherDeleted, kHintTeacherModified}, kTeacherList},
        {{kHintSubjectAdded, kHintSubjectDeleted, kHintSubjectModified}, kSubjectList},
        {{kHintJiaoyanAdded, kHintJiaoyanDeleted, kHintJiaoyanModified}, kGroupBox},
        {{kHintTeacherXuankeAdded, kHintTeacherXuankeDeleted}, kPeriodMaximum},
        {{kHintZuhekeAdded, kHintZuhekeDeleted},
         kBufferedLists | kCourseList | kPeriodMaximum | kSubjectList},
        {{kHintHebankeAdded, kHintHebankeDeleted}, kPeriodMaximum | kSubjectList},
        {{kHintDanshuangkeAdded, kHintDanshuangkeDeleted}, kPeriodMaximum | kSubjectList},
        {{kHintGradeXuankeAdded, kHintGradeXuankeDeleted, kHintGradeXuankeModified},
         kSubjectList | kPeriodMaximum},
        {{kHintJiaoshiKindAdded, kHintJiaoshiKindDeleted, kHintJiaoshiKindModified}, kRoomKindList},
    };
    return RefreshFor(routes, hint);
}

ZuhekeForm::ZuhekeForm(CCourseDoc& doc, Prompt& prompt) : CourseBufferForm(doc, prompt) {}

void ZuhekeForm::Tell(const QString& text) const { prompt_.Message(text, QString()); }

QList<PickItem> ZuhekeForm::Subjects(int kind, const QString& typed) const {
    return KindSubjectPicks(doc_, kind, typed, ClassIdsOf(buffer_.banji), ZuhekeSubjectText);
}

bool ZuhekeForm::AddMember(const QString& subject, const QString& teacher, const QString& roomKind,
                           const QString& periodsText, const QString& headText) {
    // Unreadable period or head-count text stops the add before any selection is checked.
    if (!ReadNumberBoxes(periodsText, headText)) return false;
    const DocTables& t = doc_.current.tables;
    if (subject.isEmpty() || t.SubjectInfo.FindById(subject) < 0) {
        Tell(QStringLiteral("请选择科目.."));
        return false;
    }
    const int kind = t.SubjectInfo.GetById(subject).type;
    jgzuheke_kecheng member;
    // Subjects of kind 4 skip the teacher checks, so their member keeps an empty teacher. They are
    // also exempt from the kind check below.
    if (kind != 4) {
        if (teacher.isEmpty() || t.TeacherInfo.FindById(teacher) < 0) {
            Tell(QStringLiteral("请选择教师.."));
            return false;
        }
        // Within one combined course a teacher may appear only once.
        if (buffer_.HasTeacher(teacher)) {
            Tell(QStringLiteral("您要增加的课程的教师在缓冲区中已经存在.\r\n\r\n同一组合课内,教师不能重复!"));
            return false;
        }
        member.teacher = teacher;
    }
    member.subject = subject;
    member.jiaoshi = roomKind;
    member.renshu = headCount_;
    // Duplicates are compared on the whole member, including room kind and head count.
    if (buffer_.HasKecheng(member)) {
        Tell(QStringLiteral("您要添加的课程已经存在!"));
        return false;
    }
    // Every member that is not kind 4 must share the kind of the first buffered member. If the
    // first member is kind 1, a new member of kind 2 is refused.
    if (!buffer_.kecheng.isEmpty() && kind != 4 &&
        t.SubjectInfo.GetById(buffer_.kecheng.first().subject).type != kind) {
        Tell(QStringLiteral("您要增加的科目,与缓冲区中的科目的类型不一致."));
        return false;
    }
    buffer_.kecheng.append(member);
    // The period maximum depends on the buffered members, so it is recomputed after each add.
    RecomputePeriodMaximum();
    return true;
}

// Nothing left counts as 0, never below.
int ZuhekeForm::MinRemaining() const {
    // A negative result from HasPeriodsForZuheke is clamped, so -2 becomes 0.
    return std::max(0, HasPeriodsForZuheke(PeriodTablesOf(doc_), buffer_));
}

bool ZuhekeForm::Store(const QString& periodsText, const QString& headText) {
    if (!ReadNumberBoxes(periodsText, headText)) return false;
    if (periods_ < 1) {
        Tell(QStringLiteral("节数必须大于等于1!"));
        return false;
    }
    if (buffer_.banji.isEmpty()) {
        Tell(QStringLiteral("您在缓冲区设置设置的班级数小于1,\r\n\r\n 班级数必须大于等于1."));
        return false;
    }
    if (buffer_.kecheng.size() < 2) {
        Tell(QStringLiteral("您在缓冲区设置课程小于2,\r\n\r\n 课程门数必须大于等于2."));
        return false;
    }
    // The id is allocated before the limit check. An empty id means no four-digit id was free.
    const QString id =
        AllocateFourDigitId([this](const QString& candidate) { return ZuhekeIdTaken(doc_, candidate); });
    if (id.isEmpty()) {
        Tell(QStringLiteral("支持的组合课已经到达上限,请保存后再试试.."));
        return false;
    }
    // The requested periods are kept before the maximum is recomputed from the current document,
    // then compared with the fresh `limit_`.
    const int wanted = periods_;
    RecomputePeriodMaximum();
    if (wanted > limit_) {
        Tell(QStringLiteral("节数大于了剩余节数"));
        return false;
    }
    // The buffer is copied and the new id is stamped on every class and member record, so they
    // belong to the stored course.
    jgzuheke course = buffer_;
    course.id = id;
    course.num = wanted;
    for (jgzuheke_banji& banji : course.banji) banji.id = id;
    for (jgzuheke_kecheng& member : course.kecheng) member.id = id;
    doc_.AddZuheke(0, course);
    // The buffer is emptied before the views are told, and the maximum is recomputed for the empty
    // buffer afterwards.
    buffer_ = jgzuheke();
    doc_.UpdateAllViews(kHintZuhekeAdded, this);
    RecomputePeriodMaximum();
    return true;
}

void ZuhekeForm::RefillSchool() {
    schoolRows_.clear();
    const DocTables& t = doc_.current.tables;
    // Each row's key is the course id, or the record id when the course has none. Its cells are
    // the id, the classes joined by ',', the members, and the periods taken from the record.
    for (const auto& record : t.zuheke.Ids()) {
        const jgzuheke course = GetCombinedCourse(t.zuheke, record.id);
        QStringList classes, members;
        for (const jgzuheke_banji& banji : course.banji) {
            const jgBanjiInfo info = t.BanjiInfo.GetById(banji.banji);
            classes << ShortOrFull(info.Jiancheng, info.quancheng);
        }
        for (const jgzuheke_kecheng& member : course.kecheng) {
            QString text;
            if (!member.teacher.isEmpty()) text = t.TeacherInfo.GetById(member.teacher).quancheng + u'-';
            const jgSubjectInfo subject = t.SubjectInfo.GetById(member.subject);
            text += ShortOrFull(subject.Jiancheng, subject.quancheng) + u'[' + CourseKindText(subject.type) +
                    u']';
            if (!member.jiaoshi.isEmpty()) {
                const jgJiaoshiInfo kind = t.JiaoshiInfo.GetById(member.jiaoshi);
                text += u'-' + ShortOrFull(kind.Jiancheng, kind.quancheng);
            }
            // A member reads as "teacher-subject[kind]-room(head count)", with the teacher and
            // room parts present only when set, for example "Short[kind](30)".
            members << text + QStringLiteral("(%1)").arg(member.renshu);
        }
        schoolRows_.append(
            {course.id.isEmpty() ? record.id : course.id,
             {record.id, classes.join(u','), members.join(QStringLiteral(", ")), QString::number(record.num)},
             {}});
    }
}

void ZuhekeForm::SortSchool(int column) {
    // Only columns 0 to 3 sort. Other clicks return before flipping, and because `descending_`
    // starts true, the first valid click sorts ascending.
    if (column < 0 || column > 3) return;
    descending_ = !descending_;
    const DocTables& t = doc_.current.tables;
    // Columns 0 and 3 compare numbers: the leading integer of the key, or the course's `num`.
    // Columns 1 and 2 compare text: the concatenated class names, or the full names of the
    // subjects.
    SortCourseRows(schoolRows_, column == 0 || column == 3, descending_, [&](const FormRow& row) {
        const jgzuheke course = GetCombinedCourse(t.zuheke, row.key);
        CourseRowKey k;
        if (column == 0) k.number = LeadingInteger(row.key);
        if (column == 1) {
            for (const jgzuheke_banji& banji : course.banji) {
                const jgBanjiInfo info = t.BanjiInfo.GetById(banji.banji);
                k.text += ShortOrFull(info.Jiancheng, info.quancheng);
            }
        }
        if (column == 2) {
            for (const jgzuheke_kecheng& member : course.kecheng)
                k.text += t.SubjectInfo.GetById(member.subject).quancheng;
        }
        if (column == 3) k.number = course.num;
        return k;
    });
}

bool ZuhekeForm::DeleteCourses(const QStringList& ids) {
    // Deleting needs only the id on the record passed to DeleteZuheke.
    return DeleteSelectedCourses(doc_, prompt_, ids, kHintZuhekeDeleted, this, [this](const QString& id) {
        jgzuheke course;
        course.id = id;
        doc_.DeleteZuheke(0, course);
    });
}

bool ZuhekeForm::CourseToEdit(const QStringList& ids, jgzuheke& course) const {
    return FetchCourseToEdit(prompt_, ids, course, [this](const QString& id) {
        return GetCombinedCourse(doc_.current.tables.zuheke, id);
    });
}

bool ZuhekeForm::ApplyEdit(const jgzuheke& course) {
    // The list is refilled whether or not ModifyZuheke reports a change.
    const bool changed = doc_.ModifyZuheke(1, course);
    RefillSchool();
    return changed;
}

}  // namespace quorvan
