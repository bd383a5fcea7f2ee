#pragma once
// The class form ("班级信息"): classes in ascending id order, optionally filtered by the initials or a
// part of the full name; adding numbers a class within its grade (or takes a typed id); modifying keeps
// the grade; deleting removes what names the class. The grade box lists grades by id.

#include "document/view_hints.h"
#include "forms/basic/presenters/basic_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// What a selected row puts into the boxes.
struct ClassEdits {
    QString fullName;
    QString shortName;
    int headCount = 0;
    QString gradeId;
};

class ClassFormPresenter : public BasicFormPresenter {
  public:
    using BasicFormPresenter::BasicFormPresenter;

    QString Title() const override { return QStringLiteral("班级信息"); }
    QList<FormColumn> Columns() const override;
    bool RefillsListOn(int hint) const override {
        return hint >= kHintClassAdded && hint <= kHintClassModified;
    }
    bool RefillsBoxesOn(int hint) const override {
        return hint >= kHintGradeAdded && hint <= kHintGradeModified;
    }

    // A refill through a hint drops the filter; a query sets it.
    void Query(const QString& filter);
    void ClearFilter() { filter_.clear(); }
    // "当前共有 %d 个班级", counting every class.
    QString StatusText() const;
    // The grades in descending pinyin order of their full names.
    QList<BoxEntry> GradeBox() const;
    ClassEdits EditsOf(const QString& classId) const;

    // A negative head count is refused first ("学生人数必须大于等于0!"), in both commands.
    // `gradeId` empty: no grade chosen. With `autoId` the id is the grade's next free class number,
    // else `typedId`.
    bool Add(const QString& gradeId, const QString& fullName, const QString& shortName, int headCount,
             bool autoId, const QString& typedId);
    bool Modify(const QStringList& selected, const QString& fullName, const QString& shortName,
                int headCount);
    bool Delete(const QStringList& selected);
    // The classes in pinyin order: id, names, grade name and head count.
    SheetModel ExportSheet() const;
    // Changes of existing classes from the sheet; never adds one. The number changed, -1 when the
    // file could not be read.
    int ImportModify(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;

  private:
    // Tells and gives true when the head count is negative.
    bool RefusesHeadCount(int headCount) const;

    QString filter_;
};

}  // namespace quorvan
