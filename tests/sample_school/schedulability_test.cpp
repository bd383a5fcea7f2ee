// The sample schools can be scheduled in principle: every period of a class's teaching hours is given
// out once, and no class, teacher, room kind or constraint asks for more cells than it has. Each check
// is a necessary condition computed straight from the tables.

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <array>
#include <climits>
#include <map>

#include "document/remaining_periods.h"
#include "tools/sample_school/sample_school.h"

namespace quorvan {
namespace {

// Morning reading (part 0), the regular lessons (parts 1 and 2) and the evening (part 3).
enum Band { kReading, kRegular, kEvening, kBands };
using BandLoad = std::array<int, kBands>;

// Any part other than 0 or 3 falls into the regular band.
Band BandOfPart(int part) { return part == 0 ? kReading : part == 3 ? kEvening : kRegular; }

// Negative values also become INT_MAX. With a limit of 0 on a day with 4 open cells,
// std::min(Limit(0), 4) gives 4, while Limit(2) caps the same day at 2.
int Limit(int value) { return value > 0 ? value : INT_MAX; }  // 0 sets no limit

// Holds references to one DocData's tables and school info, so that data must outlive the Checker.
// The constructor tallies each teacher's and each class's periods per band once. Each Check method
// then compares those loads, or a constraint's demand, with counts of open cells that exclude the
// cells marked as shut.
class Checker {
  public:
    explicit Checker(const DocData& data) : t_(data.tables), s_(data.SchoolInfo) { CountLoads(); }

    void CheckEveryPeriodGivenOut() const {
        // GetRemainingPeriods returns 0 only when the ordinary, joint, alternate-week and combined
        // courses together give out all of a class's hours in a subject.
        const PeriodTables periods{t_.GradeXuanke, t_.TeacherXuanke, t_.Hebanke, t_.DanshuangKe, t_.zuheke};
        for (const jgGradeXuanke& g : t_.GradeXuanke.ByClass()) {
            EXPECT_EQ(GetRemainingPeriods(periods, g.grade, g.subject), 0) << Key(g.grade, g.subject);
            EXPECT_GE(t_.BanjiInfo.FindById(g.grade), 0);
            EXPECT_GE(t_.SubjectInfo.FindById(g.subject), 0);
            if (!g.jiaoshi.isEmpty()) {
                EXPECT_GE(t_.JiaoshiInfo.FindById(g.jiaoshi), 0);
            }
        }
        for (const jgTeacherXuanke& x : t_.TeacherXuanke.ByBanji()) {
            EXPECT_GE(t_.TeacherInfo.FindById(x.teacher), 0) << x.teacher.toStdString();
            EXPECT_TRUE(t_.GradeXuanke.Has(x.banji, x.subject)) << Key(x.banji, x.subject);
            EXPECT_GT(x.num, 0);
        }
        for (const jgTeacherInfo& teacher : t_.TeacherInfo.ById()) {
            // at() relies on CountLoads having seeded every teacher with a zero load. The sum
            // covers all three bands, so a teacher with only reading or evening periods still
            // counts as busy.
            const BandLoad& load = teacherLoad_.at(teacher.id);
            EXPECT_GT(load[0] + load[1] + load[2], 0) << "idle teacher " << teacher.id.toStdString();
        }
    }

    void CheckClasses() const {
        for (const jgBanjiInfo& c : t_.BanjiInfo.ById()) {
            QSet<int> shut;
            // A cell is shut for a class if the class itself is marked there, or if the class is
            // on either side of an exclusion pair at that cell. An exclusion cell is counted as
            // lost to both classes.
            for (const jgbanji_res_kepai& k : t_.banji_res_kepai.Items()) {
                if (k.owner == c.id) shut.insert(k.ts.Code());
            }
            for (const jgbanji_res_huchi& h : t_.banji_res_huchi.Items()) {
                if (h.banji1 == c.id || h.banji2 == c.id) shut.insert(h.ts.Code());
            }
            const BandLoad open = OpenCells(shut);
            // A class with no periods has no entry in classLoad_ and is checked with zero loads.
            const BandLoad load = classLoad_.count(c.id) ? classLoad_.at(c.id) : BandLoad{};
            for (int b = 0; b < kBands; ++b)
                EXPECT_LE(load[b], open[b]) << c.id.toStdString() << " band " << b;
        }
    }

