// The readers fill each sorted table at once (collected, then sorted once): every table must then hold
// the records inserting them one by one keeps, the same records refused, in every order, records of an
// equal key in the order given (a file's order), where the forms' insertions stand them newest first.

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "document/course_doc.h"
#include "document/remaining_periods.h"
#include "model/date_order.h"
#include "storage/ruz_file.h"
#include "storage/xml_timetable_file.h"
#include "test_text.h"
#include "tests/storage/ruz_test_util.h"

namespace quorvan {
namespace {

// Small pools, so that ids repeat and names tie ("张" and "章" also share their pinyin); the marker
// (the record's place in the input) tells equal-keyed records apart.
class RecordDraw {
  public:
    // Ids are "0" followed by one of six digits, so 300 drawn ids repeat each value about 50
    // times.
    QString Id() { return Q("0") + QString::number(Pick(6)); }
    QString Name() {
        static const char* const kNames[] = {"甲", "乙", "张", "章", "丙"};
        // Five names, so most names tie within a table of 300 records.
        return Q(kNames[Pick(5)]);
    }
    // Markers count up from 0 on this draw, so each record of one table carries a different one.
    QString Marker() { return QString::number(next_++); }
    // A value from 0 to 3.
    int32_t Small() { return static_cast<int32_t>(Pick(4)); }

