#pragma once
// The mini-timetable manager keeps the floating mini timetables of teachers, classes and rooms that a
// host opened: it opens a new one (cascading from the host's top-left corner) or brings back the one
// already open for the same id, refreshes them after a change of the document and closes them all.
// The panel CGuanliMinBiaoCtrl holds two embedded mini timetables beside the adjustment view.

#include <QList>
#include <QPointer>
#include <QTimer>

#include "controls/zov_scroll_wnd.h"
#include "model/timeslice.h"

namespace quorvan {

class CCourseDoc;
class CDisplayMinBiaoCtrl;
class ViewWindows;

// The mini-timetable fillers: a class's, a teacher's or a room's week into a mini timetable.
void GengxinMinBiaoBanji(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& banji);
void GengxinMinBiaoTeacher(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& teacher);
void GengxinMinBiaoJiaoshi(const CCourseDoc* doc, CDisplayMinBiaoCtrl* table, const QString& room);

// One mini timetable of a list.
struct CDisplayMinBiao {
    CDisplayMinBiaoCtrl* table = nullptr;  // owned by the list
    QString name;
    QString id;
    int kind = 0;
};

class CGuanliXiaokebiao {
  public:
    CGuanliXiaokebiao();
    virtual ~CGuanliXiaokebiao();
    CGuanliXiaokebiao(const CGuanliXiaokebiao&) = delete;
    CGuanliXiaokebiao& operator=(const CGuanliXiaokebiao&) = delete;

    const CCourseDoc* document = nullptr;
    QWidget* parent = nullptr;
    // The rule the floating tables follow: on screen only while their host view is in front (none: always).
    ViewWindows* windows = nullptr;

    // Kind 1 class, 2 teacher, 3 room; any other kind does nothing.
    virtual void Open(const QString& id, int kind, const TimesliceSet* marks);
    virtual void OpenTeacherBiao(const QString& id, const TimesliceSet* marks = nullptr);
    virtual void OpenBanjiBiao(const QString& id, const TimesliceSet* marks = nullptr);
    virtual void OpenJiaoshiBiao(const QString& id, const TimesliceSet* marks = nullptr);
    // The teacher in the first teacher table; opens one when there is none.
    void ShowTeacherBiao(const QString& id, const TimesliceSet* marks = nullptr);

    int FindTeacherBiao(const QString& id) const { return Find(teachers_, id); }
    int FindBanjiBiao(const QString& id) const { return Find(classes_, id); }
    int FindJiaoshiBiao(const QString& id) const { return Find(rooms_, id); }
    void UpdateTeacherBiao(int index) { Update(teachers_, 2, index); }
    void UpdateBanjiBiao(int index) { Update(classes_, 1, index); }
    void UpdateJiaoshiBiao(int index) { Update(rooms_, 3, index); }
    void UpdateAllBiao();
    void CloseAll();

    const QList<CDisplayMinBiao>& Teachers() const { return teachers_; }
    const QList<CDisplayMinBiao>& Classes() const { return classes_; }
    const QList<CDisplayMinBiao>& Rooms() const { return rooms_; }
    QPoint CascadePosition() const { return QPoint(x_, y_); }
    QSize TableSize() const { return QSize(width_, height_); }

  protected:
    QList<CDisplayMinBiao>& ListOf(int kind);

  private:
    static int Find(const QList<CDisplayMinBiao>& list, const QString& id);
    void OpenIn(int kind, const QString& id, const TimesliceSet* marks);
    void Update(QList<CDisplayMinBiao>& list, int kind, int index);
    void CloseList(QList<CDisplayMinBiao>& list);

    QList<CDisplayMinBiao> teachers_;
    QList<CDisplayMinBiao> classes_;
    QList<CDisplayMinBiao> rooms_;
    int x_ = 10;
    int y_ = 10;
    int width_ = 400;
    int height_ = 350;
};

class CGuanliMinBiaoCtrl : public ZovScrollWnd, public CGuanliXiaokebiao {
    Q_OBJECT

  public:
    explicit CGuanliMinBiaoCtrl(QWidget* parent = nullptr);
    ~CGuanliMinBiaoCtrl() override;

    // Creates the two embedded tables; a null document does nothing.
    void Init(const CCourseDoc* doc, CGuanliXiaokebiao* owner);
    void ShowMinBiao(int index, const QString& id, int kind, const TimesliceSet* marks = nullptr);
    void UpdateMinBiao(int index);
    void UpdateAllMinBiao();
    void UpdateAll();
    void SetFloating(int flag);
    int Floating() const { return floating_; }
    void ArrangeMinBiao();
    const QList<CDisplayMinBiao>& Tables() const { return tables_; }
    void SaveSize();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEvent(QCloseEvent* event) override;
    // Floating, minimised by its own button, it leaves the screen alone (hidden, in its normal state,
    // after MinimisedAlone): a window manager that minimises the main window with it has the main window
    // brought back. Minimised with the main window (the program minimised), it stays minimised and comes
    // back with it.
    void changeEvent(QEvent* event) override;

  Q_SIGNALS:
    // Minimised by its own button, before it leaves the screen: its view takes away what goes with it.
    void MinimisedAlone();

  private:
    CGuanliXiaokebiao* owner_ = nullptr;
    QList<CDisplayMinBiao> tables_;
    int floating_ = 1;
    int tableWidth_ = 400;
    int tableHeight_ = 350;
    QTimer sizeTimer_;
};

}  // namespace quorvan