    void CheckTeachers() const {
        for (const jgTeacherInfo& teacher : t_.TeacherInfo.ById()) {
            const QString& id = teacher.id;
            SCOPED_TRACE(id.toStdString());
            const BandLoad& load = teacherLoad_.at(id);
            const int total = load[0] + load[1] + load[2];
            QSet<int> shut;
            for (const jgTeacherResKepai& m : t_.TeacherResKepai.Items()) {
                // Only tag 4 marks remove a cell; marks with other tags leave it open.
                if (m.teacher == id && m.tag == 4) shut.insert(m.Timeslice.Code());
            }
            // A pair exclusion may cost either teacher the cells of its period position.
            for (const jgTeacherResKejieHuchi& h : t_.TeacherResKejieHuchi.Items()) {
                if (h.Teacher1 != id && h.Teacher2 != id) continue;
                for (const Timeslice& ts : t_.TimesliceInfo.Items()) {
                    if (ts.part == h.Timeslice.part && ts.period == h.Timeslice.period)
                        shut.insert(ts.Code());
                }
            }
            const BandLoad open = OpenCells(shut);
            for (int b = 0; b < kBands; ++b) EXPECT_LE(load[b], open[b]) << "band " << b;

            // Per-day limits, for the whole day and per part of day.
            bool hasDayLimits = false;
            int dayCapacity = 0;
            int regularCapacity = 0;
            int eveningCapacity = 0;
            for (int day = 1; day <= s_.WeekDayNum; ++day) {
                const int at = t_.TeacherResDayNum.Find(id, day);
                const jgTeacherResDayNum limit = t_.TeacherResDayNum.GetAt(at);
                hasDayLimits = hasDayLimits || at >= 0;
                const std::array<int, 4> cells = OpenOnDay(shut, day);
                dayCapacity += std::min(Limit(limit.DayNum), cells[0] + cells[1] + cells[2] + cells[3]);
                regularCapacity +=
                    std::min(Limit(limit.morNum), cells[1]) + std::min(Limit(limit.aftNum), cells[2]);
                eveningCapacity += std::min(Limit(limit.eveNum), cells[3]);
            }
            // The day checks run only when the teacher has a record on at least one day.
            if (hasDayLimits) {
                EXPECT_GE(dayCapacity, total);
                EXPECT_GE(regularCapacity, load[kRegular]);
                EXPECT_GE(eveningCapacity, load[kEvening]);
            }

            // Weekly limits per part of day.
            const std::array<int, 4> parts = OpenByPart(shut);
            // With no record for the part, only the open cells of that part bound the count.
            // Reading uses part 0, regular uses parts 1 and 2, and evening uses part 3.
            auto weekly = [&](int part) {
                const int at = t_.TeacherResWeekWubieNum.Find(id, part);
                return std::min(at < 0 ? INT_MAX : Limit(t_.TeacherResWeekWubieNum.GetAt(at).num),
                                parts[part]);
            };
            EXPECT_GE(weekly(0), load[kReading]);
            EXPECT_GE(weekly(1) + weekly(2), load[kRegular]);
            EXPECT_GE(weekly(3), load[kEvening]);

            // Consecutive-period limits: a run of at most L in P periods leaves P - P / (L + 1) lessons.
            int runCapacity = 0;
            for (int day = 1; day <= s_.WeekDayNum; ++day) {
                const std::array<int, 4> cells = OpenOnDay(shut, day);
                for (int part : {1, 2}) {
                    const int at = t_.teacher_res_liangpai.Find(id, part);
                    const int run = at < 0 ? 0 : t_.teacher_res_liangpai.GetAt(at).num;
                    const int periods = s_.GetPeriodCount(part);
                    // For example, a run limit of 2 over 5 periods keeps 5 - 5 / 3 = 4. A run of 0
                    // means no limit, so all periods count, capped by the part's open cells that
                    // day.
                    runCapacity += std::min(cells[part], run > 0 ? periods - periods / (run + 1) : periods);
                }
            }
            EXPECT_GE(runCapacity, load[kRegular]);

            // Weekly limits per period position take away the cells of the position beyond the limit.
            int positionLoss = 0;
            // A teacher's records form a contiguous range from FindFirst to FindLast. A negative
            // FindFirst skips the loop.
            for (int i = t_.TeacherResWeekKejieNum.FindFirst(id);
                 i >= 0 && i <= t_.TeacherResWeekKejieNum.FindLast(id); ++i) {
                const jgTeacherResWeekKejieNum limit = t_.TeacherResWeekKejieNum.GetAt(i);
                int cells = 0;
                for (const Timeslice& ts : t_.TimesliceInfo.Items()) {
                    // The cells at the position are counted over all open cells, not only the ones
                    // left after the shut cells above.
                    cells += ts.part == limit.Timeslice.part && ts.period == limit.Timeslice.period ? 1 : 0;
                }
                if (BandOfPart(limit.Timeslice.part) == kRegular)
                    positionLoss += std::max(0, cells - Limit(limit.num));
            }
            EXPECT_LE(load[kRegular], open[kRegular] - positionLoss);
        }
    }

