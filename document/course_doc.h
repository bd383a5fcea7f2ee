#pragma once
// The one in-memory timetable: every data kind as a baseline (the data as of the last load or save) and
// a current copy (what forms show and edit, what the engines read and the savers write), the lessons'
// added-lessons set, and the fields that describe the open file. Every change goes through the
// data-editing operations below, which set the modified flag and announce the change to the observers
// with a view-update hint fixed per table and operation.

#include <QByteArray>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

#include "model/banji_huchi_set.h"
#include "model/banji_info_set.h"
#include "model/banzhuren_set.h"
#include "model/banzhuren_type_set.h"
#include "model/changci_info_set.h"
#include "model/course_all_set.h"
#include "model/daike_set.h"
#include "model/danshuangke_table.h"
#include "model/fangjia_table.h"
#include "model/grade_info_table.h"
#include "model/grade_xuanke_table.h"
#include "model/hebanke_table.h"
#include "model/jiaoshi_banji_table.h"
#include "model/jiaoyan_huodong_table.h"
#include "model/jintie_info_table.h"
#include "model/kaochang_banji_table.h"
#include "model/kaochang_info_table.h"
#include "model/kaochang_teacher_table.h"
#include "model/kejie_info_table.h"
#include "model/kepai_list.h"
#include "model/print_course_hang.h"
#include "model/quanxiao_gudingke_table.h"
#include "model/rentoufei_fanwei_table.h"
#include "model/school_info.h"
#include "model/subject_constraint_tables.h"
#include "model/subject_info_table.h"
#include "model/subject_res_day_huchi_table.h"
#include "model/teacher_constraint_tables.h"
#include "model/teacher_gongzuoliang.h"
#include "model/teacher_info_table.h"
#include "model/teacher_jiankao_cishu_table.h"
#include "model/teacher_liangpai_table.h"
#include "model/teacher_res_kejie_huchi_table.h"
#include "model/teacher_xuanke_table.h"
#include "model/timeslice.h"
#include "model/xiangmu_info_table.h"
#include "model/xiangmu_kaochang_table.h"
#include "model/xiangmu_teacher_table.h"
#include "model/xingqi_info.h"
#include "model/zhengke_zaodu_table.h"
#include "model/zuheke_table.h"
#include "model/zuoxi_shijian_table.h"

