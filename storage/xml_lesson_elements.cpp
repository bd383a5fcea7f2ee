// The elements of the lessons, the records of the running term and the examinations in the XML
// timetable file.

#include <tuple>
#include <vector>

#include "document/course_doc.h"
#include "storage/xml_elements.h"

namespace quorvan::xml {

void WriteLessonElements(const DocData& data, MarkupNode* root) {
    const DocTables& t = data.tables;
    // Lessons by descending id.
    MarkupNode* lessons = MarkupNode::AddChild(root, QStringLiteral("CourseAll"), QString());
    for (int i = 0; i < data.CourseAll.Count(); ++i) {
        WriteRecord<jgCourseAll>(lessons, data.CourseAll.GetAtInIdOrder(i));
    }
    WriteTable(root, "Daike", t.Daike.ByDaike());
    WriteTable(root, "ZuoxiShijian", t.ZuoxiShijian.Items());
    WriteTable(root, "Fangjia", t.Fangjia.Items());
    WriteTable(root, "ChangciInfo", t.ChangciInfo.ById());
    WriteTable(root, "XiangmuInfo", t.XiangmuInfo.ItemsById());
    WriteTable(root, "KaochangInfo", t.KaochangInfo.ItemsById());
    WriteTable(root, "Xiangmu_Kaochang", t.Xiangmu_Kaochang.ItemsByItem());
    WriteTable(root, "Xiangmu_Teacher", t.Xiangmu_Teacher.ItemsByItem());
    WriteTable(root, "Kaochang_Banji", t.Kaochang_Banji.ItemsByRoom());
    WriteTable(root, "TeacherJiankaoCishu", t.Teacher_JiankaoCishu.Items());
    WriteTable(root, "Kaochang_Teacher", t.Kaochang_Teacher.ItemsBySession());
}

namespace {

// The records of a table element that `accept` takes, of those with equal `key(record)` the first kept
// (as testing the table for the key before each addition keeps it), handed at once to `assign`, which
// sorts each order once.
template <class R, class Accept, class Key, class Assign>
void ReadFirstOfEachKey(const TableIndex& tables, const char* name, Accept accept, Key key, Assign assign) {
    QList<R> records;
    ReadTable<R>(tables, name, [&](const R& r) {
        if (accept(r)) records.append(r);
    });
    KeepFirstOfEachKey(records, [&](const R& a, const R& b) {
        const auto ka = key(a);
        const auto kb = key(b);
        return ka < kb ? -1 : (kb < ka ? 1 : 0);
    });
    assign(std::move(records));
}

}  // namespace

void ReadLessonElements(CCourseDoc& doc, const TableIndex& tables) {
    DocTables& cur = doc.MutableCurrent().tables;
    DocTables& saved = doc.MutableSaved().tables;
    auto hasClass = [&](const QString& id) { return cur.BanjiInfo.FindById(id) >= 0; };
    auto hasSubject = [&](const QString& id) { return cur.SubjectInfo.FindById(id) >= 0; };
    auto hasTeacher = [&](const QString& id) { return cur.TeacherInfo.FindById(id) >= 0; };
    auto hasSession = [&](const QString& id) { return cur.ChangciInfo.FindById(id) >= 0; };
    auto hasItem = [&](const QString& id) { return FindXiangmuInfoById(cur.XiangmuInfo, id) >= 0; };
    auto hasExamRoom = [&](const QString& id) { return FindKaochangInfoById(cur.KaochangInfo, id) >= 0; };

    // Every lesson as the file gives it, sorted once after the last: which of them the timetable holds
    // is decided once the whole file is read (left_out_lessons.h).
    std::vector<jgCourseAll> lessons;
    ReadTable<jgCourseAll>(tables, "CourseAll", [&](const jgCourseAll& r) { lessons.push_back(r); });
    doc.MutableCurrent().CourseAll.Assign(std::move(lessons));
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;

    // A substitution that one of the same absent teacher, date and period read before it holds is
    // dropped.
    QList<jgDaike> substitutions;
    ReadTable<jgDaike>(tables, "Daike", [&](const jgDaike& r) {
        if (cur.QingjiaXingzhi.FindById(r.xingzhi) >= 0) substitutions.append(r);
    });
    cur.Daike.Assign(std::move(substitutions), true);
    saved.Daike = cur.Daike;

    // One item per part of day and position.
    ReadFirstOfEachKey<jgZuoxiShijian>(
        tables, "ZuoxiShijian", kTakeEveryRecord,
        [](const jgZuoxiShijian& r) { return std::tuple(r.wubie, r.xuhao); },
        [&](QList<jgZuoxiShijian> items) { cur.ZuoxiShijian.Assign(std::move(items)); });
    CopyZuoxiShijianTable(saved.ZuoxiShijian, cur.ZuoxiShijian);

    // Likewise a holiday of a class, date and period read before.
    QList<jgFangjia> holidays;
    ReadTable<jgFangjia>(tables, "Fangjia", [&](const jgFangjia& r) {
        if (hasClass(r.banji) && cur.TimesliceInfo.Contains(r.ts)) holidays.append(r);
    });
    AssignFangjia(cur.Fangjia, std::move(holidays), true);
    saved.Fangjia = cur.Fangjia;

    ReadFirstOfEachKey<jgChangciInfo>(
        tables, "ChangciInfo", kTakeEveryRecord, [](const jgChangciInfo& r) { return std::tie(r.id); },
        [&](QList<jgChangciInfo> sessions) { cur.ChangciInfo.Assign(std::move(sessions)); });
    saved.ChangciInfo = cur.ChangciInfo;

    // The item's key is tested before its references.
    ReadFirstOfEachKey<jgXiangmuInfo>(
        tables, "XiangmuInfo",
        [&](const jgXiangmuInfo& r) {
            return (r.subject.isEmpty() || hasSubject(r.subject)) && hasSession(r.changci);
        },
        [](const jgXiangmuInfo& r) { return std::tie(r.id); },
        [&](QList<jgXiangmuInfo> items) { AssignXiangmuInfo(cur.XiangmuInfo, items); });
    saved.XiangmuInfo = cur.XiangmuInfo;

    ReadFirstOfEachKey<jgKaochangInfo>(
        tables, "KaochangInfo", kTakeEveryRecord, [](const jgKaochangInfo& r) { return std::tie(r.id); },
        [&](QList<jgKaochangInfo> rooms) { AssignKaochangInfo(cur.KaochangInfo, rooms); });
    saved.KaochangInfo = cur.KaochangInfo;

    // A room serves one item per session.
    ReadFirstOfEachKey<jgXiangmu_Kaochang>(
        tables, "Xiangmu_Kaochang",
        [&](const jgXiangmu_Kaochang& r) {
            return hasItem(r.xiangmu) && hasSession(r.changci) && hasExamRoom(r.kaochang) &&
                   r.teacher_num >= 1;
        },
        [](const jgXiangmu_Kaochang& r) { return std::tie(r.changci, r.kaochang); },
        [&](QList<jgXiangmu_Kaochang> rooms) { AssignXiangmuKaochang(cur.Xiangmu_Kaochang, rooms); });
    saved.Xiangmu_Kaochang = cur.Xiangmu_Kaochang;

    ReadFirstOfEachKey<jgXiangmu_Teacher>(
        tables, "Xiangmu_Teacher",
        [&](const jgXiangmu_Teacher& r) { return hasItem(r.xiangmu) && hasTeacher(r.teacher); },
        [](const jgXiangmu_Teacher& r) { return std::tie(r.xiangmu, r.teacher); },
        [&](QList<jgXiangmu_Teacher> teachers) { AssignXiangmuTeacher(cur.Xiangmu_Teacher, teachers); });
    saved.Xiangmu_Teacher = cur.Xiangmu_Teacher;

    ReadFirstOfEachKey<jgKaochang_Banji>(
        tables, "Kaochang_Banji",
        [&](const jgKaochang_Banji& r) { return hasExamRoom(r.kaochang) && hasClass(r.banji); },
        [](const jgKaochang_Banji& r) { return std::tie(r.kaochang, r.banji); },
        [&](QList<jgKaochang_Banji> classes) { AssignKaochangBanji(cur.Kaochang_Banji, classes); });
    saved.Kaochang_Banji = cur.Kaochang_Banji;

    // The invigilations are read before the counts, which close the file.
    // A teacher invigilates once per session.
    ReadFirstOfEachKey<jgKaochang_Teacher>(
        tables, "Kaochang_Teacher",
        [&](const jgKaochang_Teacher& r) {
            return hasExamRoom(r.kaochang) && hasTeacher(r.teacher) && hasSession(r.changci) &&
                   hasItem(r.xiangmu);
        },
        [](const jgKaochang_Teacher& r) { return std::tie(r.changci, r.teacher); },
        [&](QList<jgKaochang_Teacher> invigilations) {
            AssignKaochangTeacher(cur.Kaochang_Teacher, invigilations);
        });
    saved.Kaochang_Teacher = cur.Kaochang_Teacher;

    ReadFirstOfEachKey<jgTeacherJiankaoCishu>(
        tables, "TeacherJiankaoCishu", [&](const jgTeacherJiankaoCishu& r) { return hasTeacher(r.teacher); },
        [](const jgTeacherJiankaoCishu& r) { return std::tie(r.teacher); },
        [&](QList<jgTeacherJiankaoCishu> counts) { cur.Teacher_JiankaoCishu.Assign(std::move(counts)); });
    saved.Teacher_JiankaoCishu = cur.Teacher_JiankaoCishu;
}

}  // namespace quorvan::xml
