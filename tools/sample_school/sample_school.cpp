#include "tools/sample_school/sample_school.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/engine_random.h"
#include "tools/sample_school/sample_names.h"

namespace quorvan {

namespace {

// ---- catalogue ------------------------------------------------------------------------------------

enum Subject : int {
    kYuwen,
    kShuxue,
    kYingyu,
    kWuli,
    kHuaxue,
    kShengwu,
    kZhengzhi,
    kLishi,
    kDili,
    kTiyu,
    kYinyue,
    kMeishu,
    kXinxi,
    kZaodu,    // morning reading (kind 2)
    kWanzixi,  // evening self-study (kind 3)
    kSubjectKinds
};
constexpr int kRegularSubjects = kZaodu;  // the regular lessons come first

enum Group : int {
    kGroupYuwen,
    kGroupShuxue,
    kGroupYingyu,
    kGroupLihuasheng,
    kGroupZhengshidi,
    kGroupTiyu,
    kGroupYishu,
    kGroupXinxi,
    kGroupKinds
};

struct SubjectSpec {
    const char16_t* name;
    const char16_t* shortName;
    int32_t type;
    int group;
    double jibenNum;  // base weekly periods of a teacher of the subject
};

constexpr SubjectSpec kSubjectSpecs[kSubjectKinds] = {
    {u"语文", u"语", 1, kGroupYuwen, 10},
    {u"数学", u"数", 1, kGroupShuxue, 10},
    {u"英语", u"英", 1, kGroupYingyu, 10},
    {u"物理", u"物", 1, kGroupLihuasheng, 12},
    {u"化学", u"化", 1, kGroupLihuasheng, 12},
    {u"生物", u"生", 1, kGroupLihuasheng, 12},
    {u"政治", u"政", 1, kGroupZhengshidi, 12},
    {u"历史", u"史", 1, kGroupZhengshidi, 12},
    {u"地理", u"地", 1, kGroupZhengshidi, 12},
    {u"体育", u"体", 1, kGroupTiyu, 14},
    {u"音乐", u"音", 1, kGroupYishu, 14},
    {u"美术", u"美", 1, kGroupYishu, 14},
    {u"信息技术", u"信", 1, kGroupXinxi, 14},
    {u"早读", u"早", 2, -1, 0},
    {u"晚自习", u"晚", 3, -1, 0},
};

constexpr const char16_t* kGroupNames[kGroupKinds][2] = {
    {u"语文组", u"语文"},     {u"数学组", u"数学"}, {u"英语组", u"英语"}, {u"理化生组", u"理化生"},
    {u"政史地组", u"政史地"}, {u"体育组", u"体育"}, {u"艺术组", u"艺术"}, {u"信息技术组", u"信息"},
};

enum RoomKind : int {
    kComputerRoom,
    kMusicRoom,
    kArtRoom,
    kSportsGround,
    kPhysicsLab,
    kChemistryLab,
    kBiologyLab,
    kHall,
    kLanguageLab,
    kDanceRoom,
    kTechRoom,
    kRoomKinds,
    kNoRoom = -1
};

struct RoomKindSpec {
    const char16_t* name;
    const char16_t* shortName;
    int32_t capacity;  // of each room
};

constexpr RoomKindSpec kRoomKindSpecs[kRoomKinds] = {
    {u"计算机房", u"机房", 60},     {u"音乐教室", u"音乐室", 60},     {u"美术教室", u"美术室", 60},
    {u"体育场地", u"场地", 200},    {u"物理实验室", u"物理室", 60},   {u"化学实验室", u"化学室", 60},
    {u"生物实验室", u"生物室", 60}, {u"多功能厅", u"多功能厅", 300},  {u"语音室", u"语音室", 60},
    {u"舞蹈教室", u"舞蹈室", 60},   {u"通用技术教室", u"通技室", 60},
};

constexpr const char16_t* kWeekdayNames[7][2] = {
    {u"星期一", u"周一"}, {u"星期二", u"周二"}, {u"星期三", u"周三"}, {u"星期四", u"周四"},
    {u"星期五", u"周五"}, {u"星期六", u"周六"}, {u"星期日", u"周日"},
};

constexpr const char16_t* kCities[] = {u"长沙", u"南昌", u"合肥", u"济南", u"郑州",
                                       u"成都", u"昆明", u"贵阳", u"太原", u"石家庄"};

// Professional titles: name and amount per period; and how often a teacher holds each, in percent.
struct TitleSpec {
    const char16_t* name;
    double xishu;
    int percent;
};
constexpr TitleSpec kTitles[] = {
    {u"正高级教师", 50, 2}, {u"高级教师", 40, 23}, {u"一级教师", 35, 40},
    {u"二级教师", 30, 27},  {u"三级教师", 25, 8},
};

struct LeaveSpec {
    const char16_t* name;
    const char16_t* shortName;
    double xishu;
};
constexpr LeaveSpec kLeaveKinds[] = {
    {u"病假", u"病", 25},
    {u"事假", u"事", 25},
    {u"公假", u"公", 30},
    {u"产假", u"产", 30},
};

// ---- the plan of each size ------------------------------------------------------------------------

using Hours = std::array<int, kSubjectKinds>;  // indexed by Subject

struct GradePlan {
    const char16_t* name;
    int classes;
    Hours hours;       // weekly periods of each class
    Hours perTeacher;  // classes one teacher takes within the grade (subjects not pooled)
};

struct RoomBinding {  // lessons of the subject in the grade (-1: every grade) need a room of the kind
    int grade;
    int subject;
    int kind;
};
struct MergedPlan {  // classes taken in pairs, `num` periods together
    int grade;
    int subject;
    int num;
    int kind;
};
struct AlternatePlan {  // each class: one period, one subject in the single weeks, another in the double
    int grade;
    int single;
    int singleKind;
    int dbl;
    int doubleKind;
};
struct CombinedPlan {  // classes taken in pairs, the boys and the girls of the pair taught apart
    int grade;
    int subject;
};
struct LiantangPlan {  // a block of `num` adjacent periods, `cishu` times a week, in every class
    int grade;
    int subject;
    int num;
    int cishu;
};
struct CellSpec {
    int day;
    int part;
    int period;
};

struct Profile {
    const char16_t* schoolName;   // after the city
    const char16_t* schoolShort;  // short name
    int days = 5;
    std::array<int, 4> periods{};  // per part of day
    std::vector<GradePlan> grades;
    Hours pooled{};  // classes per teacher of the subjects taught across grades; 0 = per grade
    std::array<int, kRoomKinds> rooms{};
    std::vector<RoomBinding> bindings;
    std::vector<MergedPlan> merged;
    std::vector<AlternatePlan> alternate;
    std::vector<CombinedPlan> combined;
    std::vector<LiantangPlan> liantang;
    std::vector<CellSpec> classMeetings;  // school-wide fixed lessons; these cells are not open
    std::vector<CellSpec> closed;         // further cells not open for scheduling
    bool headTeachers = false;
    int constraints = 0;  // 0 none, 1 the common kinds, 2 every constraint table
};

Profile SmallProfile() {
    Profile p;
    p.schoolName = u"市城南中学";
    p.schoolShort = u"城南中学";
    p.days = 5;
    p.periods = {0, 4, 3, 0};
    // clang-format off
    // Per grade: weekly periods of a class, then the classes one teacher takes, by subject:
    //                 语 数 英 物 化 生 政 史 地 体 音 美 信 早 晚
    p.grades = {
        {u"初一", 6,  {6, 5, 5, 0, 0, 3, 2, 2, 2, 3, 2, 0, 0, 0, 0},
                       {3, 3, 3, 0, 0, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0}},
    };
    // clang-format on
    return p;
}

Profile MediumProfile() {
    Profile p;
    p.schoolName = u"市实验初级中学";
    p.schoolShort = u"实验初中";
    p.days = 5;
    p.periods = {1, 4, 4, 2};
    // clang-format off
    // Per grade: weekly periods of a class, then the classes one teacher takes, by subject:
    //                 语 数 英 物 化 生 政 史 地 体 音 美 信 早 晚
    p.grades = {
        {u"初一", 8,  {5, 5, 5, 0, 0, 2, 2, 2, 2, 3, 1, 1, 1, 2, 2},
                       {2, 3, 3, 0, 0, 0, 8, 8, 0, 4, 0, 0, 0, 0, 0}},
        {u"初二", 8,  {5, 5, 5, 3, 0, 2, 2, 2, 2, 3, 1, 1, 1, 2, 2},
                       {2, 3, 3, 4, 0, 0, 8, 8, 0, 4, 0, 0, 0, 0, 0}},
        {u"初三", 8,  {6, 6, 6, 3, 3, 0, 2, 2, 0, 3, 1, 1, 0, 3, 4},
                       {2, 3, 3, 4, 4, 0, 8, 8, 0, 4, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    p.pooled[kShengwu] = 8;
    p.pooled[kDili] = 8;
    p.pooled[kYinyue] = 12;
    p.pooled[kMeishu] = 12;
    p.pooled[kXinxi] = 16;
    p.rooms[kComputerRoom] = 2;
    p.rooms[kMusicRoom] = 2;
    p.rooms[kArtRoom] = 2;
    p.rooms[kSportsGround] = 4;
    p.bindings = {{-1, kXinxi, kComputerRoom},
                  {-1, kYinyue, kMusicRoom},
                  {-1, kMeishu, kArtRoom},
                  {-1, kTiyu, kSportsGround}};
    p.merged = {{0, kYinyue, 1, kMusicRoom}};
    p.alternate = {{1, kYinyue, kMusicRoom, kMeishu, kArtRoom}};
    p.combined = {{2, kTiyu}};
    p.liantang = {{1, kWuli, 2, 1}, {2, kWuli, 2, 1}};
    p.classMeetings = {{5, 2, 4}};
    p.headTeachers = true;
    p.constraints = 1;
    return p;
}

Profile LargeProfile() {
    Profile p;
    p.schoolName = u"市第一中学";
    p.schoolShort = u"一中";
    p.days = 6;
    p.periods = {1, 5, 4, 3};
    // clang-format off
    // Per grade: weekly periods of a class, then the classes one teacher takes, by subject:
    //                 语 数 英 物 化 生 政 史 地 体 音 美 信 早 晚
    p.grades = {
        {u"初一", 14, {5, 5, 5, 0, 0, 2, 2, 2, 2, 3, 1, 1, 1, 3, 2},
                       {3, 3, 3, 0, 0, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0}},
        {u"初二", 14, {5, 5, 5, 3, 0, 2, 2, 2, 2, 3, 1, 1, 1, 3, 3},
                       {3, 3, 3, 4, 0, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0}},
        {u"初三", 13, {6, 6, 6, 4, 4, 0, 3, 2, 0, 3, 1, 1, 0, 3, 5},
                       {3, 3, 3, 4, 4, 0, 5, 7, 0, 7, 0, 0, 0, 0, 0}},
        {u"高一", 13, {5, 6, 5, 4, 3, 3, 2, 2, 2, 2, 1, 1, 2, 3, 5},
                       {2, 3, 3, 4, 5, 5, 7, 7, 7, 7, 0, 0, 0, 0, 0}},
        {u"高二", 13, {6, 6, 6, 4, 4, 3, 2, 2, 2, 2, 0, 0, 1, 3, 6},
                       {2, 3, 3, 4, 4, 5, 7, 7, 7, 7, 0, 0, 0, 0, 0}},
        {u"高三", 13, {7, 7, 7, 5, 5, 4, 2, 1, 1, 2, 0, 0, 0, 3, 8},
                       {2, 3, 3, 3, 3, 4, 7, 13, 13, 7, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    p.pooled[kYinyue] = 14;
    p.pooled[kMeishu] = 14;
    p.pooled[kXinxi] = 12;
    p.rooms = {4, 3, 3, 12, 8, 8, 8, 2, 6, 2, 4};
    p.bindings = {{-1, kXinxi, kComputerRoom},
                  {-1, kYinyue, kMusicRoom},
                  {-1, kMeishu, kArtRoom},
                  {-1, kTiyu, kSportsGround},
                  {3, kShengwu, kBiologyLab}};
    p.merged = {{0, kYinyue, 1, kMusicRoom}, {5, kZhengzhi, 1, kHall}};
    p.alternate = {{1, kYinyue, kMusicRoom, kMeishu, kArtRoom},
                   {4, kWuli, kPhysicsLab, kHuaxue, kChemistryLab}};
    p.combined = {{3, kTiyu}, {4, kTiyu}};
    p.liantang = {{1, kWuli, 2, 1},  {2, kWuli, 2, 1},  {2, kYuwen, 2, 1}, {3, kYuwen, 2, 1},
                  {4, kYuwen, 2, 1}, {5, kYuwen, 2, 1}, {5, kShuxue, 2, 1}};
    p.classMeetings = {{1, 2, 4}};
    p.closed = {{6, 3, 1}, {6, 3, 2}, {6, 3, 3}};
    p.headTeachers = true;
    p.constraints = 2;
    return p;
}

// ---- working records ------------------------------------------------------------------------------

// Parts of the day as the lessons use them: morning reading, the regular lessons of the morning and the
// afternoon, the evening.
enum Band : int { kReadingBand, kRegularBand, kEveningBand, kBands };

Band BandOfSubject(int subject) {
    if (subject == kZaodu) return kReadingBand;
    if (subject == kWanzixi) return kEveningBand;
    return kRegularBand;
}

struct ClassDraft {
    int grade = 0;
    int pupils = 0;
    Hours teacherOf{};  // teacher draft of each subject, -1 when none
    Hours given{};      // periods given out by special courses
    Hours planned{};    // morning reading and evening self-study periods that found teachers
    int headTeacher = -1;
};

struct TeacherDraft {
    int subject = 0;
    int grade = 0;  // of the first class taught
    std::array<int, kBands> load{};
    bool head = false;
    QString id;  // empty for a teacher left without lessons
};

struct Assignment {
    int teacher;
    int cls;
    int subject;
    int num;
};

struct MergedCourse {
    int teacher;
    int subject;
    int num;
    int kind;
    QList<int> classes;
};

struct AlternateEntry {
    int ds;
    int teacher;
    int subject;
    int kind;
    int renshu;
};
struct AlternateCourse {
    int cls;
    std::array<AlternateEntry, 2> entries;
};

struct CombinedMember {
    int teacher;
    int subject;
    int kind;
    int renshu;
};
struct CombinedCourse {
    int num;
    QList<int> classes;
    QList<CombinedMember> members;
};

QString PaddedId(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

QString Text(const char16_t* text) { return QString::fromUtf16(text); }

Timeslice Cell(int day, int part, int period) { return Timeslice(day, period, part); }

// ---- the builder ----------------------------------------------------------------------------------

class SampleBuilder {
  public:
    SampleBuilder(DocData& data, const Profile& profile, uint32_t seed)
        : data_(data), tables_(data.tables), p_(profile), random_(seed), names_(random_) {}

    void Build(bool heavyConstraints, bool partOfDayLimits) {
        BuildSchoolFrame();
        BuildSubjects();
        BuildClasses();
        BuildRooms();
        PlanTeachers();
        PlanSpecialCourses();
        PlanOrdinaryAssignments();
        if (p_.headTeachers) ChooseHeadTeachers();
        PlanReadingAndEvening();
        BuildStaffTables();
        BuildTeachers();
        EmitTeaching();
        BuildDailyMaxima();
        if (p_.constraints >= 1) BuildCommonConstraints();
        if (p_.constraints >= 2) BuildFurtherConstraints();
        // Drawn last, so that the school without them stays the same.
        if (heavyConstraints) BuildHeavyConstraints();
        if (partOfDayLimits) BuildPartOfDayLimits();
    }

  private:
    int Draw(int n) { return n <= 1 ? 0 : random_.Next() % n; }
    bool Chance(int percent) { return Draw(100) < percent; }

    const GradePlan& GradeOf(int cls) const { return p_.grades[classes_[cls].grade]; }
    int HoursOf(int cls, int subject) const { return GradeOf(cls).hours[subject]; }
    QList<int> ClassesOfGrade(int grade) const {
        QList<int> out;
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            if (classes_[c].grade == grade) out << c;
        }
        return out;
    }
    int KindOf(int grade, int subject) const {
        int kind = kNoRoom;
        for (const RoomBinding& b : p_.bindings) {
            if (b.subject == subject && (b.grade == -1 || b.grade == grade)) kind = b.kind;
        }
        return kind;
    }
    QString KindId(int kind) const { return kind == kNoRoom ? QString() : kindIds_[kind]; }
    bool IsOpen(const Timeslice& ts) const { return tables_.TimesliceInfo.Contains(ts); }
    int OpenCellsOfPart(int part) const {
        int n = 0;
        for (const Timeslice& ts : tables_.TimesliceInfo.Items()) n += ts.part == part ? 1 : 0;
        return n;
    }

    // -- the week ----------------------------------------------------------------------------------

    void BuildSchoolFrame() {
        jgSchoolInfoHead& head = data_.SchoolInfo.Head();
        const QString city = Text(kCities[Draw(static_cast<int>(std::size(kCities)))]);
        head.SchoolName = city + Text(p_.schoolName);
        head.SchoolJiancheng = Text(p_.schoolShort);
        head.CourseName = QStringLiteral("2024-2025学年第一学期课程表");
        head.Kaixueriqi = OleDate::FromDate(2024, 9, 2);
        // A week of seven days holds the school days; the other days have no weekday record.
        head.WeekDayNum = 7;
        head.zaodunum = p_.periods[0];
        head.Mornum = p_.periods[1];
        head.Aftnum = p_.periods[2];
        head.Evenum = p_.periods[3];

        for (int day = 1; day <= p_.days; ++day) {
            jgXingqiInfo weekday;
            weekday.xuhao = day;
            weekday.tian = day;
            weekday.quancheng = Text(kWeekdayNames[day - 1][0]);
            weekday.Jiancheng = Text(kWeekdayNames[day - 1][1]);
            tables_.XingqiInfo.Insert(weekday);
        }

        // Period times on the fixed date the period-time form uses.
        static constexpr int kStart[4] = {7 * 60 + 20, 8 * 60, 14 * 60, 19 * 60};
        static constexpr int kLength[4] = {30, 45, 45, 45};
        for (int part = 0; part < 4; ++part) {
            for (int period = 1; period <= p_.periods[part]; ++period) {
                const int start = kStart[part] + (period - 1) * (kLength[part] + 10);
                const int end = start + kLength[part];
                jgkejie_info times;
                times.wubie = part;
                times.kejie = period;
                times.dt_start = OleDate::FromDate(2013, 8, 6, start / 60, start % 60);
                times.dt_end = OleDate::FromDate(2013, 8, 6, end / 60, end % 60);
                times.title = QStringLiteral("第%1节").arg(period);
                times.fubiaoti = QStringLiteral("%1:%2-%3:%4")
                                     .arg(start / 60, 2, 10, QChar(u'0'))
                                     .arg(start % 60, 2, 10, QChar(u'0'))
                                     .arg(end / 60, 2, 10, QChar(u'0'))
                                     .arg(end % 60, 2, 10, QChar(u'0'));
                InsertKejieInfo(tables_.kejie_info, times);
            }
        }

        QSet<int> shut;
        for (const CellSpec& c : p_.classMeetings) shut.insert(Cell(c.day, c.part, c.period).Code());
        for (const CellSpec& c : p_.closed) shut.insert(Cell(c.day, c.part, c.period).Code());
        for (int day = 1; day <= p_.days; ++day) {
            for (int part = 0; part < 4; ++part) {
                for (int period = 1; period <= p_.periods[part]; ++period) {
                    const Timeslice ts = Cell(day, part, period);
                    if (!shut.contains(ts.Code())) tables_.TimesliceInfo.Insert(ts);
                }
            }
        }
        for (const CellSpec& c : p_.classMeetings) {
            jgquanxiao_gudingke meeting;
            meeting.ts = Cell(c.day, c.part, c.period);
            meeting.biaoti = QStringLiteral("班会");
            meeting.fubiaoti = QStringLiteral("各班班主任");
            tables_.quanxiao_gudingke.Insert(meeting);
        }

        data_.SchoolInfo.xingqi_info = tables_.XingqiInfo;
        data_.SchoolInfo.timeslice_info = tables_.TimesliceInfo;
        CopyKejieInfoTable(data_.SchoolInfo.kejie_info, tables_.kejie_info);
    }

    // -- base data ---------------------------------------------------------------------------------

    void BuildSubjects() {
        int next = 1;
        for (int s = 0; s < kSubjectKinds; ++s) {
            bool taught = false;
            for (const GradePlan& g : p_.grades) taught = taught || g.hours[s] > 0;
            if (!taught) continue;
            jgSubjectInfo subject;
            subject.id = PaddedId(next++, 3);
            subject.quancheng = Text(kSubjectSpecs[s].name);
            subject.Jiancheng = Text(kSubjectSpecs[s].shortName);
            subject.type = kSubjectSpecs[s].type;
            tables_.SubjectInfo.Insert(subject);
            subjectIds_[s] = subject.id;
        }
    }

    void BuildClasses() {
        for (int g = 0; g < static_cast<int>(p_.grades.size()); ++g) {
            const GradePlan& plan = p_.grades[g];
            jgGradeInfo grade;
            grade.id = PaddedId(g + 1, 3);
            grade.quancheng = Text(plan.name);
            grade.Jiancheng = Text(plan.name);
            grade.banjinum = plan.classes;
            InsertGradeInfo(tables_.GradeInfo, grade);
            for (int n = 1; n <= plan.classes; ++n) {
                ClassDraft draft;
                draft.grade = g;
                draft.pupils = 42 + Draw(13);
                draft.teacherOf.fill(-1);
                classes_.push_back(draft);

                jgBanjiInfo banji;
                banji.id = grade.id + PaddedId(n, 2);
                banji.quancheng = QStringLiteral("%1(%2)班").arg(grade.quancheng).arg(n);
                banji.Jiancheng = QStringLiteral("%1%2").arg(grade.quancheng).arg(n);
                banji.num = draft.pupils;
                banji.grade = banji.id.left(3);
                tables_.BanjiInfo.Add(banji);
                classIds_ << banji.id;
            }
        }
    }

    void BuildRooms() {
        int next = 1;
        for (int k = 0; k < kRoomKinds; ++k) {
            if (p_.rooms[k] <= 0) continue;
            jgJiaoshiInfo kind;
            kind.id = PaddedId(next++, 3);
            kind.quancheng = Text(kRoomKindSpecs[k].name);
            kind.Jiancheng = Text(kRoomKindSpecs[k].shortName);
            kind.num = p_.rooms[k];
            InsertGradeInfo(tables_.JiaoshiInfo, kind);
            kindIds_[k] = kind.id;
            for (int n = 1; n <= kind.num; ++n) {
                jgJiaoshiBanjiInfo room = RoomOfKind(kind, n);
                room.jiaoshi = room.id.left(3);
                room.num = kRoomKindSpecs[k].capacity;
                InsertRoom(tables_.JiaoshiBanjiInfo, room);
            }
        }
    }

    // -- who teaches what --------------------------------------------------------------------------

    // One teacher per run of `perTeacher` classes, the classes spread evenly over the teachers.
    void Chunk(const QList<int>& cls, int perTeacher, int subject) {
        const int n = static_cast<int>(cls.size());
        if (n == 0 || perTeacher <= 0) return;
        const int count = (n + perTeacher - 1) / perTeacher;
        for (int i = 0; i < count; ++i) {
            TeacherDraft teacher;
            teacher.subject = subject;
            teacher.grade = classes_[cls[i * n / count]].grade;
            const int at = static_cast<int>(teachers_.size());
            teachers_.push_back(teacher);
            for (int j = i * n / count; j < (i + 1) * n / count; ++j)
                classes_[cls[j]].teacherOf[subject] = at;
        }
    }

    void PlanTeachers() {
        for (int s = 0; s < kRegularSubjects; ++s) {
            if (p_.pooled[s] > 0) {
                QList<int> cls;
                for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
                    if (HoursOf(c, s) > 0) cls << c;
                }
                Chunk(cls, p_.pooled[s], s);
                continue;
            }
            for (int g = 0; g < static_cast<int>(p_.grades.size()); ++g) {
                if (p_.grades[g].hours[s] > 0) Chunk(ClassesOfGrade(g), p_.grades[g].perTeacher[s], s);
            }
        }
    }

    void PlanSpecialCourses() {
        for (const MergedPlan& m : p_.merged) {
            const QList<int> cls = ClassesOfGrade(m.grade);
            for (int i = 0; i + 1 < cls.size(); i += 2) {
                const int num = std::min(m.num, HoursOf(cls[i], m.subject));
                if (num <= 0) continue;
                MergedCourse course{
                    classes_[cls[i]].teacherOf[m.subject], m.subject, num, m.kind, {cls[i], cls[i + 1]}};
                for (int c : course.classes) classes_[c].given[m.subject] += num;
                teachers_[course.teacher].load[kRegularBand] += num;
                merged_.push_back(course);
            }
        }
        for (const AlternatePlan& a : p_.alternate) {
            for (int c : ClassesOfGrade(a.grade)) {
                if (HoursOf(c, a.single) < 1 || HoursOf(c, a.dbl) < 1) continue;
                ClassDraft& draft = classes_[c];
                AlternateCourse course{
                    c,
                    {AlternateEntry{1, draft.teacherOf[a.single], a.single, a.singleKind, draft.pupils},
                     AlternateEntry{2, draft.teacherOf[a.dbl], a.dbl, a.doubleKind, draft.pupils}}};
                for (const AlternateEntry& e : course.entries) {
                    draft.given[e.subject] += 1;
                    teachers_[e.teacher].load[kRegularBand] += 1;
                }
                alternate_.push_back(course);
            }
        }
        for (const CombinedPlan& cp : p_.combined) {
            const QList<int> cls = ClassesOfGrade(cp.grade);
            QList<int> staff;  // the grade's teachers of the subject
            for (int c : cls) {
                const int t = classes_[c].teacherOf[cp.subject];
                if (t >= 0 && !staff.contains(t)) staff << t;
            }
            if (staff.size() < 2) continue;
            const int num = p_.grades[cp.grade].hours[cp.subject];
            for (int i = 0; i + 1 < cls.size(); i += 2) {
                const ClassDraft& a = classes_[cls[i]];
                const ClassDraft& b = classes_[cls[i + 1]];
                const int kind = KindOf(cp.grade, cp.subject);
                CombinedCourse course{num, {cls[i], cls[i + 1]}, {}};
                // The boys and the girls of the two classes, each group with its own teacher.
                course.members << CombinedMember{staff[i % staff.size()], cp.subject, kind,
                                                 (a.pupils + 1) / 2 + (b.pupils + 1) / 2};
                course.members << CombinedMember{staff[(i + 1) % staff.size()], cp.subject, kind,
                                                 a.pupils / 2 + b.pupils / 2};
                for (int c : course.classes) classes_[c].given[cp.subject] += num;
                for (const CombinedMember& m : course.members) teachers_[m.teacher].load[kRegularBand] += num;
                combined_.push_back(course);
            }
        }
    }

    void PlanOrdinaryAssignments() {
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            for (int s = 0; s < kRegularSubjects; ++s) {
                const int rest = HoursOf(c, s) - classes_[c].given[s];
                const int t = classes_[c].teacherOf[s];
                if (rest <= 0 || t < 0) continue;
                assignments_.push_back({t, c, s, rest});
                teachers_[t].load[kRegularBand] += rest;
            }
        }
    }

    // The class's teacher of the subject when that teacher holds an ordinary assignment there.
    int OrdinaryTeacher(int cls, int subject) const {
        const int t = classes_[cls].teacherOf[subject];
        if (t < 0 || HoursOf(cls, subject) - classes_[cls].given[subject] <= 0) return -1;
        return t;
    }

    // Head teachers: one per class, each heading one class and teaching it an ordinary lesson of an
    // academic subject (not physical education or the arts); a matching found by augmenting paths,
    // preferring the teacher of Chinese, then mathematics, then English.
    void ChooseHeadTeachers() {
        static constexpr int kOrder[] = {kYuwen,   kShuxue,   kYingyu, kWuli, kHuaxue,
                                         kShengwu, kZhengzhi, kLishi,  kDili};
        const int n = static_cast<int>(classes_.size());
        std::vector<QList<int>> candidates(n);
        for (int c = 0; c < n; ++c) {
            for (int s : kOrder) {
                const int t = OrdinaryTeacher(c, s);
                if (t >= 0 && !candidates[c].contains(t)) candidates[c] << t;
            }
        }
        std::vector<int> headOf(teachers_.size(), -1);  // class headed by each teacher
        for (int c = 0; c < n; ++c) {
            std::vector<char> seen(teachers_.size(), 0);
            Augment(c, candidates, headOf, seen);
        }
        for (int t = 0; t < static_cast<int>(teachers_.size()); ++t) {
            if (headOf[t] < 0) continue;
            classes_[headOf[t]].headTeacher = t;
            teachers_[t].head = true;
        }
    }

    static bool Augment(int c, const std::vector<QList<int>>& candidates, std::vector<int>& headOf,
                        std::vector<char>& seen) {
        for (int t : candidates[c]) {
            if (seen[t]) continue;
            seen[t] = 1;
            if (headOf[t] < 0 || Augment(headOf[t], candidates, headOf, seen)) {
                headOf[t] = c;
                return true;
            }
        }
        return false;
    }

    // Gives up to `want` periods of `subject` in `cls` to the teacher, within the band's open cells
    // less `slack`; returns what was given.
    int Give(int teacher, int cls, int subject, int want, int slack) {
        const Band band = BandOfSubject(subject);
        const int room = bandCells_[band] - slack - teachers_[teacher].load[band];
        const int n = std::min(want, room);
        if (n <= 0) return 0;
        teachers_[teacher].load[band] += n;
        extra_[{teacher, cls, subject}] += n;
        return n;
    }

    // Morning reading goes to the class's teachers of Chinese and English, evening self-study to its
    // head teacher and then its other teachers, two periods each, keeping one cell of each teacher
    // free while that is possible.
    void PlanReadingAndEvening() {
        bandCells_[kReadingBand] = OpenCellsOfPart(0);
        bandCells_[kEveningBand] = OpenCellsOfPart(3);
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            const ClassDraft& draft = classes_[c];
            QList<int> staff;
            auto addStaff = [&staff](int t) {
                if (t >= 0 && !staff.contains(t)) staff << t;
            };

            const int reading = HoursOf(c, kZaodu);
            if (reading > 0) {
                addStaff(draft.teacherOf[kYuwen]);
                addStaff(draft.teacherOf[kYingyu]);
                for (int s = 0; s < kRegularSubjects; ++s) addStaff(draft.teacherOf[s]);
                classes_[c].planned[kZaodu] = Distribute(c, kZaodu, reading, staff, (reading + 1) / 2);
            }

            const int evening = HoursOf(c, kWanzixi);
            if (evening > 0) {
                staff.clear();
                addStaff(draft.headTeacher);
                for (int s : {kShuxue, kYingyu, kYuwen, kWuli, kHuaxue, kShengwu, kZhengzhi, kLishi, kDili}) {
                    addStaff(draft.teacherOf[s]);
                }
                classes_[c].planned[kWanzixi] = Distribute(c, kWanzixi, evening, staff, 2);
            }
        }
    }

    int Distribute(int cls, int subject, int hours, const QList<int>& staff, int share) {
        int given = 0;
        for (int slack : {1, 0}) {
            for (int t : staff) {
                if (given == hours) return given;
                given += Give(t, cls, subject, std::min(share, hours - given), slack);
            }
            for (int t : staff) {
                if (given == hours) return given;
                given += Give(t, cls, subject, hours - given, slack);
            }
        }
        return given;
    }

    // -- staff ---------------------------------------------------------------------------------------

    void BuildStaffTables() {
        for (int i = 0; i < static_cast<int>(std::size(kTitles)); ++i) {
            jgzhicheng_info title;
            title.id = PaddedId(i + 1, 3);
            title.quancheng = Text(kTitles[i].name);
            title.Jiancheng = Text(kTitles[i].name);
            title.xishu = kTitles[i].xishu;
            tables_.zhicheng_info.Add(title);
        }
        for (int i = 0; i < static_cast<int>(std::size(kLeaveKinds)); ++i) {
            jgQingjiaXingzhi leave;
            leave.id = PaddedId(i + 1, 3);
            leave.quancheng = Text(kLeaveKinds[i].name);
            leave.Jiancheng = Text(kLeaveKinds[i].shortName);
            leave.xishu = kLeaveKinds[i].xishu;
            tables_.QingjiaXingzhi.Add(leave);
        }
        if (p_.headTeachers) {
            jgbanzhuren_type kind;
            kind.id = QStringLiteral("001");
            kind.quancheng = QStringLiteral("班主任");
            kind.Jiancheng = QStringLiteral("班主任");
            kind.xishu = 30;
            tables_.banzhuren_type.Add(kind);
        }
    }

    // Teachers who ended up with no lessons are dropped; the rest get ids in plan order.
    void BuildTeachers() {
        std::array<bool, kGroupKinds> used{};
        for (TeacherDraft& t : teachers_) {
            const int total = t.load[0] + t.load[1] + t.load[2];
            if (total == 0) continue;
            t.id = PaddedId(static_cast<int>(kept_.size()) + 1, 4);
            kept_ << static_cast<int>(&t - teachers_.data());
            used[kSubjectSpecs[t.subject].group] = true;
        }
        int next = 1;
        for (int g = 0; g < kGroupKinds; ++g) {
            if (!used[g]) continue;
            jgJiaoyanInfo group;
            group.id = PaddedId(next++, 3);
            group.quancheng = Text(kGroupNames[g][0]);
            group.Jiancheng = Text(kGroupNames[g][1]);
            group.type = 1;
            InsertJiaoyan(tables_.JiaoyanzuInfo, group);
            groupIds_[g] = group.id;
        }
        std::array<bool, kGroupKinds> led{};
        for (int at : kept_) {
            const TeacherDraft& t = teachers_[at];
            const int group = kSubjectSpecs[t.subject].group;
            jgTeacherInfo info;
            info.id = t.id;
            info.quancheng = names_.NextPersonName();
            info.Jiancheng = info.quancheng;
            info.jiaoyanzu = groupIds_[group];
            info.phone = names_.NextPhone();
            // The secondary group names a research group; the sample teachers have none.
            info.grade.clear();
            info.zhicheng = DrawTitle();
            info.jiben_num = kSubjectSpecs[t.subject].jibenNum;
            if (!led[group]) {
                info.zhiwu = QStringLiteral("教研组长");
                led[group] = true;
            } else if (t.head) {
                info.zhiwu = QStringLiteral("班主任");
            } else {
                info.zhiwu = QStringLiteral("教师");
            }
            tables_.TeacherInfo.Insert(info);
        }
    }

    QString DrawTitle() {
        int roll = Draw(100);
        for (int i = 0; i < static_cast<int>(std::size(kTitles)); ++i) {
            if (roll < kTitles[i].percent) return PaddedId(i + 1, 3);
            roll -= kTitles[i].percent;
        }
        return PaddedId(static_cast<int>(std::size(kTitles)), 3);
    }

    const QString& TeacherId(int draft) const { return teachers_[draft].id; }

    // -- teaching hours, assignments and special courses ---------------------------------------------

    void EmitTeaching() {
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            for (int s = 0; s < kSubjectKinds; ++s) {
                const int hours = s < kRegularSubjects ? HoursOf(c, s) : classes_[c].planned[s];
                if (hours <= 0) continue;
                jgGradeXuanke plan;
                plan.grade = classIds_[c];
                plan.subject = subjectIds_[s];
                plan.num = hours;
                plan.jiaoshi = s < kRegularSubjects ? KindId(KindOf(classes_[c].grade, s)) : QString();
                InsertGradeXuanke(tables_.GradeXuanke, plan);
            }
        }
        for (const Assignment& a : assignments_) AddXuanke(a.teacher, a.cls, a.subject, a.num);
        for (const auto& [key, num] : extra_) AddXuanke(key[0], key[1], key[2], num);

        for (int i = 0; i < static_cast<int>(merged_.size()); ++i) {
            const MergedCourse& m = merged_[i];
            jghebanke course;
            course.course.id = PaddedId(i + 1, 3);
            course.course.num = m.num;
            course.course.banjishu = static_cast<int32_t>(m.classes.size());
            course.course.teacher = TeacherId(m.teacher);
            course.course.subject = subjectIds_[m.subject];
            course.course.jiaoshi = KindId(m.kind);
            for (int c : m.classes) course.banji << jgHebankeB{course.course.id, classIds_[c]};
            AddHebankeCourse(tables_.Hebanke, course);
        }
        for (int i = 0; i < static_cast<int>(alternate_.size()); ++i) {
            const AlternateCourse& a = alternate_[i];
            jgdanshuangke course;
            course.id = PaddedId(i + 1, 3);
            course.num = 1;
            course.banji << jgDanshuangKeB{course.id, classIds_[a.cls]};
            for (const AlternateEntry& e : a.entries) {
                jgDanshuangKeT entry;
                entry.ds = e.ds;
                entry.renshu = e.renshu;
                entry.id = course.id;
                entry.teacher = TeacherId(e.teacher);
                entry.subject = subjectIds_[e.subject];
                entry.jiaoshi = KindId(e.kind);
                course.kecheng << entry;
            }
            AddDanshuangkeCourse(tables_.DanshuangKe, course);
        }
        for (int i = 0; i < static_cast<int>(combined_.size()); ++i) {
            const CombinedCourse& cc = combined_[i];
            jgzuheke course;
            course.id = PaddedId(i + 1, 4);
            course.num = cc.num;
            for (int c : cc.classes) course.banji << jgzuheke_banji{classIds_[c], course.id};
            for (const CombinedMember& m : cc.members) {
                jgzuheke_kecheng member;
                member.renshu = m.renshu;
                member.teacher = TeacherId(m.teacher);
                member.subject = subjectIds_[m.subject];
                member.id = course.id;
                member.jiaoshi = KindId(m.kind);
                course.kecheng << member;
            }
            AddZuhekeCourse(tables_.zuheke, course);
        }
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            if (classes_[c].headTeacher < 0) continue;
            jgBanzhuren head;
            head.banji = classIds_[c];
            head.teacher = TeacherId(classes_[c].headTeacher);
            head.banzhuren_type = QStringLiteral("001");
            head.jieshu = 4;
            tables_.Banzhuren.Add(head);
        }
    }

    void AddXuanke(int teacher, int cls, int subject, int num) {
        jgTeacherXuanke x;
        x.num = num;
        x.teacher = TeacherId(teacher);
        x.banji = classIds_[cls];
        x.subject = subjectIds_[subject];
        tables_.TeacherXuanke.Insert(x);
    }

    // -- constraints -----------------------------------------------------------------------------------

    QList<int> Pick(int percent) {
        QList<int> out;
        for (int at : kept_) {
            if (Chance(percent)) out << at;
        }
        return out;
    }

    // Subject availability, per-day counts and consecutive periods, teacher unavailability, per-day and
    // weekly limits, the main-course link of morning reading and the research groups' activity times.
    // The daily maximum an office sets for every regular subject of a class: two periods, or the even
    // spread of the subject's week over the school days where that is more.
    void BuildDailyMaxima() {
        const int days = p_.days;
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            for (int s = 0; s < kRegularSubjects; ++s) {
                const int hours = HoursOf(c, s);
                if (hours <= 0) continue;
                // Never below two, so that a block of two periods fits a day.
                const int dayNum = std::max(2, (hours + days - 1) / days);
                for (int day = 1; day <= days; ++day) {
                    jgSubjectResDayNum limit;
                    limit.grade = classIds_[c];
                    limit.subject = subjectIds_[s];
                    limit.Xingqi = day;
                    limit.DayNum = dayNum;
                    tables_.SubjectResDayNum.Insert(limit);
                }
            }
        }
    }

    void BuildCommonConstraints() {
        const int days = p_.days;
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            // No physical education in the first period of the morning.
            if (HoursOf(c, kTiyu) > 0) {
                for (int day = 1; day <= days; ++day) AddSubjectMark(c, kTiyu, Cell(day, 1, 1), 4);
            }
        }
        for (const LiantangPlan& l : p_.liantang) {
            for (int c : ClassesOfGrade(l.grade)) {
                if (HoursOf(c, l.subject) - classes_[c].given[l.subject] < l.num * l.cishu) continue;
                jgSubjectLiantang block;
                block.Grade = classIds_[c];
                block.Subject = subjectIds_[l.subject];
                block.num = l.num;
                block.cishu = l.cishu;
                tables_.SubjectLiantang.Insert(block);
            }
        }
        if (!subjectIds_[kZaodu].isEmpty() && !subjectIds_[kYuwen].isEmpty()) {
            InsertZhengkeZaodu(tables_.ZhengkeZaodu, subjectIds_[kYuwen], subjectIds_[kZaodu]);
        }

        // Teachers away for half a day (never the first morning of the week, where head teachers
        // have their fixed lessons), and cells they would rather not teach.
        for (int at : Pick(15)) {
            const int day = 2 + Draw(days - 1);
            const int part = 1 + Draw(2);
            for (int period = 1; period <= p_.periods[part]; ++period)
                AddTeacherMark(at, Cell(day, part, period), 4);
        }
        for (int at : Pick(10)) {
            const int day = 1 + Draw(days);
            AddTeacherMark(at, Cell(day, 2, p_.periods[2]), 3);
        }
        // Per-day limits that leave two periods a day above an even spread of the teacher's load.
        for (int at : Pick(12)) {
            const TeacherDraft& t = teachers_[at];
            const int total = t.load[0] + t.load[1] + t.load[2];
            for (int day = 1; day <= days; ++day) {
                jgTeacherResDayNum limit;
                limit.teacher = t.id;
                limit.Xingqi = day;
                limit.DayNum = (total + days - 1) / days + 2;
                const int morning = (t.load[kRegularBand] + days - 1) / days + 1;
                limit.morNum = morning < p_.periods[1] ? morning : 0;
                if (t.load[kEveningBand] > 0) limit.eveNum = (t.load[kEveningBand] + days - 1) / days + 1;
                tables_.TeacherResDayNum.Insert(limit);
            }
        }
        // Weekly limits per part of day that together leave room for the teacher's regular load.
        for (int at : Pick(10)) {
            const TeacherDraft& t = teachers_[at];
            const int regular = t.load[kRegularBand];
            if (regular == 0) continue;
            for (int part : {1, 2}) {
                jgTeacherResWeekWubieNum limit;
                limit.teacher = t.id;
                limit.Wubie = part;
                limit.num = (regular * 7 + 9) / 10 + 1;
                tables_.TeacherResWeekWubieNum.Insert(limit);
            }
        }
        // The research groups meet in the last afternoon period, on the open afternoons in turn.
        QList<Timeslice> meetings;
        for (int day = 1; day <= days; ++day) {
            const Timeslice ts = Cell(day, 2, p_.periods[2]);
            if (IsOpen(ts)) meetings << ts;
        }
        for (int g = 0, n = 0; g < kGroupKinds && !meetings.isEmpty(); ++g) {
            if (groupIds_[g].isEmpty()) continue;
            jgjiaoyan_huodong_ts slot;
            slot.jiaoyanzu = groupIds_[g];
            slot.ts = meetings[n++ % meetings.size()];
            slot.title = Text(kGroupNames[g][0]) + QStringLiteral("教研活动");
            tables_.jiaoyan_huodong_ts.Insert(slot);
        }
    }

