#pragma once
// The modeless dialog "查看变动情况": the classes, teachers and rooms whose lessons changed since the
// timetable was last opened or saved. Esc and the close box only hide it.

#include <QListWidget>
#include <QPushButton>

#include "adjust/core/lesson_changes.h"
#include "controls/zov_dialog.h"

namespace quorvan {

class CTiaokeBiandongDlg : public CZovDialog {
    Q_OBJECT

  public:
    explicit CTiaokeBiandongDlg(const CCourseDoc& doc, QWidget* parent = nullptr);

    // Rebuilds the three lists from the document.
    void RefreshChanges();
    const LessonChanges& Changes() const { return changes_; }
    QListWidget* BanjiList() const { return lists_[0]; }
    QListWidget* TeacherList() const { return lists_[1]; }
    QListWidget* RoomList() const { return lists_[2]; }
    // "打印变动课程": shown only once the print workbench can take the lists.
    QPushButton* PrintButton() const { return print_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

  private:
    const CCourseDoc& doc_;
    LessonChanges changes_;
    QWidget* labels_[3] = {};
    QListWidget* lists_[3] = {};
    QPushButton* print_ = nullptr;
};

}  // namespace quorvan
