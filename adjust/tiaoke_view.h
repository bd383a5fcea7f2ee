#pragma once
// The manual adjustment view "人工调课": the timetable grid of one class or one teacher, the lists by
// which the user picks them, the window of the shown timetable's unplaced lessons, the mini-timetable
// panel and the reason tooltip. The view paints what its AdjustSession holds, forwards every gesture
// to it and carries out the effects it returns on its other windows, which are on screen only while the
// view is in front (ViewWindows).

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "adjust/check_course_heli_dlg.h"
#include "adjust/presenters/adjust_session.h"
#include "adjust/tiaoke_biandong_dlg.h"
#include "adjust/tiaoke_canshu_dlg.h"
#include "adjust/tiaoke_gongneng_dlg.h"
#include "controls/view_windows.h"
#include "controls/zov_form_view.h"
#include "controls/zov_tool_tip_ctrl.h"
#include "grids/display_course_ctrl.h"
#include "grids/display_no_course_ctrl.h"
#include "grids/guanli_xiaokebiao.h"

namespace quorvan {

class CCourseDoc;

class CTiaokeView : public CZovFormView {
    Q_OBJECT

  public:
    explicit CTiaokeView(CCourseDoc& doc, QWidget* parent = nullptr);
    ~CTiaokeView() override;

    // Binds the session, builds the grid from the school record, reads the options and fills the
    // lists; nothing is shown until a class or teacher is picked.
    void InitialUpdate();

    AdjustSession& Session() { return session_; }
    CDisplayCourseCtrl* Grid() const { return grid_; }
    CDisplayNoCourseCtrl* UnplacedList() const { return unplaced_; }
    CDisplayNoCourseCtrl_all* AllUnplacedList() const { return allUnplaced_; }
    QListWidget* BanjiList() const { return banjiList_; }
    QListWidget* TeacherList() const { return teacherList_; }
    QComboBox* JiaoyanCombo() const { return jiaoyanCombo_; }
    QLabel* TitleStatic() const { return title_; }
    QMenu* BanjiSideMenu() const { return banjiMenu_; }
    QMenu* TeacherSideMenu() const { return teacherMenu_; }
    CZovToolTipCtrl& ReasonTip() { return reasonTip_; }
    CGuanliMinBiaoCtrl* MiniPanel() const { return miniPanel_.get(); }
    CGuanliXiaokebiao& FloatingTables() { return floating_; }
    // Where the window of the shown timetable's unplaced lessons opens (with its frame) on a screen whose
    // available part is `available`: inside the visible part of the view, clear of the grid's header row
    // and of the two panels as they unfold, over the fewest grid cells (of equal places the lowest, then the
    // rightmost); the window of all unplaced lessons opens beside it, 50 px further left and 30 px lower,
    // their right and bottom edges meeting, and counts as well.
    QRect UnplacedWindowPlace(const QRect& available) const;
    // Where a floating mini timetable (with its frame) opens: its cascade position counted from the top
    // left corner of the visible part of the grid, kept inside that part when it fits there, and on screen.
    QRect FloatingTablePlace(QSize framed) const;

    // Where the floating mini-timetable panel "小课表管理器" opens (with its frame) on a screen whose
    // available part is `available`: at the right, below the view's top where it fits there, clear of the
    // class and teacher lists and of the view's tab label; smaller where it does not fit. Clear of the two
    // panels as they unfold as well: beside them where it keeps its least width, else below them.
    QRect MiniPanelPlace(const QRect& available) const;
    // The rule and function panels ("选择/取消各种限制", "其它功能") as they stand unfolded, on the screen,
    // with a few pixels of room around them.
    QList<QRect> UnfoldedPanelsOnScreen() const;
    // A window's frame `wanted` (of which `frame` is the window manager's frame) moved the least to lie on
    // screen clear of both panels as they unfold, else clear of `unfolding` as it unfolds and of the
    // other's folded strip (which stays in reach): whole where it fits, else made smaller (to 200 × 200
    // inside at the least) beside them; as wanted where nothing fits.
    QRect ClearOfPanels(const QRect& wanted, QSize frame, const FoldingPanel* unfolding) const;
    // Where the change comparison or the soundness check opens (with its frame): 100 px right of and
    // below the view's top left corner, on screen, clear of the panels (ClearOfPanels) as "其它功能", from
    // which it is opened, unfolds.
    QRect DialogPlace(const QWidget* dialog) const;

