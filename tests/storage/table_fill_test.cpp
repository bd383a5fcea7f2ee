// The readers fill each sorted table at once (collected, then sorted once): every table must then hold
// exactly what inserting the same records one by one gives, in every order, equal keys and repeated
// ids included, the same records refused.

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <random>
#include <vector>

#include "document/course_doc.h"
#include "test_text.h"

namespace quorvan {
namespace {

// Small pools, so that ids repeat and names tie ("张" and "章" also share their pinyin); the marker
// (the record's place in the input) tells equal-keyed records apart.
class RecordDraw {
  public:
    QString Id() { return Q("0") + QString::number(Pick(6)); }
    QString Name() {
        static const char* const kNames[] = {"甲", "乙", "张", "章", "丙"};
        return Q(kNames[Pick(5)]);
    }
    QString Marker() { return QString::number(next_++); }
    int32_t Small() { return static_cast<int32_t>(Pick(4)); }

  private:
    uint32_t Pick(uint32_t n) { return rng_() % n; }
    std::mt19937 rng_{20261216};
    int next_ = 0;
};

template <class R>
QList<R> Draw(int n, std::function<R(RecordDraw&)> make) {
    RecordDraw draw;
    QList<R> records;
    for (int i = 0; i < n; ++i) records.append(make(draw));
    return records;
}

template <class R>
QString NamedText(const R& r) {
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

// Fills a table of type T from `records`, one by one with `insert` or at once with Assign (over a
// table that already holds a record, which Assign replaces), and returns its orders.
template <class T, class R, class Insert, class Dump>
Orders Fill(const QList<R>& records, bool atOnce, Insert insert, Dump dump) {
    T table;
    if (atOnce) {
        insert(table, records.last());
        table.Assign(records);
    } else {
        for (const R& r : records) insert(table, r);
    }
    return dump(table);
}

TEST(TableFillTest, FillingAtOnceGivesWhatInsertingOneByOneGives) {
    constexpr int kRecords = 300;
    struct Case {
        const char* table;
        std::function<Orders(bool atOnce)> fill;
    };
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
        a.teacher = d.Id();
        a.banji = d.Id();
        a.subject = d.Id();
        a.extra_text = d.Marker();
        return a;
    });
    const QList<jgGradeXuanke> hours = Draw<jgGradeXuanke>(kRecords, [](RecordDraw& d) {
        jgGradeXuanke h;
        h.grade = d.Id();
        h.subject = d.Id();
        h.num = d.Marker().toInt();
        return h;
    });
    const QList<jgTeacherResKejieHuchi> pairs = Draw<jgTeacherResKejieHuchi>(kRecords, [](RecordDraw& d) {
        jgTeacherResKejieHuchi p;
        p.Teacher1 = d.Id();
        p.Teacher2 = d.Id();
        p.Timeslice = Timeslice(d.Small(), 1, d.Small() % 2);
        return p;
    });
    const QList<jgSubjectResDayHuchi> dayPairs = Draw<jgSubjectResDayHuchi>(kRecords, [](RecordDraw& d) {
        jgSubjectResDayHuchi p;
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
            w.Timeslice = Timeslice(d.Small() % 2, d.Small(), d.Small() % 2);
            w.num = d.Marker().toInt();
            return w;
        });
    const QList<jgSubjectResDayNum> dayCounts = Draw<jgSubjectResDayNum>(kRecords, [](RecordDraw& d) {
        jgSubjectResDayNum n;
        n.grade = d.Id();
        n.subject = d.Id();
        n.Xingqi = d.Small();
        n.DayNum = d.Marker().toInt();
        return n;
    });
    const QList<jgTeacherResKepai> cells = Draw<jgTeacherResKepai>(kRecords, [](RecordDraw& d) {
        jgTeacherResKepai c;
        c.teacher = d.Id();
        c.Timeslice = Timeslice(1, d.Small(), 1);
        c.tag = d.Marker().toInt();
        return c;
    });

