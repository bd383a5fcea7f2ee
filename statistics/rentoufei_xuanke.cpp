/*
 * Gathers per-head fee items. FindRentoufeiXuanke matches on five fields by a linear scan,
 * MergeRentoufeiXuanke folds repeats into the first match, and RentoufeiXuankeText renders one
 * teacher's items.
 */
#include "statistics/rentoufei_xuanke.h"

#include <cmath>

#include "model/course_all.h"

namespace quorvan {

int FindRentoufeiXuanke(const jgrentoufei_xuanke_data& item, const QList<jgrentoufei_xuanke_data>& items) {
    for (int i = 0; i < items.size(); ++i) {
        const jgrentoufei_xuanke_data& e = items[i];
        if (e.course_id == item.course_id && e.banji == item.banji && e.teacher == item.teacher &&
            e.subject == item.subject && e.type == item.type)
            return i;
    }
    return -1;
}

void MergeRentoufeiXuanke(const jgrentoufei_xuanke_data& item, QList<jgrentoufei_xuanke_data>& items) {
    const int at = FindRentoufeiXuanke(item, items);
    // The first item's head count and other fields stay and only the periods add; 2 and 1.5 give
    // 3.5.
    if (at >= 0)
        items[at].jieshu += item.jieshu;
    else
        items.append(item);
}

QString RentoufeiXuankeText(const QList<jgrentoufei_xuanke_data>& items, const QString& teacher) {
    QString text;
    for (const jgrentoufei_xuanke_data& e : items) {
        if (e.teacher != teacher) continue;
        text += LessonKindText(e.type) + u' ' + e.course_id + u' ' + e.banji + u' ' + e.subject;
        // Whole periods print without decimals: 3.0 periods with 40 heads give "[40:3]", while 2.5
        // gives "[40:2.50]".
        if (e.jieshu == std::trunc(e.jieshu))
            text += QString::asprintf("[%d:%d]", e.renshu, static_cast<int>(e.jieshu));
        else
            text += QString::asprintf("[%d:%.2f]", e.renshu, e.jieshu);
        text += u';';
    }
    return text;
}

}  // namespace quorvan
