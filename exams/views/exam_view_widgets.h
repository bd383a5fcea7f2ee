#pragma once
// The selection boxes and lists of the examination forms filled from their presenters' entries, each
// entry carrying its number; and the numbers chosen.

#include <QList>
#include <optional>

#include "exams/presenters/exam_form_common.h"

class QComboBox;
class QListWidget;

namespace quorvan {

// Refills the control with the entries; nothing is selected afterwards.
void FillExamEntries(QComboBox* box, const QList<ExamEntry>& entries);
void FillExamEntries(QListWidget* list, const QList<ExamEntry>& entries);
// The number of the chosen entry; none without a choice.
std::optional<int> ChosenExamEntry(const QComboBox* box);
std::optional<int> ChosenExamEntry(const QListWidget* list);
// The numbers of every selected entry, top to bottom.
QList<int> ChosenExamEntries(const QListWidget* list);

}  // namespace quorvan
