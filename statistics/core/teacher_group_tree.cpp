/*
 * Builds the teacher tree of the statistics forms, one node per teaching-research group in id
 * order holding the teachers whose group id matches it, and copies a chosen set of teachers into a
 * table of their own.
 */
#include "statistics/core/teacher_group_tree.h"

#include <algorithm>

namespace quorvan {

QList<TeacherGroupNode> TeacherGroupNodes(const DocTables& tables) {
    QList<TeacherGroupNode> nodes;
    for (const jgJiaoyanInfo& group : tables.JiaoyanzuInfo.ById()) {
        TeacherGroupNode node{group.id, group.quancheng, {}};
        const TeacherInfoTable& teachers = tables.TeacherInfo;
        for (int i = 0; i < teachers.Count(); ++i) {
            const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
            if (t.jiaoyanzu == group.id) node.teachers.append(t);
        }
        // Stable, so teachers with equal full names keep the pinyin order in which they were
        // found; the compare is case-sensitive code-unit order.
        std::stable_sort(node.teachers.begin(), node.teachers.end(),
                         [](const jgTeacherInfo& a, const jgTeacherInfo& b) {
                             return QString::compare(a.quancheng, b.quancheng, Qt::CaseSensitive) < 0;
                         });
        nodes.append(node);
    }
    return nodes;
}

TeacherInfoTable TeachersWithIds(const TeacherInfoTable& all, const QStringList& ids) {
    TeacherInfoTable out;
    for (const QString& id : ids)
        if (all.FindById(id) >= 0 && out.FindById(id) < 0) out.Insert(all.GetById(id));
    return out;
}

}  // namespace quorvan
