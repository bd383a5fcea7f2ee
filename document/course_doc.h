#pragma once
// The one in-memory timetable: every data kind as a baseline (the data as of the last load or save) and
// a current copy (what forms show and edit, what the engines read and the savers write), the lessons'
// added-lessons set, and the fields that describe the open file. Every change goes through the
// data-editing operations below, which set the modified flag and announce the change to the observers
// with a view-update hint fixed per table and operation.

#include <QString>
#include <functional>
#include <vector>

#include "exams/kaochang_banji_table.h"
#include "exams/kaochang_info_table.h"
#include "exams/kaochang_teacher_table.h"
#include "exams/xiangmu_info_table.h"
#include "exams/xiangmu_kaochang_table.h"
#include "exams/xiangmu_teacher_table.h"
#include "forms/assignment/grade_xuanke_table.h"
#include "forms/assignment/quanxiao_gudingke_table.h"
#include "forms/basic/grade_info_table.h"
#include "forms/basic/jiaoshi_banji_table.h"
#include "forms/basic/jiaoyan_huodong_table.h"
#include "forms/basic/jintie_info_table.h"
#include "forms/basic/zuoxi_shijian_table.h"
#include "forms/constraints/teacher_liangpai_table.h"
#include "forms/constraints/zhengke_zaodu_table.h"
#include "forms/coursekinds/danshuangke_table.h"
#include "forms/coursekinds/hebanke_table.h"
#include "forms/coursekinds/zuheke_table.h"
#include "model/banji_huchi_set.h"
#include "model/banji_info_set.h"
#include "model/banzhuren_set.h"
#include "model/banzhuren_type_set.h"
#include "model/changci_info_set.h"
#include "model/course_all_set.h"
#include "model/kejie_info_table.h"
#include "model/kepai_list.h"
#include "model/school_info.h"
#include "model/subject_constraint_tables.h"
#include "model/subject_info_table.h"
#include "model/subject_res_day_huchi_table.h"
#include "model/teacher_constraint_tables.h"
#include "model/teacher_info_table.h"
#include "model/teacher_jiankao_cishu_table.h"
#include "model/teacher_res_kejie_huchi_table.h"
#include "model/teacher_xuanke_table.h"
#include "model/timeslice.h"
#include "model/xingqi_info.h"
#include "print/print_course_hang.h"
#include "statistics/fangjia_table.h"
#include "statistics/rentoufei_fanwei_table.h"
#include "substitute/daike_set.h"