namespace quorvan {

// Every data kind but the school record and the lessons, one copy, in the document's order. Members
// are named after the tables of the timetable files.
struct DocTables {
    XingqiInfoTable XingqiInfo;                             // days of the cycle
    KejieInfoTable kejie_info;                              // period times and titles
    TimesliceSet TimesliceInfo;                             // the school's cells open for scheduling
    QuanxiaoGudingkeTable quanxiao_gudingke;                // school-wide fixed lessons
    SubjectInfoTable SubjectInfo;                           // subjects
    JintieInfoTable jintie_info;                            // allowance kinds
    GradeInfoTable GradeInfo;                               // grades
    BanjiInfoSet BanjiInfo;                                 // classes
    JiaoyanInfoTable JiaoyanzuInfo;                         // teaching-research groups
    JiaoyanHuodongTable jiaoyan_huodong_ts;                 // activity cells of the groups
    TeacherInfoTable TeacherInfo;                           // teachers
    QingjiaXingzhiSet QingjiaXingzhi;                       // leave kinds
    JiaoshiInfoTable JiaoshiInfo;                           // room kinds
    JiaoshiBanjiTable JiaoshiBanjiInfo;                     // rooms and venues
    ZhichengTable zhicheng_info;                            // professional titles
    BanzhurenTypeSet banzhuren_type;                        // head-teacher kinds
    RentoufeiFanweiTable rentoufei_fanwei;                  // per-head fee ranges
    PrintCourseHangTable print_course_hang;                 // rows of the printed timetable
    GradeXuankeTable GradeXuanke;                           // teaching hours of each class per subject
    TeacherXuankeTable TeacherXuanke;                       // teacher course assignments
    HebankeTable Hebanke;                                   // merged-class courses
    DanshuangkeTable DanshuangKe;                           // alternate-week courses
    BanzhurenSet Banzhuren;                                 // head teachers
    ZuhekeTable zuheke;                                     // combined courses
    FangjiaTable Fangjia;                                   // holidays
    KepaiList changdi_res_kepai;                            // period availability of venues
    SubjectLiantangTable SubjectLiantang;                   // consecutive periods of subjects
    ZhengkeZaoduTable ZhengkeZaodu;                         // main course and morning-reading links
    SubjectResDayHuchiTable SubjectResDayHuchi;             // daily mutual exclusion of subjects
    SubjectResDayNumTable SubjectResDayNum;                 // per-day counts of subjects
    SubjectResKepaiTable SubjectResKepai;                   // period availability of subjects
    SubjectResQuanxiaoTable SubjectResQuanxiao;             // school-wide simultaneity of subjects
    SubjectResWeekKejieNumTable SubjectResWeekKejieNum;     // weekly counts of subjects per period
    SubjectResWeekWubieNumTable SubjectResWeekWubieNum;     // weekly counts of subjects per part of day
    SubjectResJiangeDaynumTable subject_res_jiange_daynum;  // spacing of a subject's lessons in days
    TeacherResDayNumTable TeacherResDayNum;                 // per-day counts of teachers
    TeacherResKejieHuchiTable TeacherResKejieHuchi;         // mutual exclusion of teachers' periods
    TeacherResKepaiTable TeacherResKepai;                   // period availability of teachers
    TeacherResWeekKejieNumTable TeacherResWeekKejieNum;     // weekly counts of teachers per period
    TeacherResWeekWubieNumTable TeacherResWeekWubieNum;     // weekly counts of teachers per part of day
    TeacherLiangpaiTable teacher_res_liangpai;              // consecutive-period limits of teachers
    KepaiList banji_res_kepai;                              // period availability of classes
    TimesliceSet Banzhuren_guding_timeslice;                // head teachers' fixed cells
    BanjiHuchiSet banji_res_huchi;                          // class-pair exclusions
    DaikeSet Daike;                                         // substitute teaching
    ZuoxiShijianTable ZuoxiShijian;                         // daily schedule
    ChangciInfoSet ChangciInfo;                             // examination sessions
    XiangmuInfoTable XiangmuInfo;                           // examination items
    KaochangInfoTable KaochangInfo;                         // examination rooms
    KaochangBanjiTable Kaochang_Banji;                      // classes of each examination room
    KaochangTeacherTable Kaochang_Teacher;                  // invigilation
    XiangmuKaochangTable Xiangmu_Kaochang;                  // rooms of each examination item
    XiangmuTeacherTable Xiangmu_Teacher;                    // teachers of each examination item
    TeacherJiankaoCishuTable Teacher_JiankaoCishu;          // invigilation counts of teachers
};

// One copy of the whole timetable.
struct DocData {
    jgSchoolInfo SchoolInfo;
    DocTables tables;
    CourseAllSet CourseAll;
};

class CCourseDoc {
  public:
    // Called with the hint of every announced change, on the thread that made it.
    using Observer = std::function<void(int hint, const void* sender)>;

    enum FileKind { kXmlFile = 1, kContainerFile = 2 };

    CCourseDoc();
    CCourseDoc(const CCourseDoc&) = delete;
    CCourseDoc& operator=(const CCourseDoc&) = delete;

    // Empties every table of both copies and the added-lessons set, resets the school record and
    // clears the modified flag. The open flag, file kind, course name and path are kept.
    void ClearAllData();
    // Makes the current data the baseline for every kind but the lessons, whose baseline the file
    // routines set themselves; empties the added-lessons set; clears the modified flag.
    void CopyWorkingToReference();
    // Makes this document a copy of `source`: both copies of every kind and the added-lessons set. The
    // open flag, file kind, course name and path stay; the modified flag is 0. A copy of itself does nothing.
    void CopyFrom(const CCourseDoc& source);

    // View-update hints. Observers are called synchronously, in the order they were added.
    int AddObserver(Observer observer);  // returns a token for RemoveObserver
    void RemoveObserver(int token);
    void UpdateAllViews(int hint, const void* sender = nullptr) const;

    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    int FileKind() const { return fileKind_; }
    void SetFileKind(int kind) { fileKind_ = kind; }
    const QString& CourseName() const { return courseName_; }
    void SetCourseNameField(const QString& name) { courseName_ = name; }
    const QString& Path() const { return path_; }
    void SetPath(const QString& path) { path_ = path; }
    // The identity of the file at Path() when it was last opened or written (empty: none), so that a
    // save can tell whether another program changed it since.
    const QByteArray& DiskStamp() const { return diskStamp_; }
    void SetDiskStamp(const QByteArray& stamp) { diskStamp_ = stamp; }

    // The data, read only: forms and engines read `current` directly and change it only through the
    // operations.
    const DocData& saved{saved_};      // baseline
    const DocData& current{current_};  // current copy
    const CourseAllSet& added_courses{
        added_courses_};  // lessons added since the baseline was taken and still present
    // Write access to the copies for the file readers, which fill a document being opened, and for the
    // generators and test fixtures that build one in place. Everything else edits through the operations.
    DocData& MutableSaved() { return saved_; }
    DocData& MutableCurrent() { return current_; }
    CourseAllSet& MutableAddedCourses() { return added_courses_; }

