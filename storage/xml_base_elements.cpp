// The elements of the school, the base data and the course assignment in the XML timetable file.

#include <QSet>
#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "document/course_doc.h"
#include "document/remaining_periods.h"
#include "storage/record_fields.h"
#include "storage/xml_elements.h"

namespace quorvan::xml {

namespace {

// The leave kinds' table element names the full name "name", the other tables of the record "quancheng".
constexpr auto kLeaveKindFields = WithXmlName(RecordFields<jgQingjiaXingzhi>::kFields, "quancheng", "name");

// Adds an empty element that holds a table's records; the name is converted as Latin-1, so it must
// be plain ASCII.
MarkupNode* AddTable(MarkupNode* root, const char* name) {
    return MarkupNode::AddChild(root, QString::fromLatin1(name), QString());
}

// The value goes through EscapeText before it becomes the element's text, so callers pass it
// unescaped.
MarkupNode* AddText(MarkupNode* parent, const char* name, const QString& value) {
    return MarkupNode::AddChild(parent, QString::fromLatin1(name), EscapeText(value));
}

// Merged-class courses: the fields, then one nested "child" holding a `banji` per class. A course
// with fewer than two classes refuses the whole build.
QString WriteMergedCourses(const HebankeTable& courses, MarkupNode* root) {
    MarkupNode* table = AddTable(root, "Hebanke");
    for (const jgHebankeT& course : courses.CoursesById()) {
        // A course's class pairs are taken as the index range first..last, so their count is last
        // - first + 1. For example, first 4 and last 5 give two classes and the course is written,
        // while first 4 and last 4 give one and the build is refused.
        const int first = FindHebankeClassesFirst(courses, course.id);
        const int last = FindHebankeClassesLast(courses, course.id);
        // A negative first means the course has no class at all. Returning here stops at the first
        // bad course, and nothing added to `root` so far is removed.
        if (first < 0 || last - first + 1 < 2) {
            return QStringLiteral("合班课有错误:合班的班级数小于了2班\r\n") + course.id;
        }
        MarkupNode* record = WriteRecord<jgHebankeT>(table, course);
        MarkupNode* classes = MarkupNode::AddChild(record, QStringLiteral("child"), QString());
        // Each class becomes a "banji" text element inside the one "child", which is the layout
        // ReadMergedCourses scans.
        for (int i = first; i <= last; ++i)
            AddText(classes, "banji", GetHebankeClassPairAt(courses, i).banji);
    }
    return QString();
}

// Alternate-week courses: the class (the first one; the record holds one), the id and the number,
// then one "child" per lesson. A course without exactly two lessons refuses the whole build.
QString WriteAlternateCourses(const DanshuangkeTable& courses, MarkupNode* root) {
    MarkupNode* table = AddTable(root, "DanshuangKe");
    for (const jgDanshuangke_id& course : courses.Ids()) {
        const int first = FindDanshuangkeEntryFirst(courses, course.id);
        const int last = FindDanshuangkeEntryLast(courses, course.id);
        // For example, entries 7 and 8 make exactly two and pass; a course with one or three
        // entries returns the refusal together with its id.
        if (first < 0 || last - first + 1 != 2) {
            return QStringLiteral("单双周课有错:同一门单双周课不为两门课 \r\n") + course.id;
        }
        // The course record is a bare "child" filled here, not one made by WriteRecord, so the
        // class, the fields and the lessons all sit side by side in it.
        MarkupNode* record = MarkupNode::AddChild(table, QStringLiteral("child"), QString());
        const int firstClass = FindDanshuangkeClassByIdFirst(courses, course.id);
        // The class goes first and the id fields come before the lessons because
        // ReadAlternateCourses hands each lesson the class and id met before it.
        AddText(record, "banji", GetDanshuangkeClassByIdAt(courses, firstClass).banji);
        WriteFields<jgDanshuangke_id>(record, course);
        for (int i = first; i <= last; ++i) {
            WriteRecord<jgDanshuangKeT>(record, GetDanshuangkeEntryAt(courses, i));
        }
    }
    return QString();
}

// Combined courses are written as they are, with no test that can refuse the build.
void WriteCombinedCourses(const ZuhekeTable& courses, MarkupNode* root) {
    MarkupNode* table = AddTable(root, "zuheke");
    for (const jgzuheke_id& id : courses.Ids()) {
        // The course is fetched with its class list and its member list, and each list is written
        // under its own nested element below.
        const jgzuheke course = GetCombinedCourse(courses, id.id);
        MarkupNode* record = WriteRecord<jgzuheke>(table, course);
        // The "banji" and "kecheng" wrappers are the names ReadCombinedCourses looks for among a
        // course's parts.
        MarkupNode* classes = MarkupNode::AddChild(record, QStringLiteral("banji"), QString());
        for (const jgzuheke_banji& c : course.banji) WriteRecord<jgzuheke_banji>(classes, c);
        MarkupNode* members = MarkupNode::AddChild(record, QStringLiteral("kecheng"), QString());
        for (const jgzuheke_kecheng& m : course.kecheng) WriteRecord<jgzuheke_kecheng>(members, m);
    }
}

}  // namespace

// Returns an empty string when every element is written, or else the refusal message of the first
// merged or alternate-week course that fails.
QString WriteBaseElements(const DocData& data, MarkupNode* root) {
    const DocTables& t = data.tables;
    MarkupNode* school = AddTable(root, "SchoolInfo");
    // The school head's fields go straight into the SchoolInfo element with no record child, which
    // is how ReadSchool reads them back.
    WriteFields<jgSchoolInfoHead>(school, data.SchoolInfo.Head());

    WriteTable(root, "XingqiInfo", data.SchoolInfo.xingqi_info.ByTian());
    MarkupNode* cells = AddTable(root, "TimesliceInfo");
    // Each timeslice is written as its single numeric code in a "ts" element; both readers read
    // that code back with ReadTs.
    for (const Timeslice& ts : data.SchoolInfo.timeslice_info.Items()) {
        MarkupNode* record = MarkupNode::AddChild(cells, QStringLiteral("child"), QString());
        MarkupNode::AddChild(record, QStringLiteral("ts"), QString::number(ts.Code()));
    }
    WriteTable(root, "kejie_info", t.kejie_info.Items());
    WriteTable(root, "SubjectInfo", t.SubjectInfo.ById());
    WriteTable(root, "GradeInfo", t.GradeInfo.ById());
    WriteTable(root, "BanjiInfo", t.BanjiInfo.ById());
    WriteTable(root, "JiaoyanInfo", t.JiaoyanzuInfo.ById());
    WriteTable(root, "TeacherInfo", t.TeacherInfo.ById());
    WriteTable(root, "JiaoshiInfo", t.JiaoshiInfo.ById());
    WriteTable(root, "JiaoshiBanjiInfo", t.JiaoshiBanjiInfo.ById());
    WriteTable(root, "jintie_info", t.jintie_info.ById());
    WriteTable(root, "banzhuren_type", t.banzhuren_type.ById());
    WriteTable(root, "zhicheng_info", t.zhicheng_info.ById());
    WriteTable<jgQingjiaXingzhi>(root, "QingjiaXingzhi", t.QingjiaXingzhi.ById(), kLeaveKindFields);
    WriteTable(root, "rentoufei_fanwei", t.rentoufei_fanwei.Items());
    WriteTable(root, "GradeXuanke", t.GradeXuanke.ByClass());
    WriteTable(root, "TeacherXuanke", t.TeacherXuanke.ByTeacher());
    WriteCombinedCourses(t.zuheke, root);
    // Alternate-week courses are checked only when the merged courses passed. On either refusal,
    // Banzhuren is not written.
    QString refusal = WriteMergedCourses(t.Hebanke, root);
    if (refusal.isEmpty()) refusal = WriteAlternateCourses(t.DanshuangKe, root);
    if (!refusal.isEmpty()) return refusal;
    WriteTable(root, "Banzhuren", t.Banzhuren.ByBanji());
    return QString();
}

// Reading -------------------------------------------------------------------------------------------

namespace {

class BaseReader {
  public:
    // `cur_` and `saved_` are the table sets of the current and the saved data. Each reader fills
    // `cur_` and then copies it into `saved_`, so both hold the same tables after Run.
    BaseReader(CCourseDoc& doc, const TableIndex& tables)
        : doc_(doc), tables_(tables), cur_(doc.MutableCurrent().tables), saved_(doc.MutableSaved().tables) {}

