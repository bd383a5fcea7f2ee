// The elements of the scheduling constraints in the XML timetable file.

#include "document/course_doc.h"
#include "storage/xml_elements.h"

namespace quorvan::xml {

// Writes the constraint tables in a fixed order, each copied from the table set of `data`.
void WriteConstraintElements(const DocData& data, MarkupNode* root) {
    const DocTables& t = data.tables;
    WriteTable(root, "SubjectResKepai", t.SubjectResKepai.Items());
    WriteTable(root, "subject_res_jiange_daynum", t.subject_res_jiange_daynum.Items());
    WriteTable(root, "SubjectResDayNum", t.SubjectResDayNum.Items());
    WriteTable(root, "SubjectResWeekKejieNum", t.SubjectResWeekKejieNum.Items());
    WriteTable(root, "SubjectResWeekWubieNum", t.SubjectResWeekWubieNum.Items());
    WriteTable(root, "SubjectLiantang", t.SubjectLiantang.Items());
    WriteTable(root, "SubjectResDayHuchi", t.SubjectResDayHuchi.Items());
    WriteTable(root, "ZhengkeZaodu", t.ZhengkeZaodu.ByZhengke());
    WriteTable(root, "SubjectResQuanxiao", t.SubjectResQuanxiao.Items());
    WriteTable(root, "banji_res_kepai", t.banji_res_kepai.Items());
    WriteTable(root, "TeacherResKepai", t.TeacherResKepai.Items());
    WriteTable(root, "TeacherResDayNum", t.TeacherResDayNum.Items());
    WriteTable(root, "TeacherResWeekKejieNum", t.TeacherResWeekKejieNum.Items());
    WriteTable(root, "TeacherResWeekWubieNum", t.TeacherResWeekWubieNum.Items());
    WriteTable(root, "teacher_res_liangpai", t.teacher_res_liangpai.Items());
    WriteTable(root, "TeacherResKejieHuchi", t.TeacherResKejieHuchi.Items());
    // The fixed head-teacher cells are written like TimesliceInfo, one "child" per cell holding
    // its code in "ts", as the reader below expects.
    MarkupNode* fixed = MarkupNode::AddChild(root, QStringLiteral("Banzhuren_guding_timeslice"), QString());
    for (const Timeslice& ts : t.Banzhuren_guding_timeslice.Items()) {
        MarkupNode* record = MarkupNode::AddChild(fixed, QStringLiteral("child"), QString());
        MarkupNode::AddChild(record, QStringLiteral("ts"), QString::number(ts.Code()));
    }
}

namespace {

// The records of a table element that `accept` takes, handed to the table at once, which sorts them
// once: a record is dropped when one taken before it holds the key its lookup finds, as testing the
// table for it before each insertion drops it.
template <class R, class Table, class Accept>
void ReadTableAtOnce(const TableIndex& tables, const char* name, Table& table, Accept accept) {
    QList<R> records;
    // Records that `accept` refuses are never handed to the table, so they cannot take a key from
    // a later record.
    ReadTable<R>(tables, name, [&](const R& r) {
        if (accept(r)) records.append(r);
    });
    table.Assign(std::move(records), true);
}

}  // namespace

// The lookups below use the current tables, so the base elements must be read first. Each table is
// copied into the saved data right after it is filled.
void ReadConstraintElements(CCourseDoc& doc, const TableIndex& tables) {
    DocTables& cur = doc.MutableCurrent().tables;
    DocTables& saved = doc.MutableSaved().tables;
    auto hasClass = [&](const QString& id) { return cur.BanjiInfo.FindById(id) >= 0; };
    auto hasSubject = [&](const QString& id) { return cur.SubjectInfo.FindById(id) >= 0; };
    auto hasTeacher = [&](const QString& id) { return cur.TeacherInfo.FindById(id) >= 0; };
    auto hasDay = [&](int32_t day) { return cur.XingqiInfo.FindByTian(day) >= 0; };

    ReadTableAtOnce<jgSubjectResKepai>(
        tables, "SubjectResKepai", cur.SubjectResKepai,
        [&](const jgSubjectResKepai& r) { return hasClass(r.grade) && hasSubject(r.subject) && r.tag != 0; });
    saved.SubjectResKepai = cur.SubjectResKepai;

    ReadTableAtOnce<jgsubject_res_jiange_daynum>(
        tables, "subject_res_jiange_daynum", cur.subject_res_jiange_daynum,
        [&](const jgsubject_res_jiange_daynum& r) {
            // A spacing of fewer than 1 day is dropped.
            return hasClass(r.banji) && hasSubject(r.subject) && r.daynum >= 1;
        });
    saved.subject_res_jiange_daynum = cur.subject_res_jiange_daynum;

    ReadTableAtOnce<jgSubjectResDayNum>(
        tables, "SubjectResDayNum", cur.SubjectResDayNum, [&](const jgSubjectResDayNum& r) {
            // The day must be one of the weekdays read.
            return hasClass(r.grade) && hasSubject(r.subject) && hasDay(r.Xingqi);
        });
    saved.SubjectResDayNum = cur.SubjectResDayNum;

    ReadTableAtOnce<jgSubjectResWeekKejieNum>(
        tables, "SubjectResWeekKejieNum", cur.SubjectResWeekKejieNum,
        [&](const jgSubjectResWeekKejieNum& r) { return hasClass(r.grade) && hasSubject(r.subject); });
    saved.SubjectResWeekKejieNum = cur.SubjectResWeekKejieNum;

    ReadTableAtOnce<jgSubjectResWeekWubieNum>(
        tables, "SubjectResWeekWubieNum", cur.SubjectResWeekWubieNum,
        [&](const jgSubjectResWeekWubieNum& r) { return hasClass(r.grade) && hasSubject(r.subject); });
    saved.SubjectResWeekWubieNum = cur.SubjectResWeekWubieNum;

    ReadTableAtOnce<jgSubjectLiantang>(
        tables, "SubjectLiantang", cur.SubjectLiantang,
        [&](const jgSubjectLiantang& r) { return hasClass(r.Grade) && hasSubject(r.Subject); });
    saved.SubjectLiantang = cur.SubjectLiantang;

    ReadTableAtOnce<jgSubjectResDayHuchi>(
        tables, "SubjectResDayHuchi", cur.SubjectResDayHuchi, [&](const jgSubjectResDayHuchi& r) {
            // Both subjects of an exclusive pair must be read subjects.
            return hasClass(r.Grade) && hasSubject(r.Subject1) && hasSubject(r.Subject2);
        });
    saved.SubjectResDayHuchi = cur.SubjectResDayHuchi;

    // A main course's first link is kept.
    ReadTableAtOnce<jgZhengkeZaodu>(tables, "ZhengkeZaodu", cur.ZhengkeZaodu, [&](const jgZhengkeZaodu& r) {
        return hasSubject(r.zhengke) && hasSubject(r.zaodu);
    });
    saved.ZhengkeZaodu = cur.ZhengkeZaodu;

    ReadTableAtOnce<jgSubjectResQuanxiao>(
        tables, "SubjectResQuanxiao", cur.SubjectResQuanxiao,
        [&](const jgSubjectResQuanxiao& r) { return hasSubject(r.Subject); });
    saved.SubjectResQuanxiao = cur.SubjectResQuanxiao;

    ReadTableAtOnce<jgbanji_res_kepai>(tables, "banji_res_kepai", cur.banji_res_kepai,
                                       [&](const jgbanji_res_kepai& r) { return hasClass(r.owner); });
    saved.banji_res_kepai = cur.banji_res_kepai;

    // Unlike the subjects' marks, a teacher's mark of state 0 is taken.
    ReadTableAtOnce<jgTeacherResKepai>(tables, "TeacherResKepai", cur.TeacherResKepai,
                                       [&](const jgTeacherResKepai& r) { return hasTeacher(r.teacher); });
    saved.TeacherResKepai = cur.TeacherResKepai;

    ReadTableAtOnce<jgTeacherResDayNum>(
        tables, "TeacherResDayNum", cur.TeacherResDayNum,
        [&](const jgTeacherResDayNum& r) { return hasTeacher(r.teacher) && hasDay(r.Xingqi); });
    saved.TeacherResDayNum = cur.TeacherResDayNum;

    ReadTableAtOnce<jgTeacherResWeekKejieNum>(
        tables, "TeacherResWeekKejieNum", cur.TeacherResWeekKejieNum,
        [&](const jgTeacherResWeekKejieNum& r) { return hasTeacher(r.teacher); });
    saved.TeacherResWeekKejieNum = cur.TeacherResWeekKejieNum;

    ReadTableAtOnce<jgTeacherResWeekWubieNum>(
        tables, "TeacherResWeekWubieNum", cur.TeacherResWeekWubieNum,
        [&](const jgTeacherResWeekWubieNum& r) { return hasTeacher(r.teacher); });
    saved.TeacherResWeekWubieNum = cur.TeacherResWeekWubieNum;

    ReadTableAtOnce<jgteacher_res_liangpai>(
        tables, "teacher_res_liangpai", cur.teacher_res_liangpai,
        [&](const jgteacher_res_liangpai& r) { return hasTeacher(r.teacher); });
    saved.teacher_res_liangpai = cur.teacher_res_liangpai;

    // The table refuses a pair it holds at the same period itself.
    QList<jgTeacherResKejieHuchi> pairs;
    // Both teachers must be read. The pairs go through a plain Assign, not ReadTableAtOnce, so the
    // table applies its own rule.
    ReadTable<jgTeacherResKejieHuchi>(tables, "TeacherResKejieHuchi", [&](const jgTeacherResKejieHuchi& r) {
        if (hasTeacher(r.Teacher1) && hasTeacher(r.Teacher2)) pairs.append(r);
    });
    cur.TeacherResKejieHuchi.Assign(std::move(pairs));
    saved.TeacherResKejieHuchi = cur.TeacherResKejieHuchi;

    QList<Timeslice> fixedCells;
    ForEachRecord(tables.Find("Banzhuren_guding_timeslice"), [&](pugi::xml_node node) {
        // A record without a "ts" keeps the all-zero cell, and when several are present the last
        // one wins.
        Timeslice ts(0, 0, 0);
        for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
            if (NameIs(field, "ts")) ts = ReadTs(field);
        }
        // Only cells that TimesliceInfo holds are taken, so the base elements' cells bound the
        // fixed ones.
        if (cur.TimesliceInfo.Contains(ts)) fixedCells.append(ts);
    });
    cur.Banzhuren_guding_timeslice.Assign(std::move(fixedCells));  // once per code
    saved.Banzhuren_guding_timeslice = cur.Banzhuren_guding_timeslice;
}

}  // namespace quorvan::xml
