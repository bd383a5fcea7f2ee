#pragma once
// The lesson-button style dialog "设置控件颜色": the colours of the timetable grids' labels, of the
// lesson cells in each of their states and of the restriction cells in each restriction state (two fill
// colours and a text colour each), and one fill style for lesson cells and one for restriction cells and
// labels, with a live sample of every style. It edits the cell styles of the process-wide ThemeSettings
// in place; OK writes the whole settings block to "ZodavoRar.ini", Cancel (the button, Esc or the close
// box) puts back the styles the dialog opened with and writes nothing.
//
// Run it with `set_course_btn_yangshi_dlg dlg(parent); dlg.exec();`.

#include <QDialog>
#include <map>
#include <memory>

#include "model/appearance_settings.h"

class QButtonGroup;

namespace quorvan {

class CellStyleSample;
class ColorChooser;

class set_course_btn_yangshi_dlg : public QDialog {
    Q_OBJECT

  public:
    // Without a chooser the platform's colour dialog is used. Each control's numeric id is its
    // object name ("id1015", ...).
    explicit set_course_btn_yangshi_dlg(QWidget* parent = nullptr, ColorChooser* colors = nullptr);
    ~set_course_btn_yangshi_dlg() override;

    // The styles taken when the dialog opened.
    const CourseCellStyles& SavedStyles() const { return savedStyles_; }
    CellStyleSample* Sample(int id) const;

    void accept() override;
    void reject() override;

    struct StyleRow;

  private:
    void BuildControls();
    void InitFromSettings();
    void ChooseColor(const StyleRow& row, int part);
    void SetLessonFill(int value);
    void SetRestrictionFill(int value);
    void RedrawAll();

    CourseCellStyles savedStyles_;
    ColorChooser* colors_ = nullptr;
    std::unique_ptr<ColorChooser> ownColors_;
    std::map<int, CellStyleSample*> samples_;  // by control id
    QButtonGroup* lessonFill_ = nullptr;
    QButtonGroup* restrictionFill_ = nullptr;
};

}  // namespace quorvan