    // The order matters because each table is tested against tables read before it. Grades come
    // before classes, teaching groups and titles before teachers, room kinds before rooms, days
    // and the school head before timeslices, and allowance kinds and hours before the assignments.
    // Assignments and combined courses come before merged courses, whose period counts include
    // them.
    void Run() {
        ReadSchool();
        ReadWeekdays();
        ReadTimeslices();
        ReadPeriodTimes();
        ReadNamed<jgzhicheng_info>(cur_.zhicheng_info, "zhicheng_info");
        saved_.zhicheng_info = cur_.zhicheng_info;
        ReadNamed<jgbanzhuren_type>(cur_.banzhuren_type, "banzhuren_type");
        saved_.banzhuren_type = cur_.banzhuren_type;
        ReadFeeRanges();
        ReadSubjects();
        // Every grade is taken; a negative class count is raised to 0.
        ReadNamed<jgGradeInfo>(cur_.GradeInfo, "GradeInfo", [](jgGradeInfo& g) {
            if (g.banjinum < 0) g.banjinum = 0;
            return true;
        });
        saved_.GradeInfo = cur_.GradeInfo;
        ReadClasses();
        ReadNamed<jgJiaoyanInfo>(cur_.JiaoyanzuInfo, "JiaoyanInfo");
        saved_.JiaoyanzuInfo = cur_.JiaoyanzuInfo;
        ReadTeachers();
        ReadNamed<jgJiaoshiInfo>(cur_.JiaoshiInfo, "JiaoshiInfo");
        saved_.JiaoshiInfo = cur_.JiaoshiInfo;
        ReadRooms();
        ReadNamed<jgQingjiaXingzhi>(cur_.QingjiaXingzhi, "QingjiaXingzhi", kTakeEveryRecord,
                                    kLeaveKindFields);
        saved_.QingjiaXingzhi = cur_.QingjiaXingzhi;
        ReadNamed<jgjintie_info>(cur_.jintie_info, "jintie_info");
        saved_.jintie_info = cur_.jintie_info;
        ReadHours();
        ReadAssignments();
        ReadCombinedCourses();
        ReadMergedCourses();
        ReadAlternateCourses();
        ReadHeadTeachers();
    }

