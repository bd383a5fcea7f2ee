/*
 * Drives the alternate-week course form without a window. AddEntry gathers week-1 and week-2
 * entries into the inherited buffer_, and Store saves that buffer as a new course under a newly
 * allocated id, then empties it. The per-class list and schoolRows_ read stored courses back;
 * RefillSchool rebuilds schoolRows_ and SortSchool reorders it. Deleting, fetching for edit and
 * applying an edit go to the document. AddEntry and Store read periods_ and headCount_ right after
 * ReadNumberBoxes accepts the box texts, and descending_ carries the sort direction from one
 * column click to the next.
 */
#include "forms/coursekinds/presenters/danshuangke_form.h"

#include <algorithm>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/course_sheet.h"
#include "model/code_texts.h"
#include "model/hanzi_table.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// An entry in the course lists: teacher and a blank, subject with its kind, then the room kind; the
// whole-school list uses short names and brackets the room kind.
QString DanshuangkeEntryText(const DocTables& t, const jgDanshuangKeT& entry, bool shortNames) {
    // The teacher's full name and a blank come first, only when the entry has a teacher. Short
    // names fall back to full names. For example, teacher 张三, subject 语文 and room kind 机房 give "张三
    // 语文(…)[机房]" in the short form. The full form appends the room kind with no separator.
    QString text;
    if (!entry.teacher.isEmpty()) text = t.TeacherInfo.GetById(entry.teacher).quancheng + u' ';
    const jgSubjectInfo subject = t.SubjectInfo.GetById(entry.subject);
    text += shortNames ? ShortOrFull(subject.Jiancheng, subject.quancheng) : subject.quancheng;
    text += u'(' + CourseKindText(subject.type) + u')';
    if (!entry.jiaoshi.isEmpty()) {
        const jgJiaoshiInfo kind = t.JiaoshiInfo.GetById(entry.jiaoshi);
        text += shortNames ? u'[' + ShortOrFull(kind.Jiancheng, kind.quancheng) + u']' : kind.quancheng;
    }
    return text;
}

// The sort key of a course in a column of the whole-school list.
QString DanshuangkeLastEntryKey(const DocTables& t, const jgdanshuangke& course, int ds) {
    QString key;
    // Each matching entry clears the key and builds it again, so the last entry of that week side
    // decides. A course with no entry on that side keys on an empty text.
    for (const jgDanshuangKeT& entry : course.kecheng) {
        if (entry.ds != ds) continue;
        key.clear();
        if (!entry.teacher.isEmpty()) key = t.TeacherInfo.GetById(entry.teacher).quancheng;
        key += SubjectWithKind(t.SubjectInfo.GetById(entry.subject));
    }
    return key;
}

}  // namespace

QList<FormRow> DanshuangkeEntryRows(const CCourseDoc& doc, const jgdanshuangke& course) {
    const DocTables& t = doc.current.tables;
    QList<FormRow> rows;
    // The key is the entry's position, so the buffer list and the editor address entries by index.
    for (int i = 0; i < course.kecheng.size(); ++i) {
        const jgDanshuangKeT& entry = course.kecheng[i];
        FormRow row;
        row.key = QString::number(i);
        // Any ds other than 2 shows as 单.
        row.cells << (entry.ds == 2 ? QStringLiteral("双") : QStringLiteral("单"))
                  << SubjectWithKind(t.SubjectInfo.GetById(entry.subject))
                  << (entry.teacher.isEmpty() ? QString() : t.TeacherInfo.GetById(entry.teacher).quancheng)
                  << (entry.jiaoshi.isEmpty() ? QString() : t.JiaoshiInfo.GetById(entry.jiaoshi).quancheng)
                  << QString::number(entry.renshu);
        rows << row;
    }
    return rows;
}

