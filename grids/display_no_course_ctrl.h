#pragma once
// The floating lists of unplaced lessons: one button per course with its texts and the periods still
// unplaced. CDisplayNoCourseCtrl shows one class's or teacher's courses; CDisplayNoCourseCtrl_all the
// whole school's, each merged-class, alternate-week or combined course once. Both relay the buttons'
// gestures (6034 to 6040, not the double click) to their host; the whole-school list marks its records
// with 2544.

#include <QPointer>
#include <memory>
#include <set>

#include "controls/zov_scroll_wnd.h"
#include "grids/grid_cell.h"
#include "grids/presenters/cell_texts.h"
#include "grids/presenters/grid_notify.h"
#include "grids/presenters/unplaced_entries.h"

namespace quorvan {

class Prompt;

class CDisplayNoCourseButton : public GestureCell {
    Q_OBJECT

  public:
    CDisplayNoCourseButton(const QString& name, int count, QWidget* parent);
    ~CDisplayNoCourseButton() override;

    QString Name() const { return name_; }
    int Count() const { return count_; }
    int Layout() const { return layout_; }
    const UnplacedCellText& Text() const { return text_; }
    void SetContent(int layout, const UnplacedCellText& text, const jgCourseAll& lesson);
    // A copy of the course's lesson; its timeslice is always (0, 0, -1).
    jgCourseAll GetCourse() const { return course_; }

    // Written by the host (repaint with update()).
    int selected = 0;

  Q_SIGNALS:
    void Notify(quorvan::UnplacedNotify* record);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void Send(int code, const QPoint* pos) override;
    void RecordDoubleClickState(int state) override;

  private:
    std::unique_ptr<UnplacedNotify> notify_;
    QString name_;
    int count_ = 0;
    int layout_ = 2;
    UnplacedCellText text_;
    jgCourseAll course_;
};

class CDisplayNoCourseCtrl : public ZovScrollWnd, public UnplacedSink {
    Q_OBJECT

  public:
    explicit CDisplayNoCourseCtrl(QWidget* parent = nullptr);
    ~CDisplayNoCourseCtrl() override;

    // Makes the list a floating window owned by the host, which receives the relayed records.
    bool Create(const QString& title, QWidget* host, const QRect& rect) override;
    // Where the refusal of a full list is shown (none: a message box on the list).
    void SetPrompt(Prompt* prompt) { prompt_ = prompt; }

    int AddCourseButton(int count, int layout, const UnplacedCellText& text,
                        const jgCourseAll& lesson) override;
    void LayoutButtons() override;
    void RemoveAllButtons() override;

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    CDisplayNoCourseButton* Button(int index) const {
        return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
    }

  Q_SIGNALS:
    // The relayed record and the relay's wParam (0, or 2544 from the whole-school list).
    void Notify(quorvan::UnplacedNotify* record, int wparam);

  protected:
    explicit CDisplayNoCourseCtrl(bool wholeSchool, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Relay(UnplacedNotify* record);

    bool wholeSchool_ = false;
    QPointer<QWidget> host_;
    Prompt* prompt_ = nullptr;
    QList<CDisplayNoCourseButton*> buttons_;
    std::set<int> names_;
    int freeFrom_ = 0;  // every name below it is in use
    int relaying_ = 0;  // inside a button's notification
    ShownCourses shown_;
};

class CDisplayNoCourseCtrl_all : public CDisplayNoCourseCtrl {
    Q_OBJECT

  public:
    explicit CDisplayNoCourseCtrl_all(QWidget* parent = nullptr);
};

}  // namespace quorvan
