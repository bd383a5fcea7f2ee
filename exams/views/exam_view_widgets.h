#pragma once
// The selection boxes and lists of the examination forms filled from their presenters' entries, each
// entry carrying its number; and the numbers chosen.

#include <QList>
#include <QListWidget>
#include <optional>

#include "exams/presenters/exam_form_common.h"

class QComboBox;
class QIcon;

namespace quorvan {

// Refills the control with the entries; nothing is selected afterwards.
void FillExamEntries(QComboBox* box, const QList<ExamEntry>& entries);
void FillExamEntries(QListWidget* list, const QList<ExamEntry>& entries);
// The number of the chosen entry; none without a choice.
std::optional<int> ChosenExamEntry(const QComboBox* box);
std::optional<int> ChosenExamEntry(const QListWidget* list);
// The numbers of every selected entry, top to bottom.
QList<int> ChosenExamEntries(const QListWidget* list);

class CZovListCtrl;

// The rows of a form's report list shown as large icons, each labelled with the text of one column.
// The icons stand for the rows one to one: selecting icons selects their rows, so the form keeps
// reading its selection from the report list.
class ExamIconView : public QListWidget {
  public:
    ExamIconView(CZovListCtrl* rows, QWidget* parent);
    // Shows the report list's rows as `icon` over the text of `textColumn` in place of the report list,
    // or, when not `asIcons`, the report list itself.
    void ShowRows(bool asIcons, int textColumn, const QIcon& icon);

  private:
    CZovListCtrl* rows_ = nullptr;
};

// The icon of a teacher (a figure) and of a class (a row of desks), 32 by 32 pixels.
QIcon ExamTeacherIcon();
QIcon ExamClassIcon();

}  // namespace quorvan