    void BuildFurtherConstraints() {
        const int days = p_.days;
        const int lastAfternoon = p_.periods[2];
        // Head teachers teach their own class in the first period of the week.
        const Timeslice headCell = Cell(1, 1, 1);
        tables_.Banzhuren_guding_timeslice.Insert(headCell);

        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            const bool senior = classes_[c].grade >= 3;
            const int grade = classes_[c].grade;
            // Senior classes have at most two afternoons of mathematics a week; junior classes at most
            // one mathematics lesson right after lunch.
            if (senior) {
                jgSubjectResWeekWubieNum limit;
                limit.grade = classIds_[c];
                limit.subject = subjectIds_[kShuxue];
                limit.Wubie = 2;
                limit.num = 2;
                tables_.SubjectResWeekWubieNum.Insert(limit);
            } else {
                jgSubjectResWeekKejieNum limit;
                limit.grade = classIds_[c];
                limit.subject = subjectIds_[kShuxue];
                limit.Timeslice = Timeslice(0, 1, 2);
                limit.num = 1;
                tables_.SubjectResWeekKejieNum.Insert(limit);
            }
            // Chinese preferably in the first period in the final year.
            if (grade == 2 || grade == 5) {
                for (int day = 2; day <= days; ++day) AddSubjectMark(c, kYuwen, Cell(day, 1, 1), 1);
            }
            // Two-period subjects at least a day apart.
            for (int s : {kShengwu, kDili, kLishi}) {
                if (HoursOf(c, s) == 2 && classes_[c].given[s] == 0) {
                    jgsubject_res_jiange_daynum spacing;
                    spacing.banji = classIds_[c];
                    spacing.subject = subjectIds_[s];
                    spacing.daynum = 1;
                    tables_.subject_res_jiange_daynum.Insert(spacing);
                }
            }
            // Music and art not on the same day where each is one ordinary period.
            if (HoursOf(c, kYinyue) == 1 && HoursOf(c, kMeishu) == 1 && classes_[c].given[kYinyue] == 0 &&
                classes_[c].given[kMeishu] == 0) {
                jgSubjectResDayHuchi pair;
                pair.Grade = classIds_[c];
                pair.Subject1 = subjectIds_[kYinyue];
                pair.Subject2 = subjectIds_[kMeishu];
                tables_.SubjectResDayHuchi.Insert(pair);
            }
            // The final senior year has Saturday afternoon off.
            if (grade == 5) {
                for (int period = 1; period <= p_.periods[2]; ++period) {
                    tables_.banji_res_kepai.Add(classIds_[c], Cell(days, 2, period));
                }
            }
        }
        // Neighbouring first-year classes share the evening duty teacher in the last evening period
        // of Tuesday.
        const QList<int> first = ClassesOfGrade(0);
        for (int i = 0; i + 1 < first.size(); i += 2) {
            jgbanji_res_huchi pair;
            pair.ts = Cell(2, 3, p_.periods[3]);
            pair.banji1 = classIds_[first[i]];
            pair.banji2 = classIds_[first[i + 1]];
            tables_.banji_res_huchi.Add(pair);
        }
        // School-wide: no more classes at once than there are venues and computer rooms.
        for (auto [s, kind] : {std::pair{kTiyu, kSportsGround}, std::pair{kXinxi, kComputerRoom}}) {
            jgSubjectResQuanxiao limit;
            limit.Subject = subjectIds_[s];
            limit.tongshinum = p_.rooms[kind];
            tables_.SubjectResQuanxiao.Insert(limit);
        }
        // The halls are taken by school meetings on Wednesday afternoon; the first sports ground is
        // let out on Saturday morning.
        for (int n = 1; n <= p_.rooms[kHall]; ++n) {
            for (int period = 1; period <= p_.periods[2]; ++period) {
                tables_.changdi_res_kepai.Add(kindIds_[kHall] + PaddedId(n, 2), Cell(3, 2, period));
            }
        }
        for (int period = 1; period <= p_.periods[1]; ++period) {
            tables_.changdi_res_kepai.Add(kindIds_[kSportsGround] + QStringLiteral("01"),
                                          Cell(days, 1, period));
        }