    // ---- school structure edits ----

    // The teacher's current lessons at the cells, for the check of busy teachers: one entry per cell
    // that has any, in the array's order, joined by ";": "(" + the cell's text + " " + subjects (with
    // rooms) + " " + classes, then ";" + the double-week side of an alternate-week pair, + ")". Empty
    // for an empty teacher id.
    QString DescribeCoursesAt(const QString& teacher, const QList<Timeslice>& timeslices) const;

    // The weekday table, the school's cells and the period times also live in the current school
    // record, which the grids read: every edit of one of them copies the whole table into it.

    // Sets the timetable name of the school record and of the document; announces 25.
    void SetCourseName(const QString& name);
    // The school's full name and short name (both 24), the first day of the term (26) and the days of
    // the cycle (27).
    void SetSchoolName(const QString& name);
    void SetSchoolJiancheng(const QString& name);
    void SetTermStart(const OleDate& date);
    void SetWeekDayNum(int count);
    // The periods of part of day 0 (morning reading), 1, 2 or 3. Removes the weekly per-period limits
    // of subjects and teachers beyond the new count in that part of day, and with a count of 0 or
    // less its weekly per-part-of-day limits; announces 66, 70, 102, 106, then 28 + part of day. A
    // count above 9 does not fit a cell code: refused (false, no change, no hint).
    bool SetZaoduNum(int count);
    bool SetMorNum(int count);
    bool SetAftNum(int count);
    bool SetEveNum(int count);
    // Weekdays, keyed by `tian`. Adding a held day changes no table (flag and hint all the same). The
    // delete removes the day's subject and teacher per-day limits and the school-wide fixed lessons
    // of that day, then the day; it announces 62, then 36 on notify, then 98 and 286. Delete and
    // modify of an absent day change nothing and return false.
    void AddXingqiInfo(jgXingqiInfo day, int notify);
    bool DeleteXingqiInfo(int notify, jgXingqiInfo day);
    bool ModifyXingqiInfo(jgXingqiInfo day, int notify);
    // The school's cells. The add announces 40 and refuses (false, no change, no hint) a cell outside
    // day 1 onward, part of day 0 to 3, period 1 to 9; a held cell stays once. The delete removes the
    // subject, teacher, class and venue restrictions at the cell, the head teachers' fixed cell (231)
    // and every lesson there, locked ones too; it announces 58, 94, 122, 41, 266, 289. Weekly and
    // per-day limits and school-wide fixed lessons stay. An absent cell changes nothing: false.
    bool AddTimeslice(Timeslice ts);
    bool DeleteTimeslice(Timeslice ts);
    // Period times, keyed (`wubie`, `kejie`): 240, 241, 242 on notify. The add inserts at the sorted
    // place without a test; delete and modify of an absent key change nothing and return false.
    void AddKejieInfo(jgkejie_info record, int notify);
    bool DeleteKejieInfo(jgkejie_info record, int notify);
    bool ModifyKejieInfo(jgkejie_info record, int notify);
    KejieInfoTable GetKejieInfo() const;    // a copy of the current period times
    TimesliceSet GetTimesliceInfo() const;  // a copy of the current school cells
    // School-wide fixed lessons, keyed by their cell: 285, 286, 287 on notify. The add inserts at the
    // cell's place without a test; delete and modify of a cell without one change nothing: false.
    void AddQuanxiaoGudingke(jgquanxiao_gudingke record, int notify);
    bool DeleteQuanxiaoGudingke(jgquanxiao_gudingke record, int notify);
    bool ModifyQuanxiaoGudingke(jgquanxiao_gudingke record, int notify);

    // ---- base data edits ----

    // Allowance kinds. The delete empties the allowance of every lesson that names the kind (hint 123
    // always); teacher assignments and special courses keep naming it. Delete and modify of an absent
    // id change nothing and return false.
    void AddJintieInfo(jgjintie_info kind, int notify);
    bool DeleteJintieInfo(int notify, jgjintie_info kind);
    bool ModifyJintieInfo(jgjintie_info kind, int notify);

    // Subjects. The delete removes the subject's class teaching hours (with their whole cascade), its
    // school-wide simultaneity limit, every main-course/morning-reading link naming it on either side and
    // its exam items, then the subject. A modify that changes the subject's kind first deletes its class
    // teaching hours. Delete and modify of an absent id change nothing and return false.
    void AddSubjectInfo(jgSubjectInfo subject, int notify);
    bool DeleteSubjectInfo(int notify, jgSubjectInfo subject);
    bool ModifySubjectInfo(int notify, jgSubjectInfo subject);