  private:
    bool HasClass(const QString& id) const { return cur_.BanjiInfo.FindById(id) >= 0; }
    bool HasSubject(const QString& id) const { return cur_.SubjectInfo.FindById(id) >= 0; }
    bool HasTeacher(const QString& id) const { return cur_.TeacherInfo.FindById(id) >= 0; }
    // An empty id means no room kind and passes.
    bool HasRoomKindOrNone(const QString& id) const {
        return id.isEmpty() || cur_.JiaoshiInfo.FindById(id) >= 0;
    }
    // An allowance kind that names no kind of the table is emptied.
    void CheckJintie(QString& jintie) const {
        // An empty value stays empty either way.
        if (cur_.jintie_info.FindById(jintie) < 0) jintie.clear();
    }

    // Tables keyed by id whose only further test is `check`: a record whose id an earlier record of
    // the table holds is dropped, the others added. The tables start empty; the records taken are
    // handed over at once, so each order is sorted once.
    template <class R, class Table, class Check>
    void ReadNamed(Table& table, const char* name, Check check, FieldSpan<R> fields = FieldsOf<R>()) {
        // `check` is wrapped so that ReadKeyed can call it with the record it may amend.
        ReadKeyed<R>(
            name, [&](R& r) { return check(r); }, [&](QList<R> records) { table.Assign(std::move(records)); },
            fields);
    }
    template <class R, class Table>
    void ReadNamed(Table& table, const char* name) {
        // Takes every record, so only a repeated id drops one.
        ReadNamed<R>(table, name, kTakeEveryRecord);
    }
    // Every record of the table element that `take` accepts (it may amend it) and whose id no record
    // taken before holds, handed to `assign` at once.
    template <class R, class Take, class Assign>
    void ReadKeyed(const char* name, Take take, Assign assign, FieldSpan<R> fields = FieldsOf<R>()) {
        QList<R> taken;
        QSet<QString> ids;
        ForEachRecord(tables_.Find(name), [&](pugi::xml_node node) {
            R r;
            ReadFields<R>(node, r, fields);
            // The id is claimed only after `take` accepts the record. If the first record with id
            // "A" is refused by `take`, a later record with "A" can still be taken.
            if (!take(r) || ids.contains(r.id)) return;
            ids.insert(r.id);
            taken.append(std::move(r));
        });
        assign(std::move(taken));
    }

