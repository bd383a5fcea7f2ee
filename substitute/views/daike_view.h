#pragma once
// The form "代课管理": the filtered substitution list with its filters and commands (add, delete,
// import, export and counts, counting options) and the notices of the selected records in a preview
// with paging, page set-up, printing and copying. The list's decisions are DaikeListPresenter's, the
// notice text BuildNoticeRuns's.

#include <QAbstractScrollArea>
#include <QDateTime>

#include "controls/layout/rich_text_layout.h"
#include "controls/zov_form_view.h"
#include "substitute/presenters/daike_canshu.h"
#include "substitute/presenters/daike_list.h"
#include "substitute/presenters/daike_notice.h"
#include "substitute/presenters/daike_sheets.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;

namespace quorvan {

class CAddDaikeDlg;
class CZovButton;
class CZovListCtrl;
class CZovStatic;
class Prompt;

// One page of the notices, drawn at screen size on white with a dashed border.
class CPrintDaikeTongzhiCtrl : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit CPrintDaikeTongzhiCtrl(QWidget* parent = nullptr);
    void SetLayout(const RichTextLayout* layout) { layout_ = layout; }
    void SetPage(int page);
    int Page() const { return page_; }
    // The scroll size of the page set-up's page in screen pixels.
    void SetPageSize(const PageSetup& setup);
    QSize PageSize() const { return pageSize_; }
    // The current page as the control shows it.
    QImage Render() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateScrollBars();
    const RichTextLayout* layout_ = nullptr;
    int page_ = 0;
    QSize pageSize_;
};

class CDaikeView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CDaikeView(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CDaikeView() override;

    void InitialUpdate();

    // Commands.
    void OnAddDaike();
    void OnDeleteDaike();
    void OnImport();
    void OnExport(DaikeLayout layout);
    void OnTongjiCanshu();
    void OnNoticeCanshu();
    void OnNoticePageSetup();
    void OnPrintMerged();
    void OnCopyNotice();
    // The notices of the selected rows' records, shown in the preview.
    void RefreshNotice();

    DaikeListPresenter& List() { return list_; }
    CZovListCtrl* ListCtrl() const { return listCtrl_; }
    CAddDaikeDlg* AddDialog() const { return add_; }
    CPrintDaikeTongzhiCtrl* Preview() const { return preview_; }
    const RichTextLayout& NoticeLayout() const { return layout_; }
    const NoticePaging& Paging() const { return paging_; }
    const DaikeTongjiCanshu& TongjiCanshu() const { return tongji_; }
    QMenu* ExportMenu() const { return exportMenu_; }
    // The texts of the list's rows, top to bottom, for the column.
    QStringList ColumnTexts(int column) const;

  private:
    void OnHint(int hint);
    void FillTeacherCombos();
    void FillQingjiaCombo();
    // Select the entries of the filters in force.
    void ShowTeacherChoices();
    void ShowQingjiaChoice();
    void OnTeacherFilterChange();
    void OnQingjiaFilterChange(int index);
    void ShowRows();
    // The pickers show the list's start and end dates.
    void ShowDates();
    void UpdateNoticePaging();
    // Lays the notices out again from those of their records the document still holds, with the current
    // print date and parameters: before the preview shows them, before printing and copying.
    void ShowNotice();
    Prompt& GetPrompt() const;

    CCourseDoc& doc_;
    DaikeListPresenter list_;
    DaikeTongjiCanshu tongji_;
    jgDaikeNoticeCanshu canshu_;
    PageSetup page_;
    RichTextLayout layout_;
    DaikeSet noticeRecords_;  // the records the notices were chosen from
    NoticePaging paging_;
    QDateTime constructed_;
    int observer_ = 0;
    CAddDaikeDlg* add_ = nullptr;
    QMenu* exportMenu_ = nullptr;
    CZovListCtrl* listCtrl_ = nullptr;
    QComboBox* substitute_ = nullptr;
    QComboBox* absent_ = nullptr;
    QComboBox* qingjia_ = nullptr;
    QDateEdit* start_ = nullptr;
    QDateEdit* end_ = nullptr;
    QDateEdit* printDate_ = nullptr;
    CPrintDaikeTongzhiCtrl* preview_ = nullptr;
    CZovButton* first_ = nullptr;
    CZovButton* previous_ = nullptr;
    CZovButton* next_ = nullptr;
    CZovButton* last_ = nullptr;
    CZovButton* goto_ = nullptr;
    QLineEdit* pageBox_ = nullptr;
    CZovStatic* pageCount_ = nullptr;
};

}  // namespace quorvan
