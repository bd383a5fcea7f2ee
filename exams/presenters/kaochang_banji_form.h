#pragma once
// The room-class form ("分配考场班级"): classes filtered by grade, the classes seated in each exam room
// (all pairs, or one room's), classes added to a room several at a time, pairs deleted without a
// question, and the pairs exchanged with a spreadsheet (one row per room, its classes across).

#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class KaochangBanjiFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("分配考场班级"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override {
        return hint == 11 || hint == 208 || (hint >= 215 && hint <= 217);
    }
    static bool RefillsGradesOn(int hint) { return hint >= 5 && hint <= 7; }
    static bool RefillsRoomsOn(int hint) { return hint >= 206 && hint <= 208; }
    static bool RefillsClassesOn(int hint) { return hint >= 9 && hint <= 11; }
    bool RefillsBoxesOn(int hint) const override {
        return RefillsGradesOn(hint) || RefillsRoomsOn(hint) || RefillsClassesOn(hint);
    }

    // "全部", then the grades in the reverse of their display order.
    QList<ExamEntry> GradeEntries() const { return GradeBoxEntries(Doc()); }
    // The classes in id order, of the grade at that position when one other than "全部" is given.
    QList<ExamEntry> ClassEntries(std::optional<int> gradeData) const;
    QList<ExamEntry> RoomEntries() const { return RoomListEntries(Doc()); }
    // The pairs listed: those of the room at that position, or all; keys are PairKey(room, class).
    void SelectRoom(std::optional<int> roomData) { room_ = roomData; }
    // The pairs of one room show as icons labelled with the class's name (column 1); all pairs as a
    // report with both columns.
    bool ShowsIcons() const { return room_.has_value(); }
    static constexpr int kIconTextColumn = 1;

    bool Add(std::optional<int> roomData, const QList<int>& classData);
    bool Delete(const QStringList& selected);
    SheetModel ExportSheet() const;
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    std::optional<int> room_;
};

}  // namespace quorvan
