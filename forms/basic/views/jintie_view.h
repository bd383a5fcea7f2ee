#pragma once
// The allowance-kind form's window: automatic or typed id, names, hours kind, amount and colour.

#include <optional>

#include "forms/basic/presenters/jintie_form.h"
#include "forms/basic/views/kind_views.h"

namespace quorvan {

class ColorChooser;
class CZovColorStatic;

class jintie_view : public NamedFormView {
    Q_OBJECT

  public:
    // The colour is chosen through `colors` (the platform's colour dialog when null).
    explicit jintie_view(CCourseDoc& doc, QWidget* parent = nullptr, ColorChooser* colors = nullptr);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnImport();
    void OnExport();
    void OnChooseColor();

  protected:
    void RowSelected(const QString& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The boxes' values; none after "请输入一个数字。" for an amount that is no number, so that nothing is
    // stored then.
    std::optional<JintieEdits> Edits();
    BasicFormPresenter& FormPresenter() override { return presenter_; }

    JintieFormPresenter presenter_;
    ColorChooser* colors_ = nullptr;
    QLineEdit* typedId_ = nullptr;
    CZovCheckBox* autoId_ = nullptr;
    QComboBox* kind_ = nullptr;
    QLineEdit* amount_ = nullptr;
    CZovColorStatic* swatch_ = nullptr;
    double value_ = 0.0;
};

}  // namespace quorvan
