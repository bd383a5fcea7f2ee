#pragma once
// The item-teacher form ("分配项目教师"): items filtered by session, teachers by research group, the
// teachers of one item (or every pair), teachers added to an item several at a time, pairs deleted with
// the invigilations they carry, and the whole table exchanged in two sheet layouts: a grid (items
// across, teachers down, 1 where a teacher belongs to an item) and lists (each item's teachers by name
// under its header).

#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class XiangmuTeacherFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("分配项目教师"); }
    QList<FormColumn> Columns() const override { return {{QStringLiteral("教师"), 100, SortKind::kPinyin}}; }
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return (hint >= 212 && hint <= 214) || hint == 17; }
    static bool RefillsSessionsOn(int hint) { return hint >= 200 && hint <= 202; }
    static bool RefillsGroupsOn(int hint) { return hint >= 19 && hint <= 21; }
    static bool RefillsItemsOn(int hint) { return hint >= 203 && hint <= 205; }
    static bool RefillsTeachersOn(int hint) { return hint >= 15 && hint <= 17; }
    bool RefillsBoxesOn(int hint) const override {
        return RefillsSessionsOn(hint) || RefillsGroupsOn(hint) || RefillsItemsOn(hint) ||
               RefillsTeachersOn(hint);
    }

    QList<ExamEntry> SessionEntries() const { return SessionBoxEntries(Doc()); }
    QList<ExamEntry> ItemEntries(std::optional<int> sessionData) const {
        return ItemListEntries(Doc(), sessionData);
    }
    QList<ExamEntry> GroupEntries() const { return GroupBoxEntries(Doc()); }
    QList<ExamEntry> TeacherEntries(std::optional<int> groupData) const {
        return TeacherListEntries(Doc(), groupData);
    }
    // The pairs listed: those of the item at that position, or all; keys are PairKey(item, teacher).
    void SelectItem(std::optional<int> itemData) { item_ = itemData; }
    // The pairs always show as icons labelled with the teacher's name (column 0).
    static bool ShowsIcons() { return true; }
    static constexpr int kIconTextColumn = 0;

    bool Add(std::optional<int> itemData, const QList<int>& teacherData);
    bool Delete(const QStringList& selected);

    SheetModel ExportGrid() const;
    SheetModel ExportLists() const;
    // The number added, -1 when the file could not be read.
    int ImportGrid(const QString& path);
    int ImportLists(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    std::optional<int> item_;
};

}  // namespace quorvan