    void CheckRooms() const {
        std::map<QString, int> rooms;
        std::map<QString, int> roomCells;
        // Despite the variable's name, this takes the minimum num over all rooms, so the later
        // check requires even the smallest room to hold the largest group.
        int largestRoom = INT_MAX;
        for (const jgJiaoshiBanjiInfo& r : t_.JiaoshiBanjiInfo.ById()) {
            ++rooms[r.jiaoshi];
            QSet<int> shut;
            for (const jgchangdi_res_kepai& k : t_.changdi_res_kepai.Items()) {
                if (k.owner == r.id) shut.insert(k.ts.Code());
            }
            // A kind's cell supply is the sum of the open regular cells of each of its rooms after
            // that room's own shut marks are removed.
            roomCells[r.jiaoshi] += OpenCells(shut)[kRegular];
            largestRoom = std::min(largestRoom, r.num);
        }
        std::map<QString, int> demand;
        std::map<QString, int> atOnce;
        int headCount = 0;  // the largest group a room must hold
        // demand counts room-cells needed over the week, and atOnce counts the most rooms of a
        // kind that one lesson needs at the same time. An empty kind needs no room.
        auto need = [&](const QString& kind, int lessons, int rooms) {
            if (kind.isEmpty()) return;
            demand[kind] += lessons * rooms;
            atOnce[kind] = std::max(atOnce[kind], rooms);
        };
        for (const jgTeacherXuanke& x : t_.TeacherXuanke.ByBanji()) {
            // An ordinary assignment takes the room kind of its class's subject entry in
            // GradeXuanke, and uses one room per period.
            need(t_.GradeXuanke.Get(x.banji, x.subject).jiaoshi, x.num, 1);
        }
        for (const jgBanjiInfo& c : t_.BanjiInfo.ById()) headCount = std::max(headCount, c.num);
        for (const jgHebankeT& m : t_.Hebanke.CoursesById()) need(m.jiaoshi, m.num, 1);
        for (const jgDanshuangke_id& a : t_.DanshuangKe.Ids()) {
            const jgdanshuangke course = GetDanshuangkeCourse(t_.DanshuangKe, a.id);
            std::map<QString, std::array<int, 3>> perSide;
            for (const jgDanshuangKeT& e : course.kecheng) {
                // Entries are tallied per room kind and per week side, with ds clamped to 0..2.
                // Entries on side 0 are tallied but not read below.
                if (!e.jiaoshi.isEmpty()) ++perSide[e.jiaoshi][std::clamp(e.ds, 0, 2)];
                headCount = std::max(headCount, e.renshu);
            }
            for (const auto& [kind, sides] : perSide) {
                // Both week sides book their rooms in the same cell.
                need(kind, course.num, std::max(sides[1], sides[2]));
                // Demand ends up as num times both sides' entries together. For example, 2 entries
                // on one side, 1 on the other and num 2 give atOnce 2 and demand 4 + 2 = 6.
                demand[kind] += course.num * (sides[1] + sides[2] - std::max(sides[1], sides[2]));
            }
        }
        for (const jgzuheke_id& z : t_.zuheke.Ids()) {
            const jgzuheke course = GetCombinedCourse(t_.zuheke, z.id);
            std::map<QString, int> members;
            for (const jgzuheke_kecheng& m : course.kecheng) {
                if (!m.jiaoshi.isEmpty()) ++members[m.jiaoshi];
                headCount = std::max(headCount, m.renshu);
            }
            // Every member of a combined course with a room kind needs its room in the same cell,
            // so n rooms are needed at once.
            for (const auto& [kind, n] : members) need(kind, course.num, n);
        }
        for (const jgJiaoshiInfo& k : t_.JiaoshiInfo.ById())
            EXPECT_EQ(k.num, rooms[k.id]) << k.id.toStdString();
        for (const auto& [kind, n] : atOnce) {
            EXPECT_LE(n, rooms[kind]) << "room kind " << kind.toStdString();
            // demand.at cannot throw here, because need writes to demand whenever it writes to
            // atOnce.
            EXPECT_LE(demand.at(kind), roomCells[kind]) << "room kind " << kind.toStdString();
        }
        if (!rooms.empty()) {
            EXPECT_GE(largestRoom, headCount);
        }
    }

