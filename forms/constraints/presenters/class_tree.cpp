/*
 * Holds the check-box tree of grades and classes as plain data. Fill rebuilds it from the
 * document, the click methods and ToggleAll change only the checked flags, and CheckedClasses
 * reads the ticked ids back through the class table. The select-all flag survives Fill.
 */
#include "forms/constraints/presenters/class_tree.h"

#include <algorithm>

#include "document/course_doc.h"
#include "forms/constraints/presenters/constraint_picks.h"
#include "model/pinyin_order.h"

namespace quorvan {

void ConstraintClassTree::Fill(const CCourseDoc& doc, const std::function<bool(const QString&)>& listed) {
    grades_.clear();
    const DocTables& t = doc.current.tables;
    for (const jgGradeInfo& grade : t.GradeInfo.ById()) {
        // Every grade is kept, even when `listed` accepts none of its classes.
        ClassTreeGrade item{grade.id, grade.quancheng, false, {}};
        for (const jgBanjiInfo& banji : t.BanjiInfo.ById()) {
            if (banji.grade != grade.id || !listed(banji.id)) continue;
            item.classes.append({banji.id, banji.Jiancheng, false});
        }
        // The tree places a class among its siblings by text, as a Chinese system sorts: by pinyin.
        SortByPinyin(item.classes, [](const ClassTreeClass& c) { return c.text; });
        grades_.append(item);
    }
}

void ConstraintClassTree::ToggleAll() {
    for (ClassTreeGrade& grade : grades_) {
        grade.checked = flag_ != 0;
        for (ClassTreeClass& banji : grade.classes) banji.checked = flag_ != 0;
    }
    // Starting from flag 1, every box is ticked and the flag becomes 0, so the caption turns to
    // "取消所有班级".
    flag_ = flag_ ? 0 : 1;
}

QString ConstraintClassTree::ToggleCaption() const {
    return flag_ ? QStringLiteral("选中所有班级") : QStringLiteral("取消所有班级");
}

void ConstraintClassTree::ClickGrade(int grade) {
    if (grade < 0 || grade >= grades_.size()) return;
    ClassTreeGrade& item = grades_[grade];
    // The classes take the opposite of the grade's old state: an unticked grade ticks all its
    // classes, then the grade itself is ticked.
    for (ClassTreeClass& banji : item.classes) banji.checked = !item.checked;
    item.checked = !item.checked;
}

void ConstraintClassTree::ClickClass(int grade, int index) {
    if (grade < 0 || grade >= grades_.size()) return;
    if (index < 0 || index >= grades_[grade].classes.size()) return;
    ClassTreeClass& banji = grades_[grade].classes[index];
    banji.checked = !banji.checked;
}

QStringList ConstraintClassTree::CheckedClasses(const CCourseDoc& doc) const {
    QStringList ids;
    for (const ClassTreeGrade& grade : grades_) {
        for (const ClassTreeClass& banji : grade.classes) {
            if (banji.checked) ids << banji.id;
        }
    }
    // The ids are collected in tree order, then reduced to those still in the class table and put
    // in id order.
    return StoredIdsAscending(doc.current.tables.BanjiInfo, ids);
}

}  // namespace quorvan
