#include "exams/views/exam_view_widgets.h"

#include <QComboBox>
#include <QListWidget>

namespace quorvan {

void FillExamEntries(QComboBox* box, const QList<ExamEntry>& entries) {
    box->clear();
    for (const ExamEntry& e : entries) box->addItem(e.text, e.data);
    box->setCurrentIndex(-1);
}

void FillExamEntries(QListWidget* list, const QList<ExamEntry>& entries) {
    list->clear();
    for (const ExamEntry& e : entries) {
        auto* item = new QListWidgetItem(e.text, list);
        item->setData(Qt::UserRole, e.data);
    }
}

std::optional<int> ChosenExamEntry(const QComboBox* box) {
    if (box->currentIndex() < 0) return std::nullopt;
    return box->currentData().toInt();
}

std::optional<int> ChosenExamEntry(const QListWidget* list) {
    const QList<int> chosen = ChosenExamEntries(list);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front();
}

QList<int> ChosenExamEntries(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) out.append(list->item(i)->data(Qt::UserRole).toInt());
    return out;
}

}  // namespace quorvan