    void ReadSchool() {
        const pugi::xml_node node = tables_.Find("SchoolInfo");
        // A missing element or one without children leaves the school head as it was.
        if (!node || !node.first_child()) return;
        jgSchoolInfoHead head;
        ReadFields<jgSchoolInfoHead>(node, head);
        // A negative number of weekdays becomes 1, and any negative count of periods becomes 0;
        // for example, Mornum -2 is read as 0.
        if (head.WeekDayNum < 0) head.WeekDayNum = 1;
        for (int32_t* count : {&head.zaodunum, &head.Mornum, &head.Aftnum, &head.Evenum}) {
            if (*count < 0) *count = 0;
        }
        doc_.MutableCurrent().SchoolInfo.Head() = head;
        doc_.MutableSaved().SchoolInfo.Head() = head;
    }

    void ReadWeekdays() {
        QList<jgXingqiInfo> days;
        ForEachRecord(tables_.Find("XingqiInfo"), [&](pugi::xml_node node) {
            jgXingqiInfo day;
            ReadFields<jgXingqiInfo>(node, day);
            // Day numbers below 1 are raised to 1. Days 0 and 1 then both become day 1, and Assign
            // drops the repeat.
            if (day.tian < 1) day.tian = 1;
            days.append(day);
        });
        cur_.XingqiInfo.Assign(days);  // drops a repeated day number
        saved_.XingqiInfo = cur_.XingqiInfo;
        // The day table is also kept in the school data of both the current and the saved
        // document.
        doc_.MutableCurrent().SchoolInfo.xingqi_info = cur_.XingqiInfo;
        doc_.MutableSaved().SchoolInfo.xingqi_info = cur_.XingqiInfo;
    }

    void ReadTimeslices() {
        // This uses the school head that ReadSchool stored, so the period counts below are the
        // ones read from the file.
        const jgSchoolInfo& school = doc_.current.SchoolInfo;
        QList<Timeslice> cells;
        ForEachRecord(tables_.Find("TimesliceInfo"), [&](pugi::xml_node node) {
            bool found = false;
            Timeslice ts(0, 0, 0);
            for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
                if (!NameIs(field, "ts")) continue;
                // When a record has several "ts" fields, the last one wins.
                ts = ReadTs(field);
                found = true;
            }
            // A cell is dropped when it has no code, its part is outside 0..3, its period exceeds
            // the school's count for that part, or its day is not a read weekday. For example,
            // period 5 in a part whose count is 4 is dropped.
            if (!found || ts.part < 0 || ts.part > 3) return;
            if (ts.period > school.GetPeriodCount(ts.part) || !cur_.XingqiInfo.Contains(ts.day)) return;
            cells.append(ts);
        });
        cur_.TimesliceInfo.Assign(std::move(cells));  // keeps the first cell of a code
        saved_.TimesliceInfo = cur_.TimesliceInfo;
        doc_.MutableCurrent().SchoolInfo.timeslice_info = cur_.TimesliceInfo;
        doc_.MutableSaved().SchoolInfo.timeslice_info = cur_.TimesliceInfo;
    }

