/*
 * Finds lessons of one subject in one class that are spread over a day instead of sitting
 * together, and keeps the findings in three sorted lists. The per-class check gathers the class's
 * cells for the subject, walks neighbouring pairs and reports each same-day pair that is not
 * adjacent. The whole-timetable check repeats this for every class and subject pair of the hours
 * table and gathers every finding. Two helpers turn a finding into display text.
 */
#include "adjust/presenters/soundness.h"

#include <tuple>

#include "document/course_doc.h"

namespace quorvan {

namespace {

// The key of a finding in one of the three orders.
std::tuple<const QString&, const QString&, const QString&> BuheliKey(const jgbuheli_course& f, int order) {
    // The keys are tuples of references compared lexicographically: order 0 puts the teacher
    // first, order 1 the class and order 2 the subject.
    switch (order) {
        case 0:
            return {f.teacher, f.subject, f.banji};
        case 1:
            return {f.banji, f.subject, f.teacher};
        default:
            return {f.subject, f.teacher, f.banji};
    }
}

}  // namespace

void BuheliCourseSet::Add(const jgbuheli_course& finding) {
    for (int order = 0; order < 3; ++order) {
        QList<jgbuheli_course>& list = orders_[order];
        const auto key = BuheliKey(finding, order);
        int at = 0;
        while (at < list.size() && BuheliKey(list[at], order) < key) ++at;
        list.insert(at, finding);
    }
}

void BuheliCourseSet::Clear() {
    for (QList<jgbuheli_course>& list : orders_) list.clear();
}

int CheckBanjiSubjectSoundness(const CCourseDoc* doc, const QString& banji, const QString& subject,
                               BuheliCourseSet& out) {
    out.Clear();
    if (!doc) return 0;
    const CourseAllSet& lessons = doc->current.CourseAll;
    TimesliceSet cells;
    lessons.CollectBanjiSubject(banji, subject, cells);
    // Each cell is compared only with the one before it in the set, so three lessons on one day
    // can give up to two findings.
    for (int i = 1; i < cells.Count(); ++i) {
        const Timeslice prev = cells.At(i - 1);
        const Timeslice cur = cells.At(i);
        if (cur.day != prev.day) continue;
        // Reason 2 marks a same-day pair in different parts. Reason 1 marks the same part with
        // periods more than one apart, such as periods 1 and 3. Equal or neighbouring periods
        // pass.
        int reason = 2;
        if (cur.part == prev.part) {
            if (cur.period >= prev.period - 1 && cur.period <= prev.period + 1) continue;
            reason = 1;
        }
        jgbuheli_course f;
        f.banji = banji;
        f.subject = subject;
        f.timeslices.Insert(prev);
        f.timeslices.Insert(cur);
        // The teacher comes from the class's first lesson in the earlier cell and stays empty when
        // none is found.
        const int at = lessons.FindFirstBanjiAt(banji, prev);
        if (at >= 0) f.teacher = lessons.GetAtInBanjiOrder(at).teacher;
        f.reason = reason;
        out.Add(f);
    }
    return out.Count();
}

int CheckTimetableSoundness(const CCourseDoc* doc, BuheliCourseSet& out) {
    out.Clear();
    if (!doc) return 0;
    const DocTables& tables = doc->current.tables;
    BuheliCourseSet working;
    for (int i = 0; i < tables.BanjiInfo.Count(); ++i) {
        const QString banji = tables.BanjiInfo.GetAt(i).id;
        // The grade field of the hours entry is matched against the class id, and only entries
        // that match are checked.
        for (const jgGradeXuanke& hours : tables.GradeXuanke.ByClass()) {
            if (hours.grade != banji) continue;
            CheckBanjiSubjectSoundness(doc, banji, hours.subject, working);
            // Each check clears working, so its findings are copied into out before the next
            // subject.
            for (int k = 0; k < working.Count(); ++k) out.Add(working.GetAt(k));
        }
    }
    return out.Count();
}

QString BuheliReasonText(const jgbuheli_course& finding) {
    switch (finding.reason) {
        case 1:
            return QStringLiteral("同天同午别的课没有有连在一起");
        case 2:
            return QStringLiteral("同天的课没有有连在一起,上下午都有.");
        default:
            return QString();
    }
}

QString BuheliTimesliceText(const CCourseDoc* doc, const jgbuheli_course& finding) {
    QString text;
    for (const Timeslice& ts : finding.timeslices.Items())
        text += TimesliceText(ts, doc->current.SchoolInfo) + QStringLiteral("  ");
    return text;
}

}  // namespace quorvan
