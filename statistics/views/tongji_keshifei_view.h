#pragma once
// "统计课时费用": the over-quota fee, the head-teacher allowance and the per-head fee of the teachers
// ticked in the tree, collected in one fee table with outside figures merged into it; the table is shown
// in the list and exported. The form never changes the document and follows none of its changes.

#include <functional>

#include "controls/zov_form_view.h"
#include "statistics/presenters/fee_counting.h"
#include "statistics/presenters/tongji_feiyong_doc.h"

class QDateEdit;
class QLineEdit;

namespace quorvan {

class CCourseDoc;
class CZovListCtrl;
class Prompt;
class TeacherCheckTree;

class tongji_keshifei_view : public CZovFormView {
    Q_OBJECT

  public:
    explicit tongji_keshifei_view(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void InitialUpdate();

    void OnSetTongjiCanshu();
    void OnExportResult();
    void OnCountChaoKeshi();
    void OnCountBanzhurenJintie();
    void OnCountRentoufei();
    void OnClearAll();
    // "合并外部数据": the workbook chosen in the file dialog "导入教师信息".
    void OnMergeExternal();
    // Merges the figures of a workbook: " 不存在!" for a missing file; its reader's refusal is shown and
    // nothing is merged; then "共导入成功%d个数据.".
    void MergeExternalFile(const QString& path);

    const tongji_feiyong_doc& Table() const { return table_; }
    const jgTongjiFeiyongCanshu& Canshu() const { return canshu_; }
    // Runs the parameter dialog on the record; true (the record changed) when it ended with OK.
    std::function<bool(jgTongjiFeiyongCanshu&)> runCanshuDialog;

  private:
    using Driver = void (*)(const CCourseDoc&, const jgTongjiFeiyongCanshu&, TeacherInfoTable,
                            KeshifeiDataSet&);
    void Count(Driver driver);
    void ReadControls();
    void BuildResultColumns();
    void FillResultList();

    CCourseDoc& doc_;
    Prompt& prompt_;
    tongji_feiyong_doc table_;
    TeacherInfoTable selected_;
    jgTongjiFeiyongCanshu canshu_;
    double weeks_ = 0.0;
    TeacherCheckTree* tree_ = nullptr;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    QLineEdit* weeksBox_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

}  // namespace quorvan