int DanshuangkeForm::RefreshOn(int hint) {
    // A hint listed in several routes gets the union of their parts. kHintSubjectModified matches
    // the third and sixth routes: 4|8|16|1 = 29. kHintClassModified gives 4|8|16|32 = 60.
    static const HintRoute routes[] = {
        {{kHintHebankeAdded, kHintHebankeDeleted, kHintTeacherXuankeAdded, kHintTeacherXuankeDeleted,
          kHintZuhekeAdded, kHintZuhekeDeleted},
         kSubjectList | kPeriodMaximum},
        {{kHintDanshuangkeAdded, kHintDanshuangkeDeleted},
         kClassCourses | kSchoolCourses | kSubjectList | kPeriodMaximum},
        {{kHintSubjectModified, kHintClassModified, kHintTeacherModified},
         kClassCourses | kSchoolCourses | kBufferedEntries},
        {{kHintClassAdded, kHintClassDeleted, kHintClassModified}, kClassList | kBufferedEntries},
        {{kHintTeacherAdded, kHintTeacherDeleted, kHintTeacherModified}, kTeacherList},
        {{kHintSubjectAdded, kHintSubjectDeleted, kHintSubjectModified}, kSubjectList},
        {{kHintJiaoyanAdded, kHintJiaoyanDeleted, kHintJiaoyanModified}, kGroupBox},
        {{kHintGradeXuankeAdded, kHintGradeXuankeDeleted, kHintGradeXuankeModified},
         kSubjectList | kPeriodMaximum},
        {{kHintJiaoshiKindAdded, kHintJiaoshiKindDeleted, kHintJiaoshiKindModified}, kRoomKindList},
    };
    return RefreshFor(routes, hint);
}

DanshuangkeForm::DanshuangkeForm(CCourseDoc& doc, Prompt& prompt) : CourseBufferForm(doc, prompt) {}

void DanshuangkeForm::Tell(const QString& text, const QString& caption) const {
    prompt_.Message(text, caption);
}

QList<PickItem> DanshuangkeForm::Subjects(bool classListHasItem, int kind, const QString& typed) const {
    // With no class in the list there is nothing to check subjects against. Otherwise, subjects
    // that one of the buffered classes has used up are dropped, and the typed text is passed as
    // given.
    if (!classListHasItem) return {};
    return KindSubjectPicks(doc_, kind, typed, ClassIdsOf(buffer_.banji), SubjectWithKind);
}

bool DanshuangkeForm::AddEntry(int week, bool classListHasItem, const QString& subject,
                               const QString& teacher, const QString& roomKind, const QString& periodsText,
                               const QString& headText) {
    // Only the week-2 add requires a class in the list; week 1 skips this check.
    const bool single = week == 1;
    if (!single && !classListHasItem) {
        Tell(QStringLiteral("请选择班级!"));
        return false;
    }
    const DocTables& t = doc_.current.tables;
    if (subject.isEmpty() || t.SubjectInfo.FindById(subject) < 0) {
        Tell(QStringLiteral("请选择科目!"));
        return false;
    }
    const int kind = t.SubjectInfo.GetById(subject).type;
    QString entryTeacher;
    // Kind 4 subjects take no teacher: entryTeacher stays empty and the teacher box is ignored.
    if (kind != 4) {
        if (teacher.isEmpty() || t.TeacherInfo.FindById(teacher) < 0) {
            Tell(QStringLiteral("请选择教师!"));
            return false;
        }
        entryTeacher = teacher;
    }
    // A failed read of the period or head-count box refuses the entry before anything is checked
    // against the buffer.
    if (!ReadNumberBoxes(periodsText, headText)) return false;
    // The checks below compare only against entries already buffered, so the first entry passes
    // once its own inputs are valid.
    if (!buffer_.kecheng.isEmpty()) {
        // Kinds 1 to 3 must match every buffered entry that is not kind 4. With a kind-1 entry
        // buffered, a kind-2 subject is refused; a kind-4 subject skips this loop.
        if (kind >= 1 && kind <= 3) {
            for (const jgDanshuangKeT& entry : buffer_.kecheng) {
                const int other = t.SubjectInfo.GetById(entry.subject).type;
                if (other != kind && other != 4) {
                    Tell(QStringLiteral("所有科目(自习课除外)类别必须一致!"));
                    return false;
                }
            }
        }
        const QString caption = QStringLiteral("提示");
        // A teacher may appear only once on each week side of the buffer.
        if (buffer_.HasTeacherInWeek(entryTeacher, week)) {
            Tell(single ? QStringLiteral("在单周课里面教师已经存在,在单周课里面同一个教师只能出现一次.")
                        : QStringLiteral("在当前双周课里面教师已经存在."),
                 caption);
            return false;
        }
        // For kind 4 the same subject may appear only once on each week side; other kinds are
        // limited only by the teacher rule.
        if (kind == 4 && buffer_.HasSubjectInWeek(subject, week)) {
            Tell(single ? QStringLiteral("如果是自习课,那么同一个科目在单周课里面只能出现一次.")
                        : QStringLiteral("如果是自习课,那么同一个科目在双周课里面只能出现一次."),
                 caption);
            return false;
        }
        // The buffer's num follows the latest read only from the second entry on; Store sets num
        // from periods_ again anyway.
        buffer_.num = periods_;
    }
    jgDanshuangKeT entry;
    entry.ds = week;
    entry.teacher = entryTeacher;
    entry.subject = subject;
    entry.jiaoshi = roomKind;
    entry.renshu = headCount_;
    buffer_.kecheng.append(entry);
    // Recomputed after every append because the buffer's entries have changed.
    RecomputePeriodMaximum();
    return true;
}