        for (int at : Pick(10)) {
            for (auto [part, run] : {std::pair{1, 3}, std::pair{2, 2}}) {
                jgteacher_res_liangpai limit;
                limit.teacher = teachers_[at].id;
                limit.wubie = part;
                limit.num = run;
                tables_.teacher_res_liangpai.Insert(limit);
            }
        }
        for (int at : Pick(6)) {
            jgTeacherResWeekKejieNum limit;
            limit.teacher = teachers_[at].id;
            limit.Timeslice = Timeslice(0, lastAfternoon, 2);
            limit.num = 1;
            tables_.TeacherResWeekKejieNum.Insert(limit);
        }
        // Pairs of teachers of politics, history and geography, sharing no class, who are never both
        // teaching in the second afternoon period.
        QList<int> humanities;
        for (int at : kept_) {
            const int s = teachers_[at].subject;
            if (s == kZhengzhi || s == kLishi || s == kDili) humanities << at;
        }
        for (int pairs = 0, guard = 0; pairs < 4 && humanities.size() >= 2 && guard < 100; ++guard) {
            const int a = humanities[Draw(static_cast<int>(humanities.size()))];
            const int b = humanities[Draw(static_cast<int>(humanities.size()))];
            if (a == b || ShareClass(a, b)) continue;
            jgTeacherResKejieHuchi pair;
            pair.Teacher1 = teachers_[a].id;
            pair.Teacher2 = teachers_[b].id;
            pair.Timeslice = Timeslice(0, 2, 2);
            if (tables_.TeacherResKejieHuchi.Insert(pair)) ++pairs;
        }
    }