namespace quorvan {

// Every data kind but the school record and the lessons, one copy, in the document's order. Members
// are named after the tables of the timetable files.
struct DocTables {
    XingqiInfoTable XingqiInfo;                              // days of the cycle
    KejieInfoTable kejie_info;                               // period times and titles
    TimesliceSet TimesliceInfo;                              // the school's cells open for scheduling
    QuanxiaoGudingkeTable quanxiao_gudingke;                 // school-wide fixed lessons
    SubjectInfoTable SubjectInfo;                            // subjects
    JintieInfoTable jintie_info;                             // allowance kinds
    GradeInfoTable GradeInfo;                                // grades
    BanjiInfoSet BanjiInfo;                                  // classes
    JiaoyanInfoTable JiaoyanzuInfo;                          // teaching-research groups
    JiaoyanHuodongTable jiaoyan_huodong_ts;                  // activity cells of the groups
    TeacherInfoTable TeacherInfo;                            // teachers
    QingjiaXingzhiSet QingjiaXingzhi;                        // leave kinds
    JiaoshiInfoTable JiaoshiInfo;                            // room kinds
    JiaoshiBanjiTable JiaoshiBanjiInfo;                      // rooms and venues
    ZhichengTable zhicheng_info;                             // professional titles
    BanzhurenTypeSet banzhuren_type;                         // head-teacher kinds
    RentoufeiFanweiTable rentoufei_fanwei;                   // per-head fee ranges
    PrintCourseHangTable print_course_hang;                  // rows of the printed timetable
    GradeXuankeTable GradeXuanke;                            // teaching hours of each class per subject
    TeacherXuankeTable TeacherXuanke;                        // teacher course assignments
    HebankeTable Hebanke;                                    // merged-class courses
    DanshuangkeTable DanshuangKe;                            // alternate-week courses
    BanzhurenSet Banzhuren;                                  // head teachers
    ZuhekeTable zuheke;                                      // combined courses
    FangjiaTable Fangjia;                                    // holidays
    KepaiList changdi_res_kepai;                             // period availability of venues
    SubjectLiantangTable SubjectLiantang;                    // consecutive periods of subjects
    ZhengkeZaoduTable ZhengkeZaodu;                          // main course and morning-reading links
    SubjectResDayHuchiTable SubjectResDayHuchi;              // daily mutual exclusion of subjects
    SubjectResDayNumTable SubjectResDayNum;                  // per-day counts of subjects
    SubjectResKepaiTable SubjectResKepai;                    // period availability of subjects
    SubjectResQuanxiaoTable SubjectResQuanxiao;              // school-wide simultaneity of subjects
    SubjectResWeekKejieNumTable SubjectResWeekKejieNum;      // weekly counts of subjects per period
    SubjectResWeekWubieNumTable SubjectResWeekWubieNum;      // weekly counts of subjects per part of day
    SubjectResJiangeDaynumTable subject_res_jiange_daynum;   // spacing of a subject's lessons in days
    TeacherResDayNumTable TeacherResDayNum;                  // per-day counts of teachers
    TeacherResKejieHuchiTable TeacherResKejieHuchi;          // mutual exclusion of teachers' periods
    TeacherResKepaiTable TeacherResKepai;                    // period availability of teachers
    TeacherResWeekKejieNumTable TeacherResWeekKejieNum;      // weekly counts of teachers per period
    TeacherResWeekWubieNumTable TeacherResWeekWubieNum;      // weekly counts of teachers per part of day
    TeacherLiangpaiTable teacher_res_liangpai;               // consecutive-period limits of teachers
    KepaiList banji_res_kepai;                               // period availability of classes
    TimesliceSet Banzhuren_guding_timeslice;                 // head teachers' fixed cells
    BanjiHuchiSet banji_res_huchi;                           // class-pair exclusions
    DaikeSet Daike;                                          // substitute teaching
    ZuoxiShijianTable ZuoxiShijian;                          // daily schedule
    ChangciInfoSet ChangciInfo;                              // examination sessions
    XiangmuInfoTable XiangmuInfo;                            // examination items
    KaochangInfoTable KaochangInfo;                          // examination rooms
    KaochangBanjiTable Kaochang_Banji;                       // classes of each examination room
    KaochangTeacherTable Kaochang_Teacher;                   // invigilation
    XiangmuKaochangTable Xiangmu_Kaochang;                   // rooms of each examination item
    XiangmuTeacherTable Xiangmu_Teacher;                     // teachers of each examination item
    TeacherJiankaoCishuTable Teacher_JiankaoCishu;           // invigilation counts of teachers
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

    // The data. Forms and engines read `current` directly and change it only through the operations.
    DocData saved;    // baseline
    DocData current;  // current copy
    CourseAllSet added_courses;  // lessons added since the baseline was taken and still present

    // ---- school structure edits ----

    // ---- base data edits ----

    // ---- class teaching hours, assignments, special courses, head teachers, constraints ----

    // ---- lessons ----

    // ---- substitutions, holidays, daily schedule, examinations ----

    // ---- grades, classes, teachers ----

    // ---- course assignment queries ----

private:
    // Announces `hint` when `notify` is non-zero.
    void Announce(int notify, int hint) const {
        if (notify) UpdateAllViews(hint);
    }

    bool open_ = false;
    bool modified_ = false;
    int fileKind_ = kContainerFile;
    QString courseName_;
    QString path_;
    std::vector<std::pair<int, Observer>> observers_;
    int nextObserver_ = 1;
};

}  // namespace quorvan