// This is the value Store compares with periods_, computed from the document's period tables and
// the current buffer.
int DanshuangkeForm::MinRemaining() const { return HasPeriodsForDanshuangke(PeriodTablesOf(doc_), buffer_); }

bool DanshuangkeForm::Store(const QString& periodsText, const QString& headText) {
    if (!ReadNumberBoxes(periodsText, headText)) return false;
    // The checks run in this order and the first failure is the only message: classes, a week-1
    // entry, a week-2 entry, periods of at least 1, a free id among up to 999, then the remaining
    // periods.
    if (buffer_.banji.isEmpty()) {
        Tell(QStringLiteral("请在上方缓冲区中至少增加1个班级.."));
        return false;
    }
    if (!buffer_.HasFlag(1)) {
        Tell(QStringLiteral("请在上方缓冲区中至少设置1门单周课程.."));
        return false;
    }
    if (!buffer_.HasFlag(2)) {
        Tell(QStringLiteral("请在上方缓冲区中至少设置1门双周课程.."));
        return false;
    }
    if (periods_ < 1) {
        Tell(QStringLiteral("节数不能小于1"), QStringLiteral("提示"));
        return false;
    }
    const QString id =
        AllocateId(999, [this](const QString& candidate) { return DanshuangkeIdTaken(doc_, candidate); });
    if (id.isEmpty()) {
        Tell(QStringLiteral("支持的单双周课已经到达上限,请保存后再试试.."));
        return false;
    }
    // Checked after the id is found, against the buffer as it is now. A period count larger than
    // this value refuses the store.
    if (MinRemaining() < periods_) {
        Tell(QStringLiteral("节数有变动,请重新设置节数"));
        return false;
    }
    jgdanshuangke course = buffer_;
    course.num = periods_;
    course.id = id;
    // The new id is stamped on the course, on every class pair and on every entry, so the stored
    // parts share it.
    for (jgDanshuangKeB& banji : course.banji) banji.id = id;
    for (jgDanshuangKeT& entry : course.kecheng) entry.id = id;
    if (!doc_.AddDanshuangke(course, 1)) {
        Tell(QStringLiteral("单双周课设置有误,没有增加!"));
        return false;
    }
    // Only a successful add clears the buffer; every refusal above leaves it intact for another
    // try.
    buffer_ = jgdanshuangke();
    return true;
}

QString DanshuangkeForm::ClassCaption(const QString& classId) const {
    return QStringLiteral("班级：") + doc_.current.tables.BanjiInfo.GetById(classId).quancheng;
}