    void ReadPeriodTimes() {
        QList<jgkejie_info> periods;
        ForEachRecord(tables_.Find("kejie_info"), [&](pugi::xml_node node) {
            jgkejie_info period;
            ReadFields<jgkejie_info>(node, period);
            // A period number below 1 becomes 1 before the part is tested, so two such records of
            // one part collide and only the first is kept.
            if (period.kejie < 1) period.kejie = 1;
            if (period.wubie < 0 || period.wubie > 3) return;
            periods.append(period);
        });
        // The first record of a part of day and period is kept.
        KeepFirstOfEachKey(periods, [](const jgkejie_info& a, const jgkejie_info& b) {
            // The comparator orders by part of day and then by period, and KeepFirstOfEachKey
            // treats a 0 result as the same key.
            return a.wubie != b.wubie ? Sign(a.wubie, b.wubie) : Sign(a.kejie, b.kejie);
        });
        AssignKejieInfo(cur_.kejie_info, std::move(periods));
        CopyKejieInfoTable(saved_.kejie_info, cur_.kejie_info);
        CopyKejieInfoTable(doc_.MutableCurrent().SchoolInfo.kejie_info, cur_.kejie_info);
        CopyKejieInfoTable(doc_.MutableSaved().SchoolInfo.kejie_info, cur_.kejie_info);
    }

    void ReadFeeRanges() {
        // Every fee range is taken; only a repeated id drops one.
        ReadKeyed<jgrentoufei_fanwei>("rentoufei_fanwei", kTakeEveryRecord,
                                      [&](QList<jgrentoufei_fanwei> ranges) {
                                          AssignRentoufeiFanwei(cur_.rentoufei_fanwei, std::move(ranges));
                                      });
        saved_.rentoufei_fanwei = cur_.rentoufei_fanwei;
    }

    void ReadSubjects() {
        // A subject is taken only when its type is 1 through 4.
        ReadKeyed<jgSubjectInfo>(
            "SubjectInfo",
            [](const jgSubjectInfo& subject) { return subject.type >= 1 && subject.type <= 4; },
            [&](QList<jgSubjectInfo> subjects) { cur_.SubjectInfo.Assign(std::move(subjects)); });
        saved_.SubjectInfo = cur_.SubjectInfo;
    }

    void ReadClasses() {
        ReadKeyed<jgBanjiInfo>(
            "BanjiInfo",
            [&](jgBanjiInfo& banji) {
                // A negative pupil count becomes 0. A class whose grade was not read is dropped.
                if (banji.num < 0) banji.num = 0;
                return cur_.GradeInfo.FindById(banji.grade) >= 0;
            },
            [&](QList<jgBanjiInfo> classes) { cur_.BanjiInfo.Assign(std::move(classes)); });
        saved_.BanjiInfo = cur_.BanjiInfo;
    }

    void ReadTeachers() {
        ReadKeyed<jgTeacherInfo>(
            "TeacherInfo",
            [&](jgTeacherInfo& teacher) {
                // `grade` is emptied when JiaoyanzuInfo lacks it and `zhicheng` when zhicheng_info
                // lacks it. Only an unknown `jiaoyanzu` drops the teacher.
                if (cur_.JiaoyanzuInfo.FindById(teacher.grade) < 0) teacher.grade.clear();
                if (cur_.zhicheng_info.FindById(teacher.zhicheng) < 0) teacher.zhicheng.clear();
                return cur_.JiaoyanzuInfo.FindById(teacher.jiaoyanzu) >= 0;
            },
            [&](QList<jgTeacherInfo> teachers) { cur_.TeacherInfo.Assign(std::move(teachers)); });
        saved_.TeacherInfo = cur_.TeacherInfo;
    }

