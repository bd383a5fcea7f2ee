#pragma once
// The window of a base-data form: a row of labelled edit boxes and buttons over the report list 1008,
// every control named by its control id. It refills the list from its presenter when one of the
// presenter's hints arrives, at most once per turn of the event loop however many hints a command
// announces; a click on a column sorts, a selected row is handed to the form to copy into its boxes.

#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include "controls/zov_button.h"
#include "controls/zov_form_view.h"
#include "exchange/imports/sheet_exchange.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace quorvan {

class BasicFormPresenter;
class CCourseDoc;

class CZovCheckBox;
class CZovListCtrl;
class CZovStatic;
class Prompt;
class SheetModel;

// The program's file dialog opening a spreadsheet to import: the spreadsheet filter, default extension
// "*.xls", the title given, the default file name (none when empty) and "导入" on its OK button. Empty when
// cancelled (or without a program).
QString ChooseSpreadsheetFile(const QString& title, const QString& fileName = QString());
// The key (item data) of the selected entry of a combo box; empty when none is selected.
QString SelectedComboKey(const QComboBox* box);

class BasicFormView : public CZovFormView {
    Q_OBJECT

  public:
    // The record list is control `listId`.
    explicit BasicFormView(CCourseDoc& doc, QWidget* parent = nullptr, int listId = 1008);
    ~BasicFormView() override;

    // Columns, the form's boxes and the list; called once the frame shows.
    virtual void InitialUpdate();

    CZovListCtrl* List() const { return list_; }
    // The keys of the selected rows, top to bottom.
    QStringList SelectedKeys() const;
    // Whether a refill waits for the next turn of the event loop.
    bool RefillPending() const { return pendingList_ || pendingBoxes_; }

  protected:
    // The form's presenter, a member of the subclass: used only once the subclass is constructed (from
    // signals, hints and the commands), never while the base is being built.
    virtual BasicFormPresenter& FormPresenter() = 0;

    // Controls, named by their id and placed in the fields grid at (row, column).
    CZovStatic* AddLabel(int id, const QString& text, int row, int column);
    QLineEdit* AddEdit(int id, int row, int column, bool digitsOnly = false);
    // A whole-number box (digits only) with its up-down arrows `spinId` from `minimum` to `maximum`
    // (wrapping round when asked) beside it.
    QLineEdit* AddNumberEdit(int id, int spinId, int row, int column, int minimum, int maximum,
                             bool wrap = false);
    CZovCheckBox* AddCheck(int id, const QString& text, int row, int column);
    // The ticked "自动" check 1110 beside the id box: while it is ticked the program gives the id and
    // the box is off.
    CZovCheckBox* AddAutoIdCheck(QLineEdit* typedId, int row, int column);
    QComboBox* AddCombo(int id, int row, int column);
    // A button in the button row, running `command` when clicked.
    template <class View>
    CZovButton* AddButton(int id, const QString& text, void (View::*command)()) {
        CZovButton* button = MakeButton(id, text);
        connect(button, &QAbstractButton::clicked, static_cast<View*>(this), command);
        return button;
    }
    // A help text under the buttons.
    CZovStatic* AddHelp(int id, const QString& text);
    void SetMinimumFormSize(int width, int height);

    // Saves the sheet under the data folder's exports and opens it.
    void SaveExport(const SheetModel& sheet);
    // The spreadsheet the user chooses to import, with the form's dialog title and default file name;
    // empty when cancelled.
    QString ChooseImportFile(const QString& title, const QString& fileName = QString()) const;

    // Rebuilds the list from the document now, or sorts it by a column.
    void FillList();
    // The form's selection boxes; nothing by default.
    virtual void FillBoxes() {}
    // Copies the record shown in the row into the boxes.
    virtual void RowSelected(const QString&) {}
    // Runs after every fill of the list.
    virtual void ListFilled() {}
    // Shows the presenter's rows as they stand.
    void ShowRows();

    CCourseDoc& Doc() const { return doc_; }
    Prompt& GetPrompt() const;
    QGridLayout* Fields() const { return fields_; }
    // The row holding the record list, for a form that puts a second list beside it.
    QHBoxLayout* ListRow() const { return listRow_; }

    CZovButton* MakeButton(int id, const QString& text);

  private:
    void OnHint(int hint);
    void RunRefill();

    CCourseDoc& doc_;
    int observer_ = 0;
    bool pendingList_ = false;
    bool pendingBoxes_ = false;
    QGridLayout* fields_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QVBoxLayout* helps_ = nullptr;
    QHBoxLayout* listRow_ = nullptr;
    CZovListCtrl* list_ = nullptr;
};

// The program's prompt, which the forms ask their questions through.
Prompt& TheFormPrompt();

// Reads a number box through the presenter's data exchange.
double BoxDouble(const QLineEdit* box, double previous, Prompt& prompt);

}  // namespace quorvan