  private:
    // The generator's output modulo n, from 0 to n − 1.
    uint32_t Pick(uint32_t n) { return rng_() % n; }
    // A fixed seed: every RecordDraw, and so every call of Draw, yields the same sequence, and
    // each run draws the same records.
    std::mt19937 rng_{20261216};
    int next_ = 0;
};

// Dates that tie and that do not: whole days and seconds, less than a second apart, not valid.
OleDate DrawDate(RecordDraw& d) {
    // One second as a fraction of a day; date values count in days, as the division by 86400 below
    // also shows.
    constexpr double kSecond = 1.0 / 86400.0;
    // One of two whole days, 45000 or 45001, so dates of different records often fall on the same
    // day.
    const double day = 45000.0 + d.Small() % 2;
    // The selector runs from 0 to 15. Values 0, 1 and 2 give an invalid, a null and a NaN date;
    // values 3 to 5 give 0.4, 0.6 and 1 second past the day; the ten values 6 to 15 give the whole
    // day itself.
    switch (d.Small() * 4 + d.Small()) {
        case 0:
            return OleDate::Invalid();
        case 1:
            return OleDate::Null();
        case 2:
            return OleDate{std::nan(""), OleDate::kValid};
        case 3:
            return OleDate{day + 0.4 * kSecond, OleDate::kValid};
        case 4:
            return OleDate{day + 0.6 * kSecond, OleDate::kValid};
        case 5:
            return OleDate{day + kSecond, OleDate::kValid};
        default:
            return OleDate{day, OleDate::kValid};
    }
}

// Seventeen significant digits print any two different doubles differently, so dates 0.2 second
// apart still give different texts. The status follows the value, so an invalid date never reads
// as a valid one.
QString DateText(const OleDate& date) {
    return QString::number(date.value, 'g', 17) + u'/' + QString::number(date.status);
}

template <class R>
QList<R> Draw(int n, std::function<R(RecordDraw&)> make) {
    // A fresh RecordDraw for each call: every table's records come from the same seed, with
    // markers from 0.
    RecordDraw draw;
    QList<R> records;
    for (int i = 0; i < n; ++i) records.append(make(draw));
    return records;
}

template <class R>
QString NamedText(const R& r) {
    // In the drawn records Jiancheng holds the marker, which tells records with equal keys apart
    // in the texts.
    return r.id + u'|' + r.quancheng + u'|' + r.Jiancheng;
}

// Every order of a table as texts, one line per record.
using Orders = std::vector<QStringList>;

template <class R, class At>
QStringList OrderOf(int count, At at, QString (*text)(const R&)) {
    QStringList lines;
    for (int i = 0; i < count; ++i) lines << text(at(i));
    return lines;
}

template <class R>
QStringList ListOf(const QList<R>& list, QString (*text)(const R&)) {
    // One line per record, in the list's own order.
    QStringList lines;
    for (const R& r : list) lines << text(r);
    return lines;
}

QString HoursText(const jgGradeXuanke& r) {
    return r.grade + u'|' + r.subject + u'|' + QString::number(r.num);
}
QString XuankeText(const jgTeacherXuanke& r) {
    return r.teacher + u'|' + r.banji + u'|' + r.subject + u'|' + r.extra_text;
}
QString PairText(const jgTeacherResKejieHuchi& r) {
    // Both the cell code and the day are printed, so a difference in either shows in the
    // comparison.
    return r.Teacher1 + u'|' + r.Teacher2 + u'|' + QString::number(r.Timeslice.Code()) + u'|' +
           QString::number(r.Timeslice.day);
}
QString DayHuchiText(const jgSubjectResDayHuchi& r) {
    return r.Grade + u'|' + r.Subject1 + u'|' + r.Subject2;
}
QString WeekKejieText(const jgSubjectResWeekKejieNum& r) {
    return r.grade + u'|' + r.subject + u'|' + QString::number(r.Timeslice.Code()) + u'|' +
           QString::number(r.num);
}
QString DayNumText(const jgSubjectResDayNum& r) {
    return r.grade + u'|' + r.subject + u'|' + QString::number(r.Xingqi) + u'|' + QString::number(r.DayNum);
}
QString TeacherKepaiText(const jgTeacherResKepai& r) {
    return r.teacher + u'|' + QString::number(r.Timeslice.Code()) + u'|' + QString::number(r.tag);
}

// Day, period and part are printed separately, since different cells can share a code.
QString CellText(const Timeslice& ts) {
    return QString::number(ts.day) + u'|' + QString::number(ts.period) + u'|' + QString::number(ts.part);
}
QString ExamItemText(const jgXiangmuInfo& r) {
    return r.id + u'|' + r.name + u'|' + r.changci + u'|' + r.subject;
}
QString ExamRoomText(const jgKaochangInfo& r) {
    return r.id + u'|' + r.name + u'|' + QString::number(r.renshu);
}
QString ItemRoomText(const jgXiangmu_Kaochang& r) {
    return r.xiangmu + u'|' + r.changci + u'|' + r.kaochang + u'|' + QString::number(r.teacher_num);
}
QString ItemTeacherText(const jgXiangmu_Teacher& r) { return r.xiangmu + u'|' + r.teacher; }
QString RoomClassText(const jgKaochang_Banji& r) {
    return r.kaochang + u'|' + r.banji + u'|' + QString::number(r.renshu);
}
QString InvigilationText(const jgKaochang_Teacher& r) {
    return r.changci + u'|' + r.kaochang + u'|' + r.xiangmu + u'|' + r.teacher;
}
QString ScheduleText(const jgZuoxiShijian& r) {
    // In the drawn items dt_start holds the marker, so items of equal part and position still read
    // apart.
    return QString::number(r.wubie) + u'|' + QString::number(r.xuhao) + u'|' + r.xiangmu + u'|' +
           QString::number(r.dt_start.value);
}
QString ActivityText(const jgjiaoyan_huodong_ts& r) {
    return r.jiaoyanzu + u'|' + QString::number(r.ts.Code()) + u'|' + r.title;
}
QString InvigilationCountText(const jgTeacherJiankaoCishu& r) {
    return r.teacher + u'|' + QString::number(r.zuiduo_num);
}
QString KepaiText(const jgbanji_res_kepai& r) { return r.owner + u'|' + CellText(r.ts); }
QString SpacingText(const jgsubject_res_jiange_daynum& r) {
    return r.banji + u'|' + r.subject + u'|' + QString::number(r.daynum);
}
QString PeriodTimeText(const jgkejie_info& r) {
    return QString::number(r.wubie) + u'|' + QString::number(r.kejie) + u'|' + r.title;
}
QString HeadTeacherText(const jgBanzhuren& r) { return r.banji + u'|' + r.teacher + u'|' + r.banzhuren_type; }
QString FixedLessonText(const jgquanxiao_gudingke& r) { return CellText(r.ts) + u'|' + r.biaoti; }
QString ClassPairText(const jgbanji_res_huchi& r) {
    return r.banji1 + u'|' + r.banji2 + u'|' + CellText(r.ts);
}
QString FeeRangeText(const jgrentoufei_fanwei& r) { return r.id + u'|' + QString::number(r.min_renshu); }
QString LinkText(const jgZhengkeZaodu& r) { return r.zhengke + u'|' + r.zaodu; }
QString SubstitutionText(const jgDaike& r) {
    // The date goes through DateText, so invalid, null and NaN dates each print their own status.
    return r.qteacher + u'|' + r.dteacher + u'|' + DateText(r.riqi) + u'|' + QString::number(r.ts.Code()) +
           u'|' + r.banji;
}
QString HolidayText(const jgFangjia& r) {
    return r.banji + u'|' + DateText(r.riqi) + u'|' + QString::number(r.ts.Code()) + u'|' + r.yuanyin;
}
QString SessionText(const jgChangciInfo& r) {
    return r.id + u'|' + r.name + u'|' + DateText(r.riqi) + u'|' + DateText(r.sdt) + u'|' + r.beizhu;
}

// Fills a table of type T from `records` one by one with `insert`, or at once with `assign` (over a
// table that already holds a record, which `assign` replaces), and returns its orders. A fill at once
// keeps the order given among records of an equal key, as a reader keeps the file's order: handed the
// records the one-by-one fill keeps as that fill stands them (those that go before their equals, for
// which `newestFirst(order, record)` holds, turned round among their own places), then the records
// it refuses, each order must come out as the one-by-one fill's.
template <class T, class R, class Insert, class Assign, class Dump, class NewestFirst>
Orders FillWith(const QList<R>& records, bool atOnce, Insert insert, Assign assign, Dump dump,
                NewestFirst newestFirst) {
    // The reference table: every record inserted in turn with `insert`.
    T oneByOne;
    for (const R& r : records) insert(oneByOne, r);
    const Orders held = dump(oneByOne);
    if (!atOnce) return held;
    // Each record's text says whether the one-by-one fill kept it: the first records of a text, as many
    // as the fill holds.
    QHash<QString, int> left;
    // Every order holds the same records, so counting texts in the first order is enough. `left`
    // starts as the number of records of each text that the one-by-one fill kept.
    for (const QString& text : held.front()) ++left[text];
    QList<R> kept;
    QList<R> refused;
    for (const R& r : records) {
        // A table holding only this record gives this record's text exactly as the dump writes it.
        T single;
        insert(single, r);
        // A text the fill never kept enters `left` at 0 through operator[], and its record is
        // refused.
        int& count = left[dump(single).front().front()];
        (count > 0 ? kept : refused).append(r);
        // Clamped at zero, so once a text's kept records are used up, every later record of that
        // text is refused.
        count = std::max(count - 1, 0);
    }
    Orders orders;
    // Each order is built on its own, because a table can stand equal keys newest first in one
    // order and in the order added in another.
    for (std::size_t k = 0; k < held.size(); ++k) {
        QList<qsizetype> places;
        for (qsizetype i = 0; i < kept.size(); ++i) {
            // The positions, among the kept records, of those that this order stands newest first.
            if (newestFirst(static_cast<int>(k), kept[i])) places.append(i);
        }
        QList<R> given = kept;
        // Reverses the records at `places` among themselves while the others keep their positions.
        // With places {1, 3, 4}, given[1] swaps with given[4] and given[3] stays.
        for (qsizetype i = 0; i < places.size() / 2; ++i) {
            std::swap(given[places[i]], given[places[places.size() - 1 - i]]);
        }
        // The refused records come after all kept ones, so each meets its kept equal already in
        // the table and must be refused again.
        given += refused;
        T table;
        // The table already holds a record, so Assign must replace the contents rather than add to
        // them.
        insert(table, records.last());
        assign(table, given);
        // Only order k is taken from this fill, since the input was arranged for that order alone.
        orders.push_back(dump(table)[k]);
    }
    return orders;
}

// Whether the records of a table stand newest first among their equals: in every order, in none.
constexpr auto kNewestFirst = [](int, const auto&) { return true; };
constexpr auto kInTheOrderAdded = [](int, const auto&) { return false; };

// The same with the table's own Assign.
template <class T, class R, class Insert, class Dump, class NewestFirst>
Orders Fill(const QList<R>& records, bool atOnce, Insert insert, Dump dump, NewestFirst newestFirst) {
    // Wraps the table's member Assign as the `assign` that FillWith calls.
    return FillWith<T>(
        records, atOnce, insert, [](T& table, const QList<R>& all) { table.Assign(all); }, dump, newestFirst);
}

TEST(TableFillTest, FillingAtOnceGivesWhatInsertingOneByOneGives) {
    // With six ids and five names, 300 records give many equal keys in every table.
    constexpr int kRecords = 300;
    struct Case {
        const char* table;
        std::function<Orders(bool atOnce)> fill;
    };
    // Each named record gets a drawn id, a drawn name and, as its short name, the marker.
    const auto named = [](auto& draw, auto r) {
        r.id = draw.Id();
        r.quancheng = draw.Name();
        r.Jiancheng = draw.Marker();
        return r;
    };
    const QList<jgSubjectInfo> subjects =
        Draw<jgSubjectInfo>(kRecords, [&](RecordDraw& d) { return named(d, jgSubjectInfo{}); });
    const QList<jgTeacherInfo> teachers =
        Draw<jgTeacherInfo>(kRecords, [&](RecordDraw& d) { return named(d, jgTeacherInfo{}); });
    const QList<jgGradeInfo> grades =
        Draw<jgGradeInfo>(kRecords, [&](RecordDraw& d) { return named(d, jgGradeInfo{}); });
    const QList<jgbanzhuren_type> kinds =
        Draw<jgbanzhuren_type>(kRecords, [&](RecordDraw& d) { return named(d, jgbanzhuren_type{}); });
    const QList<jgBanjiInfo> classes = Draw<jgBanjiInfo>(kRecords, [&](RecordDraw& d) {
        jgBanjiInfo c = named(d, jgBanjiInfo{});
        // Classes also carry a grade drawn from the ids, for the order by grade.
        c.grade = d.Id();
        return c;
    });
    const QList<jgJiaoshiBanjiInfo> rooms = Draw<jgJiaoshiBanjiInfo>(kRecords, [&](RecordDraw& d) {
        jgJiaoshiBanjiInfo r = named(d, jgJiaoshiBanjiInfo{});
        r.jiaoshi = d.Id();
        return r;
    });
    const QList<jgTeacherXuanke> assignments = Draw<jgTeacherXuanke>(kRecords, [](RecordDraw& d) {
        jgTeacherXuanke a;
        // Teacher, class and subject each come from six ids, giving 216 triples for 300 records,
        // so some triple repeats for certain. extra_text carries the marker.
        a.teacher = d.Id();
        a.banji = d.Id();
        a.subject = d.Id();
        a.extra_text = d.Marker();
        return a;
    });
    const QList<jgGradeXuanke> hours = Draw<jgGradeXuanke>(kRecords, [](RecordDraw& d) {
        jgGradeXuanke h;
        // 36 grade and subject pairs over 300 records; num carries the marker so that repeats read
        // apart.
        h.grade = d.Id();
        h.subject = d.Id();
        h.num = d.Marker().toInt();
        return h;
    });
    const QList<jgTeacherResKejieHuchi> pairs = Draw<jgTeacherResKejieHuchi>(kRecords, [](RecordDraw& d) {
        jgTeacherResKejieHuchi p;
        p.Teacher1 = d.Id();
        p.Teacher2 = d.Id();
        // Four days, period 1 and two parts with 36 teacher pairs give 288 possible records for
        // 300 draws, so at least one record repeats exactly.
        p.Timeslice = Timeslice(d.Small(), 1, d.Small() % 2);
        return p;
    });
    const QList<jgSubjectResDayHuchi> dayPairs = Draw<jgSubjectResDayHuchi>(kRecords, [](RecordDraw& d) {
        jgSubjectResDayHuchi p;
        // 216 possible triples for 300 records, so repeats are certain, and nothing else tells
        // them apart.
        p.Grade = d.Id();
        p.Subject1 = d.Id();
        p.Subject2 = d.Id();
        return p;
    });
    // Looked up by part of day and period against the stored whole code: only day 0 is ever found.
    const QList<jgSubjectResWeekKejieNum> weekCounts =
        Draw<jgSubjectResWeekKejieNum>(kRecords, [](RecordDraw& d) {
            jgSubjectResWeekKejieNum w;
            w.grade = d.Id();
            w.subject = d.Id();
            // Day and part are 0 or 1, period 0 to 3; num carries the marker.
            w.Timeslice = Timeslice(d.Small() % 2, d.Small(), d.Small() % 2);
            w.num = d.Marker().toInt();
            return w;
        });
    const QList<jgSubjectResDayNum> dayCounts = Draw<jgSubjectResDayNum>(kRecords, [](RecordDraw& d) {
        jgSubjectResDayNum n;
        n.grade = d.Id();
        n.subject = d.Id();
        // Days 0 to 3; DayNum carries the marker.
        n.Xingqi = d.Small();
        n.DayNum = d.Marker().toInt();
        return n;
    });
    const QList<jgTeacherResKepai> cells = Draw<jgTeacherResKepai>(kRecords, [](RecordDraw& d) {
        jgTeacherResKepai c;
        c.teacher = d.Id();
        // 6 teachers × 4 periods of day 1 give 24 keys; tag carries the marker.
        c.Timeslice = Timeslice(1, d.Small(), 1);
        c.tag = d.Marker().toInt();
        return c;
    });

    const QList<jgbanji_res_kepai> kepaiPairs = Draw<jgbanji_res_kepai>(kRecords, [](RecordDraw& d) {
        // Six owners over four periods and two parts of day 1.
        return jgbanji_res_kepai{Timeslice(1, d.Small(), d.Small() % 2), d.Id()};
    });
    const QList<jgsubject_res_jiange_daynum> spacings =
        Draw<jgsubject_res_jiange_daynum>(kRecords, [](RecordDraw& d) {
            jgsubject_res_jiange_daynum r;
            r.banji = d.Id();
            r.subject = d.Id();
            // Spacing from 0 to 3 days for each of 36 class and subject pairs.
            r.daynum = d.Small();
            return r;
        });
    // Cells whose codes repeat: (1, 12, 0) and (1, 2, 1) are both code 112.
    const QList<Timeslice> cellList = Draw<Timeslice>(kRecords, [](RecordDraw& d) {
        // Days 1 to 4, periods 0 to 3 or 10 to 13, parts 0 or 1.
        return Timeslice(d.Small() + 1, d.Small() + 10 * (d.Small() % 2), d.Small() % 2);
    });
    const QList<jgkejie_info> periodTimes = Draw<jgkejie_info>(kRecords, [](RecordDraw& d) {
        jgkejie_info p;
        // Sixteen pairs of part of day and period, with the marker as title.
        p.wubie = d.Small();
        p.kejie = d.Small();
        p.title = d.Marker();
        return p;
    });
    const QList<jgBanzhuren> heads = Draw<jgBanzhuren>(kRecords, [](RecordDraw& d) {
        jgBanzhuren h;
        h.banji = d.Id();
        h.teacher = d.Id();
        // The kind carries the marker; class and teacher come from six ids each.
        h.banzhuren_type = d.Marker();
        return h;
    });
    const QList<jgquanxiao_gudingke> fixedLessons = Draw<jgquanxiao_gudingke>(kRecords, [](RecordDraw& d) {
        jgquanxiao_gudingke f;
        // Day and period each from 0 to 3 at part 1: 16 cells for 300 records.
        f.ts = Timeslice(d.Small(), d.Small(), 1);
        f.biaoti = d.Marker();
        return f;
    });
    const QList<jgbanji_res_huchi> classPairs = Draw<jgbanji_res_huchi>(kRecords, [](RecordDraw& d) {
        jgbanji_res_huchi p;
        p.banji1 = d.Id();
        p.banji2 = d.Id();
        // Class pairs over the four periods of day 1 at part 1.
        p.ts = Timeslice(1, d.Small(), 1);
        return p;
    });
    const QList<jgrentoufei_fanwei> feeRanges = Draw<jgrentoufei_fanwei>(kRecords, [](RecordDraw& d) {
        jgrentoufei_fanwei r;
        r.id = d.Id();
        // Six ids, each with the marker as its least head count.
        r.min_renshu = d.Marker().toInt();
        return r;
    });
    // Main courses of 24 ids, morning-reading courses of 6: both arrays hold equal keys.
    const QList<jgZhengkeZaodu> links = Draw<jgZhengkeZaodu>(kRecords, [](RecordDraw& d) {
        // The main course is an id followed by a digit from 0 to 3; the morning-reading course is
        // one of the six ids.
        return jgZhengkeZaodu{d.Id() + QString::number(d.Small()), d.Id()};
    });

    const QList<jgXiangmuInfo> examItems = Draw<jgXiangmuInfo>(kRecords, [](RecordDraw& d) {
        jgXiangmuInfo r;
        r.id = d.Id();
        r.name = d.Name();
        r.changci = d.Id();
        // Item ids and sessions repeat; the subject field carries the marker.
        r.subject = d.Marker();
        return r;
    });
    const QList<jgTeacherJiankaoCishu> invigilationCounts =
        Draw<jgTeacherJiankaoCishu>(kRecords, [](RecordDraw& d) {
            jgTeacherJiankaoCishu r;
            r.teacher = d.Id();
            // Six teachers, each with the marker as its count.
            r.zuiduo_num = d.Marker().toInt();
            return r;
        });
    const QList<jgKaochangInfo> examRooms = Draw<jgKaochangInfo>(kRecords, [](RecordDraw& d) {
        jgKaochangInfo r;
        r.id = d.Id();
        r.name = d.Name();
        // Rooms share ids and names; the head count carries the marker.
        r.renshu = d.Marker().toInt();
        return r;
    });
    const QList<jgXiangmu_Kaochang> itemRooms = Draw<jgXiangmu_Kaochang>(kRecords, [](RecordDraw& d) {
        jgXiangmu_Kaochang r;
        r.xiangmu = d.Id();
        r.changci = d.Id();
        r.kaochang = d.Id();
        // Item, session and room from six ids each; the teacher count carries the marker.
        r.teacher_num = d.Marker().toInt();
        return r;
    });
    const QList<jgXiangmu_Teacher> itemTeachers = Draw<jgXiangmu_Teacher>(kRecords, [](RecordDraw& d) {
        jgXiangmu_Teacher r;
        r.xiangmu = d.Id();
        // The marker makes every teacher text different, so only the item repeats.
        r.teacher = d.Id() + d.Marker();
        return r;
    });
    const QList<jgKaochang_Banji> roomClasses = Draw<jgKaochang_Banji>(kRecords, [](RecordDraw& d) {
        jgKaochang_Banji r;
        r.kaochang = d.Id();
        r.banji = d.Id();
        // Room and class from six ids each; the head count carries the marker.
        r.renshu = d.Marker().toInt();
        return r;
    });
    const QList<jgKaochang_Teacher> invigilations = Draw<jgKaochang_Teacher>(kRecords, [](RecordDraw& d) {
        jgKaochang_Teacher r;
        // Four fields from six ids each and no marker: records that repeat are repeats in every
        // field.
        r.changci = d.Id();
        r.kaochang = d.Id();
        r.xiangmu = d.Id();
        r.teacher = d.Id();
        return r;
    });
    // Parts of day compare unsigned: -1 goes last.
    const QList<jgZuoxiShijian> scheduleItems = Draw<jgZuoxiShijian>(kRecords, [](RecordDraw& d) {
        jgZuoxiShijian r;
        // Parts of day from −1 to 2.
        r.wubie = d.Small() - 1;
        r.xuhao = d.Small();
        r.xiangmu = d.Name();
        // The start date's value is the marker, so each item reads apart.
        r.dt_start = OleDate{static_cast<double>(d.Marker().toInt()), OleDate::kValid};
        return r;
    });
    const QList<jgjiaoyan_huodong_ts> activitySlots = Draw<jgjiaoyan_huodong_ts>(kRecords, [](RecordDraw& d) {
        jgjiaoyan_huodong_ts r;
        r.jiaoyanzu = d.Id();
        r.ts = Timeslice(1, d.Small(), 1);
        r.title = d.Marker();
        return r;
    });

    // Dated tables: repeated teachers, classes and ids, tied, close and invalid dates.
    const QList<jgDaike> substitutions = Draw<jgDaike>(kRecords, [](RecordDraw& d) {
        jgDaike r;
        r.qteacher = d.Id();
        r.dteacher = d.Id();
        // Dates tie, fall within a second of each other or are not valid, as DrawDate draws them.
        r.riqi = DrawDate(d);
        r.ts = Timeslice(1, d.Small(), 1);
        // The class carries the marker, telling substitutions of equal teachers and dates apart.
        r.banji = d.Marker();
        return r;
    });
    const QList<jgFangjia> holidays = Draw<jgFangjia>(kRecords, [](RecordDraw& d) {
        jgFangjia r;
        r.banji = d.Id();
        r.riqi = DrawDate(d);
        r.ts = Timeslice(1, d.Small(), 1);
        // The reason carries the marker.
        r.yuanyin = d.Marker();
        return r;
    });
    const QList<jgChangciInfo> sessions = Draw<jgChangciInfo>(kRecords, [](RecordDraw& d) {
        jgChangciInfo r;
        r.id = d.Id();
        r.name = d.Name();
        r.riqi = DrawDate(d);
        // One time in four the second date is drawn as the first one is; otherwise it is 0.25, 0.5
        // or 0.75 of a day.
        r.sdt = d.Small() == 0 ? DrawDate(d) : OleDate{0.25 * d.Small(), OleDate::kValid};
        r.beizhu = d.Marker();
        return r;
    });
    const auto substitutionOrders = [](const DaikeSet& t) {
        // The two orders of the set: by absent teacher and by covering teacher.
        return Orders{ListOf(t.ByQingjia(), &SubstitutionText), ListOf(t.ByDaike(), &SubstitutionText)};
    };
    const auto holidayOrder = [](const FangjiaTable& t) { return Orders{ListOf(t.Items(), &HolidayText)}; };

    // namedOrders and nameTableOrders read the same three orders, by id, by name and by pinyin,
    // through the accessor names each kind of table has.
    const auto namedOrders = [](const auto& t, auto text) {
        return Orders{ListOf(t.ById(), text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetByNameAt(i); }, text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetByPinyinAt(i); }, text)};
    };
    const auto nameTableOrders = [](const auto& t, auto text) {
        return Orders{ListOf(t.ById(), text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetAtInNameOrder(i); }, text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetAtInPinyinOrder(i); }, text)};
    };
    const auto linkOrders = [](const ZhengkeZaoduTable& t) {
        return Orders{ListOf(t.ByZhengke(), &LinkText), ListOf(t.ByZaodu(), &LinkText)};
    };
    // Some tables take records through Insert and others through Add.
    const auto insertAt = [](auto& t, const auto& r) { t.Insert(r); };
    const auto addTo = [](auto& t, const auto& r) { t.Add(r); };
    const Case cases[] = {
        {"subjects",
         [&](bool atOnce) {
             // Subjects and teachers keep equal keys in the order added in all three orders.
             return Fill<SubjectInfoTable>(
                 subjects, atOnce, insertAt,
                 [&](const SubjectInfoTable& t) { return nameTableOrders(t, &NamedText<jgSubjectInfo>); },
                 kInTheOrderAdded);
         }},
        {"teachers",
         [&](bool atOnce) {
             return Fill<TeacherInfoTable>(
                 teachers, atOnce, insertAt,
                 [&](const TeacherInfoTable& t) { return nameTableOrders(t, &NamedText<jgTeacherInfo>); },
                 kInTheOrderAdded);
         }},
        {"grades (ids kept repeated)",
         [&](bool atOnce) {
             // Grades are added with Add, which keeps repeated ids.
             return Fill<GradeInfoTable>(
                 grades, atOnce, addTo,
                 [&](const GradeInfoTable& t) { return namedOrders(t, &NamedText<jgGradeInfo>); },
                 kInTheOrderAdded);
         }},
        {"head-teacher kinds",
         [&](bool atOnce) {
             return Fill<BanzhurenTypeSet>(
                 kinds, atOnce, addTo,
                 [&](const BanzhurenTypeSet& t) { return namedOrders(t, &NamedText<jgbanzhuren_type>); },
                 kInTheOrderAdded);
         }},
        {"classes (a repeated id refused)",
         [&](bool atOnce) {
             return Fill<BanjiInfoSet>(
                 classes, atOnce, addTo,
                 [&](const BanjiInfoSet& t) {
                     // The unary plus turns the capture-less lambda into a function pointer, the
                     // form that ListOf and OrderOf take.
                     const auto text = +[](const jgBanjiInfo& c) { return NamedText(c) + u'|' + c.grade; };
                     Orders orders = namedOrders(t, text);
                     orders.push_back(OrderOf(
                         t.Count(), [&](int i) { return t.GetByGradeAt(i); }, text));
                     return orders;
                 },
                 kInTheOrderAdded);
         }},
        {"rooms",
         [&](bool atOnce) {
             // Rooms stand newest first among equals only in the order by kind.
             return Fill<JiaoshiBanjiTable>(
                 rooms, atOnce, insertAt,
                 [](const JiaoshiBanjiTable& t) {
                     const auto text =
                         +[](const jgJiaoshiBanjiInfo& r) { return NamedText(r) + u'|' + r.jiaoshi; };
                     return Orders{ListOf(t.ById(), text), ListOf(t.ByKind(), text),
                                   OrderOf(
                                       t.Count(), [&](int i) { return t.GetByNameAt(i); }, text),
                                   OrderOf(
                                       t.Count(), [&](int i) { return t.GetDisplayAt(i); }, text)};
                 },
                 [](int order, const jgJiaoshiBanjiInfo&) { return order == 1; });
         }},
        {"teacher assignments (repeated triples kept)",
         [&](bool atOnce) {
             return Fill<TeacherXuankeTable>(
                 assignments, atOnce, insertAt,
                 [](const TeacherXuankeTable& t) {
                     // The third order is read as the index that FindInThirdOrder gives each
                     // record, listed in teacher order.
                     QStringList third;
                     for (const jgTeacherXuanke& a : t.ByTeacher()) {
                         third << QString::number(t.FindInThirdOrder(a.teacher, a.banji, a.subject));
                     }
                     return Orders{ListOf(t.ByTeacher(), &XuankeText), ListOf(t.ByBanji(), &XuankeText),
                                   third};
                 },
                 kNewestFirst);
         }},
        {"class teaching hours (repeated pairs kept)",
         [&](bool atOnce) {
             return Fill<GradeXuankeTable>(
                 hours, atOnce, insertAt,
                 [](const GradeXuankeTable& t) {
                     return Orders{ListOf(t.ByClass(), &HoursText), ListOf(t.BySubject(), &HoursText)};
                 },
                 kNewestFirst);
         }},
        {"teacher period exclusions (a repeated triple refused)",
         [&](bool atOnce) {
             // Read through Items and through the order by second teacher.
             return Fill<TeacherResKejieHuchiTable>(
                 pairs, atOnce, insertAt,
                 [](const TeacherResKejieHuchiTable& t) {
                     return Orders{
                         ListOf(t.Items(), &PairText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInTeacher2Order(i); }, &PairText)};
                 },
                 kNewestFirst);
         }},
        {"daily subject exclusions",
         [&](bool atOnce) {
             return Fill<SubjectResDayHuchiTable>(
                 dayPairs, atOnce, insertAt,
                 [](const SubjectResDayHuchiTable& t) {
                     // Three orders: Items, and the second and third orders read by index.
                     return Orders{
                         ListOf(t.Items(), &DayHuchiText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInSecondOrder(i); }, &DayHuchiText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInThirdOrder(i); }, &DayHuchiText)};
                 },
                 kNewestFirst);
         }},
        {"weekly subject counts (refused by their lookup)",
         [&](bool atOnce) {
             // Their lookup is not their order, so which record is refused depends on the order given:
             // filled at once from the records in the order added, each run of equal keys stands in
             // that order, where adding them one by one stands it newest first.
             using Table = SubjectResWeekKejieNumTable;
             // Built by hand, since the record refused depends on the order given and FillWith's
             // picking of kept records does not apply.
             Table table;
             if (!atOnce) {
                 for (const jgSubjectResWeekKejieNum& r : weekCounts) table.Insert(r);
                 return Orders{ListOf(table.Items(), &WeekKejieText)};
             }
             // Seeded with a record, so Assign must replace it.
             table.Insert(weekCounts.last());
             table.Assign(weekCounts);
             QList<jgSubjectResWeekKejieNum> items = table.Items();
             // Each run of records that the table's own comparison calls equal is reversed,
             // turning the order added into newest first.
             for (qsizetype first = 0; first < items.size();) {
                 qsizetype end = first + 1;
                 while (end < items.size() && Table::CompareRecords(items[first], items[end]) == 0) ++end;
                 std::reverse(items.begin() + first, items.begin() + end);
                 first = end;
             }
             return Orders{ListOf(items, &WeekKejieText)};
         }},
        {"daily subject counts (after equal keys)",
         [&](bool atOnce) {
             return Fill<SubjectResDayNumTable>(
                 dayCounts, atOnce, insertAt,
                 [](const SubjectResDayNumTable& t) { return Orders{ListOf(t.Items(), &DayNumText)}; },
                 kInTheOrderAdded);
         }},
        {"teacher availability (before equal keys)",
         [&](bool atOnce) {
             return Fill<TeacherResKepaiTable>(
                 cells, atOnce, insertAt,
                 [](const TeacherResKepaiTable& t) { return Orders{ListOf(t.Items(), &TeacherKepaiText)}; },
                 kNewestFirst);
         }},
        {"class availability (a held pair dropped when asked)",
         [&](bool atOnce) {
             // Assign with `true` drops a pair already held, as the filtered one-by-one insert
             // does.
             return FillWith<KepaiList>(
                 kepaiPairs, atOnce,
                 [](KepaiList& t, const jgbanji_res_kepai& r) {
                     // Only a pair not held at that owner, day, period and part is added.
                     if (!t.Contains(r.owner, r.ts.day, r.ts.period, r.ts.part)) t.Add(r.owner, r.ts);
                 },
                 [](KepaiList& t, const QList<jgbanji_res_kepai>& all) { t.Assign(all, true); },
                 [](const KepaiList& t) { return Orders{ListOf(t.Items(), &KepaiText)}; }, kNewestFirst);
         }},
        {"daily subject exclusions (a held triple dropped when asked)",
         [&](bool atOnce) {
             // The same records as the daily exclusions above, now with a held triple dropped
             // instead of refused by Insert.
             return FillWith<SubjectResDayHuchiTable>(
                 dayPairs, atOnce,
                 [](SubjectResDayHuchiTable& t, const jgSubjectResDayHuchi& r) {
                     // Only a triple that Contains does not find is inserted.
                     if (!t.Contains(r)) t.Insert(r);
                 },
                 [](SubjectResDayHuchiTable& t, const QList<jgSubjectResDayHuchi>& all) {
                     t.Assign(all, true);
                 },
                 [](const SubjectResDayHuchiTable& t) {
                     return Orders{
                         ListOf(t.Items(), &DayHuchiText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInSecondOrder(i); }, &DayHuchiText)};
                 },
                 kNewestFirst);
         }},
        {"daily subject counts (a held key dropped when asked)",
         [&](bool atOnce) {
             // A record that Contains finds is skipped one by one, and Assign with `true` must
             // drop it too.
             return FillWith<SubjectResDayNumTable>(
                 dayCounts, atOnce,
                 [](SubjectResDayNumTable& t, const jgSubjectResDayNum& r) {
                     if (!t.Contains(r)) t.Insert(r);
                 },
                 [](SubjectResDayNumTable& t, const QList<jgSubjectResDayNum>& all) { t.Assign(all, true); },
                 [](const SubjectResDayNumTable& t) { return Orders{ListOf(t.Items(), &DayNumText)}; },
                 kInTheOrderAdded);
         }},
        {"spacing in days (looked up by class and subject, a held one dropped when asked)",
         [&](bool atOnce) {
             // Spacing records are looked up by class and subject; one already held is skipped on
             // both paths.
             return FillWith<SubjectResJiangeDaynumTable>(
                 spacings, atOnce,
                 [](SubjectResJiangeDaynumTable& t, const jgsubject_res_jiange_daynum& r) {
                     if (!t.Contains(r)) t.Insert(r);
                 },
                 [](SubjectResJiangeDaynumTable& t, const QList<jgsubject_res_jiange_daynum>& all) {
                     t.Assign(all, true);
                 },
                 [](const SubjectResJiangeDaynumTable& t) { return Orders{ListOf(t.Items(), &SpacingText)}; },
                 kNewestFirst);
         }},
        {"exam items",
         [&](bool atOnce) {
             // Exam items stand newest first among equals only in the order by session.
             return FillWith<XiangmuInfoTable>(
                 examItems, atOnce, [](XiangmuInfoTable& t, const jgXiangmuInfo& r) { AddXiangmuInfo(t, r); },
                 [](XiangmuInfoTable& t, const QList<jgXiangmuInfo>& all) { AssignXiangmuInfo(t, all); },
                 [](const XiangmuInfoTable& t) {
                     return Orders{ListOf(t.ItemsById(), &ExamItemText),
                                   ListOf(t.ItemsByName(), &ExamItemText),
                                   ListOf(t.ItemsBySession(), &ExamItemText)};
                 },
                 [](int order, const jgXiangmuInfo&) { return order == 2; });
         }},
        {"exam rooms",
         [&](bool atOnce) {
             // Rooms keep equal keys in the order added, by id and by name alike.
             return FillWith<KaochangInfoTable>(
                 examRooms, atOnce,
                 [](KaochangInfoTable& t, const jgKaochangInfo& r) { AddKaochangInfo(t, r); },
                 [](KaochangInfoTable& t, const QList<jgKaochangInfo>& all) { AssignKaochangInfo(t, all); },
                 [](const KaochangInfoTable& t) {
                     return Orders{ListOf(t.ItemsById(), &ExamRoomText),
                                   ListOf(t.ItemsByName(), &ExamRoomText)};
                 },
                 kInTheOrderAdded);
         }},
        {"rooms of exam items",
         [&](bool atOnce) {
             // All three orders stand equal keys newest first.
             return FillWith<XiangmuKaochangTable>(
                 itemRooms, atOnce,
                 [](XiangmuKaochangTable& t, const jgXiangmu_Kaochang& r) { AddXiangmuKaochang(t, r); },
                 [](XiangmuKaochangTable& t, const QList<jgXiangmu_Kaochang>& all) {
                     AssignXiangmuKaochang(t, all);
                 },
                 [](const XiangmuKaochangTable& t) {
                     return Orders{ListOf(t.ItemsByItem(), &ItemRoomText),
                                   ListOf(t.ItemsByRoom(), &ItemRoomText),
                                   ListOf(t.ItemsBySession(), &ItemRoomText)};
                 },
                 kNewestFirst);
         }},
        {"teachers of exam items",
         [&](bool atOnce) {
             return FillWith<XiangmuTeacherTable>(
                 itemTeachers, atOnce,
                 [](XiangmuTeacherTable& t, const jgXiangmu_Teacher& r) { AddXiangmuTeacher(t, r); },
                 [](XiangmuTeacherTable& t, const QList<jgXiangmu_Teacher>& all) {
                     AssignXiangmuTeacher(t, all);
                 },
                 [](const XiangmuTeacherTable& t) {
                     return Orders{ListOf(t.ItemsByItem(), &ItemTeacherText),
                                   ListOf(t.ItemsByTeacher(), &ItemTeacherText)};
                 },
                 kNewestFirst);
         }},
        {"classes of exam rooms",
         [&](bool atOnce) {
             return FillWith<KaochangBanjiTable>(
                 roomClasses, atOnce,
                 [](KaochangBanjiTable& t, const jgKaochang_Banji& r) { AddKaochangBanji(t, r); },
                 [](KaochangBanjiTable& t, const QList<jgKaochang_Banji>& all) {
                     AssignKaochangBanji(t, all);
                 },
                 [](const KaochangBanjiTable& t) {
                     return Orders{ListOf(t.ItemsByRoom(), &RoomClassText),
                                   ListOf(t.ItemsByClass(), &RoomClassText)};
                 },
                 kNewestFirst);
         }},
        {"invigilations",
         [&](bool atOnce) {
             // Invigilations are read in four orders, each newest first among equals.
             return FillWith<KaochangTeacherTable>(
                 invigilations, atOnce,
                 [](KaochangTeacherTable& t, const jgKaochang_Teacher& r) { AddKaochangTeacher(t, r); },
                 [](KaochangTeacherTable& t, const QList<jgKaochang_Teacher>& all) {
                     AssignKaochangTeacher(t, all);
                 },
                 [](const KaochangTeacherTable& t) {
                     return Orders{ListOf(t.ItemsBySession(), &InvigilationText),
                                   ListOf(t.ItemsByRoom(), &InvigilationText),
                                   ListOf(t.ItemsByTeacher(), &InvigilationText),
                                   ListOf(t.ItemsByItem(), &InvigilationText)};
                 },
                 kNewestFirst);
         }},
        {"daily schedule (before equal keys)",
         [&](bool atOnce) {
             // InsertSorted is this table's one-by-one insert.
             return Fill<ZuoxiShijianTable>(
                 scheduleItems, atOnce,
                 [](ZuoxiShijianTable& t, const jgZuoxiShijian& r) { t.InsertSorted(r); },
                 [](const ZuoxiShijianTable& t) { return Orders{ListOf(t.Items(), &ScheduleText)}; },
                 kNewestFirst);
         }},
        {"activity times of groups (a repeated slot refused)",
         [&](bool atOnce) {
             // A repeated group and slot is refused by Insert, and Assign must refuse it too.
             return Fill<JiaoyanHuodongTable>(
                 activitySlots, atOnce, insertAt,
                 [](const JiaoyanHuodongTable& t) { return Orders{ListOf(t.Items(), &ActivityText)}; },
                 kNewestFirst);
         }},
        {"invigilation counts (after equal teachers)",
         [&](bool atOnce) {
             // Counts of one teacher stay in the order added.
             return Fill<TeacherJiankaoCishuTable>(
                 invigilationCounts, atOnce, insertAt,
                 [](const TeacherJiankaoCishuTable& t) {
                     return Orders{ListOf(t.Items(), &InvigilationCountText)};
                 },
                 kInTheOrderAdded);
         }},
        {"timeslices (a repeated code refused)",
         [&](bool atOnce) {
             // Cells of one code are refused after the first, so the texts keep day, period and
             // part apart.
             return Fill<TimesliceSet>(
                 cellList, atOnce, insertAt,
                 [](const TimesliceSet& t) { return Orders{ListOf(t.Items(), &CellText)}; },
                 kInTheOrderAdded);
         }},
        {"period times (before equal keys)",
         [&](bool atOnce) {
             // InsertKejieInfo and AssignKejieInfo are this table's one-by-one and at-once fills.
             return FillWith<KejieInfoTable>(
                 periodTimes, atOnce, [](KejieInfoTable& t, const jgkejie_info& r) { InsertKejieInfo(t, r); },
                 [](KejieInfoTable& t, const QList<jgkejie_info>& all) { AssignKejieInfo(t, all); },
                 [](const KejieInfoTable& t) { return Orders{ListOf(t.Items(), &PeriodTimeText)}; },
                 kNewestFirst);
         }},
        {"head teachers (repeated pairs kept)",
         [&](bool atOnce) {
             // Head teachers keep repeated class and teacher pairs, newest first in both orders.
             return Fill<BanzhurenSet>(
                 heads, atOnce, addTo,
                 [](const BanzhurenSet& t) {
                     return Orders{ListOf(t.ByBanji(), &HeadTeacherText),
                                   ListOf(t.ByTeacher(), &HeadTeacherText)};
                 },
                 kNewestFirst);
         }},
        {"school-wide fixed lessons (repeated cells kept)",
         [&](bool atOnce) {
             // Fixed lessons keep repeated cells, newest first.
             return Fill<QuanxiaoGudingkeTable>(
                 fixedLessons, atOnce, insertAt,
                 [](const QuanxiaoGudingkeTable& t) { return Orders{ListOf(t.Items(), &FixedLessonText)}; },
                 kNewestFirst);
         }},
        {"class-pair exclusions (a repeated triple refused)",
         [&](bool atOnce) {
             // Class-pair exclusions are read through Items and the order by second class.
             return Fill<BanjiHuchiSet>(
                 classPairs, atOnce, addTo,
                 [](const BanjiHuchiSet& t) {
                     return Orders{
                         ListOf(t.Items(), &ClassPairText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInSecondOrder(i); }, &ClassPairText)};
                 },
                 kNewestFirst);
         }},
        {"fee ranges (after equal ids)",
         [&](bool atOnce) {
             // Fee ranges of one id stay in the order added.
             return FillWith<RentoufeiFanweiTable>(
                 feeRanges, atOnce,
                 [](RentoufeiFanweiTable& t, const jgrentoufei_fanwei& r) { AddRentoufeiFanwei(t, r); },
                 [](RentoufeiFanweiTable& t, const QList<jgrentoufei_fanwei>& all) {
                     AssignRentoufeiFanwei(t, all);
                 },
                 [](const RentoufeiFanweiTable& t) { return Orders{ListOf(t.Items(), &FeeRangeText)}; },
                 kInTheOrderAdded);
         }},
        {"main-course links (repeated links kept)",
         [&](bool atOnce) {
             // Assign with `false` keeps repeated links, as InsertZhengkeZaodu does one by one.
             return FillWith<ZhengkeZaoduTable>(
                 links, atOnce,
                 [](ZhengkeZaoduTable& t, const jgZhengkeZaodu& r) { InsertZhengkeZaodu(t, r); },
                 [](ZhengkeZaoduTable& t, const QList<jgZhengkeZaodu>& all) { t.Assign(all, false); },
                 linkOrders, kNewestFirst);
         }},
        {"main-course links (a held main course dropped when asked)",
         [&](bool atOnce) {
             return FillWith<ZhengkeZaoduTable>(
                 links, atOnce,
                 [](ZhengkeZaoduTable& t, const jgZhengkeZaodu& r) {
                     // A link that HasZhengkeZaodu finds is skipped; Assign with `true` must drop
                     // it alike.
                     if (!HasZhengkeZaodu(t, r)) InsertZhengkeZaodu(t, r);
                 },
                 [](ZhengkeZaoduTable& t, const QList<jgZhengkeZaodu>& all) { t.Assign(all, true); },
                 linkOrders, kNewestFirst);
         }},
        {"substitutions (repeated records kept)",
         [&](bool atOnce) {
             // Records whose date PlaceByValue places stand newest first among equals; the others
             // stay in the order added.
             return Fill<DaikeSet>(substitutions, atOnce, addTo, substitutionOrders,
                                   [](int, const jgDaike& r) { return PlaceByValue(r.riqi).placed; });
         }},
        {"substitutions (a found record dropped when asked)",
         [&](bool atOnce) {
             return FillWith<DaikeSet>(
                 substitutions, atOnce,
                 [](DaikeSet& t, const jgDaike& r) {
                     // A substitution that Contains finds is skipped; Assign with `true` must drop
                     // it.
                     if (!t.Contains(r)) t.Add(r);
                 },
                 [](DaikeSet& t, const QList<jgDaike>& all) { t.Assign(all, true); }, substitutionOrders,
                 [](int, const jgDaike& r) { return PlaceByValue(r.riqi).placed; });
         }},
        {"holidays (repeated records kept)",
         [&](bool atOnce) {
             // AssignFangjia with `false` keeps repeated holidays, as AddFangjia does.
             return FillWith<FangjiaTable>(
                 holidays, atOnce, [](FangjiaTable& t, const jgFangjia& r) { AddFangjia(t, r); },
                 [](FangjiaTable& t, const QList<jgFangjia>& all) { AssignFangjia(t, all, false); },
                 holidayOrder, kInTheOrderAdded);
         }},
        {"holidays (a found record dropped when asked)",
         [&](bool atOnce) {
             return FillWith<FangjiaTable>(
                 holidays, atOnce,
                 [](FangjiaTable& t, const jgFangjia& r) {
                     // A holiday that FindFangjia finds is skipped; AssignFangjia with `true` must
                     // drop it.
                     if (FindFangjia(t, r) < 0) AddFangjia(t, r);
                 },
                 [](FangjiaTable& t, const QList<jgFangjia>& all) { AssignFangjia(t, all, true); },
                 holidayOrder, kInTheOrderAdded);
         }},
        {"exam sessions (repeated ids kept)",
         [&](bool atOnce) {
             // Only in the order by date, and only for a placed date, do equal keys stand newest
             // first.
             return Fill<ChangciInfoSet>(
                 sessions, atOnce, addTo,
                 [](const ChangciInfoSet& t) {
                     return Orders{ListOf(t.ById(), &SessionText), ListOf(t.ByName(), &SessionText),
                                   ListOf(t.ByDate(), &SessionText)};
                 },
                 [](int order, const jgChangciInfo& r) { return order == 2 && PlaceByValue(r.riqi).placed; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The one-by-one fill comes first; each at-once fill must match it.
        const Orders oneByOne = c.fill(false);
        ASSERT_FALSE(oneByOne.empty());
        // At least two records in the first order, so the comparison covers more than a lone
        // record.
        EXPECT_GT(oneByOne.front().size(), 1);
        EXPECT_EQ(c.fill(true), oneByOne);
    }
}

// How the dated tables placed a record before they had a strict order: walks over dates compared with
// the half-second tolerance. Kept as the reference the strict order must reproduce.
namespace tolerant_walk {

// An invalid date is never earlier, and no date is earlier than an invalid one.
bool Earlier(const OleDate& a, const OleDate& b) { return a.IsValid() && b.IsValid() && a.value < b.value; }

void InsertSubstitution(QList<jgDaike>& list, const jgDaike& record, QString jgDaike::*field) {
    const int code = record.ts.Code();
    // The walk starts at the position InsertPos gives with Tie::kBeforeEqual for this teacher
    // field, then moves forward.
    qsizetype at = InsertPos(
        list, [&](const jgDaike& r) { return CompareOrdinal(r.*field, record.*field); }, Tie::kBeforeEqual);
    for (; at < list.size(); ++at) {
        const jgDaike& r = list[at];
        const int c = CompareOrdinal(r.*field, record.*field);
        // Past the run of this teacher: the record goes here.
        if (c > 0) break;
        if (c < 0) continue;
        // Dates are compared with ==. A different date stops the walk only at the first date later
        // than the record's. An equal date stops it at the first record with the same or a higher
        // period code, so among equal date and code the newest comes first.
        if (!(r.riqi == record.riqi)) {
            if (Earlier(record.riqi, r.riqi)) break;
        } else if (r.ts.Code() >= code) {
            break;
        }
    }
    list.insert(at, record);
}

void InsertSession(QList<jgChangciInfo>& byDate, const jgChangciInfo& session) {
    // Skips records whose date is neither equal to nor later than the session's, then those with
    // an equal date but an earlier second date. The session goes before an equal pair.
    qsizetype at = 0;
    const qsizetype n = byDate.size();
    while (at < n && !(byDate[at].riqi == session.riqi || session.riqi < byDate[at].riqi)) ++at;
    while (at < n && byDate[at].riqi == session.riqi && byDate[at].sdt < session.sdt) ++at;
    byDate.insert(at, session);
}

// For negative values, mirrors the fraction around the whole day so that time of day runs forward:
// −1.25 gives −0.75 and −1.75 gives −0.25, so the first sorts before the second. Values of 0 or
// more stay as they are.
double CalendarPosition(double value) {
    if (value >= 0.0) return value;
    const double whole = std::trunc(value);
    return whole + (whole - value);
}

bool EarlierOnCalendar(const OleDate& a, const OleDate& b) {
    return a.IsValid() && b.IsValid() && CalendarPosition(a.value) < CalendarPosition(b.value);
}

// Binary search on the class alone; m and c keep the last probe and its comparison.
void AddHoliday(QList<jgFangjia>& items, const jgFangjia& record) {
    const int n = static_cast<int>(items.size());
    const int code = record.ts.Code();
    int low = 0;
    int high = n - 1;
    int m = 0;
    int c = 1;
    while (low <= high) {
        m = (low + high) / 2;
        c = CompareOrdinal(items[m].banji, record.banji);
        if (c == 0) break;
        if (c < 0)
            low = m + 1;
        else
            high = m - 1;
    }
    // With no items nothing was probed, and the record becomes the only one.
    if (n == 0) {
        items.insert(0, record);
        return;
    }
    // No holiday of this class: the record goes after the last probe if that was smaller, else
    // before it. Classes [A, C] and record B probe A (smaller) and then C (larger), so B goes at
    // 1.
    if (c != 0) {
        items.insert(c < 0 ? m + 1 : m, record);
        return;
    }
    const auto sameClass = [&](int i) { return items[i].banji == record.banji; };
    const auto sameDate = [&](int i) { return items[i].riqi == record.riqi; };
    int i = m;
    // Earlier than the probe: walk back over the same class while the record is earlier, then over
    // equal dates with a higher code, and insert after.
    if (EarlierOnCalendar(record.riqi, items[m].riqi)) {
        while (i >= 0 && sameClass(i) && EarlierOnCalendar(record.riqi, items[i].riqi)) --i;
        while (i >= 0 && sameClass(i) && sameDate(i) && items[i].ts.Code() > code) --i;
        items.insert(i + 1, record);
    } else if (sameDate(m)) {
        const int atM = items[m].ts.Code();
        if (code < atM) {
            while (i >= 0 && sameClass(i) && sameDate(i) && items[i].ts.Code() > code) --i;
            items.insert(i + 1, record);
        } else if (code > atM) {
            while (i < n && sameClass(i) && sameDate(i) && items[i].ts.Code() < code) ++i;
            items.insert(i, record);
        } else {
            items.insert(m, record);
        }
    } else {
        while (i < n && sameClass(i) && EarlierOnCalendar(items[i].riqi, record.riqi)) ++i;
        while (i < n && sameClass(i) && sameDate(i) && items[i].ts.Code() < code) ++i;
        items.insert(i, record);
    }
}

}  // namespace tolerant_walk

// Valid dates that are equal or at least a second apart, as files and forms write them: whole days,
// and times of day in whole seconds, a second apart among them.
OleDate WholeSecondDate(std::mt19937& rng) {
    // Three of the eight entries give midnight; 0, 1 and 2 seconds, and 8:00 and 8:00:01, differ
    // by exactly one second.
    static const int kSeconds[] = {0, 0, 0, 1, 2, 8 * 3600, 8 * 3600 + 1, 14 * 3600};
    // Four days, so dates often coincide.
    const int64_t day = 45000 + static_cast<int64_t>(rng() % 4);
    const int64_t second = kSeconds[rng() % std::size(kSeconds)];
    // The seconds are counted as an exact integer before the one division, so the same day and
    // second always give the same double.
    return OleDate{static_cast<double>(day * 86400 + second) / 86400.0, OleDate::kValid};
}

// With valid dates equal or a second apart, the strict order is the order the tolerant walks gave:
// inserted one by one and filled at once (from the records as a file lists them) alike; and the lookups by
// date find the runs that comparing dates finds.
TEST(TableFillTest, DatedTablesKeepTheOrderOfComparingDatesForWholeSeconds) {
    constexpr int kRecords = 600;
    std::mt19937 rng(20261217);
    const auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    // Four names, so teachers, session names and classes of holidays repeat.
    const auto name = [&] { return QString::number(pick(4)); };

    QList<jgDaike> substitutions;
    QList<jgChangciInfo> sessions;
    QList<jgFangjia> holidays;
    for (int i = 0; i < kRecords; ++i) {
        jgDaike d;
        d.qteacher = name();
        d.dteacher = name();
        d.riqi = WholeSecondDate(rng);
        d.ts = Timeslice(1 + pick(2), 1 + pick(3), 1);
        // The class holds the record's index, telling records with equal keys apart.
        d.banji = QString::number(i);
        substitutions.append(d);
        jgChangciInfo s;
        s.id = QString::number(i);
        s.name = name();
        s.riqi = WholeSecondDate(rng);
        s.sdt = WholeSecondDate(rng);
        sessions.append(s);
        // The walk left the place among holidays of one class, date and period to its binary search:
        // the holidays differ in one of them, as the form and the XML reader keep them.
        jgFangjia h;
        h.banji = name();
        h.riqi = WholeSecondDate(rng);
        h.ts = Timeslice(1 + pick(2), 1 + pick(3), 1);
        h.yuanyin = QString::number(i);
        // A holiday of a class, date and period code already drawn is skipped.
        const bool held = std::any_of(holidays.begin(), holidays.end(), [&](const jgFangjia& o) {
            return o.banji == h.banji && o.riqi == h.riqi && o.ts.Code() == h.ts.Code();
        });
        if (!held) holidays.append(h);
    }

    QList<jgDaike> walkedByQingjia;
    QList<jgDaike> walkedByDaike;
    DaikeSet substitutionsOneByOne;
    for (const jgDaike& d : substitutions) {
        // One walk for each order, by absent teacher and by covering teacher.
        tolerant_walk::InsertSubstitution(walkedByQingjia, d, &jgDaike::qteacher);
        tolerant_walk::InsertSubstitution(walkedByDaike, d, &jgDaike::dteacher);
        substitutionsOneByOne.Add(d);
    }
    // A fill at once keeps the order given: handed the records last to first, as a file of the table
    // lists them (equal keys newest first), it stands them as adding them one by one does.
    const auto lastToFirst = [](auto list) {
        std::reverse(list.begin(), list.end());
        return list;
    };
    DaikeSet substitutionsAtOnce;
    substitutionsAtOnce.Assign(lastToFirst(substitutions));
    // The one-by-one set and the set filled at once must each match the walks in both orders.
    for (const DaikeSet* t : {&substitutionsOneByOne, &substitutionsAtOnce}) {
        EXPECT_EQ(ListOf(t->ByQingjia(), &SubstitutionText), ListOf(walkedByQingjia, &SubstitutionText));
        EXPECT_EQ(ListOf(t->ByDaike(), &SubstitutionText), ListOf(walkedByDaike, &SubstitutionText));
    }
    for (const jgDaike& d : substitutions) {
        const int first = substitutionsAtOnce.LowerBoundByDaikeDate(d.dteacher, d.riqi);
        ASSERT_GE(first, 0);
        const auto sameDay = [&](int i) {
            const jgDaike& r = substitutionsAtOnce.ByDaike()[i];
            return r.dteacher == d.dteacher && r.riqi == d.riqi;
        };
        // The index found holds this teacher and date, and the one before it does not: it is the
        // start of the run.
        EXPECT_TRUE(sameDay(first));
        if (first > 0) {
            EXPECT_FALSE(sameDay(first - 1));
        }
        // FindQingjia leads to a record with the same period code.
        EXPECT_EQ(substitutionsAtOnce.GetAtByQingjia(substitutionsAtOnce.FindQingjia(d)).ts.Code(),
                  d.ts.Code());
        // The covering teacher counts as busy at the cell of each of their own substitutions.
        EXPECT_TRUE(substitutionsAtOnce.DaikeTeacherIsBusy(d.dteacher, d.riqi, d.ts));
    }

    QList<jgChangciInfo> walkedByDate;
    ChangciInfoSet sessionsOneByOne;
    for (const jgChangciInfo& s : sessions) {
        tolerant_walk::InsertSession(walkedByDate, s);
        sessionsOneByOne.Add(s);
    }
    ChangciInfoSet sessionsAtOnce;
    sessionsAtOnce.Assign(lastToFirst(sessions));
    EXPECT_EQ(ListOf(sessionsOneByOne.ByDate(), &SessionText), ListOf(walkedByDate, &SessionText));
    EXPECT_EQ(ListOf(sessionsAtOnce.ByDate(), &SessionText), ListOf(walkedByDate, &SessionText));
    for (const jgChangciInfo& s : sessions) {
        int first = -1;
        int last = -1;
        // The first and last positions of an equal date in the walked order, compared with ==.
        for (int i = 0; i < walkedByDate.size(); ++i) {
            if (!(walkedByDate[i].riqi == s.riqi)) continue;
            if (first < 0) first = i;
            last = i;
        }
        // UpperBoundByDate must give the last index of the run, not one past it.
        EXPECT_EQ(sessionsAtOnce.LowerBoundByDate(s), first);
        EXPECT_EQ(sessionsAtOnce.UpperBoundByDate(s), last);
    }

    QList<jgFangjia> walkedHolidays;
    FangjiaTable holidaysOneByOne;
    for (const jgFangjia& h : holidays) {
        tolerant_walk::AddHoliday(walkedHolidays, h);
        AddFangjia(holidaysOneByOne, h);
    }
    FangjiaTable holidaysAtOnce;
    // No two holidays here share class, date and period code, so there is no tie for the order
    // given to decide.
    AssignFangjia(holidaysAtOnce, holidays, true);
    EXPECT_EQ(ListOf(holidaysOneByOne.Items(), &HolidayText), ListOf(walkedHolidays, &HolidayText));
    EXPECT_EQ(ListOf(holidaysAtOnce.Items(), &HolidayText), ListOf(walkedHolidays, &HolidayText));
    for (const jgFangjia& h : holidays) {
        EXPECT_EQ(GetFangjiaAt(holidaysAtOnce, FindFangjia(holidaysAtOnce, h)).yuanyin, h.yuanyin);
    }
    // The filter on repeats must keep more than 150 of the 600 drawn holidays.
    EXPECT_GT(holidays.size(), kRecords / 4);
}

QString MergedText(const jgHebankeT& r) {
    return r.id + u'|' + r.teacher + u'|' + r.subject + u'|' + QString::number(r.num) + u'|' +
           QString::number(r.banjishu);
}
QString MergedClassText(const jgHebankeB& r) { return r.id + u'|' + r.banji; }
QString AlternateIdText(const jgDanshuangke_id& r) { return r.id + u'|' + QString::number(r.num); }
QString AlternateClassText(const jgDanshuangKeB& r) { return r.id + u'|' + r.banji; }
QString AlternateEntryText(const jgDanshuangKeT& r) {
    return r.id + u'|' + r.teacher + u'|' + r.subject + u'|' + QString::number(r.ds) + u'|' +
           QString::number(r.renshu);
}
QString CombinedIdText(const jgzuheke_id& r) { return r.id + u'|' + QString::number(r.num); }
QString CombinedClassText(const jgzuheke_banji& r) { return r.banji + u'|' + r.id; }
QString CombinedMemberText(const jgzuheke_kecheng& r) {
    return r.id + u'|' + r.teacher + u'|' + r.subject + u'|' + QString::number(r.renshu);
}

Orders MergedOrders(const HebankeTable& t) {
    // Four orders: courses by teacher and by id, class pairs by class and by id.
    return {ListOf(t.CoursesByTeacher(), &MergedText), ListOf(t.CoursesById(), &MergedText),
            ListOf(t.PairsByClass(), &MergedClassText), ListOf(t.PairsById(), &MergedClassText)};
}
Orders AlternateOrders(const DanshuangkeTable& t) {
    // Ids, classes by id and by class, entries by id and by teacher.
    return {ListOf(t.Ids(), &AlternateIdText), ListOf(t.ClassesById(), &AlternateClassText),
            ListOf(t.ClassesByClass(), &AlternateClassText), ListOf(t.EntriesById(), &AlternateEntryText),
            ListOf(t.EntriesByTeacher(), &AlternateEntryText)};
}
Orders CombinedOrders(const ZuhekeTable& t) {
    // Six orders, members read by teacher, by subject and by id.
    return {ListOf(t.Ids(), &CombinedIdText),
            ListOf(t.ClassesById(), &CombinedClassText),
            ListOf(t.ClassesByClass(), &CombinedClassText),
            ListOf(t.MembersByTeacher(), &CombinedMemberText),
            ListOf(t.MembersBySubject(), &CombinedMemberText),
            ListOf(t.MembersById(), &CombinedMemberText)};
}

// The courses a fill at once takes, in the order adding them one by one gives the order given to
// elements of an equal key: the courses kept (the first of an id, `firstOfId`) last to first, each
// with its lists reversed.
template <class Course>
QList<Course> LastToFirst(const QList<Course>& courses, bool firstOfId) {
    QList<Course> kept;
    QStringList held;
    for (Course c : courses) {
        // Merged courses keep their id in `course`; the other kinds hold it directly.
        const QString id = [&] {
            if constexpr (requires { c.course.id; })
                return c.course.id;
            else
                return c.id;
        }();
        // With firstOfId, a later course of an id already held is left out.
        if (firstOfId && held.contains(id)) continue;
        held.append(id);
        std::reverse(c.banji.begin(), c.banji.end());
        if constexpr (requires { c.kecheng; }) std::reverse(c.kecheng.begin(), c.kecheng.end());
        // Prepending reverses the courses: A (id 1), B (id 2) and C (id 1) with firstOfId give B
        // then A, each with its classes and entries reversed.
        kept.prepend(c);
    }
    return kept;
}

// The course tables filled at once hold the courses adding them one by one keeps: the first course of
// an id (every course of an id for merged classes, whose table refuses none), classes and entries named
// twice; elements of an equal key stand in the order given, which is the file's order when a reader
// fills them, so that a table saved and read again is written the same. The database's rows fill them
// record by record, a class row also giving an id record of its alternate-week course.
TEST(TableFillTest, CourseKindsFilledAtOnceKeepTheOrderGiven) {
    constexpr int kCourses = 120;
    // Ids of six courses (every seventh course has none), two of three classes, each class or subject
    // possibly twice; the marker of each class, entry and member tells equal keys apart.
    const QList<jgdanshuangke> alternate = Draw<jgdanshuangke>(kCourses, [](RecordDraw& d) {
        jgdanshuangke c;
        const int marker = d.Marker().toInt();
        // Every seventh marker, starting with the first course's 0, gives an empty id.
        c.id = marker % 7 == 0 ? QString() : d.Id();
        c.num = d.Small();
        // A class is named by the last character of a drawn id followed by "C".
        for (int i = 0; i < 2; ++i) c.banji.append(jgDanshuangKeB{c.id, d.Id().right(1) + u'C'});
        for (int ds = 1; ds <= 2; ++ds) {
            jgDanshuangKeT e;
            e.ds = ds;
            e.teacher = d.Name();
            e.subject = d.Id();
            // Both entries of a course carry its marker.
            e.renshu = marker;
            c.kecheng.append(e);
        }
        return c;
    });
    const QList<jghebanke> merged = Draw<jghebanke>(kCourses, [](RecordDraw& d) {
        jghebanke c;
        // Merged courses keep repeated ids; the class count carries the marker.
        c.course.id = d.Id();
        c.course.teacher = d.Name();
        c.course.subject = d.Id();
        c.course.num = d.Small();
        c.course.banjishu = d.Marker().toInt();
        for (int i = 0; i < 2; ++i) c.banji.append(jgHebankeB{c.course.id, d.Id()});
        return c;
    });
    const QList<jgzuheke> combined = Draw<jgzuheke>(kCourses, [](RecordDraw& d) {
        jgzuheke c;
        c.id = d.Id();
        c.num = d.Small();
        for (int i = 0; i < 2; ++i) c.banji.append(jgzuheke_banji{d.Id(), c.id});
        for (int i = 0; i < 2; ++i) {
            // Members take a drawn teacher and subject, with the marker as head count.
            jgzuheke_kecheng m;
            m.teacher = d.Name();
            m.subject = d.Id();
            m.renshu = d.Marker().toInt();
            c.kecheng.append(m);
        }
        return c;
    });
    struct Case {
        const char* table;
        Orders oneByOne;
        Orders atOnce;
    };
    // `table` takes the courses one by one in LastToFirst's order. `stale` is seeded with the last
    // course and then assigned all of them as drawn, so Assign must both replace and keep the
    // order given.
    const auto fill = [](auto table, const auto& courses, bool firstOfId, auto add, auto assign,
                         auto orders) {
        auto stale = table;
        add(stale, courses.last());
        for (const auto& c : LastToFirst(courses, firstOfId)) add(table, c);
        assign(stale, courses);
        return Case{"", orders(table), orders(stale)};
    };
    std::vector<Case> cases;
    cases.push_back(fill(
        DanshuangkeTable(), alternate, true,
        [](DanshuangkeTable& t, const jgdanshuangke& c) { AddDanshuangkeCourse(t, c); },
        [](DanshuangkeTable& t, const QList<jgdanshuangke>& all) { AssignDanshuangkeCourses(t, all); },
        &AlternateOrders));
    cases.back().table = "alternate-week courses";
    // Row by row: each class row also adds an id record of its course, so a course of two classes
    // gives two id records, and repeated ids are not left out.
    cases.push_back(fill(
        DanshuangkeTable(), alternate, false,
        [](DanshuangkeTable& t, const jgdanshuangke& c) {
            for (const jgDanshuangKeB& b : c.banji) {
                InsertDanshuangkeClass(t, b);
                InsertDanshuangkeId(t, jgDanshuangke_id{c.num, c.id});
            }
            for (const jgDanshuangKeT& e : c.kecheng) InsertDanshuangkeEntry(t, e);
        },
        [](DanshuangkeTable& t, const QList<jgdanshuangke>& courses) {
            QList<jgDanshuangke_id> ids;
            QList<jgDanshuangKeB> classes;
            QList<jgDanshuangKeT> entries;
            for (const jgdanshuangke& c : courses) {
                for (const jgDanshuangKeB& b : c.banji) {
                    classes.append(b);
                    ids.append(jgDanshuangke_id{c.num, c.id});
                }
                entries.append(c.kecheng);
            }
            AssignDanshuangkeTable(t, ids, classes, entries);
        },
        &AlternateOrders));
    cases.back().table = "alternate-week rows";
    // Merged-class courses are all kept, so firstOfId is false.
    cases.push_back(fill(
        HebankeTable(), merged, false, [](HebankeTable& t, const jghebanke& c) { AddHebankeCourse(t, c); },
        [](HebankeTable& t, const QList<jghebanke>& all) { AssignHebankeCourses(t, all); }, &MergedOrders));
    cases.back().table = "merged-class courses";
    cases.push_back(fill(
        ZuhekeTable(), combined, true, [](ZuhekeTable& t, const jgzuheke& c) { AddZuhekeCourse(t, c); },
        [](ZuhekeTable& t, const QList<jgzuheke>& all) { AssignZuhekeCourses(t, all); }, &CombinedOrders));
    cases.back().table = "combined courses";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Each table holds at least two courses, so the order is actually compared.
        EXPECT_GT(c.oneByOne.front().size(), 1);
        EXPECT_EQ(c.atOnce, c.oneByOne);
    }
}

// The file with the block of table `code` replaced by `block` of `count` records, put at its end.
QByteArray WithBlock(QByteArray file, int32_t code, const QByteArray& block, int32_t count) {
    // The block is appended and the entry rewritten to point at it: first offset (8), inclusive
    // last offset (16), record count (24) and length (32). The old block stays in the file, but no
    // entry points at it.
    const int index = ruztest::EntryIndexOf(file, code);
    const qint64 first = file.size();
    file.append(block);
    ruztest::SetEntryField64(file, index, 8, first);
    ruztest::SetEntryField64(file, index, 16, file.size() - 1);
    ruztest::SetEntryField32(file, index, 24, count);
    ruztest::SetEntryField64(file, index, 32, block.size());
    return file;
}

// The .ruz reader takes the records of a block at once, testing each as the records before it were
// taken: of a repeated cell, class and teacher pair or fixed-lesson cell the first in the block stays,
// records that fail their tests are dropped, and the rest stand as adding them one by one puts them.
TEST(TableFillTest, RuzReaderKeepsTheFirstRecordOfARepeatedKey) {
    CCourseDoc school;
    ruztest::FillRichSchool(school);
    const DocTables& t = school.current.tables;
    const QList<Timeslice> schoolCells = t.TimesliceInfo.Items();
    // At least two school cells, so the repeats and shuffling mean something.
    ASSERT_GE(schoolCells.size(), 2);
    std::mt19937 rng(20261216);

    // The school's cells twice over, shuffled, with a cell on a day that is no weekday.
    QList<Timeslice> cells = schoolCells + schoolCells;
    // Each school cell appears twice, plus one cell of day 3.
    cells.append(Timeslice(3, 1, 1));
    std::shuffle(cells.begin(), cells.end(), rng);
    BlockWriter cellBlock;
    for (const Timeslice& ts : cells) cellBlock.Ts(ts);

    // Every class with every teacher, each pair twice with another kind, and a teacher that is none.
    QList<jgBanzhuren> heads;
    for (int round = 0; round < 2; ++round) {
        for (const jgBanzhuren& existing : t.Banzhuren.ByBanji()) {
            // T77 is a teacher the school does not have; each record naming it must be dropped.
            heads.append(jgBanzhuren{1.0, existing.banji, Q("T77"), Q("B1")});
        }
        for (const jgBanjiInfo& banji : t.BanjiInfo.ById()) {
            for (const jgTeacherInfo& teacher : t.TeacherInfo.ById()) {
                // The kind holds the count so far, so every record's text differs; the second
                // round repeats each class and teacher pair with jieshu 2.
                heads.append(jgBanzhuren{1.0 + round, banji.id, teacher.id, QString::number(heads.size())});
            }
        }
    }
    std::shuffle(heads.begin(), heads.end(), rng);
    BlockWriter headBlock;
    for (const jgBanzhuren& h : heads) {
        // The block's field order: class, teacher, kind, then the double.
        headBlock.Text(h.banji);
        headBlock.Text(h.teacher);
        headBlock.Text(h.banzhuren_type);
        headBlock.Double(h.jieshu);
    }

    // Fixed lessons on every period of day 1, twice with other titles: those at school cells fail.
    QList<jgquanxiao_gudingke> fixed;
    for (int round = 0; round < 2; ++round) {
        // Periods 1 to 4 of day 1, each twice with different titles.
        for (int period = 1; period <= 4; ++period) {
            jgquanxiao_gudingke f;
            f.ts = Timeslice(1, period, 1);
            f.biaoti = QString::number(fixed.size());
            fixed.append(f);
        }
    }
    std::shuffle(fixed.begin(), fixed.end(), rng);
    BlockWriter fixedBlock;
    for (const jgquanxiao_gudingke& f : fixed) f.Write(fixedBlock);

    // The school's own file, with no error text asked for.
    QByteArray file = BuildRuzFile(school, nullptr);
    // The three hand-made blocks replace those of codes 8, 23 and 54.
    file = WithBlock(file, 8, cellBlock.Take(), static_cast<int32_t>(cells.size()));
    file = WithBlock(file, 23, headBlock.Take(), static_cast<int32_t>(heads.size()));
    file = WithBlock(file, 54, fixedBlock.Take(), static_cast<int32_t>(fixed.size()));
    CCourseDoc back;
    ASSERT_EQ(ReadRuzFileV15(back, file), QString());
    const DocTables& read = back.current.tables;

    // One by one, with each record's test.
    TimesliceSet expectedCells;
    for (const Timeslice& ts : cells) {
        // Only cells of day 1 pass, so the day-3 cell is dropped, and repeats meet the set's own
        // Insert.
        if (ts.day == 1) expectedCells.Insert(ts);
    }
    BanzhurenSet expectedHeads;
    for (const jgBanzhuren& h : heads) {
        // A record that Contains finds already held is skipped, so the first one in the block
        // stays.
        if (h.teacher != Q("T77") && !expectedHeads.Contains(h)) expectedHeads.Add(h);
    }
    QuanxiaoGudingkeTable expectedFixed;
    for (const jgquanxiao_gudingke& f : fixed) {
        // A fixed lesson at a school cell fails, and of two at one cell the first stays.
        if (!expectedCells.Contains(f.ts) && !expectedFixed.Has(f.ts)) expectedFixed.Insert(f);
    }
    EXPECT_EQ(read.TimesliceInfo, expectedCells);
    EXPECT_EQ(ListOf(read.Banzhuren.ByBanji(), &HeadTeacherText),
              ListOf(expectedHeads.ByBanji(), &HeadTeacherText));
    EXPECT_EQ(ListOf(read.Banzhuren.ByTeacher(), &HeadTeacherText),
              ListOf(expectedHeads.ByTeacher(), &HeadTeacherText));
    EXPECT_EQ(ListOf(read.quanxiao_gudingke.Items(), &FixedLessonText),
              ListOf(expectedFixed.Items(), &FixedLessonText));
    EXPECT_GT(read.Banzhuren.Count(), 2);
    // Each of periods 1 to 4 keeps one lesson unless it is a school cell: with two school cells, 2
    // remain.
    EXPECT_EQ(read.quanxiao_gudingke.Count(), 4 - schoolCells.size());
}

// Courses of the three kinds over the two classes of the rich school, whose periods run out: ids repeat
// (one is empty), a course may name a class or a subject twice, take no period, or teach a subject
// ("03") that no class has periods of.
class CourseDraw {
  public:
    // Empty one time in forty, otherwise "K1" to "K39".
    QString Id() {
        const uint32_t k = Pick(40);
        return k == 0 ? QString() : Q("K") + QString::number(k);
    }
    // The rich school's two classes.
    QString Class() { return Pick(2) == 0 ? Q("10101") : Q("10102"); }
    QString Subject() {
        // "03" comes one draw in seven, each other subject two in seven.
        static const char* const kSubjects[] = {"03", "01", "01", "02", "02", "04", "04"};
        return Q(kSubjects[Pick(7)]);
    }
    QString Teacher() {
        // One teacher in three is empty; the others are T01 or T02.
        const uint32_t k = Pick(3);
        return k == 0 ? QString() : Q("T0") + QString::number(k);
    }
    int32_t Num() { return static_cast<int32_t>(Pick(4)); }
    // From low to high, both included.
    int32_t Between(int32_t low, int32_t high) { return low + static_cast<int32_t>(Pick(high - low + 1)); }
    int32_t Marker() { return next_++; }

  private:
    uint32_t Pick(uint32_t n) { return rng_() % n; }
    std::mt19937 rng_{20261217};
    int32_t next_ = 0;
};

QList<jgdanshuangke> DrawAlternateCourses(CourseDraw& d, int n) {
    QList<jgdanshuangke> courses;
    for (int i = 0; i < n; ++i) {
        jgdanshuangke c;
        c.id = d.Id();
        c.num = d.Num();
        // One or two classes, possibly the same class twice.
        for (int k = d.Between(1, 2); k > 0; --k) c.banji.append(jgDanshuangKeB{c.id, d.Class()});
        for (int ds = 1; ds <= 2; ++ds) {
            jgDanshuangKeT e;
            e.id = c.id;
            e.ds = ds;
            e.teacher = d.Teacher();
            e.subject = d.Subject();
            // Each entry's head count is a different marker.
            e.renshu = d.Marker();
            c.kecheng.append(e);
        }
        courses.append(c);
    }
    return courses;
}

QList<jghebanke> DrawMergedCourses(CourseDraw& d, int n) {
    QList<jghebanke> courses;
    for (int i = 0; i < n; ++i) {
        jghebanke c;
        c.course.id = d.Id();
        c.course.teacher = d.Teacher();
        c.course.subject = d.Subject();
        c.course.num = d.Num();
        c.course.banjishu = d.Marker();
        // Two or three classes, so a merged course can name a class twice.
        for (int k = d.Between(2, 3); k > 0; --k) c.banji.append(jgHebankeB{c.course.id, d.Class()});
        courses.append(c);
    }
    return courses;
}

QList<jgzuheke> DrawCombinedCourses(CourseDraw& d, int n) {
    QList<jgzuheke> courses;
    for (int i = 0; i < n; ++i) {
        jgzuheke c;
        c.id = d.Id();
        c.num = d.Num();
        for (int k = d.Between(1, 2); k > 0; --k) c.banji.append(jgzuheke_banji{d.Class(), c.id});
        for (int k = 0; k < 2; ++k) {
            jgzuheke_kecheng m;
            m.id = c.id;
            m.teacher = d.Teacher();
            m.subject = d.Subject();
            m.renshu = d.Marker();
            c.kecheng.append(m);
        }
        courses.append(c);
    }
    return courses;
}

// The courses as a block of their kind.
template <class Course, class Write>
QByteArray BlockOf(const QList<Course>& courses, Write write) {
    BlockWriter w;
    for (const Course& c : courses) write(w, c);
    return w.Take();
}

// The five tables the period checks read, gathered from `t` at each call so they reflect the
// courses added so far.
PeriodTables PeriodsOf(const DocTables& t) {
    return PeriodTables{t.GradeXuanke, t.TeacherXuanke, t.Hebanke, t.DanshuangKe, t.zuheke};
}

// The .ruz reader tests each course of a kind in the order of the file against the periods left by the
// teacher assignments, the courses of the kinds read before it (alternate-week, merged-class, combined,
// as the writer orders the blocks) and the courses of its own kind taken before it: the tables must
// hold the courses that testing them one by one over the tables themselves keeps, equal keys in the
// file's order.
TEST(TableFillTest, RuzReaderTestsEachCourseAgainstThePeriodsOfThoseBeforeIt) {
    // Once with the alternate-week block under code 57 in its current layout, once under code 20
    // in the older layout.
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "block 20" : "block 57");
        CCourseDoc school;
        ruztest::FillRichSchool(school);
        DocTables& t = school.MutableCurrent().tables;
        // Subjects 03 and 04 join the school so that courses can name them.
        t.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("03"), Q("英语"), Q("英")});
        t.SubjectInfo.Insert(jgSubjectInfo{0.0, 1, Q("04"), Q("物理"), Q("物")});
        QList<jgGradeXuanke> hours;
        // Each class has 24 periods each of 01, 02 and 04, and none of 03, so courses teaching 03
        // are short of periods.
        for (const char* banji : {"10101", "10102"}) {
            for (const char* subject : {"01", "02", "04"})
                hours.append(jgGradeXuanke{0.0, 24, Q(banji), Q(subject), Q("")});
        }
        t.GradeXuanke.Assign(hours);
        CourseDraw draw;
        const QList<jgdanshuangke> alternate = DrawAlternateCourses(draw, 40);
        const QList<jghebanke> merged = DrawMergedCourses(draw, 40);
        const QList<jgzuheke> combined = DrawCombinedCourses(draw, 40);

        QByteArray file = BuildRuzFile(school, nullptr);
        // The writer files the alternate-week table under code 57; the older case renames that
        // entry to 20 before the block is placed under it.
        if (older) ruztest::SetEntryField32(file, ruztest::EntryIndexOf(file, 57), 0, 20);
        const DanshuangkeBlockForm form =
            older ? DanshuangkeBlockForm::kOlder : DanshuangkeBlockForm::kCurrent;
        file = WithBlock(
            file, older ? 20 : 57,
            BlockOf(alternate,
                    [&](BlockWriter& w, const jgdanshuangke& c) { WriteDanshuangkeRecord(w, form, c); }),
            40);
        file = WithBlock(file, 21, BlockOf(merged, &WriteHebankeRecord), 40);
        file = WithBlock(file, 22, BlockOf(combined, &WriteZuhekeRecord), 40);
        CCourseDoc back;
        ASSERT_EQ(ReadRuzFileV15(back, file), QString());

        // One by one, over the tables as read but for the three kinds. Every course passes the tests
        // of its kind but those below.
        DocTables expected = back.current.tables;
        // The expected tables start from the tables as read, with the three course kinds emptied.
        ResetDanshuangkeTable(expected.DanshuangKe, 0);
        ResetHebankeTable(expected.Hebanke, 0);
        ResetZuhekeTable(expected.zuheke, 0);
        int shortOfPeriods[3] = {0, 0, 0};
        QList<jgdanshuangke> keptAlternate;
        QList<jghebanke> keptMerged;
        QList<jgzuheke> keptCombined;
        // Each course is copied, since the older case changes its head counts.
        for (jgdanshuangke c : alternate) {
            if (older) {
                // The older layout carries no head counts, so they read as 0.
                for (jgDanshuangKeT& e : c.kecheng) e.renshu = 0;  // not in the older layout
                // In the older layout a course whose two entries share a subject is dropped; in
                // the current one IsValid decides.
                if (c.kecheng[0].subject == c.kecheng[1].subject) continue;
            } else if (!c.IsValid()) {
                continue;
            }
            // A course with an empty id or an id already held is skipped.
            if (c.id.isEmpty() || FindCombinedCourse(expected.DanshuangKe, c.id) >= 0) continue;
            // A course is kept only if the periods left cover its num. The table then holds it, so
            // later courses are tested with its periods taken.
            if (HasPeriodsForDanshuangke(PeriodsOf(expected), c) >= c.num) {
                AddDanshuangkeCourse(expected.DanshuangKe, c);
                keptAlternate.append(c);
            } else {
                ++shortOfPeriods[0];
            }
        }
        for (const jghebanke& c : merged) {
            if (FindHebankeIndex(expected.Hebanke, c.course.id) >= 0) continue;
            if (HasPeriodsForHebanke(PeriodsOf(expected), c) >= c.course.num) {
                AddHebankeCourse(expected.Hebanke, c);
                keptMerged.append(c);
            } else {
                ++shortOfPeriods[1];
            }
        }
        for (const jgzuheke& c : combined) {
            if (FindCombinedCourse(expected.zuheke, c.id) >= 0) continue;
            if (HasPeriodsForZuheke(PeriodsOf(expected), c) >= c.num) {
                AddZuhekeCourse(expected.zuheke, c);
                keptCombined.append(c);
            } else {
                ++shortOfPeriods[2];
            }
        }
        // The courses kept stand in the file's order: what adding them last to first gives.
        ResetDanshuangkeTable(expected.DanshuangKe, 0);
        ResetHebankeTable(expected.Hebanke, 0);
        ResetZuhekeTable(expected.zuheke, 0);
        for (const jgdanshuangke& c : LastToFirst(keptAlternate, false))
            AddDanshuangkeCourse(expected.DanshuangKe, c);
        for (const jghebanke& c : LastToFirst(keptMerged, false)) AddHebankeCourse(expected.Hebanke, c);
        for (const jgzuheke& c : LastToFirst(keptCombined, false)) AddZuhekeCourse(expected.zuheke, c);

        const DocTables& read = back.current.tables;
        EXPECT_EQ(AlternateOrders(read.DanshuangKe), AlternateOrders(expected.DanshuangKe));
        EXPECT_EQ(MergedOrders(read.Hebanke), MergedOrders(expected.Hebanke));
        EXPECT_EQ(CombinedOrders(read.zuheke), CombinedOrders(expected.zuheke));
        // Each kind keeps some courses and refuses some for want of periods.
        EXPECT_GT(read.DanshuangKe.Ids().size(), 1);
        EXPECT_GT(read.Hebanke.CoursesById().size(), 1);
        EXPECT_GT(read.zuheke.Ids().size(), 1);
        // Every kind must refuse at least one course for want of periods, so the period tests do
        // come into play.
        for (int refused : shortOfPeriods) EXPECT_GT(refused, 0);
    }
}