    // Printed rows, numbered by position from 0. The add inserts the row at `position` (clamped to
    // 0..count) and moves the later rows down one number (hint 277 always). The delete with `renumber`
    // moves the later rows up one number. A row number that is not held changes nothing (false).
    void AddPrintCourseHang(int position, jgprint_course_hang row);
    bool DeletePrintCourseHang(int renumber, int notify, jgprint_course_hang row);
    bool ModifyPrintCourseHang(int notify, jgprint_course_hang row);

    // Research groups. The delete removes every teacher whose group or secondary group it is (each with
    // its whole cascade; hint 16 when one went) and the group's activity slots (hint 282 when one went).
    // Delete and modify of an absent id change nothing and return false.
    void AddJiaoyanInfo(jgJiaoyanInfo group, int notify);
    bool DeleteJiaoyanInfo(int notify, jgJiaoyanInfo group);
    bool ModifyJiaoyanInfo(jgJiaoyanInfo group, int notify);

    // Activity slots of the research groups, keyed by group id and timeslice. A slot already held is not
    // added again (false; flag and hint as for an add); deleting a slot that is not held changes nothing.
    bool AddJiaoyanHuodongTs(jgjiaoyan_huodong_ts slot, int notify);
    bool DeleteJiaoyanHuodongTs(jgjiaoyan_huodong_ts slot, int notify);

    // Leave kinds. Add and delete both remove the substitution records naming the kind's id (hint 134
    // always). Delete and modify of an absent id change nothing and return false.
    void AddQingjiaXingzhi(int notify, jgQingjiaXingzhi kind);
    bool DeleteQingjiaXingzhi(int notify, jgQingjiaXingzhi kind);
    bool ModifyQingjiaXingzhi(jgQingjiaXingzhi kind, int notify);
    // Copies of the current and of the baseline leave kinds; a new id must be free in both.
    QingjiaXingzhiSet GetQingjiaXingzhi() const;
    QingjiaXingzhiSet GetSavedQingjiaXingzhi() const;

    // Room kinds. A kind keeps `num` rooms, created as <kind id>01, <kind id>02, ... (an id already held
    // is not created again); a modify deletes the rooms numbered above the new count or creates the
    // missing ones. The delete removes the kind's rooms, class teaching hours and merged-class courses,
    // each with its cascade. Delete and modify of an absent id change nothing and return false.
    void AddJiaoshiInfo(jgJiaoshiInfo kind, int notify);
    bool DeleteJiaoshiInfo(int notify, jgJiaoshiInfo kind);
    bool ModifyJiaoshiInfo(int notify, jgJiaoshiInfo kind);

