#pragma once
// The teachers of the statistics forms' trees, grouped by teaching-research group: the groups in id
// order, under each its teachers (found in the pinyin order of the full names, shown in the order of
// their names). A teacher whose group is empty or unknown has no node and is never counted.

#include <QList>
#include <QString>

#include "document/course_doc.h"

namespace quorvan {

struct TeacherGroupNode {
    QString groupId;
    QString groupName;
    QList<jgTeacherInfo> teachers;
};

QList<TeacherGroupNode> TeacherGroupNodes(const DocTables& tables);

// The teachers with those ids, in a table of their own (ids the document lacks are left out).
TeacherInfoTable TeachersWithIds(const TeacherInfoTable& all, const QStringList& ids);

}  // namespace quorvan