    void CheckSubjectConstraints() const {
        const int days = s_.WeekDayNum;
        for (const jgGradeXuanke& g : t_.GradeXuanke.ByClass()) {
            const int type = t_.SubjectInfo.GetById(g.subject).type;
            if (type != 1) continue;
            SCOPED_TRACE(Key(g.grade, g.subject));
            // g.num is the class's weekly hours in the subject. Only subjects of type 1 reach this
            // point.
            const int h = g.num;
            QSet<int> shut;
            for (int i = t_.SubjectResKepai.FindFirst(g.grade, g.subject);
                 i >= 0 && i <= t_.SubjectResKepai.FindLast(g.grade, g.subject); ++i) {
                const jgSubjectResKepai mark = t_.SubjectResKepai.GetAt(i);
                if (mark.tag == 4) shut.insert(mark.Timeslice.Code());
                // A tag 2 mark fails the test outright, while tag 4 marks shut their cell.
                if (mark.tag == 2) ADD_FAILURE() << "fixed lesson in a sample";
            }
            EXPECT_LE(h, OpenCells(shut)[kRegular]);

            int perDay = 0;
            for (int day = 1; day <= days; ++day) {
                const std::array<int, 4> cells = OpenOnDay(shut, day);
                const int at = t_.SubjectResDayNum.Find(g.grade, g.subject, day);
                const jgSubjectResDayNum limit = t_.SubjectResDayNum.GetAt(at);
                // For example, a day limit of 2 and a morning limit of 1, with 4 morning and 4
                // afternoon cells, give min(2, 1 + 4) = 2 for that day.
                perDay += std::min(Limit(limit.DayNum), std::min(Limit(limit.morNum), cells[1]) +
                                                            std::min(Limit(limit.aftNum), cells[2]));
            }
            EXPECT_GE(perDay, h);

            const std::array<int, 4> parts = OpenByPart(shut);
            // Weekly part limits read as 0 or negative mean no limit through Limit, so the open
            // cells of parts 1 and 2 bound the count instead.
            const int weekly =
                std::min(Limit(t_.SubjectResWeekWubieNum.GetNum(g.grade, g.subject, 1)), parts[1]) +
                std::min(Limit(t_.SubjectResWeekWubieNum.GetNum(g.grade, g.subject, 2)), parts[2]);
            EXPECT_GE(weekly, h);

            for (int i = t_.SubjectLiantang.FindFirst(g.grade, g.subject);
                 i >= 0 && i <= t_.SubjectLiantang.FindLast(g.grade, g.subject); ++i) {
                const jgSubjectLiantang block = t_.SubjectLiantang.GetAt(i);
                EXPECT_GE(block.num, 2);
                EXPECT_GE(block.cishu, 1);
                // A block of num periods placed cishu times needs that many ordinary periods; 2
                // times 2 needs at least 4. A block must also fit within the longer of the morning
                // and the afternoon.
                EXPECT_LE(block.num * block.cishu, OrdinaryPeriods(g.grade, g.subject));
                EXPECT_LE(block.num, std::max(s_.Mornum, s_.Aftnum));
            }
            const int spacing = t_.subject_res_jiange_daynum.FindFirst(g.grade, g.subject);
            if (spacing >= 0) {
                const int d = t_.subject_res_jiange_daynum.GetAt(spacing).daynum;
                // h lessons separated by d free days need (h - 1) * (d + 1) + 1 days. For example,
                // h 3 and d 1 need 5 days, compared with WeekDayNum.
                EXPECT_LE((h - 1) * (d + 1) + 1, days);
            }
        }
        for (const jgSubjectResDayHuchi& pair : t_.SubjectResDayHuchi.Items()) {
            // Two subjects excluded from sharing a day must have combined weekly hours no greater
            // than the number of days.
            EXPECT_LE(t_.GradeXuanke.Get(pair.Grade, pair.Subject1).num +
                          t_.GradeXuanke.Get(pair.Grade, pair.Subject2).num,
                      days);
        }
        // An empty shut set gives every open regular cell of the school.
        const int regularCells = OpenCells({})[kRegular];
        for (const jgSubjectResQuanxiao& limit : t_.SubjectResQuanxiao.Items()) {
            int lessons = 0;
            for (int i = t_.GradeXuanke.FindSubjectFirst(limit.Subject);
                 i >= 0 && i <= t_.GradeXuanke.FindSubjectLast(limit.Subject); ++i) {
                lessons += t_.GradeXuanke.GetBySubjectAt(i).num;
            }
            EXPECT_GE(limit.tongshinum, 1);
            // tongshinum caps how many classes may have the subject in one cell. With 3 and 40
            // regular cells, all classes together may have at most 120 lessons.
            EXPECT_LE(lessons, limit.tongshinum * regularCells) << limit.Subject.toStdString();
        }
        for (const jgZhengkeZaodu& link : t_.ZhengkeZaodu.ByZhengke()) {
            // Each link joins a regular subject (type 1) to a reading subject (type 2).
            EXPECT_EQ(t_.SubjectInfo.GetById(link.zhengke).type, 1);
            EXPECT_EQ(t_.SubjectInfo.GetById(link.zaodu).type, 2);
        }
    }

