#pragma once
// The item-room form ("分配项目考场"): the rooms of each item with their invigilator numbers, a room
// used once per session whatever the item, rooms added to an item several at a time, records deleted
// with the invigilators arranged for them, and the records exchanged as a room-by-item matrix.

#include <optional>

#include "exams/presenters/exam_form_common.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

class XiangmuKaochangFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("分配项目考场"); }
    QList<FormColumn> Columns() const override;
    bool SortsByColumn() const override { return false; }
    bool RefillsListOn(int hint) const override { return hint >= 208 && hint <= 210; }
    static bool RefillsSessionsOn(int hint) { return hint == 200 || hint == 201; }
    static bool RefillsItemsOn(int hint) { return hint == 203 || hint == 204; }
    static bool RefillsRoomsOn(int hint) { return hint >= 206 && hint <= 208; }
    bool RefillsBoxesOn(int hint) const override {
        return RefillsSessionsOn(hint) || RefillsItemsOn(hint) || RefillsRoomsOn(hint);
    }

    QList<ExamEntry> SessionEntries() const { return SessionBoxEntries(Doc()); }
    QList<ExamEntry> ItemEntries(std::optional<int> sessionData) const {
        return ItemListEntries(Doc(), sessionData);
    }
    QList<ExamEntry> RoomEntries() const { return RoomListEntries(Doc()); }
    // The records listed: those of the item at that position, or all; keys are PairKey(session, room).
    void SelectItem(std::optional<int> itemData) { item_ = itemData; }

    bool Add(std::optional<int> itemData, const QList<int>& roomData, int invigilators);
    bool Delete(const QStringList& selected);
    SheetModel ExportSheet() const;
    int Import(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    std::optional<int> item_;
};

}  // namespace quorvan
