#pragma once
// What the alternate-week and combined course windows share over their presenters (CourseBufferForm):
// the four pick columns with their filters, the buffer group in which a new course is put together
// (the periods and head-count boxes, "增班级" and "删班级" over the buffered classes, the kind's own entry
// buttons over the buffered entries), the course list that "删除" and "修 改" act on, its sorting and
// double click, and the head-count dialog of one stored course. Each window adds its subject and class
// lists, its entry commands and storing, the rest of its controls and the view updates it follows.

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QList>
#include <QListWidget>
#include <QSize>
#include <QString>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>
#include <tuple>
#include <utility>

#include "controls/form_widgets.h"
#include "controls/zov_form_view.h"
#include "controls/zov_group_box.h"
#include "controls/zov_list_ctrl.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"
#include "forms/coursekinds/presenters/course_exchange.h"
#include "forms/coursekinds/views/course_form_widgets.h"

class QLineEdit;
class QSpinBox;

namespace quorvan {

class Prompt;

// The head-count dialog of one stored course over its `Editor` (a CourseHeadCountEditor with Rows()).
template <class Editor>
class CourseEditDialog : public CourseHeadCountDialog {
  public:
    const auto& Course() const { return editor_.Course(); }

  protected:
    template <class C>
    CourseEditDialog(const CCourseDoc& doc, Prompt& prompt, const C& course, QWidget* parent,
                     const QString& title, const QList<std::pair<const char*, int>>& columns,
                     const QString& note, const QSize& size)
        : CourseHeadCountDialog(parent, prompt, title, columns, note, size), editor_(doc, prompt, course) {}

    // The course's entries in the list.
    void FillRows() { ShowFormRows(list_, editor_.Rows()); }

    Editor editor_;
};

// `Form` is the window's presenter, `Dialog` the head-count dialog of its kind.
template <class Form, class Dialog>
class CourseBufferView : public CZovFormView {
  public:
    // The head-count dialog runs through an EditRunner (modal when null), which answers whether it ended
    // with OK.
    using EditRunner = std::function<bool(Dialog&)>;

    ~CourseBufferView() override { doc_.RemoveObserver(observer_); }

    // "增班级" and "删班级"; the subjects follow the buffered classes.
    void OnAddClasses() {
        if (!form_.AddClasses(SelectedPickKeys(picks_.classes))) return;
        FillSubjects();
        ShowBuffer();
        ShowPeriods();
    }
    void OnRemoveClasses() {
        if (!form_.RemoveClasses(SelectedRowPositions(bufferedClasses_))) return;
        FillSubjects();
        ShowBuffer();
        ShowPeriods();
    }
    // "删    除" / "删课程": the selected buffered entries.
    void OnRemoveEntries() {
        if (!form_.RemoveEntries(SelectedRowPositions(bufferedEntries_))) return;
        ShowBuffer();
        ShowPeriods();
    }
    // "删除" and "修 改" of the selected stored courses.
    void OnDelete() { form_.DeleteCourses(SelectedRowKeys(courses_)); }
    void OnModify() {
        if (EditSelectedCourse(doc_, prompt_, form_, SelectedRowKeys(courses_), editDialog_, this))
            ShowCourseList();
    }

  protected:
    // Questions and notices go through `prompt` (the program's prompt when null); the sheets are those of
    // `kind`.
    CourseBufferView(CCourseDoc& doc, QWidget* parent, Prompt* prompt, EditRunner editDialog,
                     CourseKindSheet kind)
        : CZovFormView(parent),
          doc_(doc),
          prompt_(prompt ? *prompt : TheFormPrompt()),
          editDialog_(std::move(editDialog)),
          form_(doc, prompt_),
          exchange_(doc, prompt_, kind) {}

    // What differs in the buffer group of the two windows.
    struct BufferLayout {
        QString title;
        bool periodsReadOnly;
        int headCountLabelId;
        int classListId;
        int classColumnWidth;
        QList<std::pair<const char*, int>> entryColumns;
    };

    // The pick columns at the left (the ids that differ) and the column at the right, which is returned.
    QVBoxLayout* AddPickColumns(const CoursePickIds& ids) {
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(10, 10, 5, 10);
        picks_ = MakeCoursePickColumns(this, ids);
        outer->addLayout(picks_.grid, 0);
        auto* right = new QVBoxLayout;
        outer->addLayout(right, 1);
        return right;
    }