    // Every class has its head teacher in the head teachers' fixed cells, who teaches it a regular
    // subject that may stand there, and neither is shut out of the cell.
    void CheckHeadTeacherCells() const {
        for (const Timeslice& cell : t_.Banzhuren_guding_timeslice.Items()) {
            EXPECT_TRUE(t_.TimesliceInfo.Contains(cell));
            EXPECT_EQ(BandOfPart(cell.part), kRegular);
            for (const jgBanjiInfo& c : t_.BanjiInfo.ById()) {
                SCOPED_TRACE(c.id.toStdString());
                const int at = t_.Banzhuren.LowerBoundByBanji(c.id);
                // ASSERT leaves the whole method if a class has no head teacher.
                ASSERT_GE(at, 0);
                const QString teacher = t_.Banzhuren.GetAt(at).teacher;
                EXPECT_FALSE(t_.banji_res_kepai.Contains(c.id, cell.day, cell.period, cell.part));
                EXPECT_NE(t_.TeacherResKepai.GetByKey(teacher, cell.day, cell.period, cell.part).tag, 4);
                bool teaches = false;
                for (int i = t_.TeacherXuanke.FindFirstByBanji(c.id);
                     i >= 0 && i <= t_.TeacherXuanke.FindLastByBanji(c.id); ++i) {
                    const jgTeacherXuanke x = t_.TeacherXuanke.GetAtInBanjiOrder(i);
                    // The head teacher must teach the class some regular subject that is not shut
                    // at this cell by a tag 4 mark for the class and subject.
                    teaches =
                        teaches ||
                        (x.teacher == teacher && t_.SubjectInfo.GetById(x.subject).type == 1 &&
                         t_.SubjectResKepai.GetTag(c.id, x.subject, cell.day, cell.period, cell.part) != 4);
                }
                EXPECT_TRUE(teaches);
            }
        }
        for (const jgBanzhuren& head : t_.Banzhuren.ByBanji()) {
            EXPECT_GE(t_.TeacherInfo.FindById(head.teacher), 0);
            EXPECT_GE(t_.banzhuren_type.FindById(head.banzhuren_type), 0);
            EXPECT_EQ(t_.Banzhuren.LowerBoundByTeacher(head.teacher),
                      t_.Banzhuren.UpperBoundByTeacher(head.teacher));
        }
    }

  private:
    static std::string Key(const QString& a, const QString& b) { return (a + u'/' + b).toStdString(); }

