#pragma once
// The teacher form ("教师信息"): teachers in descending id order, optionally filtered by the initials or a
// part of the full name, with their research group, secondary group and title chosen in boxes by id.
// Adding takes the lowest four-digit id free in the current and the baseline teachers (or a typed id);
// modifying keeps the teacher's post; deleting removes what names the teacher. The column sort is shared
// by every teacher form of the run. The sheet exchange writes and reads "教师ID", "教师全称", "简称",
// "教研组", "次要分组", "职称", "电话", "基本节数".

#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// The boxes of the form; ids empty where a box has no selection.
struct TeacherEdits {
    QString fullName;
    QString shortName;
    QString phone;
    double basePeriods = 0.0;
    QString groupId;
    QString secondGroupId;
    QString titleId;
};

class TeacherFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("教师信息"); }
    QList<FormColumn> Columns() const override;
    bool RefillsListOn(int hint) const override;
    bool RefillsBoxesOn(int hint) const override;
    // A new column sorts descending, the same column again reversed; the run starts on "姓名"
    // descending, so its first click sorts ascending.
    void SortBy(int column) override;

    // A refill through a hint drops the filter; a query sets it (blanks removed, lower case).
    void Query(const QString& filter);
    // "当前共有 %d 位教师", counting every teacher.
    QString StatusText() const;
    // Research groups (for both group boxes) and titles, in descending id order.
    QList<BoxEntry> GroupBox() const;
    QList<BoxEntry> TitleBox() const;
    TeacherEdits EditsOf(const QString& id) const;

    bool Add(const TeacherEdits& edits, bool autoId, const QString& typedId);
    bool Modify(const QStringList& selected, const TeacherEdits& edits);
    bool Delete(const QStringList& selected);

    // Every teacher in pinyin order of the full name.
    SheetModel ExportSheet() const;
    // Changes of existing teachers named by id; the number changed, -1 when the file could not be read.
    int ImportModify(const QString& path);

    // Base periods as the list shows them: "%.0f" when whole, else "%.2f".
    static QString BasePeriodsText(double value);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    QString filter_;
};

}  // namespace quorvan
