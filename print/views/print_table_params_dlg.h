#pragma once
// "表参数设置": the print parameters of the printed timetables (term and execution date, fonts, relative
// sizes, size and number per sheet, spacing, display switches, line widths, first-line shares, logo and
// remark). Ends with OK only when every number field holds a number and the shares lie in 0..1.

#include <QMap>

#include "controls/zov_dialog.h"
#include "model/jg_print_canshu.h"
#include "platform/ole_date.h"

class QCheckBox;
class QDateEdit;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace quorvan {

class CCourseDoc;
class CourseFileChooser;
class Prompt;

class CSetCourseBiaoDayingInfo : public CZovDialog {
    Q_OBJECT

  public:
    // Opens showing what is in force: the term of parameters' title and `date` (today when not valid).
    // prompt: where refusals go (a message box when null); chooser: the logo file dialog (the program's
    // when null).
    CSetCourseBiaoDayingInfo(const CCourseDoc& doc, const jgPrintCanshu& parameters, const OleDate& date,
                             QWidget* parent = nullptr, Prompt* prompt = nullptr,
                             CourseFileChooser* chooser = nullptr);

    const jgPrintCanshu& Parameters() const { return canshu_; }
    OleDate Date() const { return date_; }

    void accept() override;
    // The logo button's work (public for tests).
    void ChooseLogo();

  private:
    // A real-valued field with arrows stepping `step` from `minimum` to `maximum`, its label at `column`
    // of `row` of the parent's grid (by default the next place of four labelled fields a row).
    void AddNumber(QWidget* parent, const QString& label, double* target, const char* name, double minimum,
                   double maximum, double step, int row = -1, int column = -1);
    void FillFields();
    bool TakeFields();
    void Tell(const QString& text);
    void ApplySizing();
    // The dialog's first size: the body whole where the screen has room for it.
    void FitToScreen(const QWidget& body, const QLayout& buttons);

    jgPrintCanshu canshu_;
    OleDate date_;
    QString term_;
    Prompt* prompt_ = nullptr;
    CourseFileChooser* chooser_ = nullptr;
    QLineEdit* termEdit_ = nullptr;
    QDateEdit* dateEdit_ = nullptr;
    QLineEdit* pageSize_ = nullptr;
    QSpinBox* pageSizeSpin_ = nullptr;
    QLineEdit* logoEdit_ = nullptr;
    QPlainTextEdit* remark_ = nullptr;
    QCheckBox* custom_ = nullptr;
    QMap<QLineEdit*, double*> numbers_;
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
};

}  // namespace quorvan
