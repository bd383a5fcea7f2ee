#pragma once
// The allowance-kind form's window: automatic or typed id, names, hours kind, amount and colour.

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
    JintieEdits Edits();

    JintieFormPresenter presenter_;
    ColorChooser* colors_;
    QLineEdit* typedId_;
    CZovCheckBox* autoId_;
    QComboBox* kind_;
    QLineEdit* amount_;
    CZovColorStatic* swatch_;
    double value_ = 0.0;
};

}  // namespace quorvan