    int BandOfSubject(const QString& subject) const {
        const int type = t_.SubjectInfo.GetById(subject).type;
        // Type 2 maps to reading and type 3 to evening; any other type maps to regular.
        return type == 2 ? kReading : type == 3 ? kEvening : kRegular;
    }

    int OrdinaryPeriods(const QString& banji, const QString& subject) const {
        return t_.TeacherXuanke.SumNumOfBanjiSubject(banji, subject);
    }

    void CountLoads() {
        // Every teacher is seeded first, so a teacher with no assignments still has a zero entry
        // for the idle-teacher check and for at().
        for (const jgTeacherInfo& teacher : t_.TeacherInfo.ById()) teacherLoad_[teacher.id] = {};
        for (const jgTeacherXuanke& x : t_.TeacherXuanke.ByBanji()) {
            teacherLoad_[x.teacher][BandOfSubject(x.subject)] += x.num;
            classLoad_[x.banji][BandOfSubject(x.subject)] += x.num;
        }
        for (const jgHebankeT& m : t_.Hebanke.CoursesById()) {
            teacherLoad_[m.teacher][BandOfSubject(m.subject)] += m.num;
            for (const jgHebankeB& pair : t_.Hebanke.PairsById()) {
                // A joint course adds its num to every class paired with its id, but to its
                // teacher only once.
                if (pair.id == m.id) classLoad_[pair.banji][BandOfSubject(m.subject)] += m.num;
            }
        }
        // An alternate-week or combined course takes its periods once for each of its classes and
        // each of its teachers, whatever the number of its entries.
        for (const jgDanshuangke_id& a : t_.DanshuangKe.Ids()) {
            const jgdanshuangke course = GetDanshuangkeCourse(t_.DanshuangKe, a.id);
            ASSERT_FALSE(course.kecheng.isEmpty());
            EXPECT_TRUE(course.IsValid());
            // The first entry's subject decides the band for the whole course.
            const int band = BandOfSubject(course.kecheng[0].subject);
            // The set makes a teacher who appears in several entries count the course only once.
            QSet<QString> staff;
            for (const jgDanshuangKeT& e : course.kecheng) staff.insert(e.teacher);
            for (const QString& teacher : staff) teacherLoad_[teacher][band] += course.num;
            for (const jgDanshuangKeB& c : course.banji) classLoad_[c.banji][band] += course.num;
        }
        for (const jgzuheke_id& z : t_.zuheke.Ids()) {
            const jgzuheke course = GetCombinedCourse(t_.zuheke, z.id);
            ASSERT_FALSE(course.kecheng.isEmpty());
            const int band = BandOfSubject(course.kecheng[0].subject);
            QSet<QString> staff;
            for (const jgzuheke_kecheng& m : course.kecheng) staff.insert(m.teacher);
            // Each member of a combined course must have a teacher of its own.
            EXPECT_EQ(staff.size(), course.kecheng.size());
            for (const QString& teacher : staff) teacherLoad_[teacher][band] += course.num;
            for (const jgzuheke_banji& c : course.banji) classLoad_[c.banji][band] += course.num;
        }
    }

    // Open cells of the school per band, less the `shut` ones.
    BandLoad OpenCells(const QSet<int>& shut) const {
        BandLoad open{};
        for (const Timeslice& ts : t_.TimesliceInfo.Items()) {
            if (!shut.contains(ts.Code())) ++open[BandOfPart(ts.part)];
        }
        return open;
    }
    // Counts open cells of one day per part, indexed 0 to 3. A day with no open cells returns all
    // zeros.
    std::array<int, 4> OpenOnDay(const QSet<int>& shut, int day) const {
        std::array<int, 4> open{};
        for (const Timeslice& ts : t_.TimesliceInfo.Items()) {
            if (ts.day == day && !shut.contains(ts.Code())) ++open[ts.part];
        }
        return open;
    }
    // Counts open cells per part over the whole week, leaving out the shut ones.
    std::array<int, 4> OpenByPart(const QSet<int>& shut) const {
        std::array<int, 4> open{};
        for (const Timeslice& ts : t_.TimesliceInfo.Items()) {
            if (!shut.contains(ts.Code())) ++open[ts.part];
        }
        return open;
    }

