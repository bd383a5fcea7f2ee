#pragma once
// The modeless dialog "查看变动情况": the classes, teachers and rooms whose lessons changed since the
// timetable was last opened or saved. Esc and the close box only hide it. Its button "打印变动课程" opens
// a print workbench in the main window that offers only those classes, teachers and rooms.

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "adjust/presenters/lesson_changes.h"
#include "controls/zov_dialog.h"

namespace quorvan {

class CChildFrame;
class CZovLineCtrl;

// How the dialog reaches the print workbench, which the program supplies: `open` makes a new print
// window in the main window titled "打印变动课程表" (null when none can be made); `restrict` hands the
// ids of the changed classes, teachers and rooms to a window `open` made, whose lists then offer only
// those.
struct ChangesPrintHook {
    std::function<CChildFrame*()> open;
    std::function<void(CChildFrame* window, const QStringList& classes, const QStringList& teachers,
                       const QStringList& rooms)> restrict;
    bool IsSet() const { return open&& restrict; }
};

class CTiaokeBiandongDlg : public CZovDialog {
    Q_OBJECT

  public:
    explicit CTiaokeBiandongDlg(const CCourseDoc& doc, QWidget* parent = nullptr);

    // Rebuilds the three lists from the document, and the lists of the print window while it is open.
    void RefreshChanges();
    const LessonChanges& Changes() const { return changes_; }
    QListWidget* BanjiList() const { return lists_[0]; }
    QListWidget* TeacherList() const { return lists_[1]; }
    QListWidget* RoomList() const { return lists_[2]; }

    // The print button shows once the hook is set: without a print workbench it has nothing to open.
    void SetPrintHook(ChangesPrintHook hook);
    // "打印变动课程": activates the print window this dialog opened, or opens a new one, and hands it
    // the changed classes, teachers and rooms.
    void OnPrintChanges();
    QPushButton* PrintButton() const { return print_; }
    // The print window this dialog opened while it is open; null after the user closed it.
    CChildFrame* PrintWindow() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

  private:
    void HandOverToPrintWindow();

    const CCourseDoc& doc_;
    LessonChanges changes_;
    ChangesPrintHook printHook_;
    QPointer<CChildFrame> printWindow_;
    QWidget* labels_[3] = {};
    QListWidget* lists_[3] = {};
    CZovLineCtrl* line_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace quorvan