    // Rooms and venues. The delete removes the room's lessons (locked ones included, each announced
    // with 122) and venue restrictions first. Delete and modify of an absent id change nothing and
    // return false.
    void AddJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify);
    bool DeleteJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify);
    bool ModifyJiaoshiBanjiInfo(jgJiaoshiBanjiInfo room, int notify);

    // Professional titles. A delete of an absent id changes nothing (false); a modify of an absent id
    // inserts the title.
    void AddZhichengInfo(jgzhicheng_info title, int notify);
    bool DeleteZhichengInfo(int notify, jgzhicheng_info title);
    void ModifyZhichengInfo(jgzhicheng_info title, int notify);

    // Head-teacher kinds. Delete and modify of an absent id change nothing and return false.
    void AddBanzhurenType(jgbanzhuren_type kind, int notify);
    bool DeleteBanzhurenType(int notify, jgbanzhuren_type kind);
    bool ModifyBanzhurenType(jgbanzhuren_type kind, int notify);

    // Per-head fee ranges; they announce with the numbers of the titles (261, 262, 263). Delete and
    // modify of an absent id change nothing and return false.
    void AddRentoufeiFanwei(jgrentoufei_fanwei range, int notify);
    bool DeleteRentoufeiFanwei(int notify, jgrentoufei_fanwei range);
    bool ModifyRentoufeiFanwei(jgrentoufei_fanwei range, int notify);

    // ---- class teaching hours, assignments, special courses, head teachers, constraints ----

    // Class teaching hours, keyed (class, subject). The add refuses a pair already held (false, no
    // change, no hint). The delete first removes everything that stands on the pair: its assignments
    // (with their ordinary lessons), the merged-class, combined and alternate-week courses of the
    // class and subject (with their lessons), the remaining lessons of the pair, its subject
    // constraints and the class's daily exclusions naming the subject. The modify removes the pair's
    // assignments, special courses and lessons when `num` falls, and its ordinary lessons taught by
    // the assigned teachers and its alternate-week lessons when `jiaoshi` changes. Delete and modify of
    // an absent pair change nothing and return false.
    bool AddGradeXuanke(jgGradeXuanke record, int notify);
    bool DeleteGradeXuanke(int notify, jgGradeXuanke record);
    bool ModifyGradeXuanke(int notify, jgGradeXuanke record);

    // Teacher assignments, keyed (teacher, class, subject); the add refuses nothing. The delete removes
    // the assignment's ordinary lessons (locked ones too), then the assignment; an absent assignment
    // changes nothing and returns false.
    void AddTeacherXuanke(jgTeacherXuanke record, int notify);
    bool DeleteTeacherXuanke(int notify, jgTeacherXuanke record);

    // Combined courses. The add keeps a stored course of the same id as it is. The delete removes
    // the course's lessons, then the course (only the id of `course` is used); the modify replaces
    // the stored course of the id when the new one has periods. Delete and modify of an absent id
    // change nothing and return false.
    void AddZuheke(int notify, jgzuheke course);
    bool DeleteZuheke(int notify, jgzuheke course);
    bool ModifyZuheke(int notify, jgzuheke course);

    // Merged-class courses: the course record and one pair per class, each pair taking the course's
    // id. The import variant announces nothing. The delete removes the course's lessons, then the
    // course with its pairs; an absent id changes nothing and returns false.
    void ImportHebanke(jghebanke course);
    void AddHebanke(jgHebankeT course, QList<jgHebankeB> classes);
    bool DeleteHebanke(QString id, int notify);

    // Alternate-week courses. The add and the modify refuse an invalid course (false, no change, no
    // hint); the modify also refuses an id not stored. The delete removes the course's lessons, then
    // the course, and announces the lessons' delete only (the caller announces the course's); an
    // absent id changes nothing and returns false.
    bool AddDanshuangke(jgdanshuangke course, int notify);
    bool ModifyDanshuangke(int notify, jgdanshuangke course);
    bool DeleteDanshuangke(QString id);

    // Head teachers, keyed (class, teacher). The modify replaces the kind and allowance periods of the
    // pair, adding the record when the pair has none; the delete of an absent pair changes nothing and
    // returns false.
    void AddBanzhuren(jgBanzhuren record, int notify);
    void ModifyBanzhuren(jgBanzhuren record, int notify);
    bool DeleteBanzhuren(jgBanzhuren record, int notify);
    BanzhurenSet GetBanzhuren() const;

    // Constraints. Each add inserts by its table's rule (a second record, or none for a key the table
    // refuses) and sets the modified flag; each delete and modify acts on the record of the same key
    // and, when the table holds none, changes nothing and returns false.
    void AddSubjectResKepai(jgSubjectResKepai record, int notify);
    bool DeleteSubjectResKepai(jgSubjectResKepai record, int notify);
    bool ModifySubjectResKepai(jgSubjectResKepai record, int notify);
    void AddSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify);
    bool DeleteSubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify);
    bool ModifySubjectResJiangeDaynum(jgsubject_res_jiange_daynum record, int notify);
    void AddSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify);
    bool DeleteSubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify);
    bool ModifySubjectResWeekKejieNum(jgSubjectResWeekKejieNum record, int notify);
    void AddSubjectResDayNum(jgSubjectResDayNum record, int notify);
    bool DeleteSubjectResDayNum(jgSubjectResDayNum record, int notify);
    bool ModifySubjectResDayNum(jgSubjectResDayNum record, int notify);
    void AddSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify);
    bool DeleteSubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify);
    bool ModifySubjectResWeekWubieNum(jgSubjectResWeekWubieNum record, int notify);
    void AddSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject);
    bool DeleteSubjectResQuanxiao(int notify, int32_t tongshinum, QString subject);
    bool ModifySubjectResQuanxiao(int notify, int32_t tongshinum, QString subject);
    void AddSubjectLiantang(jgSubjectLiantang record, int notify);
    bool DeleteSubjectLiantang(jgSubjectLiantang record, int notify);
    bool ModifySubjectLiantang(jgSubjectLiantang record, int notify);
    void AddSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify);
    bool DeleteSubjectResDayHuchi(jgSubjectResDayHuchi record, int notify);
    // The link of a main course to its morning-reading course; the delete removes the link of the main
    // course `zhengke`.
    void AddZhengkeZaodu(int notify, QString zhengke, QString zaodu);
    bool DeleteZhengkeZaodu(int notify, QString zhengke, QString zaodu);
    // Head teachers' fixed cells: the add announces nothing (its caller does, once per batch).
    void AddBanzhurenGudingTimeslice(Timeslice ts);
    bool DeleteBanzhurenGudingTimeslice(Timeslice ts, int notify);
    void AddChangdiResKepai(jgchangdi_res_kepai record, int notify);
    bool DeleteChangdiResKepai(jgchangdi_res_kepai record, int notify);
    void AddBanjiResKepai(jgbanji_res_kepai record, int notify);
    bool DeleteBanjiResKepai(jgbanji_res_kepai record, int notify);
    void AddBanjiResHuchi(jgbanji_res_huchi record, int notify);
    bool DeleteBanjiResHuchi(jgbanji_res_huchi record, int notify);
    void AddTeacherResKepai(jgTeacherResKepai record, int notify);
    bool DeleteTeacherResKepai(jgTeacherResKepai record, int notify);
    bool ModifyTeacherResKepai(jgTeacherResKepai record, int notify);
    void AddTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify);
    bool DeleteTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify);
    bool ModifyTeacherResWeekKejieNum(jgTeacherResWeekKejieNum record, int notify);
    void AddTeacherResDayNum(jgTeacherResDayNum record, int notify);
    bool DeleteTeacherResDayNum(jgTeacherResDayNum record, int notify);
    bool ModifyTeacherResDayNum(jgTeacherResDayNum record, int notify);
    void AddTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify);
    bool DeleteTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify);
    bool ModifyTeacherResWeekWubieNum(jgTeacherResWeekWubieNum record, int notify);
    void AddTeacherResLiangpai(jgteacher_res_liangpai record, int notify);
    bool DeleteTeacherResLiangpai(jgteacher_res_liangpai record, int notify);
    bool ModifyTeacherResLiangpai(jgteacher_res_liangpai record, int notify);
    void AddTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify);
    bool DeleteTeacherResKejieHuchi(jgTeacherResKejieHuchi record, int notify);

    // ---- lessons ----

    // Lessons. The current lessons, the baseline's lessons (read only here) and the added-lessons set
    // (current lessons whose ids the baseline lacks) are kept in step by AddCourse, DeleteCourse and
    // ModifyCourse; every other lesson operation goes through them. Hints: 121 placed, 122 deleted,
    // 123 changed. `message`, when given, receives the text of a failed id allocation (to be shown
    // under the caption "错误" with the exclamation icon).

    // Places the lesson. A lesson without id is skipped when `allocate` is 0 and otherwise gets
    // NewCourseId (skipped when none is free). False when nothing was placed.
    bool AddCourse(int notify, int allocate, jgCourseAll lesson, QString* message = nullptr);
    // AddCourse of each lesson in order (notify 0, allocate 1), then 121 once on notify. False when a
    // lesson could not be placed.
    bool AddCourses(const QList<jgCourseAll>& lessons, int notify, QString* message = nullptr);
    // Places, keeping their ids, the lessons of `lessons` (id order) whose ids the added-lessons set
    // lacks, as AddCourse (notify 0, allocate 0) of each in turn would, with the lesson sets sorted
    // once; then 121 once on notify. Returns how many were placed. `lessons` may be a set of this
    // document.
    int AddCoursesKeepingIds(const CourseAllSet& lessons, int notify);
    // Puts back a lesson a trial move took away, without a hint: as AddCourse (notify 0, allocate 0);
    // a lesson without an id, which AddCourse skips, goes back all the same. The added-lessons set
    // holds it again exactly when `was_added`.
    void PutBackCourse(const jgCourseAll& lesson, bool was_added);
    // Removes the current lesson with the lesson's id, unless the stored lesson is locked and `force`
    // is 0. False, with no change, when it is absent or locked.
    bool DeleteCourse(int notify, int force, const jgCourseAll& lesson);
    // Replaces the current lesson with the lesson's id by the lesson. False, with no change, when absent.
    bool ModifyCourse(const jgCourseAll& lesson, int notify);
    // A lesson id held neither by the current nor by the baseline lessons: one more than the greatest
    // id, five digits zero-padded (wider from 100000 on); empty, with `message` set, when none is free.
    QString NewCourseId(QString* message = nullptr) const;
    // Removes the lesson's group (locked members too), copying each removed lesson into `target` when
    // it is given.
    void DeleteCourseGroup(int notify, CourseAllSet* target, const jgCourseAll& lesson);
    // Copies the lesson's group into `target`; 0 for a lesson of kind 0, else 1.
    int CollectCourseGroup(const jgCourseAll& lesson, CourseAllSet& target) const;
    // Removes every current lesson of the class (the locked ones only with `force`); no hint.
    void DeleteClassCourses(const QString& banji, int force);
    // Gives the lesson's group the lesson's allowance kind `jintie`.
    void SetCourseJintie(int notify, const jgCourseAll& lesson);
    // Lock or unlock the lesson's group.
    void LockCourse(int notify, const jgCourseAll& lesson);
    void UnlockCourse(int notify, const jgCourseAll& lesson);
    // Lock / unlock every lesson of a class (kind 1), teacher (2) or room (3), each with its group.
    // Locking announces nothing; unlocking announces 123 unless the key is empty.
    void LockTimetable(const QString& key, int kind);
    void UnlockTimetable(const QString& key, int kind);
    // Copies the lesson's group to `target` and, with a positive `repeat`, to further days at the same
    // day step. 1 when the copy ran (also when nothing could be placed), 0 when it did not start.
    int CopyCourses(const jgCourseAll& lesson, Timeslice target, int repeat, int notify,
                    QString* message = nullptr);
    // 1 when the teacher has a current lesson of the subject / in a class of the grade, else 0.
    int TeacherHasCourse(const QString& teacher, const QString& subject) const;
    int TeacherTeachesGrade(const QString& teacher, const QString& grade) const;

    // ---- substitutions, holidays, daily schedule, examinations ----

    // A delete of a record the table does not hold changes nothing, sets no flag, announces nothing and
    // returns false; a modify of an absent record inserts it.
    void AddDaike(int notify, const jgDaike& record);                 // 133
    bool DeleteDaike(int notify, const jgDaike& record);              // 134, by teacher, date and cell
    void AddFangjia(const jgFangjia& record, int notify);             // 137
    bool DeleteFangjia(const jgFangjia& record, int notify);          // 138, by class, date and cell
    void AddZuoxiShijian(const jgZuoxiShijian& item, int notify);     // 149
    bool DeleteZuoxiShijian(const jgZuoxiShijian& item, int notify);  // 150, by part of day and order
    void ModifyZuoxiShijian(const jgZuoxiShijian& item, int notify);  // 151

    // Examinations. Deleting a session deletes its items (each with notify 1), then announces 204
    // always and 201 on notify. Deleting an item deletes its item-room, item-teacher and invigilation
    // records, then announces 210, 213, 219 always and 204 on notify. Deleting a room deletes its
    // item-room, room-class and invigilation records, then announces 210, 216, 219 always and 207 on
    // notify. An absent id deletes nothing and announces nothing.
    void AddChangciInfo(int notify, const jgChangciInfo& session);  // 200
    bool DeleteChangciInfo(int notify, const jgChangciInfo& session);
    ChangciInfoSet GetChangciInfo() const;
    void AddXiangmuInfo(int notify, const jgXiangmuInfo& item);  // 203
    bool DeleteXiangmuInfo(int notify, const jgXiangmuInfo& item);
    XiangmuInfoTable GetXiangmuInfo() const;
    void AddKaochangInfo(const jgKaochangInfo& room, int notify);  // 206
    bool DeleteKaochangInfo(const jgKaochangInfo& room, int notify);
    void ModifyKaochangInfo(const jgKaochangInfo& room, int notify);  // 208
    KaochangInfoTable GetKaochangInfo() const;
    // The rooms as of the last load or save, for allocating ids not handed out since.
    KaochangInfoTable GetSavedKaochangInfo() const;
    void AddXiangmuKaochang(const jgXiangmu_Kaochang& record, int notify);     // 209
    bool DeleteXiangmuKaochang(const jgXiangmu_Kaochang& record, int notify);  // 210
    void AddXiangmuTeacher(const jgXiangmu_Teacher& record, int notify);       // 212
    bool DeleteXiangmuTeacher(const jgXiangmu_Teacher& record, int notify);    // 213
    void AddKaochangBanji(const jgKaochang_Banji& record, int notify);         // 215
    bool DeleteKaochangBanji(const jgKaochang_Banji& record, int notify);      // 216
    // The invigilation arrangement computes on its own copy; once its run has ended, the user-interface
    // thread replaces the table through these two with notify 0 and announces 218 once.
    void AddKaochangTeacher(const jgKaochang_Teacher& record, int notify);            // 218
    bool DeleteKaochangTeacher(const jgKaochang_Teacher& record, int notify);         // 219
    void AddTeacherJiankaoCishu(const jgTeacherJiankaoCishu& record, int notify);     // 221
    bool DeleteTeacherJiankaoCishu(const jgTeacherJiankaoCishu& record, int notify);  // 222, by teacher

    // ---- grades, classes, teachers ----

    // Grades. The add stores the grade with a class count of 0; with `createClasses` it then creates
    // the grade's `banjinum` classes (ids <grade>01, <grade>02, ...), skipping ids already held, so the
    // count ends at the number created. The delete removes the grade's classes, each with its whole
    // cascade, then the grade. Delete and modify of an absent id change nothing and return false.
    void AddGradeInfo(int createClasses, int notify, jgGradeInfo grade);
    bool DeleteGradeInfo(int notify, jgGradeInfo grade);
    bool ModifyGradeInfo(int notify, jgGradeInfo grade);
    // The baseline grades (as of the last load or save), for the allocation of new ids.
    GradeInfoTable GetSavedGradeInfo() const;

    // Classes. With `updateGrade` the add counts the class into its grade (hint 7); a present id is
    // refused (false, no change). The delete counts the class out of its grade and removes everything
    // that names the class; a modify that moves the class to another grade moves it between the two
    // grades' counts. Delete and modify of an absent id change nothing and return false.
    bool AddBanjiInfo(int updateGrade, int notify, jgBanjiInfo banji);
    bool DeleteBanjiInfo(int notify, jgBanjiInfo banji);
    bool ModifyBanjiInfo(int notify, jgBanjiInfo banji);

    // Teachers. The delete removes the teacher's assignments and courses (with their lessons), its
    // constraints, examination records and head-teacher records, then the teacher. Delete and modify of
    // an absent id change nothing and return false.
    void AddTeacherInfo(jgTeacherInfo teacher, int notify);
    // Adds the teachers as adding them one by one in this order would, in one step (an import of many):
    // nothing, no flag and no hint for none.
    void AddTeacherInfos(QList<jgTeacherInfo> teachers, int notify);
    bool DeleteTeacherInfo(int notify, jgTeacherInfo teacher);
    bool ModifyTeacherInfo(jgTeacherInfo teacher, int notify);

    // ---- course assignment queries ----

    // Periods given out, by way (assignments, merged-class, combined, alternate-week courses) and by
    // subject kind, from the current data; `out` is refilled. The school sum counts a merged-class
    // course once and an alternate-week entry half its course's periods for each class of the
    // course; a class's sum takes what includes the class. A teacher's workload is named by the
    // teacher id and leaves self-study (kind 4) out; a combined course counts once for its teacher.
    void SumSchoolAssignedPeriods(jgteacher_gongzuoliang& out) const;
    void SumClassAssignedPeriods(const QString& banji, jgteacher_gongzuoliang& out) const;
    void GetTeacherWorkload(const QString& teacher, jgteacher_gongzuoliang& out) const;
    // Appends the workload of every current teacher, in the pinyin order of the full names.
    void GetAllTeacherWorkloads(QList<jgteacher_gongzuoliang>& out) const;
    // The periods of the class and subject already given out, and its teaching hours less those
    // (0 hours without a record); GetRemainingPeriods always returns 1.
    int CountAssignedPeriods(const QString& banji, const QString& subject) const;
    int GetRemainingPeriods(const QString& banji, const QString& subject, int& remaining) const;
    // Refills `out` with a copy of every class teaching-hour record that still has periods without a
    // teacher, `num` set to the periods left.
    void ListUnassignedSubjects(GradeXuankeTable& out) const;
    // When the printed timetable has no row: adds the default rows (the periods of each part of day with
    // their times, the noon break before the afternoon, the after-school break before the evening, each
    // break from the end of the period before it to the start of the period after it when the period
    // table holds both), announces 277 once more and returns 1. Building them is not a user's change:
    // the modified flag stays as it was, and a baseline without rows takes them too. Returns 0 and
    // changes nothing when there are rows.
    int BuildDefaultPrintRows();

  private:
    // Announces `hint` when `notify` is non-zero.
    void Announce(int notify, int hint) const {
        if (notify) UpdateAllViews(hint);
    }

    // The one step of a plain table edit. `change` edits the current data and returns whether it
    // changed it (a delete or modify that finds nothing returns false); a `change` returning nothing
    // always changes it (an add). After a change the modified flag is set and `hint` announced on
    // notify; without one nothing else happens. Returns whether the data changed.
    template <typename Change>
    bool EditTable(int notify, int hint, Change&& change) {
        if constexpr (std::is_void_v<std::invoke_result_t<Change&>>) {
            change();
        } else if (!change()) {
            return false;
        }
        SetModifiedFlag();
        Announce(notify, hint);
        return true;
    }

    bool open_ = false;
    bool modified_ = false;
    int fileKind_ = kContainerFile;
    QString courseName_;
    QString path_;
    QByteArray diskStamp_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;

    DocData saved_;
    DocData current_;
    CourseAllSet added_courses_;
};

}  // namespace quorvan