    // A constraint-heavy school: a daily maximum for every class and subject taught, cells teachers
    // and subjects are unavailable, and a consecutive-period setting in every class, each leaving room
    // for the week.
    void BuildHeavyConstraints() {
        const int days = p_.days;
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            QList<int> few;  // ordinary subjects of one to three periods
            for (int s = 0; s < kRegularSubjects; ++s) {
                const int hours = HoursOf(c, s);
                if (hours > 0 && hours <= 3 && classes_[c].given[s] == 0) few << s;
            }
            // One short subject is never taught in the last morning period.
            if (!few.isEmpty()) {
                const int s = few[Draw(static_cast<int>(few.size()))];
                for (int day = 1; day <= days; ++day) AddSubjectMark(c, s, Cell(day, 1, p_.periods[1]), 4);
            }
            // English in a block of two periods once a week, where the class has none yet.
            const int english = HoursOf(c, kYingyu) - classes_[c].given[kYingyu];
            if (english >= 2 && tables_.SubjectLiantang.Find(classIds_[c], subjectIds_[kYingyu], 2) < 0) {
                jgSubjectLiantang block;
                block.Grade = classIds_[c];
                block.Subject = subjectIds_[kYingyu];
                block.num = 2;
                block.cishu = 1;
                tables_.SubjectLiantang.Insert(block);
            }
        }
        // Teachers away at a few single daytime cells after the first morning of the week.
        for (int at : Pick(40)) {
            for (int n = 0; n < 4; ++n) {
                // One draw per statement: the order of the draws must not rest on the compiler.
                const int part = 1 + Draw(2);
                const int period = 1 + Draw(p_.periods[part]);
                const int day = 2 + Draw(days - 1);
                AddTeacherMark(at, Cell(day, part, period), 4);
            }
        }
    }

    // Limits on parts of the day, without a draw: Chinese in afternoons for at most half its week
    // ("科目午别全周节数"), and mathematics at most one morning period a day (the morning maximum of its
    // daily limit), where neither has such a limit yet; each leaves room for the week.
    void BuildPartOfDayLimits() {
        const int days = p_.days;
        for (int c = 0; c < static_cast<int>(classes_.size()); ++c) {
            const QString& banji = classIds_[c];
            const int chinese = HoursOf(c, kYuwen);
            if (chinese >= 2 && tables_.SubjectResWeekWubieNum.Find(banji, subjectIds_[kYuwen], 2) < 0) {
                jgSubjectResWeekWubieNum limit;
                limit.grade = banji;
                limit.subject = subjectIds_[kYuwen];
                limit.Wubie = 2;
                limit.num = chinese / 2;
                tables_.SubjectResWeekWubieNum.Insert(limit);
            }
            for (int day = 1; day <= days; ++day) {
                const int at = tables_.SubjectResDayNum.Find(banji, subjectIds_[kShuxue], day);
                if (at < 0) continue;
                jgSubjectResDayNum limit = tables_.SubjectResDayNum.Items()[at];
                if (limit.morNum != 0) continue;
                limit.morNum = 1;
                tables_.SubjectResDayNum.Modify(limit);
            }
        }
    }

    bool ShareClass(int a, int b) const {
        for (const ClassDraft& c : classes_) {
            bool hasA = false;
            bool hasB = false;
            for (int t : c.teacherOf) {
                hasA = hasA || t == a;
                hasB = hasB || t == b;
            }
            if (hasA && hasB) return true;
        }
        return false;
    }

    void AddSubjectMark(int cls, int subject, const Timeslice& ts, int tag) {
        jgSubjectResKepai mark;
        mark.grade = classIds_[cls];
        mark.subject = subjectIds_[subject];
        mark.Timeslice = ts;
        mark.tag = tag;
        if (IsOpen(ts) && !tables_.SubjectResKepai.Contains(mark)) tables_.SubjectResKepai.Insert(mark);
    }

    void AddTeacherMark(int teacher, const Timeslice& ts, int tag) {
        jgTeacherResKepai mark;
        mark.teacher = teachers_[teacher].id;
        mark.Timeslice = ts;
        mark.tag = tag;
        if (IsOpen(ts) && !tables_.TeacherResKepai.Contains(mark)) tables_.TeacherResKepai.Insert(mark);
    }

    DocData& data_;
    DocTables& tables_;
    const Profile& p_;
    EngineRandom random_;
    SampleNameDrawer names_;

    std::array<QString, kSubjectKinds> subjectIds_;
    std::array<QString, kRoomKinds> kindIds_;
    std::array<QString, kGroupKinds> groupIds_;
    std::vector<ClassDraft> classes_;
    QStringList classIds_;
    std::vector<TeacherDraft> teachers_;
    QList<int> kept_;  // drafts of the teachers kept, in id order
    std::array<int, kBands> bandCells_{};
    std::vector<Assignment> assignments_;
    std::map<std::array<int, 3>, int> extra_;  // (teacher, class, subject) of reading and evening periods
    std::vector<MergedCourse> merged_;
    std::vector<AlternateCourse> alternate_;
    std::vector<CombinedCourse> combined_;
};

}  // namespace

