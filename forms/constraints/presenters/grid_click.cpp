/*
 * Replays one user click on a constraint grid against the document, for the command line and
 * benchmarks. RunGridClick checks the cell and the menu state, then builds the requested form. It
 * confirms that every requested id is among the form's listed items and repeats the selection
 * steps the form takes. It then sets or clicks the cell and stores the grid. A scoped observer
 * collects the hints announced during that last step into the caller's list.
 */
#include "forms/constraints/presenters/grid_click.h"

#include "document/course_doc.h"
#include "forms/constraints/presenters/availability_form.h"
#include "forms/constraints/presenters/banzhuren_guding_form.h"
#include "forms/constraints/presenters/subject_res_form.h"
#include "forms/constraints/presenters/teacher_res_form.h"
#include "grids/presenters/grid_notify.h"

namespace quorvan {

namespace {

// The first id of `wanted` that the listed items lack, empty when all are listed.
QString GridClickMissing(const QStringList& wanted, const QList<PickItem>& listed) {
    // Each wanted id is checked with a linear scan of the listed keys. An empty `wanted` always
    // yields an empty result.
    for (const QString& id : wanted) {
        const bool found =
            std::any_of(listed.begin(), listed.end(), [&id](const PickItem& item) { return item.key == id; });
        if (!found) return id;
    }
    return QString();
}

QStringList GridClickKeys(const QList<PickItem>& items) {
    QStringList keys;
    for (const PickItem& item : items) keys << item.key;
    return keys;
}

// The state after the click: the menu's state, or the next state of one left click.
int GridClickState(const GridClickRequest& request, int before, bool twoState) {
    // A menu choice is used as given. Otherwise the next state is worked out from the cell's
    // current state, with twoState choosing the two-state cycle.
    return request.state ? *request.state : NextRestrictionState(before, twoState);
}

// Records the hints announced while it lives.
class GridClickHints {
  public:
    GridClickHints(CCourseDoc& doc, QList<int>& hints) : doc_(doc) {
        // The lambda holds `hints` by reference, so the list must outlive this recorder. Every
        // announcement made while it is registered is appended in order.
        token_ = doc_.AddObserver([&hints](int hint, const void*) { hints << hint; });
    }
    // Unregistering on destruction stops recording as soon as the case's scope ends, so
    // announcements made after the store do not reach `hints`.
    ~GridClickHints() { doc_.RemoveObserver(token_); }

  private:
    CCourseDoc& doc_;
    int token_ = 0;
};

}  // namespace

const QStringList& GridClickFormNames() {
    // The position of each name must match its GridClickForm value, because ParseGridClickForm
    // casts the index directly.
    static const QStringList names = {QStringLiteral("subject"), QStringLiteral("teacher"),
                                      QStringLiteral("head-teacher"), QStringLiteral("class"),
                                      QStringLiteral("venue")};
    return names;
}

std::optional<GridClickForm> ParseGridClickForm(const QString& name) {
    const qsizetype index = GridClickFormNames().indexOf(name);
    if (index < 0) return std::nullopt;
    // For example, "head-teacher" sits at index 2 and becomes kHeadTeacher.
    return static_cast<GridClickForm>(index);
}

QString RunGridClick(CCourseDoc& doc, const GridClickRequest& request, QList<int>& hints) {
    // Cleared first, so every error return leaves `hints` empty.
    hints.clear();
    const Timeslice ts = request.cell;
    // The cell and state are checked before any form is built, so a rejected request changes
    // nothing.
    if (!doc.current.SchoolInfo.timeslice_info.Contains(ts))
        return QStringLiteral("课程表中没有这个课节: %1").arg(ts.Code());
    if (request.state && (*request.state < 0 || *request.state > 4))
        return QStringLiteral("状态只能是0到4: %1").arg(*request.state);
    switch (request.form) {
        case GridClickForm::kSubject: {
            SubjectResForm form(doc);
            form.RebuildCells();
            // No kind restriction and no typed filter, so any subject in the table can be matched.
            const QList<PickItem> subjects = form.Subjects(kAllKinds, QString());
            if (const QString id = GridClickMissing(request.subjects, subjects); !id.isEmpty())
                return QStringLiteral("找不到科目: %1").arg(id);
            // The class list depends on the requested subjects, so members are validated against
            // the classes of those subjects.
            const QList<PickItem> classes = form.Classes(request.subjects, QString());
            if (request.members) {
                if (const QString id = GridClickMissing(*request.members, classes); !id.isEmpty())
                    return QStringLiteral("找不到班级: %1").arg(id);
            }
            // Without members, every class listed for the subjects is selected.
            form.Select(request.subjects, request.members ? *request.members : GridClickKeys(classes));
            form.ShowStoredStates();
            form.Cells().SetState(ts, GridClickState(request, form.Cells().State(ts), false));
            // The recorder starts only now, so hints announced while the form was being built and
            // selected are not collected.
            GridClickHints recorder(doc, hints);
            form.StoreGridStates(&form);
            return QString();
        }
        case GridClickForm::kTeacher: {
            TeacherResForm form(doc);
            form.RebuildCells();
            // Unfiltered teacher list, used both to validate members and for the opening
            // select-all.
            const QList<PickItem> teachers = form.Teachers(QString(), QString());
            if (request.members) {
                if (const QString id = GridClickMissing(*request.members, teachers); !id.isEmpty())
                    return QStringLiteral("找不到教师: %1").arg(id);
            }
            // Opening selects every teacher and shows the first; the list is then chosen.
            form.Select(GridClickKeys(teachers));
            form.ShowStoredStates();
            // The explicit list replaces the opening selection, and the stored states are shown
            // again for it.
            if (request.members) {
                form.Select(*request.members);
                form.ShowStoredStates();
            }
            form.Cells().SetState(ts, GridClickState(request, form.Cells().State(ts), false));
            GridClickHints recorder(doc, hints);
            form.StoreGridStates(&form);
            return QString();
        }
        case GridClickForm::kHeadTeacher: {
            BanzhurenGudingForm form(doc);
            form.RebuildCells();
            form.ShowStoredStates();
            // This form uses neither request.state nor members; the cell always advances by one
            // two-state click.
            form.Cells().SetState(ts, NextRestrictionState(form.Cells().State(ts), true));
            GridClickHints recorder(doc, hints);
            form.StoreGridStates(&form);
            return QString();
        }
        case GridClickForm::kClass:
        case GridClickForm::kVenue: {
            const bool classes = request.form == GridClickForm::kClass;
            AvailabilityForm form(doc,
                                  classes ? AvailabilityForm::Kind::kClass : AvailabilityForm::Kind::kVenue);
            form.RebuildCells();
            const QList<PickItem> items = form.Items(QString());
            // Unset members becomes an empty list, which passes validation trivially and is
            // selected as empty.
            const QStringList members = request.members.value_or(QStringList());
            if (const QString id = GridClickMissing(members, items); !id.isEmpty())
                return (classes ? QStringLiteral("找不到班级: %1") : QStringLiteral("找不到教室: %1"))
                    .arg(id);
            form.Select(members);
            form.ShowStoredStates();
            GridClickHints recorder(doc, hints);
            // Click receives the current state and determines the new one itself, under the
            // recorder.
            form.Click(ts, form.Cells().State(ts), &form);
            return QString();
        }
    }
    // Reached only for a form value outside the enumeration.
    return QString();
}

}  // namespace quorvan
