#pragma once
// The check trees of the statistics and holiday forms: groups with their members under them. The
// teachers go by teaching-research group (groups in id order; teachers found in the pinyin order of the
// full names and shown in the order of their names; a teacher whose group is empty or unknown has no
// node and is never counted); the classes go by grade (grades in id order, classes by short name).

#include <QList>
#include <QString>
#include <QStringList>

#include "document/course_doc.h"

namespace quorvan {

struct CheckTreeMember {
    QString key;  // the record's id
    QString text;
};

struct CheckTreeGroup {
    QString key;
    QString text;
    QList<CheckTreeMember> members;
};

QList<CheckTreeGroup> TeacherGroupNodes(const DocTables& tables);
QList<CheckTreeGroup> GradeClassNodes(const DocTables& tables);

// The teachers with those ids, in a table of their own (ids the document lacks are left out).
TeacherInfoTable TeachersWithIds(const TeacherInfoTable& all, const QStringList& ids);

}  // namespace quorvan
