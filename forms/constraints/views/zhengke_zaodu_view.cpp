/*
 * Builds the window that links a main course to a morning reading: two filter edits over two
 * subject lists, an add and a delete button, two help lines and a multi-select link list whose
 * columns come from ZhengkeZaoduForm::Columns(). The view passes the current and selected keys to
 * its ZhengkeZaoduForm, which stores the links and supplies the rows. After construction
 * InitialUpdate must fill the lists, and document hints then reach OnHint, which refills the links
 * or the subject lists depending on the refresh bits.
 */
#include "forms/constraints/views/zhengke_zaodu_view.h"

#include <QGridLayout>
#include <QLineEdit>

#include "controls/form_widgets.h"
#include "controls/zov_button.h"
#include "controls/zov_list_box.h"
#include "controls/zov_list_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "forms/basic/views/basic_form_view.h"

namespace quorvan {

CZhengkeZaoduView::CZhengkeZaoduView(CCourseDoc& doc, QWidget* parent, Prompt* prompt)
    : CZovFormView(parent), doc_(doc), form_(doc, prompt ? *prompt : TheFormPrompt()) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 5, 10);
    mainFilter_ = NamedControl(new QLineEdit(this), 1078);
    readingFilter_ = NamedControl(new QLineEdit(this), 1130);
    mainCourses_ = NamedControl(new CZovListBox(this), 1058);
    readings_ = NamedControl(new CZovListBox(this), 1059);
    list_ = NamedControl(new CZovListCtrl(this), 1008);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QList<FormColumn> columns = ZhengkeZaoduForm::Columns();
    // Each column is inserted once, here, with its heading and width.
    for (int i = 0; i < columns.size(); ++i) list_->InsertColumn(i, columns[i].heading, columns[i].width);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("正课"), this), 1002), 0, 0);
    layout->addWidget(mainFilter_, 1, 0);
    layout->addWidget(mainCourses_, 2, 0, 3, 1);
    layout->addWidget(NamedControl(new CZovStatic(QStringLiteral("早读"), this), 1001), 0, 1);
    layout->addWidget(readingFilter_, 1, 1);
    layout->addWidget(readings_, 2, 1, 3, 1);
    auto* add = NamedControl(new CZovButton(QStringLiteral("增加"), this), 1009);
    add->setDefault(true);
    auto* remove = NamedControl(new CZovButton(QStringLiteral("删除"), this), 1011);
    auto* commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(remove);
    commands->addStretch(1);
    // The commands span rows 0 and 1 of column 2, beside the filter edits.
    layout->addLayout(commands, 0, 2, 2, 1);
    const QStringList help = ZhengkeZaoduForm::HelpLines();
    // HelpLines must return at least two lines, because both are indexed directly.
    layout->addWidget(HelpLine(this, 1185, help[0]), 2, 2);
    layout->addWidget(HelpLine(this, 1186, help[1]), 3, 2);
    layout->addWidget(list_, 4, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{mainFilter_, readingFilter_, mainCourses_, readings_})
        w->setFixedWidth(140);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    setMinimumSize(600, 350);

    // textChanged also fires on programmatic changes, so any change of the edit's text refilters
    // its list.
    connect(mainFilter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowPickItems(mainCourses_, form_.MainCourses(text)); });
    connect(readingFilter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { ShowPickItems(readings_, form_.MorningReadings(text)); });
    // The current item of each list is passed, even if none is current; the form decides what
    // happens with an empty key.
    connect(add, &QAbstractButton::clicked, this,
            [this] { form_.Add(CurrentPickKey(mainCourses_), CurrentPickKey(readings_)); });
    // The keys of all selected link rows are passed at once.
    connect(remove, &QAbstractButton::clicked, this,
            [this] { form_.DeleteSelected(SelectedRowKeys(list_)); });
    observer_ = doc_.AddObserver([this](int hint, const void*) { OnHint(hint); });
}

// Removing the observer stops the document from calling the lambda that captures this.
CZhengkeZaoduView::~CZhengkeZaoduView() { doc_.RemoveObserver(observer_); }

// The subject lists are filled before the links are refilled and shown.
void CZhengkeZaoduView::InitialUpdate() {
    FillLists();
    form_.RefillRows();
    ShowRows();
}

void CZhengkeZaoduView::OnHint(int hint) {
    const int refresh = ZhengkeZaoduForm::RefreshOn(hint);
    // A change to the links refills the form's rows before they are shown; a subject change
    // refills the two pick lists.
    if (refresh & ZhengkeZaoduForm::kLinkList) {
        form_.RefillRows();
        ShowRows();
    }
    if (refresh & ZhengkeZaoduForm::kSubjectLists) FillLists();
}

void CZhengkeZaoduView::FillLists() {
    // Both lists are filled unfiltered, whatever the filter edits currently hold.
    ShowPickItems(mainCourses_, form_.MainCourses(QString()));
    ShowPickItems(readings_, form_.MorningReadings(QString()));
}

void CZhengkeZaoduView::ShowRows() { ShowFormRows(list_, form_.Rows()); }

}  // namespace quorvan