    void ReadRooms() {
        ReadKeyed<jgJiaoshiBanjiInfo>(
            "JiaoshiBanjiInfo",
            [&](const jgJiaoshiBanjiInfo& room) { return cur_.JiaoshiInfo.FindById(room.jiaoshi) >= 0; },
            [&](QList<jgJiaoshiBanjiInfo> rooms) { cur_.JiaoshiBanjiInfo.Assign(std::move(rooms)); });
        saved_.JiaoshiBanjiInfo = cur_.JiaoshiBanjiInfo;
    }

    void ReadHours() {
        // The first record of a class and subject is kept; the table is filled after the last.
        QList<jgGradeXuanke> taken;
        std::set<std::pair<QString, QString>> pairs;
        ForEachRecord(tables_.Find("GradeXuanke"), [&](pugi::xml_node node) {
            jgGradeXuanke hours;
            ReadFields<jgGradeXuanke>(node, hours);
            if (!HasClass(hours.grade) || !HasSubject(hours.subject) || !HasRoomKindOrNone(hours.jiaoshi))
                return;
            // The test `num < 1` comes first, so a refused record does not claim its class and
            // subject pair.
            if (hours.num < 1 || !pairs.insert({hours.grade, hours.subject}).second) return;
            taken.append(hours);
        });
        cur_.GradeXuanke.Assign(taken);
        saved_.GradeXuanke = cur_.GradeXuanke;
    }

    // The periods given out by what was read so far, kept up to date by the reader of a table, which
    // fills the table after its last record.
    AssignedPeriodCounts PeriodsGivenOut() const {
        return AssignedPeriodCounts(
            PeriodTables{cur_.GradeXuanke, cur_.TeacherXuanke, cur_.Hebanke, cur_.DanshuangKe, cur_.zuheke});
    }

    void ReadAssignments() {
        // The assignments taken so far: their triples, and their periods.
        QList<jgTeacherXuanke> taken;
        std::set<std::tuple<QString, QString, QString>> triples;
        // At this point the counts hold the hours only, because no assignment or course table has
        // been read yet.
        AssignedPeriodCounts periods = PeriodsGivenOut();
        ForEachRecord(tables_.Find("TeacherXuanke"), [&](pugi::xml_node node) {
            jgTeacherXuanke a;
            ReadFields<jgTeacherXuanke>(node, a);
            // An unknown allowance kind is emptied before the tests, so it never drops the record.
            CheckJintie(a.jintie);
            if (!HasClass(a.banji) || !HasSubject(a.subject) || !HasTeacher(a.teacher)) return;
            if (!cur_.GradeXuanke.Has(a.banji, a.subject)) return;
            // The periods must fit what is left for the class and subject. For example, a num of 3
            // is refused when Remaining gives 2.
            if (a.num < 1 || a.num > periods.Remaining(a.banji, a.subject)) return;
            // The triple is claimed only after the period test passes, and TakeAssignment then
            // lowers what later records of the same class and subject may take.
            if (!triples.insert({a.teacher, a.banji, a.subject}).second) return;
            periods.TakeAssignment(a);
            taken.append(a);
        });
        cur_.TeacherXuanke.Assign(taken);
        saved_.TeacherXuanke = cur_.TeacherXuanke;
    }

