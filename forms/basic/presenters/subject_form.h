#pragma once
// The subject form ("科目信息"): subjects in descending id order, optionally filtered by the initials or a
// part of the full name, with the counts by kind. Adding takes the lowest three-digit id free in the
// current and the baseline subjects (or a typed id); changing a subject's kind asks first, since it drops
// the subject's teaching hours; deleting removes what names the subject. The column sort is shared by
// every subject form of the run. The sheet exchange writes and reads "ID", "全称", "简称", "科目类型",
// "系数".

#include "forms/basic/presenters/named_record_form.h"
#include "sheet/sheet_model.h"

namespace quorvan {

// What a selected row puts into the boxes, from the stored subject.
struct SubjectEdits {
    QString fullName;
    QString shortName;
    int kind = 0;  // 0: no subject
    double coefficient = 0.0;
};

class SubjectFormPresenter : public NamedRecordPresenter {
  public:
    using NamedRecordPresenter::NamedRecordPresenter;

    QString Title() const override { return QStringLiteral("科目信息"); }
    QList<FormColumn> Columns() const override;
    bool RefillsListOn(int hint) const override;
    // By the pinyin of the column's texts: a new column (or the first click of the run) descending, the
    // same column again reversed.
    void SortBy(int column) override;

    // The kind box: "正课" (1), "早读" (2), "晚自习" (3), "自习" (4).
    static QList<std::pair<int, QString>> Kinds();

    // A refill through a hint drops the filter; a query sets it.
    void Query(const QString& filter);
    // "当前共有 %d 个科目,其中正课 %d 个,早读 %d 个,晚自习 %d 个,自习 %d 个。" over the whole table.
    QString StatusText() const;
    SubjectEdits EditsOf(const QString& id) const;

    // `kind` 0: none chosen. With `autoId` the id is the lowest free one, else `typedId` cleaned and cut
    // to three characters.
    bool Add(int kind, const QString& fullName, const QString& shortName, double coefficient, bool autoId,
             const QString& typedId);
    bool Modify(const QStringList& selected, int kind, const QString& fullName, const QString& shortName,
                double coefficient);
    bool Delete(const QStringList& selected);

    // Every subject in pinyin order of its full name.
    SheetModel ExportSheet() const;
    // Names and coefficients of existing subjects from the sheet (the kinds are only checked). The
    // number changed, -1 when the file could not be read.
    int ImportModify(const QString& path);

  protected:
    QList<FormRow> BuildRows() const override;
    const NamedFormTexts& Texts() const override;
    bool HasId(const QString& id) const override;
    bool BaselineHasId(const QString& id) const override;
    bool HasName(const QString& fullName) const override;
    QString StoredName(const QString& id) const override;

  private:
    QString filter_;
};

}  // namespace quorvan
