#pragma once
// "统计科目分布": a subject (filtered by kind and typed initials) and the whole school or one grade; "统 计"
// shows in the week grid which classes have the subject in each timeslice, a hover tip names them all,
// "导 出" writes the week-shaped spreadsheet. Follows no document change.

#include "controls/zov_form_view.h"
#include "statistics/presenters/subject_fenbu.h"

class QComboBox;

namespace quorvan {

class CDisplayCourseCtrl;
class CZovListBox;
class Prompt;
struct CourseButtonNotify;

class CSubjectFenbuView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CSubjectFenbuView(CCourseDoc& doc, QWidget* parent = nullptr, Prompt* prompt = nullptr);

    void InitialUpdate();
    void FillSubjectList(const QString& typed);
    void FillGradeList();
    void OnCount();
    void OnExport();
    void OnCellNotify(CourseButtonNotify* record);

    const QList<jgSubjectFenbu>& Results() const { return results_; }
    CDisplayCourseCtrl* Grid() const { return grid_; }
    QString LastTip() const { return lastTip_; }

  private:
    CCourseDoc& doc_;
    Prompt& prompt_;
    QList<jgSubjectFenbu> results_;
    QComboBox* kinds_ = nullptr;
    CZovListBox* subjects_ = nullptr;
    CZovListBox* grades_ = nullptr;
    CDisplayCourseCtrl* grid_ = nullptr;
    QString lastTip_;
};

}  // namespace quorvan