    void ReadCombinedCourses() {
        QList<jgzuheke> taken;
        QSet<QString> ids;
        ForEachRecord(tables_.Find("zuheke"), [&](pugi::xml_node node) {
            jgzuheke course;
            // Nested "banji" and "kecheng" parts are handed to the two list readers while the
            // fields are read.
            ReadFields<jgzuheke>(node, course, FieldsOf<jgzuheke>(), [&](pugi::xml_node part) {
                if (NameIs(part, "banji")) ReadCombinedClasses(part, course);
                if (NameIs(part, "kecheng")) ReadCombinedMembers(part, course);
            });
            // A combined course needs at least two members, at least one class, a non-empty id not
            // taken before, and a num of at least 1.
            if (course.kecheng.size() < 2 || course.banji.isEmpty() || course.id.isEmpty()) return;
            if (ids.contains(course.id) || course.num < 1) return;
            ids.insert(course.id);
            // Each nested class and member gets the course's id, whatever id it held in the file.
            for (jgzuheke_banji& c : course.banji) c.id = course.id;
            for (jgzuheke_kecheng& m : course.kecheng) m.id = course.id;
            taken.append(course);
        });
        AssignZuhekeCourses(cur_.zuheke, taken);
        saved_.zuheke = cur_.zuheke;
    }

    void ReadCombinedClasses(pugi::xml_node list, jgzuheke& course) const {
        for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
            if (!NameIs(node, "child")) continue;
            jgzuheke_banji c;
            ReadFields<jgzuheke_banji>(node, c);
            // A class is kept once per course and only when it was read.
            if (!course.HasBanji(c.banji) && HasClass(c.banji)) course.banji.append(c);
        }
    }