// The XML reader takes each table's records at once as well: of records sharing the key the table is
// tested for, the first in the file stays, the others are dropped, and the rest keep the file's order
// among equal keys.
TEST(TableFillTest, XmlReaderKeepsTheFirstRecordOfARepeatedKey) {
    CCourseDoc school;
    xmltest::FillSmallSchool(school);
    DocTables& t = school.MutableCurrent().tables;
    // Tables that hold repeated keys, written in their order: availability marks of one class and
    // subject at a cell with other tags, and schedule items of one part of day and position with
    // other names.
    for (int i = 0; i < 12; ++i) {
        // Twelve marks at three cells of one class and subject, each with its own tag: four per
        // cell.
        t.SubjectResKepai.Insert(jgSubjectResKepai{Timeslice(1, 1 + i % 3, 1), 1 + i, Q("10101"), Q("01")});
        jgZuoxiShijian item;
        // Six keys of part of day and position, two items each; the names count down.
        item.wubie = 1 + i % 2;
        item.xuhao = i % 3;
        item.xiangmu = QString::number(11 - i);
        item.dt_start = OleDate{static_cast<double>(i), OleDate::kValid};
        t.ZuoxiShijian.InsertSorted(item);
        // Substitutions of one absent teacher, date and period, holidays of one class, date and period,
        // sessions of one id; some at 08:00.
        const OleDate date{45540.0 + i % 3 + (i % 5 == 4 ? 8.0 / 24 : 0.0), OleDate::kValid};
        jgDaike d;
        // The absent teacher alternates between T01 and T02, and the period between 1 and 2.
        d.qteacher = i % 2 ? Q("T01") : Q("T02");
        d.dteacher = Q("T02");
        d.riqi = date;
        d.ts = Timeslice(1, 1 + i % 2, 1);
        d.xingzhi = Q("01");
        d.yuanyin = QString::number(i);
        t.Daike.Add(d);
        AddFangjia(t.Fangjia,
                   jgFangjia{date, Timeslice(1, 1 + i / 6, 1), QString::number(i), Q("10101"), {}});
        t.ChangciInfo.Add(
            jgChangciInfo{date, date, date, Q("0") + QString::number(i % 4), QString::number(i), {}});
    }
    QString text;
    ASSERT_EQ(BuildXmlText(school, text), QString());
    CCourseDoc back;
    ASSERT_EQ(ParseXmlText(back, text), QString());

    SubjectResKepaiTable expectedMarks;
    // The first mark of each key, in the table's order, stays.
    for (const jgSubjectResKepai& r : school.current.tables.SubjectResKepai.Items()) {
        if (!expectedMarks.Contains(r)) expectedMarks.Insert(r);
    }
    // Schedule items, substitutions (all dates valid) and sessions by date stand newest first among
    // their equals: the records kept, added last to first, stand in the file's order.
    ZuoxiShijianTable keptItems;
    QList<jgZuoxiShijian> itemsKept;
    // Walking the written items, skipping those already found and prepending the rest lists the
    // kept items last to first; inserting them in that order stands them as the file lists them.
    for (const jgZuoxiShijian& r : school.current.tables.ZuoxiShijian.Items()) {
        if (FindZuoxiShijian(keptItems, r) >= 0) continue;
        keptItems.InsertSorted(r);
        itemsKept.prepend(r);
    }
    ZuoxiShijianTable expectedItems;
    for (const jgZuoxiShijian& r : itemsKept) expectedItems.InsertSorted(r);
    DaikeSet keptSubstitutions;
    QList<jgDaike> substitutionsKept;
    // Substitutions are walked in the order by covering teacher, as written, with the same
    // prepending.
    for (const jgDaike& r : school.current.tables.Daike.ByDaike()) {
        if (keptSubstitutions.Contains(r)) continue;
        keptSubstitutions.Add(r);
        substitutionsKept.prepend(r);
    }
    DaikeSet expectedSubstitutions;
    for (const jgDaike& r : substitutionsKept) expectedSubstitutions.Add(r);
    FangjiaTable expectedHolidays;
    for (const jgFangjia& r : school.current.tables.Fangjia.Items()) {
        if (FindFangjia(expectedHolidays, r) < 0) AddFangjia(expectedHolidays, r);
    }
    ChangciInfoSet expectedSessions;
    QList<jgChangciInfo> sessionsKept;
    // Sessions are walked by id; the first of each id stays for the order by name, and prepending
    // gives the order by date.
    for (const jgChangciInfo& r : school.current.tables.ChangciInfo.ById()) {
        if (expectedSessions.FindById(r.id) >= 0) continue;
        expectedSessions.Add(r);
        sessionsKept.prepend(r);
    }
    ChangciInfoSet expectedSessionsByDate;
    for (const jgChangciInfo& r : sessionsKept) expectedSessionsByDate.Add(r);
    const DocTables& read = back.current.tables;
    // The reason holds i, telling otherwise equal substitutions apart.
    const auto reasonText = +[](const jgDaike& r) { return SubstitutionText(r) + u'|' + r.yuanyin; };
    EXPECT_EQ(ListOf(read.Daike.ByQingjia(), reasonText),
              ListOf(expectedSubstitutions.ByQingjia(), reasonText));
    EXPECT_EQ(ListOf(read.Daike.ByDaike(), reasonText), ListOf(expectedSubstitutions.ByDaike(), reasonText));
    EXPECT_EQ(ListOf(read.Fangjia.Items(), &HolidayText), ListOf(expectedHolidays.Items(), &HolidayText));
    EXPECT_EQ(ListOf(read.ChangciInfo.ByDate(), &SessionText),
              ListOf(expectedSessionsByDate.ByDate(), &SessionText));
    EXPECT_EQ(ListOf(read.ChangciInfo.ByName(), &SessionText),
              ListOf(expectedSessions.ByName(), &SessionText));
    // Repeats must have been dropped from both the substitutions and the holidays.
    EXPECT_LT(read.Daike.Count(), school.current.tables.Daike.Count());
    EXPECT_LT(read.Fangjia.Count(), school.current.tables.Fangjia.Count());
    // One session per id.
    EXPECT_EQ(read.ChangciInfo.Count(), 4);
    const auto markText = +[](const jgSubjectResKepai& r) {
        return r.grade + u'|' + r.subject + u'|' + CellText(r.Timeslice) + u'|' + QString::number(r.tag);
    };
    EXPECT_EQ(ListOf(back.current.tables.SubjectResKepai.Items(), markText),
              ListOf(expectedMarks.Items(), markText));
    EXPECT_EQ(ListOf(back.current.tables.ZuoxiShijian.Items(), &ScheduleText),
              ListOf(expectedItems.Items(), &ScheduleText));
    // Fewer than the twelve written: repeated parts and positions were dropped.
    EXPECT_LT(back.current.tables.ZuoxiShijian.Count(), 12);
    EXPECT_LT(back.current.tables.SubjectResKepai.Count(), school.current.tables.SubjectResKepai.Count());
}

}  // namespace
}  // namespace quorvan