bool ParseSampleSize(const QString& text, SampleSize& size) {
    if (text == QLatin1String("small"))
        size = SampleSize::kSmall;
    else if (text == QLatin1String("medium"))
        size = SampleSize::kMedium;
    else if (text == QLatin1String("large"))
        size = SampleSize::kLarge;
    else
        return false;
    return true;
}

SampleOption TakeSampleOption(const QStringList& args, int& i, SampleChoice& choice) {
    const QString& arg = args[i];
    if (i + 1 >= args.size()) return SampleOption::kNotOurs;
    if (arg == QLatin1String("--size")) {
        if (!ParseSampleSize(args[++i], choice.size)) return SampleOption::kBadValue;
        choice.haveSize = true;
        return SampleOption::kTaken;
    }
    if (arg == QLatin1String("--seed")) {
        bool ok = false;
        choice.seed = args[++i].toUInt(&ok);
        return ok ? SampleOption::kTaken : SampleOption::kBadValue;
    }
    return SampleOption::kNotOurs;
}

QString SampleSizeName(SampleSize size) {
    switch (size) {
        case SampleSize::kSmall:
            return QStringLiteral("small");
        case SampleSize::kMedium:
            return QStringLiteral("medium");
        case SampleSize::kLarge:
            return QStringLiteral("large");
    }
    return {};
}