    void ReadCombinedMembers(pugi::xml_node list, jgzuheke& course) const {
        for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling()) {
            if (!NameIs(node, "child")) continue;
            jgzuheke_kecheng m;
            ReadFields<jgzuheke_kecheng>(node, m);
            CheckJintie(m.jintie);
            // A member is dropped when it repeats one held, names an unknown room kind, names an
            // unknown teacher, or names an unknown subject; an empty teacher is allowed.
            if (course.HasKecheng(m) || !HasRoomKindOrNone(m.jiaoshi)) continue;
            if (!m.teacher.isEmpty() && !HasTeacher(m.teacher)) continue;
            if (HasSubject(m.subject)) course.kecheng.append(m);
        }
    }

    void ReadMergedCourses() {
        QList<jghebanke> taken;
        QSet<QString> ids;
        // The counts include the assignments and the combined courses read before, so a merged
        // course can only use periods those left.
        AssignedPeriodCounts periods = PeriodsGivenOut();
        ForEachRecord(tables_.Find("Hebanke"), [&](pugi::xml_node node) {
            jgHebankeT course;
            QList<QString> classes;
            // The classes are tested when met, against the id, subject and periods read before them.
            ReadFields<jgHebankeT>(node, course, FieldsOf<jgHebankeT>(), [&](pugi::xml_node part) {
                if (!NameIs(part, "child")) return;
                for (pugi::xml_node c = part.first_child(); c; c = c.next_sibling()) {
                    if (!NameIs(c, "banji")) continue;
                    const QString banji = ReadText(c);
                    if (classes.contains(banji) || !cur_.GradeXuanke.Has(banji, course.subject)) continue;
                    if (!HasClass(banji)) continue;
                    // For example, with num 2 a class whose remaining count is 1 is skipped, and
                    // the course may then fall below two classes.
                    if (periods.Remaining(banji, course.subject) >= course.num) classes.append(banji);
                }
            });
            CheckJintie(course.jintie);
            // Unlike a combined member or an alternate-week lesson, a merged course needs a known
            // teacher.
            if (!HasTeacher(course.teacher) || !HasSubject(course.subject) ||
                !HasRoomKindOrNone(course.jiaoshi)) {
                return;
            }
            // The two-class test counts only the classes that passed the filters above, and the id
            // is claimed only when the course is taken.
            if (classes.size() < 2 || ids.contains(course.id) || course.num < 1) return;
            ids.insert(course.id);
            jghebanke merged{course, {}};
            for (const QString& banji : classes) merged.banji.append(jgHebankeB{course.id, banji});
            // The merged course's periods are taken from the counts so that later merged courses
            // see less.
            periods.TakeHebanke(merged);
            taken.append(merged);
        });
        AssignHebankeCourses(cur_.Hebanke, taken);
        saved_.Hebanke = cur_.Hebanke;
    }

    void ReadAlternateCourses() {
        QList<jgdanshuangke> read;
        ForEachRecord(tables_.Find("DanshuangKe"), [&](pugi::xml_node node) {
            jgdanshuangke course;
            // Unlike the class and the lessons, the id and num are gathered here first and copied
            // into `course` afterwards.
            jgDanshuangke_id head;  // the id and the number, as read so far
            QString banji;
            ReadFields<jgDanshuangke_id>(node, head, FieldsOf<jgDanshuangke_id>(), [&](pugi::xml_node part) {
                if (NameIs(part, "banji")) banji = ReadText(part);
                if (!NameIs(part, "child")) return;
                // The id read so far is set before each lesson, so ReadAlternateEntry stamps the
                // lesson with it.
                course.id = head.id;
                ReadAlternateEntry(part, banji, course);
            });
            // No test of the lesson count or of the class is made here, so the course is kept even
            // with fewer than two lessons; the writer refuses a course without exactly two.
            course.id = head.id;
            course.num = head.num;
            // The record holds one class; it is empty when no "banji" part was met.
            course.banji.append(jgDanshuangKeB{course.id, banji});
            read.append(course);
        });
        AssignDanshuangkeCourses(cur_.DanshuangKe, read);  // keeps the first course of an id
        saved_.DanshuangKe = cur_.DanshuangKe;
    }

    void ReadAlternateEntry(pugi::xml_node node, const QString& banji, jgdanshuangke& course) const {
        jgDanshuangKeT e;
        ReadFields<jgDanshuangKeT>(node, e);
        CheckJintie(e.jintie);
        for (const jgDanshuangKeT& held : course.kecheng) {
            // A lesson is refused when a held one has the same teacher and subject or the same
            // week. With `ds` limited to 1 or 2 below, a course holds at most two lessons.
            if ((held.teacher == e.teacher && held.subject == e.subject) || held.ds == e.ds) return;
        }
        // `banji` is the class met before this lesson, so a lesson that comes before the class is
        // tested against an empty class.
        if (!cur_.GradeXuanke.Has(banji, e.subject)) return;
        if (!e.teacher.isEmpty() && !HasTeacher(e.teacher)) return;
        if (!HasSubject(e.subject) || !HasRoomKindOrNone(e.jiaoshi)) return;
        if (e.ds != 1 && e.ds != 2) return;
        e.id = course.id;
        course.kecheng.append(e);
    }

    void ReadHeadTeachers() {
        QList<jgBanzhuren> heads;
        ForEachRecord(tables_.Find("Banzhuren"), [&](pugi::xml_node node) {
            jgBanzhuren r;
            ReadFields<jgBanzhuren>(node, r);
            // An unknown head-teacher type is emptied. Only an unknown class or teacher drops the
            // record.
            if (cur_.banzhuren_type.FindById(r.banzhuren_type) < 0) r.banzhuren_type.clear();
            if (HasClass(r.banji) && HasTeacher(r.teacher)) heads.append(r);
        });
        // The first record of a class and teacher is kept.
        KeepFirstOfEachKey(heads, &BanzhurenSet::ComparePairs);
        cur_.Banzhuren.Assign(std::move(heads));
        saved_.Banzhuren = cur_.Banzhuren;
    }

    CCourseDoc& doc_;
    const TableIndex& tables_;
    DocTables& cur_;
    DocTables& saved_;
};

}  // namespace

// A fresh reader runs once per call. The constraint elements' reader looks classes, subjects,
// teachers, days and cells up in the tables this reader fills.
void ReadBaseElements(CCourseDoc& doc, const TableIndex& tables) { BaseReader(doc, tables).Run(); }

}  // namespace quorvan::xml