    void ShowBanjiTimetable(const QString& banji);
    void ShowTeacherTimetable(const QString& teacher);
    void ShowSelectedBanji();
    void ShowSelectedTeacher();
    void FillBanjiList();
    // The teachers of the group chosen in the filter box whose initials begin with the typed letters.
    void FillTeacherList(const QString& typed = QString());
    // Refills the list of every class's unplaced lessons.
    void FillAllUnplaced();
    void LockCurrentTimetable();
    void UnlockCurrentTimetable();
    // A context command (9066 to 9076) on the last context button.
    void OnContextCommand(int id);
    CTiaokeCanshuDlg* CanshuPanel() const { return canshu_; }
    tiaoke_gongneng_dlg* GongnengPanel() const { return gongneng_; }
    // A command of the function panel.
    void OnFunctionPanel(int command, int value);
    // The panel's switches into the checker; a selected lesson is marked again at once.
    void OnSwitchesChanged(const CTiaokeCanshuDlg::Switches& switches);
    // The change comparison: made on first use, shown without taking the focus, refreshed.
    void ShowBiandong();
    // How the change comparison opens its print window; its print button stays hidden without it.
    void SetChangesPrint(ChangesPrintHook hook) { changesPrint_ = std::move(hook); }
    CTiaokeBiandongDlg* BiandongDialog() const { return biandong_; }
    // The soundness check dialog, shown without taking the focus.
    check_course_heli_dlg* HeliDialog() const { return heli_; }
    void ShowHeliDialog();
    // A finding double-clicked: its class's timetable, selected in the class list as well.
    void OnHeliGoto(const jgbuheli_course& finding);
    // A finding selected: its class in the first mini table with the finding's periods highlighted.
    void OnHeliSelect(const jgbuheli_course& finding);
    // The two options: saved and applied at once.
    void SetOptions(const TiaokeXuanxiang& options);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void LayoutAreaMoved() override { Layout(); }

  private:
    void OnGridNotify(CourseButtonNotify* record);
    void OnUnplacedNotify(UnplacedNotify* record, int wparam);
    void OnUpdate(int hint);
    void FollowHoverInMinBiao();
    // Grid and lists from the session: contents after a show, marks and highlights always.
    void ShowCells();
    void Repaint();
    void Apply(const AdjustEffects& effects, QWidget* button);
    void ApplyXiaokebiaoOptions();
    void SelectById(QListWidget* list, const QString& id);
    bool MoveListSelection(QListWidget* list, int step);
    bool HandleKey(QKeyEvent* event);
    QMenu* BuildMenu(std::initializer_list<std::pair<int, const char*>> items);
    void Layout();
    // The part of the view not under its scroll bars, on the screen.
    QRect ShownOnScreen() const;
    // Places both windows of unplaced lessons (UnplacedWindowPlace) as the first of them opens.
    void PlaceUnplacedWindows();
    // Places the floating mini-timetable panel (MiniPanelPlace) as it opens a window of its own.
    void PlaceMiniPanel();
    // The floating mini-timetable panel minimised by its own button: it leaves the screen with the floating
    // mini timetables and "显示小课表" is unticked; ticking it brings them all back.
    void OnMiniPanelMinimised();
    // A panel's rectangle (the view's coordinates) on the screen, with a few pixels of room around it.
    QRect PanelOnScreen(const QRect& inView) const;
    // Where a window of the view would open now (with its frame): the unplaced lessons' windows, the
    // floating panel and the two dialogs by their rules above; empty for another window.
    QRect PlaceAnew(const QWidget* window) const;
    // The window of all unplaced lessons beside the other's place `first` (UnplacedWindowPlace).
    QRect AllUnplacedPlace(const QRect& first) const;
    // As a panel starts unfolding, each of the view's windows on screen that would cover it (left there
    // as the main window changed its size, or moved there by the user) goes where it would open now
    // (PlaceAnew), or where that covers the panel too, moves aside (ClearOfPanels): the panel unfolds
    // with its controls in sight.
    void StepAsideFor(const FoldingPanel* unfolding);
    // Shows or hides the window of the shown timetable's unplaced lessons, its box ticked to match.
    void SetUnplacedShown(bool shown);

    CCourseDoc& doc_;
    AdjustSession session_;
    // The view's windows of their own: the windows of unplaced lessons, the change comparison, the
    // soundness check, the floating mini timetables and the floating mini-timetable panel.
    ViewWindows* windows_ = nullptr;
    int observer_ = 0;
    QLabel* title_ = nullptr;
    QListWidget* banjiList_ = nullptr;
    QComboBox* jiaoyanCombo_ = nullptr;
    QListWidget* teacherList_ = nullptr;
    CDisplayCourseCtrl* grid_ = nullptr;
    CDisplayNoCourseCtrl* unplaced_ = nullptr;
    CDisplayNoCourseCtrl_all* allUnplaced_ = nullptr;
    CZovToolTipCtrl reasonTip_;
    std::unique_ptr<CGuanliMinBiaoCtrl> miniPanel_;
    CGuanliXiaokebiao floating_;
    // The floating mini timetables taken away with the minimised panel.
    QList<QPointer<QWidget>> tablesAway_;
    QMenu* banjiMenu_ = nullptr;
    QMenu* teacherMenu_ = nullptr;
    check_course_heli_dlg* heli_ = nullptr;
    CTiaokeBiandongDlg* biandong_ = nullptr;
    ChangesPrintHook changesPrint_;
    CTiaokeCanshuDlg* canshu_ = nullptr;
    tiaoke_gongneng_dlg* gongneng_ = nullptr;
    QTimer followTimer_;  // the mini tables' follow-up of the pointer
    bool bound_ = false;
    bool layingOut_ = false;
    bool unplacedPlaced_ = false;
    // The window of unplaced lessons waits for the view's first paint.
    bool unplacedAfterPaint_ = false;
};

}  // namespace quorvan
