#pragma once
// The subject period form without a window (科目限制): the subject list with its kind and typed
// filters, the grade box and class list, the grid of one class and subject, and the click that writes
// the whole grid into every selected pair of class and subject that the class takes. Selections are
// record ids; an id whose record has gone is passed over.

#include <QList>
#include <QString>
#include <QStringList>

#include "forms/constraints/presenters/constraint_picks.h"
#include "forms/constraints/presenters/grid_template.h"

namespace quorvan {

class CCourseDoc;

class SubjectResForm {
  public:
    enum Refresh { kGrid = 1, kShowStates = 2, kSubjectList = 4, kGradeBox = 8 };
    // What the form refreshes for a hint; its own grid hints are skipped when it sent them.
    static int RefreshOn(int hint, bool fromThisForm);

    explicit SubjectResForm(CCourseDoc& doc);

    static QList<std::pair<QString, int>> KindChoices() { return SubjectKindChoices(); }
    // "语文正课", pinyin order; the typed filter by initials or a contained piece.
    QList<PickItem> Subjects(int kind, const QString& typed) const;
    QList<PickItem> GradeChoices() const;
    // The classes in id order, of the grade (empty: all), taking at least one of the subjects.
    QList<PickItem> Classes(const QStringList& subjects, const QString& grade) const;

    void Select(const QStringList& subjects, const QStringList& classes);
    // The grid rebuilt for the school's timeslices, every cell 可排.
    void RebuildCells();
    GridCells& Cells() { return cells_; }
    // The marks of the first selected class (id order) for the first selected subject (pinyin order);
    // false, with the cells unchanged, when no subject is selected.
    bool ShowStoredStates();
    // Writes the grid; the hints announced (57, 58, 59 as they apply).
    QList<int> StoreGridStates(const void* sender);

  private:
    QStringList SelectedSubjectsById() const;
    QStringList SelectedClassesById() const;

    CCourseDoc& doc_;
    GridCells cells_;
    QStringList subjects_;
    QStringList classes_;
};

}  // namespace quorvan