    const DocTables& t_;
    const jgSchoolInfo& s_;
    std::map<QString, BandLoad> teacherLoad_;
    std::map<QString, BandLoad> classLoad_;
};

// Size, seed, and whether the school is the constraint-heavy one.
class Schedulability : public testing::TestWithParam<std::tuple<SampleSize, uint32_t, bool>> {
  protected:
    void SetUp() override {
        // The third parameter goes to FillSampleSchool as the flag for the constraint-heavy
        // school.
        FillSampleSchool(doc_, std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam()));
    }
    CCourseDoc doc_;
};

// Each test builds a new Checker, so the loads are counted again from the freshly filled document.
TEST_P(Schedulability, EveryPeriodIsGivenOutOnce) { Checker(doc_.current).CheckEveryPeriodGivenOut(); }
TEST_P(Schedulability, NoClassHasMorePeriodsThanOpenCells) { Checker(doc_.current).CheckClasses(); }
TEST_P(Schedulability, NoTeacherHasMorePeriodsThanItsLimitsAllow) { Checker(doc_.current).CheckTeachers(); }
TEST_P(Schedulability, RoomKindsHoldWhatNeedsThem) { Checker(doc_.current).CheckRooms(); }
TEST_P(Schedulability, SubjectConstraintsLeaveRoomForTheHours) {
    Checker(doc_.current).CheckSubjectConstraints();
}
TEST_P(Schedulability, HeadTeachersCanTeachTheirFixedCells) { Checker(doc_.current).CheckHeadTeacherCells(); }

// The limits on parts of the day (a weekly afternoon limit of Chinese, a morning maximum of mathematics
// per day) are there in every class, and leave room for the hours, with or without the heavier
// constraints.
TEST(SchedulabilityWithPartOfDayLimits, SubjectConstraintsLeaveRoomForTheHours) {
    for (SampleSize size : {SampleSize::kSmall, SampleSize::kMedium, SampleSize::kLarge}) {
        for (bool heavy : {false, true}) {
            SCOPED_TRACE(SampleSizeName(size).toStdString() + (heavy ? " constrained" : ""));
            CCourseDoc doc;
            // The last argument, true, asks FillSampleSchool for the part-of-day limits that this
            // test checks.
            FillSampleSchool(doc, size, 2024, heavy, true);
            const DocTables& t = doc.current.tables;
            // Looks a subject up by its full name; an unknown name gives an empty id.
            const auto subjectNamed = [&t](const QString& name) {
                for (int i = 0; i < t.SubjectInfo.Count(); ++i)
                    if (t.SubjectInfo.GetAt(i).quancheng == name) return t.SubjectInfo.GetAt(i).id;
                return QString();
            };
            const QString chinese = subjectNamed(QStringLiteral("语文"));
            const QString mathematics = subjectNamed(QStringLiteral("数学"));
            for (int i = 0; i < t.BanjiInfo.Count(); ++i) {
                const QString banji = t.BanjiInfo.GetAt(i).id;
                // Chinese must have a positive weekly limit for part 2 in every class, and
                // mathematics must have a day-1 record with morNum 1.
                EXPECT_GT(t.SubjectResWeekWubieNum.GetNum(banji, chinese, 2), 0) << banji.toStdString();
                const int at = t.SubjectResDayNum.Find(banji, mathematics, 1);
                ASSERT_GE(at, 0) << banji.toStdString();
                EXPECT_EQ(t.SubjectResDayNum.GetAt(at).morNum, 1) << banji.toStdString();
            }
            Checker(doc.current).CheckSubjectConstraints();
        }
    }
}

// This instantiates 3 sizes × 3 seeds × 2 flags, 18 schools for each test. Their names read like
// the size name plus "_seed2024", with "_constrained" added when the flag is set.
INSTANTIATE_TEST_SUITE_P(AllSizes, Schedulability,
                         testing::Combine(testing::Values(SampleSize::kSmall, SampleSize::kMedium,
                                                          SampleSize::kLarge),
                                          testing::Values(1u, 2024u, 987654321u), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SampleSize, uint32_t, bool>>& info) {
                             return SampleSizeName(std::get<0>(info.param)).toStdString() + "_seed" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) ? "_constrained" : "");
                         });

}  // namespace
}  // namespace quorvan
