/*
 * Computes one fee row per teacher for three items: overtime periods priced by the title
 * coefficient, the head-teacher allowance from head-teacher records, and a per-head fee priced by
 * class sizes. Each counter starts from the teacher's current record in the document. The overtime
 * and per-head counters walk the lessons of the date range through KeshiWalker, whose slots carry
 * the lesson, its weight and the range of its classes. The All variants run one counter over a
 * teacher table and add every row to the result set.
 */
#include "statistics/presenters/fee_counting.h"

#include "statistics/presenters/keshi_walk.h"
#include "statistics/rentoufei_xuanke.h"

namespace quorvan {

namespace {

// The common start: the teacher's current record, a new row naming teacher and item.
jgTeacherInfo StartFeeRow(const CCourseDoc& doc, const jgTeacherInfo& teacher, const QString& item,
                          jgtongji_keshifei_data& row) {
    // Re-reading by id takes the name and data from the document, not from the copy passed in.
    const jgTeacherInfo current = doc.current.tables.TeacherInfo.GetById(teacher.id);
    row = jgtongji_keshifei_data{};
    row.teacher = current.quancheng;
    row.item = item;
    return current;
}

QString ShortOrFullName(const QString& jiancheng, const QString& quancheng) {
    return jiancheng.isEmpty() ? quancheng : jiancheng;
}

using FeeFunction = void (*)(const CCourseDoc&, const jgTongjiFeiyongCanshu&, const jgTeacherInfo&,
                             jgtongji_keshifei_data&);

void CountFeeAll(FeeFunction fee, const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                 const TeacherInfoTable& teachers, KeshifeiDataSet& results) {
    for (int i = 0; i < teachers.Count(); ++i) {
        jgtongji_keshifei_data row;
        // Rows follow the table's storage order, one per teacher even when its amount stays 0.
        fee(doc, canshu, teachers.GetAt(i), row);
        results.Add(row);
    }
}

}  // namespace

void CountChaoKeshiFee(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                       const jgTeacherInfo& teacher, jgtongji_keshifei_data& row) {
    const jgTeacherInfo current = StartFeeRow(doc, teacher, kItemChaokeshi, row);
    double counted = 0.0;
    const KeshiWalker walker(doc.current, canshu.keshi, canshu.wubie);
    walker.Walk(current, [&](const KeshiWalkSlot& slot) { counted += slot.weight; });
    // Counted periods minus the basic load over the weeks: 70 counted over 4 weeks with a basic
    // load of 16 gives 70 - 64 = 6; the result can be negative.
    row.periods = counted - canshu.weeks * current.jiben_num;
    const ZhichengTable& titles = doc.current.tables.zhicheng_info;
    // Without a known title the row keeps its periods, but its amount stays 0 and it has no
    // remark.
    if (!current.zhicheng.isEmpty() && titles.FindById(current.zhicheng) >= 0) {
        const jgzhicheng_info title = titles.GetById(current.zhicheng);
        row.amount = title.xishu * row.periods;
        row.remark = title.quancheng;
    }
}

void CountBanzhurenJintie(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                          const jgTeacherInfo& teacher, jgtongji_keshifei_data& row) {
    const jgTeacherInfo current = StartFeeRow(doc, teacher, kItemBanzhuren, row);
    const BanzhurenSet& heads = doc.current.tables.Banzhuren;
    const int first = heads.LowerBoundByTeacher(current.id);
    // A negative lower bound means the teacher heads no class, and the row stays empty.
    if (first < 0) return;
    const int last = heads.UpperBoundByTeacher(current.id);
    for (int i = first; i <= last; ++i) {
        const jgBanzhuren head = heads.GetByTeacherAt(i);
        const jgbanzhuren_type kind = doc.current.tables.banzhuren_type.GetById(head.banzhuren_type);
        const jgBanjiInfo banji = doc.current.tables.BanjiInfo.GetById(head.banji);
        // Weekly periods times weeks, priced by the kind's coefficient: 5 a week over 4 weeks at
        // 2.0 gives 20 periods and an amount of 40.
        const double periods = head.jieshu * canshu.weeks;
        row.periods += periods;
        row.amount += periods * kind.xishu;
        // Each class adds "class(kind) " to the remark, trailing space included.
        row.remark += banji.quancheng + u'(' + kind.quancheng + QStringLiteral(") ");
    }
}

void CountRentoufei(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu, const jgTeacherInfo& teacher,
                    jgtongji_keshifei_data& row) {
    const jgTeacherInfo current = StartFeeRow(doc, teacher, kItemRentoufei, row);
    const DocTables& tables = doc.current.tables;
    const CourseAllSet& courses = doc.current.CourseAll;
    // With the holiday factor on, merged classes that are on holiday at the slot are left out of
    // the head count.
    const bool fangjia = canshu.keshi.fangjia != 0;
    QList<jgrentoufei_xuanke_data> items;
    const KeshiWalker walker(doc.current, canshu.keshi, canshu.wubie);
    walker.Walk(current, [&](const KeshiWalkSlot& slot) {
        const jgCourseAll& s = slot.lesson;
        jgrentoufei_xuanke_data item;
        item.course_id = s.other_id;
        item.type = s.type;
        item.teacher = current.quancheng;
        const jgSubjectInfo subject = tables.SubjectInfo.GetById(s.subject);
        item.subject = ShortOrFullName(subject.Jiancheng, subject.quancheng);
        const auto className = [&](const QString& id) {
            const jgBanjiInfo banji = tables.BanjiInfo.GetById(id);
            return ShortOrFullName(banji.Jiancheng, banji.quancheng) + u',';
        };
        const auto allClasses = [&] {
            for (int i = slot.first; i <= slot.last; ++i)
                item.banji += className(courses.GetAtInTeacherOrder(i).banji);
        };
        int n = 0;
        // n is the head count that chooses the rate: one class's size, the sum over the merged
        // classes not on holiday, the alternate entry's count for the slot's week side, or the
        // combined lesson's count.
        switch (s.type) {
            case LessonKind::kOrdinary:
                n = tables.BanjiInfo.GetById(s.banji).num;
                // className appends a comma, so the class text always ends with one.
                item.banji = className(s.banji);
                break;
            case LessonKind::kMerged:
                for (int i = slot.first; i <= slot.last; ++i) {
                    const jgCourseAll lesson = courses.GetAtInTeacherOrder(i);
                    if (fangjia && walker.HasHoliday(lesson.banji, slot.riqi, slot.ts)) continue;
                    n += tables.BanjiInfo.GetById(lesson.banji).num;
                    item.banji += className(lesson.banji);
                }
                // Items are keyed by the merge id here, by the alternate id for alternate lessons,
                // and by other_id otherwise.
                item.course_id = s.hebanid;
                break;
            case LessonKind::kAlternate:
                n = GetDanshuangkeEntryNum(tables.DanshuangKe, s.DanshuangID, s.teacher, s.subject,
                                           slot.weekSide);
                allClasses();
                item.course_id = s.DanshuangID;
                break;
            case LessonKind::kCombined:
                n = GetZuhekeRenshu(tables.zuheke, s.other_id, s.teacher, s.subject);
                allClasses();
                break;
            default:
                // Any other lesson kind adds neither periods nor amount.
                return;
        }
        // A class without a class-course entry has no per-head coefficient: it prices at 0.
        const double cCourse = GetGradeXuanke(tables.GradeXuanke, s.banji, s.subject).rentoufei_xishu;
        // The band coefficient for n heads times the class-course coefficient; a slot of weight
        // 1.5 at rate 2 adds 1.5 periods and an amount of 3.
        const double rate = GetRentoufeiXishu(tables.rentoufei_fanwei, n) * cCourse;
        row.periods += slot.weight;
        row.amount += slot.weight * rate;
        item.renshu = n;
        item.jieshu = slot.weight;
        MergeRentoufeiXuanke(item, items);
    });
    // The remark is built once, from all merged items, after the walk.
    row.remark = RentoufeiXuankeText(items, current.quancheng);
}

void CountChaoKeshiFeeAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                          TeacherInfoTable teachers, KeshifeiDataSet& results) {
    CountFeeAll(&CountChaoKeshiFee, doc, canshu, teachers, results);
}

void CountBanzhurenJintieAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu,
                             TeacherInfoTable teachers, KeshifeiDataSet& results) {
    CountFeeAll(&CountBanzhurenJintie, doc, canshu, teachers, results);
}

void CountRentoufeiAll(const CCourseDoc& doc, const jgTongjiFeiyongCanshu& canshu, TeacherInfoTable teachers,
                       KeshifeiDataSet& results) {
    CountFeeAll(&CountRentoufei, doc, canshu, teachers, results);
}

}  // namespace quorvan