    const auto namedOrders = [](const auto& t, auto text) {
        return Orders{ListOf(t.ById(), text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetByNameAt(i); }, text),
                      OrderOf(
                          t.Count(), [&](int i) { return t.GetByPinyinAt(i); }, text)};
    };
    const auto insertAt = [](auto& t, const auto& r) { t.Insert(r); };
    const auto addTo = [](auto& t, const auto& r) { t.Add(r); };
    const Case cases[] = {
        {"subjects",
         [&](bool atOnce) {
             return Fill<SubjectInfoTable>(subjects, atOnce, insertAt, [](const SubjectInfoTable& t) {
                 return Orders{
                     ListOf(t.ById(), &NamedText<jgSubjectInfo>),
                     OrderOf(
                         t.Count(), [&](int i) { return t.GetAtInNameOrder(i); }, &NamedText<jgSubjectInfo>),
                     OrderOf(
                         t.Count(), [&](int i) { return t.GetAtInPinyinOrder(i); },
                         &NamedText<jgSubjectInfo>)};
             });
         }},
        {"teachers",
         [&](bool atOnce) {
             return Fill<TeacherInfoTable>(teachers, atOnce, insertAt, [](const TeacherInfoTable& t) {
                 return Orders{
                     ListOf(t.ById(), &NamedText<jgTeacherInfo>),
                     OrderOf(
                         t.Count(), [&](int i) { return t.GetAtInNameOrder(i); }, &NamedText<jgTeacherInfo>),
                     OrderOf(
                         t.Count(), [&](int i) { return t.GetAtInPinyinOrder(i); },
                         &NamedText<jgTeacherInfo>)};
             });
         }},
        {"grades (ids kept repeated)",
         [&](bool atOnce) {
             return Fill<GradeInfoTable>(grades, atOnce, addTo, [&](const GradeInfoTable& t) {
                 return namedOrders(t, &NamedText<jgGradeInfo>);
             });
         }},
        {"head-teacher kinds",
         [&](bool atOnce) {
             return Fill<BanzhurenTypeSet>(kinds, atOnce, addTo, [&](const BanzhurenTypeSet& t) {
                 return namedOrders(t, &NamedText<jgbanzhuren_type>);
             });
         }},
        {"classes (a repeated id refused)",
         [&](bool atOnce) {
             return Fill<BanjiInfoSet>(classes, atOnce, addTo, [&](const BanjiInfoSet& t) {
                 const auto text = +[](const jgBanjiInfo& c) { return NamedText(c) + u'|' + c.grade; };
                 Orders orders = namedOrders(t, text);
                 orders.push_back(OrderOf(
                     t.Count(), [&](int i) { return t.GetByGradeAt(i); }, text));
                 return orders;
             });
         }},
        {"rooms",
         [&](bool atOnce) {
             return Fill<JiaoshiBanjiTable>(rooms, atOnce, insertAt, [](const JiaoshiBanjiTable& t) {
                 const auto text =
                     +[](const jgJiaoshiBanjiInfo& r) { return NamedText(r) + u'|' + r.jiaoshi; };
                 return Orders{ListOf(t.ById(), text), ListOf(t.ByKind(), text),
                               OrderOf(
                                   t.Count(), [&](int i) { return t.GetByNameAt(i); }, text),
                               OrderOf(
                                   t.Count(), [&](int i) { return t.GetDisplayAt(i); }, text)};
             });
         }},
        {"teacher assignments (repeated triples kept)",
         [&](bool atOnce) {
             return Fill<TeacherXuankeTable>(assignments, atOnce, insertAt, [](const TeacherXuankeTable& t) {
                 QStringList third;
                 for (const jgTeacherXuanke& a : t.ByTeacher()) {
                     third << QString::number(t.FindInThirdOrder(a.teacher, a.banji, a.subject));
                 }
                 return Orders{ListOf(t.ByTeacher(), &XuankeText), ListOf(t.ByBanji(), &XuankeText), third};
             });
         }},
        {"class teaching hours (repeated pairs kept)",
         [&](bool atOnce) {
             return Fill<GradeXuankeTable>(hours, atOnce, insertAt, [](const GradeXuankeTable& t) {
                 return Orders{ListOf(t.ByClass(), &HoursText), ListOf(t.BySubject(), &HoursText)};
             });
         }},
        {"teacher period exclusions (a repeated triple refused)",
         [&](bool atOnce) {
             return Fill<TeacherResKejieHuchiTable>(
                 pairs, atOnce, insertAt, [](const TeacherResKejieHuchiTable& t) {
                     return Orders{
                         ListOf(t.Items(), &PairText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInTeacher2Order(i); }, &PairText)};
                 });
         }},
        {"daily subject exclusions",
         [&](bool atOnce) {
             return Fill<SubjectResDayHuchiTable>(
                 dayPairs, atOnce, insertAt, [](const SubjectResDayHuchiTable& t) {
                     return Orders{
                         ListOf(t.Items(), &DayHuchiText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInSecondOrder(i); }, &DayHuchiText),
                         OrderOf(
                             t.Count(), [&](int i) { return t.GetAtInThirdOrder(i); }, &DayHuchiText)};
                 });
         }},
        {"weekly subject counts (refused by their lookup)",
         [&](bool atOnce) {
             return Fill<SubjectResWeekKejieNumTable>(weekCounts, atOnce, insertAt,
                                                      [](const SubjectResWeekKejieNumTable& t) {
                                                          return Orders{ListOf(t.Items(), &WeekKejieText)};
                                                      });
         }},
        {"daily subject counts (after equal keys)",
         [&](bool atOnce) {
             return Fill<SubjectResDayNumTable>(
                 dayCounts, atOnce, insertAt,
                 [](const SubjectResDayNumTable& t) { return Orders{ListOf(t.Items(), &DayNumText)}; });
         }},
        {"teacher availability (before equal keys)",
         [&](bool atOnce) {
             return Fill<TeacherResKepaiTable>(cells, atOnce, insertAt, [](const TeacherResKepaiTable& t) {
                 return Orders{ListOf(t.Items(), &TeacherKepaiText)};
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const Orders oneByOne = c.fill(false);
        ASSERT_FALSE(oneByOne.empty());
        EXPECT_GT(oneByOne.front().size(), 1);
        EXPECT_EQ(c.fill(true), oneByOne);
    }
}

}  // namespace
}  // namespace quorvan