namespace {

int SampleMinuteOfDay(const OleDate& time) {
    const QTime t = time.WholeSeconds().TimeOfDay();
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

// The printed rows of the timetables as the print workbench makes them, with the times a school keeps in
// the two separator rows: the noon break as the default rows give it, from the end of the morning's last
// period to the start of the afternoon's first; the after-school activities for 50 minutes from 10
// minutes after the afternoon's last period, over before the evening's first. Each row's time text is the
// one a timetable file gives it when read, so that a saved sample reads back as it was.
void BuildSamplePrintedRows(CCourseDoc& doc) {
    doc.BuildDefaultPrintRows();
    const QList<jgprint_course_hang> rows = doc.current.tables.print_course_hang.Rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        jgprint_course_hang row = rows[i];
        if (row.type == kHangWubieGap && i > 0 && i + 1 < rows.size() && rows[i + 1].wubie == 3) {
            const int start = SampleMinuteOfDay(rows[i - 1].end_time) + 10;
            const int end = std::min(start + 50, SampleMinuteOfDay(rows[i + 1].start_time));
            row.start_time = OleDate::FromDate(2013, 8, 6, start / 60, start % 60);
            row.end_time = OleDate::FromDate(2013, 8, 6, end / 60, end % 60);
        }
        row.RebuildTimeText();
        doc.ModifyPrintCourseHang(0, row);
    }
}

}  // namespace

void FillSampleSchool(CCourseDoc& doc, SampleSize size, uint32_t seed, bool heavyConstraints,
                      bool partOfDayLimits) {
    doc.ClearAllData();
    const Profile profile = size == SampleSize::kSmall    ? SmallProfile()
                            : size == SampleSize::kMedium ? MediumProfile()
                                                          : LargeProfile();
    SampleBuilder(doc.MutableCurrent(), profile, seed).Build(heavyConstraints, partOfDayLimits);
    doc.SetCourseNameField(doc.current.SchoolInfo.CourseName);
    BuildSamplePrintedRows(doc);
    doc.CopyWorkingToReference();
    doc.MutableSaved().CourseAll = doc.MutableCurrent().CourseAll;
}

}  // namespace quorvan
