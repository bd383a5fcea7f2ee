#pragma once
// The two copy forms "按天复制课程" and "按课节复制课程": the classes to copy (with a grade filter
// and a select-all button), the source and target, the repeat count and a preview of the first
// selected class's timetable. The decisions are CopyCoursesByRequest's; the forms read the choices.

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include "adjust/presenters/course_copy.h"
#include "controls/zov_button.h"
#include "controls/zov_form_view.h"
#include "grids/display_course_ctrl.h"

namespace quorvan {

class CCourseDoc;
class Prompt;

class CopyCourseForm : public CZovFormView {
    Q_OBJECT

  public:
    ~CopyCourseForm() override;

    void InitialUpdate();
    // Where the refusals are shown (none: a message box).
    void SetPrompt(Prompt* prompt) { prompt_ = prompt; }

    QListWidget* BanjiList() const { return banjiList_; }
    QComboBox* GradeCombo() const { return gradeCombo_; }
    CZovButton* SelectAllButton() const { return selectAll_; }
    CZovButton* CopyButton() const { return copy_; }
    QSpinBox* RepeatBox() const { return repeat_; }
    CDisplayCourseCtrl* Preview() const { return preview_; }

    void OnCopy();
    void OnSelectAllClasses();
    void FillBanjiList();
    void FillGradeCombo();
    void RefreshPreview();

  protected:
    CopyCourseForm(CCourseDoc& doc, const QString& title, QWidget* parent);
    // Fills the source and target pickers from the school record.
    virtual void FillPickers() = 0;
    // The chosen source and target into the request.
    virtual void ReadPickers(CourseCopyRequest& request) const = 0;
    // Places the pickers from the top-left corner of their area; returns the bottom used.
    virtual int PlacePickers(QPoint at) = 0;
    void resizeEvent(QResizeEvent* event) override;
    void LayoutAreaMoved() override { Layout(); }
    // Places the controls on the layout area (at least 1024 × 600 and tall enough for the preview at
    // 30 px a row), moved by the scroll position.
    void Layout();
    static void FillWeekdays(const CCourseDoc& doc, QComboBox* box);

    CCourseDoc& doc_;

  private:
    QList<QString> SelectedClasses() const;
    void OnUpdate(int hint);

    Prompt* prompt_ = nullptr;
    int observer_ = 0;
    bool bound_ = false;
    bool layingOut_ = false;
    bool selectAllNext_ = true;
    CZovButton* selectAll_ = nullptr;
    QComboBox* gradeCombo_ = nullptr;
    QListWidget* banjiList_ = nullptr;
    QSpinBox* repeat_ = nullptr;
    CZovButton* copy_ = nullptr;
    CDisplayCourseCtrl* preview_ = nullptr;
};

class copy_course_day_view : public CopyCourseForm {
    Q_OBJECT

  public:
    explicit copy_course_day_view(CCourseDoc& doc, QWidget* parent = nullptr);
    QComboBox* SourceDay() const { return source_; }
    QComboBox* TargetDay() const { return target_; }

  protected:
    void FillPickers() override;
    void ReadPickers(CourseCopyRequest& request) const override;
    int PlacePickers(QPoint at) override;

  private:
    QComboBox* source_ = nullptr;
    QComboBox* target_ = nullptr;
    QWidget* groups_[2] = {};  // "请设置原星期", "设置目标星期"
};

class copy_course_kejie_view : public CopyCourseForm {
    Q_OBJECT

  public:
    explicit copy_course_kejie_view(CCourseDoc& doc, QWidget* parent = nullptr);
    // 0 weekday, 1 part of day, 2 period.
    QComboBox* Source(int which) const { return source_[which]; }
    QComboBox* Target(int which) const { return target_[which]; }

  protected:
    void FillPickers() override;
    void ReadPickers(CourseCopyRequest& request) const override;
    int PlacePickers(QPoint at) override;

  private:
    void FillPeriods(QComboBox* part, QComboBox* period);
    QComboBox* source_[3] = {};
    QComboBox* target_[3] = {};
    QWidget* groups_[2] = {};  // "请设置原课节", "请设置目标课节"
};

}  // namespace quorvan
