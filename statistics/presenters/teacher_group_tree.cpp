/*
 * Builds the check trees: one node per teaching-research group holding its teachers, and one node
 * per grade holding its classes. Each node's members are then sorted by text through SortMembers.
 * TeachersWithIds copies a chosen subset into a table of its own.
 */
#include "statistics/presenters/teacher_group_tree.h"

#include "model/pinyin_order.h"

namespace quorvan {

namespace {

// The tree's own order of the members under a group: by text as a Chinese system sorts it (pinyin),
// equal texts as found.
void SortMembers(QList<CheckTreeMember>& members) {
    SortByPinyin(members, [](const CheckTreeMember& m) { return m.text; });
}

}  // namespace

QList<CheckTreeGroup> TeacherGroupNodes(const DocTables& tables) {
    QList<CheckTreeGroup> nodes;
    for (const jgJiaoyanInfo& group : tables.JiaoyanzuInfo.ById()) {
        CheckTreeGroup node{group.id, group.quancheng, {}};
        const TeacherInfoTable& teachers = tables.TeacherInfo;
        // Each group scans all teachers, so a teacher whose group id matches no group lands in no
        // node.
        for (int i = 0; i < teachers.Count(); ++i) {
            const jgTeacherInfo t = teachers.GetAtInPinyinOrder(i);
            if (t.jiaoyanzu == group.id) node.members.append({t.id, t.quancheng});
        }
        SortMembers(node.members);
        nodes.append(node);
    }
    return nodes;
}

QList<CheckTreeGroup> GradeClassNodes(const DocTables& tables) {
    QList<CheckTreeGroup> nodes;
    for (const jgGradeInfo& grade : tables.GradeInfo.ById()) {
        CheckTreeGroup node{grade.id, grade.quancheng, {}};
        const BanjiInfoSet& classes = tables.BanjiInfo;
        const int first = classes.LowerBoundByGrade(grade.id);
        const int last = classes.UpperBoundByGrade(grade.id);
        // When first is below 0 the grade has no classes, so the loop never runs and the node
        // stays empty.
        for (int i = first; first >= 0 && i <= last; ++i) {
            const jgBanjiInfo b = classes.GetByGradeAt(i);
            node.members.append({b.id, b.Jiancheng});
        }
        SortMembers(node.members);
        nodes.append(node);
    }
    return nodes;
}

TeacherInfoTable TeachersWithIds(const TeacherInfoTable& all, const QStringList& ids) {
    TeacherInfoTable out;
    // Unknown ids are skipped, and a repeated id is inserted only once.
    for (const QString& id : ids)
        if (all.FindById(id) >= 0 && out.FindById(id) < 0) out.Insert(all.GetById(id));
    return out;
}

}  // namespace quorvan
