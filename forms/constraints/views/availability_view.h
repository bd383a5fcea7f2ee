/*
 * Declares the one window shared by the class and venue availability forms, plus two subclasses
 * that only fix the form kind.
 */
#pragma once
// The class and venue availability forms' windows (班级课节是否可排, 场地课节是否可排): filter box,
// list, select-all button and school timeslice grid, every control named by its id.

#include "controls/zov_form_view.h"
#include "forms/constraints/presenters/availability_form.h"

class QComboBox;

namespace quorvan {

class CCourseDoc;
class CSchoolTSCtrl;
class CZovButton;
class CZovListBox;

class AvailabilityView : public CZovFormView {
    Q_OBJECT

  public:
    AvailabilityView(CCourseDoc& doc, AvailabilityForm::Kind kind, QWidget* parent = nullptr);
    ~AvailabilityView() override;

    void InitialUpdate();
    AvailabilityForm& Presenter() { return form_; }
    CSchoolTSCtrl* Grid() const { return grid_; }
    void OnSelectAll();

  private:
    void OnHint(int hint);
    void FillFilter();
    void FillList();
    void RefreshGrid();

    CCourseDoc& doc_;
    // Declared after doc_, so by member order it is built with the document already bound.
    AvailabilityForm form_;
    // Handle from AddObserver, kept so the destructor can unregister.
    int observer_ = 0;
    // 1 means the next select-all click selects every item and 0 means it clears them.
    int flag_ = 1;
    QComboBox* filter_ = nullptr;
    CZovListBox* list_ = nullptr;
    CZovButton* selectAll_ = nullptr;
    CSchoolTSCtrl* grid_ = nullptr;
};

class banji_res_kepai_view : public AvailabilityView {
    Q_OBJECT

  public:
    explicit banji_res_kepai_view(CCourseDoc& doc, QWidget* parent = nullptr)
        : AvailabilityView(doc, AvailabilityForm::Kind::kClass, parent) {}
};

class changdi_res_kepai_view : public AvailabilityView {
    Q_OBJECT

  public:
    explicit changdi_res_kepai_view(CCourseDoc& doc, QWidget* parent = nullptr)
        : AvailabilityView(doc, AvailabilityForm::Kind::kVenue, parent) {}
};

}  // namespace quorvan
