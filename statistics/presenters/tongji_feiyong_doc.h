#pragma once
// The fee statistics table: computed and merged fee results laid out as a grid of one row per teacher
// and one column group per item (its amount, then its periods and its remark when the item shows them),
// with a total per teacher. A result replaces the earlier result of the same teacher and item. The table
// lives only in memory, inside the fee statistics form.

#include <QList>
#include <QString>
#include <QStringList>

#include "model/teacher_info_table.h"
#include "sheet/sheet_model.h"
#include "statistics/presenters/keshifei_data_set.h"

namespace quorvan {

class SheetReader;

struct jgtongji_keshifei_doc_xiangmu {
    QString name;
    int32_t show_jieshu = 0;  // 1: a "节数" column follows the amount
    int32_t show_beizhu = 0;  // 1: a "备注" column follows
};

struct jgtongji_keshifei_doc_teacher {
    QString name;
};

class tongji_feiyong_doc {
  public:
    void Reset();
    // The table as the form starts it: empty, the three standard items showing periods and remarks
    // ("超课时费", "人头费", "班主任津贴"), a row per teacher in the pinyin order of the full names.
    void ResetWithTeachers(const TeacherInfoTable& teachers);
    // Appends unless an item column (teacher row) of the same name exists.
    void AddXiangmu(const jgtongji_keshifei_doc_xiangmu& xiangmu);
    void AddTeacherRow(const jgtongji_keshifei_doc_teacher& teacher);
    // Puts the result in, replacing the result of the same teacher and item whole; adds the teacher's
    // row and the item's column (amount only) when missing.
    void SetResult(const jgtongji_keshifei_data& row);
    // SetResult for each row of the set in its teacher order.
    void MergeResults(const KeshifeiDataSet& set);

    const QList<jgtongji_keshifei_doc_xiangmu>& Xiangmu() const { return xiangmu_; }
    const QList<jgtongji_keshifei_doc_teacher>& Teachers() const { return teachers_; }
    const KeshifeiDataSet& Results() const { return results_; }

    // Merges outside figures: row 1 from column 2 on names the items, column 1 from row 2 on the teachers
    // (blanks and full-width blanks removed wherever they stand, names kept as written otherwise); every
    // other cell of the used range is set as the amount of its teacher and item (an empty cell as 0; a cell
    // holding NaN or infinity is left out). Returns the values merged.
    int MergeExternalSheet(const SheetReader& sheet);

    // The grid's header texts: "教师", per item its name, "节数", "备注" as shown, then "合计".
    QStringList HeaderTexts() const;
    // The sheet of the export: frozen below the header, header widths 12, every cell centred, numbers
    // as numbers, thin black borders around the whole block, shrink-to-fit.
    SheetModel BuildSheet() const;

  private:
    KeshifeiDataSet results_;
    QList<jgtongji_keshifei_doc_xiangmu> xiangmu_;
    QList<jgtongji_keshifei_doc_teacher> teachers_;
};

}  // namespace quorvan