QList<FormRow> DanshuangkeForm::ClassCourseRows(const QString& classId) const {
    QList<FormRow> rows;
    if (classId.isEmpty()) return rows;
    const DocTables& t = doc_.current.tables;
    const DanshuangkeTable& table = t.DanshuangKe;
    // The loop takes the class's pairs as the positions from first to last. A pair whose course is
    // not found has an empty id and is skipped.
    const int first = FindDanshuangkeClassFirst(table, classId);
    if (first < 0) return rows;
    const int last = FindDanshuangkeClassLast(table, classId);
    for (int i = first; i <= last; ++i) {
        const jgDanshuangKeB pair = GetDanshuangkeClassAt(table, i);
        const jgdanshuangke course = GetDanshuangkeCourse(table, pair.id);
        if (course.id.isEmpty()) continue;
        QString single, twin;
        // Each assignment overwrites, so only the last entry of each side is shown. Any ds other
        // than 1 counts as the double side.
        for (const jgDanshuangKeT& entry : course.kecheng) {
            (entry.ds == 1 ? single : twin) = DanshuangkeEntryText(t, entry, false);
        }
        rows.append({course.id, {course.id, single, twin, QString::number(course.num)}, {}});
    }
    return rows;
}

void DanshuangkeForm::RefillSchool() {
    schoolRows_.clear();
    const DocTables& t = doc_.current.tables;
    // The periods column uses num from the id record, not from the fetched course.
    for (const jgDanshuangke_id& record : t.DanshuangKe.Ids()) {
        const jgdanshuangke course = GetDanshuangkeCourse(t.DanshuangKe, record.id);
        QString classes;
        for (const jgDanshuangKeB& banji : course.banji) {
            const jgBanjiInfo info = t.BanjiInfo.GetById(banji.banji);
            classes += ShortOrFull(info.Jiancheng, info.quancheng) + u' ';
        }
        QStringList single, twin;
        for (const jgDanshuangKeT& entry : course.kecheng) {
            // Entries whose ds is neither 1 nor 2 are left out of both columns.
            if (entry.ds == 1) single << DanshuangkeEntryText(t, entry, true);
            if (entry.ds == 2) twin << DanshuangkeEntryText(t, entry, true);
        }
        schoolRows_.append(
            {record.id,
             {record.id, classes, single.join(u';'), twin.join(u';'), QString::number(record.num)},
             {}});
    }
}

void DanshuangkeForm::SortSchool(int column) {
    // An out-of-range column leaves the direction untouched; each valid click flips it before
    // sorting.
    if (column < 0 || column > 4) return;
    descending_ = !descending_;
    const DocTables& t = doc_.current.tables;
    // Columns 0 (id) and 4 (periods) compare as numbers. Column 1 keys on the class ids joined
    // together, not on the shown names. Columns 2 and 3 map to ds 1 and 2 through column - 1.
    SortCourseRows(schoolRows_, column == 0 || column == 4, descending_, [&](const FormRow& row) {
        const jgdanshuangke course = GetDanshuangkeCourse(t.DanshuangKe, row.key);
        CourseRowKey k;
        if (column == 0) k.number = LeadingInteger(row.key);
        if (column == 1) {
            for (const jgDanshuangKeB& banji : course.banji) k.text += banji.banji;
        }
        if (column == 2 || column == 3) k.text = DanshuangkeLastEntryKey(t, course, column - 1);
        if (column == 4) k.number = course.num;
        return k;
    });
}

bool DanshuangkeForm::DeleteCourses(const QStringList& ids) {
    return DeleteSelectedCourses(doc_, prompt_, ids, kHintDanshuangkeDeleted, this,
                                 [this](const QString& id) { doc_.DeleteDanshuangke(id); });
}

bool DanshuangkeForm::CourseToEdit(const QStringList& ids, jgdanshuangke& course) const {
    return FetchCourseToEdit(prompt_, ids, course, [this](const QString& id) {
        return GetDanshuangkeCourse(doc_.current.tables.DanshuangKe, id);
    });
}

bool DanshuangkeForm::ApplyEdit(const jgdanshuangke& course) {
    // The school list is refilled whether or not the document reports a change.
    const bool changed = doc_.ModifyDanshuangke(1, course);
    RefillSchool();
    return changed;
}

}  // namespace quorvan
