#include "exchange/imports/teacher_import.h"

#include <QSet>

#include "document/course_doc.h"
#include "document/view_hints.h"
#include "exchange/imports/base_record_import.h"
#include "model/value_conversions.h"

namespace quorvan {

int ImportTeacherFromExcel(CCourseDoc& doc, const QString& path, Prompt& prompt, Opener& opener) {
    BaseRecordImport run(QStringLiteral("导入教师选课的错误信息.text"), doc.Path(), path, prompt, opener);
    const QString tally = QStringLiteral("共导入:%1位教师");
    if (!run.OpenLog() || !run.ReadSheet(path)) return run.Report(tally, 0);

    const DocTables& tables = doc.current.tables;
    // The id of the first group of a full name; empty when none.
    auto group = [&](const QString& name) {
        const int at = tables.JiaoyanzuInfo.LowerBoundByName(name);
        return at < 0 ? QString() : tables.JiaoyanzuInfo.GetByNameAt(at).id;
    };
    const QString gap = QStringLiteral("          ");
    // The teachers of the run go in together at its end (one by one, each would move the whole table);
    // until then the rows after them see them through their names and ids.
    QList<jgTeacherInfo> added;
    QSet<QString> addedNames, addedIds;
    // Ids free in the current and the baseline teachers and the run's: four digits below 10000.
    FreeIdSearch freeIds(4);
    auto teacherIdTaken = [&](const QString& id) {
        return tables.TeacherInfo.FindById(id) >= 0 || doc.saved.tables.TeacherInfo.FindById(id) >= 0 ||
               addedIds.contains(id);
    };
    for (int r = 2; r <= run.RowCount(); ++r) {
        // Each row is judged on its own cells: a refused row never refuses the rows after it.
        bool refused = false;
        auto refuse = [&](int column, const QString& text) {
            run.Refuse(r, column, text);
            refused = true;
        };
        jgTeacherInfo teacher;
        teacher.quancheng = run.Text(r, 2);
        if (teacher.quancheng.isEmpty() || tables.TeacherInfo.FindFirstByName(teacher.quancheng) >= 0 ||
            addedNames.contains(teacher.quancheng)) {
            continue;  // passed over, without a line and without failing the run
        }
        teacher.id = run.Text(r, 1);
        if (!teacher.id.isEmpty() &&
            (tables.TeacherInfo.FindById(teacher.id) >= 0 || addedIds.contains(teacher.id))) {
            refuse(1, QStringLiteral("           教师ID已经存在;") + QuotedCell(teacher.id));
        }
        teacher.Jiancheng = run.Text(r, 3);
        const QString groupName = run.Text(r, 4);
        teacher.jiaoyanzu = group(groupName);
        if (teacher.jiaoyanzu.isEmpty())
            refuse(4, gap + QStringLiteral("教研组不存在:") + QuotedCell(groupName));
        const QString secondName = run.Text(r, 5);
        if (!secondName.isEmpty()) {
            teacher.grade = group(secondName);
            if (teacher.grade.isEmpty())
                refuse(5, gap + QStringLiteral("次要分组的教研组不存在:") + QuotedCell(secondName));
        }
        const QString titleName = run.Text(r, 6);
        if (!titleName.isEmpty()) {
            const int at = tables.zhicheng_info.LowerBoundByName(titleName);
            if (at < 0) {
                refuse(6, gap + QStringLiteral("职称不存在:") + QuotedCell(titleName));
            } else {
                teacher.zhicheng = tables.zhicheng_info.GetByNameAt(at).id;
            }
        }
        teacher.phone = run.Text(r, 7);
        teacher.jiben_num = run.Real(r, 8, refused);
        if (teacher.id.isEmpty()) teacher.id = freeIds.Next(teacherIdTaken);
        for (const QString* text : {&teacher.id, &teacher.Jiancheng, &teacher.quancheng, &teacher.phone}) {
            if (HasRecordDelimiter(*text)) refuse(8, QStringLiteral("             ") + DelimiterReason(true));
        }
        if (refused) continue;

        addedNames.insert(teacher.quancheng);
        addedIds.insert(teacher.id);
        added.append(teacher);
    }

    // A refused row leaves the table as it was.
    const int count = run.Failed() ? 0 : int(added.size());
    if (!run.Failed()) {
        doc.AddTeacherInfos(std::move(added), 0);
        doc.UpdateAllViews(kHintTeacherAdded);
    }
    run.CloseLog();
    return run.Report(tally, count);
}

}  // namespace quorvan