    // The buffer group (1067) added to `right`: the number boxes; "增班级" (1017) and "删班级" (1018) over
    // the class list (one column "班级"); the buttons `addEntryButtons` puts into the row it is given
    // (their parent is the group) over the entry list (1010).
    void AddBuffer(QVBoxLayout* right, const BufferLayout& layout,
                   const std::function<void(QHBoxLayout* row, QWidget* group)>& addEntryButtons) {
        auto* buffer = NamedControl(new CZovGroupBox(layout.title, this), 1067);
        auto* bufferLayout = new QGridLayout(buffer);
        auto* numbers = new QHBoxLayout;
        std::tie(periods_, periodSpin_) = AddPeriodBoxes(numbers, buffer, layout.periodsReadOnly);
        headCount_ = AddHeadCountBox(numbers, buffer, layout.headCountLabelId, 60);
        numbers->addStretch(1);
        bufferLayout->addLayout(numbers, 0, 0, 1, 2);
        auto* classButtons = new QHBoxLayout;
        AddCommandButton(classButtons, buffer, 1017, QStringLiteral("增班级"), this,
                         &CourseBufferView::OnAddClasses);
        AddCommandButton(classButtons, buffer, 1018, QStringLiteral("删班级"), this,
                         &CourseBufferView::OnRemoveClasses);
        auto* entryButtons = new QHBoxLayout;
        addEntryButtons(entryButtons, buffer);
        entryButtons->addStretch(1);
        bufferLayout->addLayout(classButtons, 1, 0);
        bufferLayout->addLayout(entryButtons, 1, 1);
        bufferedClasses_ = ReportList(buffer, layout.classListId, {{"班级", layout.classColumnWidth}});
        bufferedEntries_ = ReportList(buffer, 1010, layout.entryColumns);
        bufferLayout->addWidget(bufferedClasses_, 2, 0);
        bufferLayout->addWidget(bufferedEntries_, 2, 1);
        bufferLayout->setColumnStretch(1, 1);
        right->addWidget(buffer);
    }

    // The filters refill their lists, a subject refills the room kinds, the course list (`courses_`, set
    // by then) sorts by a clicked column and edits a double-clicked course; the window follows the view
    // updates.
    void ConnectLists() {
        connect(picks_.grades, &QComboBox::currentIndexChanged, this, [this] { FillClasses(); });
        ConnectFilterBox(picks_.kinds, this, [this](const QString& typed) { FillSubjects(typed); });
        ConnectFilterBox(picks_.groups, this, [this](const QString& typed) { FillTeachers(typed); });
        connect(picks_.subjects, &QListWidget::currentRowChanged, this, [this] { FillRoomKinds(); });
        connect(courses_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
            form_.SortSchool(column);
            ShowCourseList();
        });
        connect(courses_, &QTreeWidget::itemDoubleClicked, this, [this] { OnModify(); });
        observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
    }

    // What each window fills in its own way.
    virtual void OnHint(int hint) = 0;
    virtual void FillClasses() = 0;
    virtual void FillSubjects(const QString& typed = QString()) = 0;

    void FillTeachers(const QString& typed = QString()) {
        ShowPickItems(picks_.teachers, form_.Teachers(SelectedComboKey(picks_.groups), typed));
    }
    void FillRoomKinds() { ShowPickItems(picks_.roomKinds, form_.RoomKinds()); }
    // The course list as the presenter holds it; refilled from the document first.
    void ShowCourseList() { ShowFormRows(courses_, form_.SchoolRows()); }
    void RefillCourseList() {
        form_.RefillSchool();
        ShowCourseList();
    }
    void ShowBuffer() {
        ShowFormRows(bufferedClasses_, form_.BufferedClassRows());
        ShowFormRows(bufferedEntries_, form_.BufferedEntryRows());
    }
    void ShowPeriods() {
        ShowBufferNumbers(periodSpin_, periods_, headCount_, form_.PeriodLimit(), form_.Periods(),
                          form_.HeadCount());
    }

    CCourseDoc& doc_;
    Prompt& prompt_;
    EditRunner editDialog_;
    Form form_;
    CourseExchange exchange_;
    int observer_ = 0;
    CoursePickColumns picks_;
    QLineEdit* periods_ = nullptr;
    QSpinBox* periodSpin_ = nullptr;
    QLineEdit* headCount_ = nullptr;
    CZovListCtrl* bufferedClasses_ = nullptr;
    CZovListCtrl* bufferedEntries_ = nullptr;
    CZovListCtrl* courses_ = nullptr;
};

}  // namespace quorvan
