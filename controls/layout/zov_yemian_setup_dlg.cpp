/*
 * Page set-up dialog that edits a working copy, edited_, whose margins are multiplied by 100 so
 * the edits show hundredths of a millimetre. SetPageSetup loads a record, selects its paper and
 * fills the edits; the custom-size box decides whether the size edits or the paper list can be
 * used. OK reads the edits back with reporting, then FinishPageSetup turns the copy into the
 * result with the chosen paper's code and size or the custom size, and the margins divided back by
 * 100. result_ changes only when that succeeds, so Cancel or a refused OK leave it as it was.
 */
#include "controls/layout/zov_yemian_setup_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/layout/layout_texts.h"
#include "platform/finite_number.h"
#include "platform/prompt.h"

namespace quorvan {

namespace {

// Scale between stored margins and the shown hundredths: a stored 25.4 shows as 2540.
constexpr double kHundredths = 100.0;

QString Text(LayoutTextId id) { return LayoutText(id); }

// A number as the dialog shows it: up to 15 significant digits, no trailing zeros.
QString NumberText(double value) { return QString::number(value, 'g', 15); }

// Gives each number edit an object name, by which findChild can look it up.
QLineEdit* NumberEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

PageSetupOutcome FinishPageSetup(PageSetup edited, bool custom, int selectedPaperCode) {
    PageSetupOutcome outcome;
    // The paper is looked up even with the custom box checked, but it is used only without it, so
    // a missing paper matters only then.
    const PaperSize* paper = FindPaperSize(selectedPaperCode);
    if (!custom && paper == nullptr) {
        outcome.message = LayoutText(LayoutTextId::kChoosePaper);
        return outcome;
    }
    // The custom flag comes from the argument, overriding whatever the edited record held.
    edited.is_size_zidingyi = custom ? 1 : 0;
    if (custom) {
        edited.type = PageSetup::kPaperCustom;
    } else {
        edited.type = paper->code;
        edited.width = paper->width;
        edited.height = paper->height;
    }
    // Margins go back from hundredths: 2540 becomes 25.4.
    edited.top /= kHundredths;
    edited.bottom /= kHundredths;
    edited.left /= kHundredths;
    edited.right /= kHundredths;
    outcome.accepted = true;
    outcome.result = edited;
    return outcome;
}

zov_yemian_setup_dlg::zov_yemian_setup_dlg(QWidget* parent, Prompt* prompt)
    : QDialog(parent), prompt_(prompt) {
    setWindowTitle(Text(LayoutTextId::kPageSetupCaption));

    paperList_ = new QComboBox;
    paperList_->setObjectName(QStringLiteral("paperList"));
    // Each item carries its paper code as data; SetPageSetup finds it with findData and accept
    // reads it back.
    for (const PaperSize& paper : PaperSizes())
        paperList_->addItem(QString::fromUtf16(paper.text), paper.code);
    customSize_ = new QCheckBox(Text(LayoutTextId::kCustomSize));
    customSize_->setObjectName(QStringLiteral("customSize"));
    widthEdit_ = NumberEdit("widthEdit");
    heightEdit_ = NumberEdit("heightEdit");
    topEdit_ = NumberEdit("topEdit");
    bottomEdit_ = NumberEdit("bottomEdit");
    leftEdit_ = NumberEdit("leftEdit");
    rightEdit_ = NumberEdit("rightEdit");
    landscape_ = new QRadioButton(Text(LayoutTextId::kLandscape));
    landscape_->setObjectName(QStringLiteral("landscape"));
    portrait_ = new QRadioButton(Text(LayoutTextId::kPortrait));
    portrait_->setObjectName(QStringLiteral("portrait"));
    printerList_ = new QComboBox;
    printerList_->setObjectName(QStringLiteral("printerList"));
    // The printer list and its button stay disabled; this dialog does not choose the set-up's
    // printer.
    printerList_->setEnabled(false);
    printerProperties_ = new QPushButton(Text(LayoutTextId::kPrinterProperties));
    printerProperties_->setObjectName(QStringLiteral("printerProperties"));
    printerProperties_->setEnabled(false);

    auto* paperBox = new QGroupBox(Text(LayoutTextId::kPaperGroup));
    auto* paperGrid = new QGridLayout(paperBox);
    paperGrid->addWidget(new QLabel(Text(LayoutTextId::kPaperType)), 0, 0);
    paperGrid->addWidget(paperList_, 0, 1, 1, 4);
    paperGrid->addWidget(customSize_, 1, 0, 1, 5);
    // Puts a label, the edit and its unit label in three adjacent grid columns.
    const auto addLength = [](QGridLayout* grid, int row, int column, LayoutTextId label, QLineEdit* edit,
                              LayoutTextId unit) {
        grid->addWidget(new QLabel(Text(label)), row, column);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(new QLabel(Text(unit)), row, column + 2);
    };
    auto* sizeRow = new QGridLayout;
    addLength(sizeRow, 0, 0, LayoutTextId::kWidth, widthEdit_, LayoutTextId::kMillimetre);
    addLength(sizeRow, 0, 3, LayoutTextId::kHeight, heightEdit_, LayoutTextId::kMillimetre);
    paperGrid->addLayout(sizeRow, 2, 0, 1, 5);

    auto* marginBox = new QGroupBox(Text(LayoutTextId::kMarginGroup));
    auto* marginGrid = new QGridLayout(marginBox);
    addLength(marginGrid, 0, 0, LayoutTextId::kTopMargin, topEdit_, LayoutTextId::kHundredthMillimetre);
    addLength(marginGrid, 0, 3, LayoutTextId::kBottomMargin, bottomEdit_, LayoutTextId::kHundredthMillimetre);
    addLength(marginGrid, 1, 0, LayoutTextId::kLeftMargin, leftEdit_, LayoutTextId::kHundredthMillimetre);
    addLength(marginGrid, 1, 3, LayoutTextId::kRightMargin, rightEdit_, LayoutTextId::kHundredthMillimetre);

    auto* orientationBox = new QGroupBox(Text(LayoutTextId::kOrientationGroup));
    auto* orientationRow = new QHBoxLayout(orientationBox);
    orientationRow->addWidget(landscape_);
    orientationRow->addWidget(portrait_);
    orientationRow->addStretch();
    // The group makes landscape and portrait exclusive.
    auto* orientationGroup = new QButtonGroup(this);
    orientationGroup->addButton(landscape_);
    orientationGroup->addButton(portrait_);

    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(Text(LayoutTextId::kPrinter)));
    printerRow->addWidget(printerList_, 1);
    printerRow->addWidget(printerProperties_);

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(Text(LayoutTextId::kOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->addButton(Text(LayoutTextId::kCancel), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("cancelButton"));

    auto* main = new QVBoxLayout(this);
    main->addWidget(paperBox);
    main->addWidget(marginBox);
    main->addWidget(orientationBox);
    main->addLayout(printerRow);
    main->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &zov_yemian_setup_dlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &zov_yemian_setup_dlg::reject);
    connect(customSize_, &QCheckBox::clicked, this, [this] {
        // Reading the edits first, without reporting, keeps values typed so far when the box
        // flips; unreadable texts are skipped.
        ExchangeFromControls(false);
        edited_.is_size_zidingyi = customSize_->isChecked() ? 1 : 0;
        ApplyCustomSize();
    });
    // Choosing a paper rewrites all six edits from edited_, replacing any text typed since the
    // last read.
    connect(paperList_, &QComboBox::activated, this, [this] { ExchangeIntoControls(); });
    // Orientation clicks go straight into the working copy; no edit needs to be read.
    connect(landscape_, &QRadioButton::clicked, this, [this] { edited_.direction = PageSetup::kLandscape; });
    connect(portrait_, &QRadioButton::clicked, this, [this] { edited_.direction = PageSetup::kPortrait; });
    connect(printerProperties_, &QPushButton::clicked, this, &zov_yemian_setup_dlg::ShowPrinterProperties);

    // The local printers; the list shows its second entry, as the printer of the set-up is not chosen
    // here.
    for (const QString& name : QPrinterInfo::availablePrinterNames()) printerList_->addItem(name);
    printerList_->setCurrentIndex(printerList_->count() > 1 ? 1 : -1);

    // The dialog starts on a default record until the caller hands it one.
    SetPageSetup(PageSetup());
}

zov_yemian_setup_dlg::~zov_yemian_setup_dlg() = default;

void zov_yemian_setup_dlg::SetPageSetup(const PageSetup& setup) {
    edited_ = setup;
    edited_.top *= kHundredths;
    edited_.bottom *= kHundredths;
    edited_.left *= kHundredths;
    edited_.right *= kHundredths;
    const int index = paperList_->findData(edited_.type);
    // A paper code not in the list selects the first entry.
    paperList_->setCurrentIndex(index >= 0 ? index : 0);
    ExchangeIntoControls();
    landscape_->setChecked(edited_.direction == PageSetup::kLandscape);
    portrait_->setChecked(edited_.direction != PageSetup::kLandscape);
    customSize_->setChecked(edited_.is_size_zidingyi != 0);
    // setChecked does not emit clicked, so the enabled states are synced here by hand.
    ApplyCustomSize();
}

void zov_yemian_setup_dlg::ExchangeIntoControls() {
    widthEdit_->setText(NumberText(edited_.width));
    heightEdit_->setText(NumberText(edited_.height));
    topEdit_->setText(NumberText(edited_.top));
    bottomEdit_->setText(NumberText(edited_.bottom));
    leftEdit_->setText(NumberText(edited_.left));
    rightEdit_->setText(NumberText(edited_.right));
}

bool zov_yemian_setup_dlg::ExchangeFromControls(bool report) {
    // Pairs each edit with the field of the working copy it fills.
    const std::pair<QLineEdit*, double*> fields[] = {
        {widthEdit_, &edited_.width},   {heightEdit_, &edited_.height}, {topEdit_, &edited_.top},
        {bottomEdit_, &edited_.bottom}, {leftEdit_, &edited_.left},     {rightEdit_, &edited_.right},
    };
    for (const auto& [edit, value] : fields) {
        // A field whose text is not a finite number keeps its previous value.
        if (const std::optional<double> number = FiniteNumber(edit->text().trimmed())) {
            *value = *number;
        } else if (report) {
            // The first bad field stops the reading with focus and selection on it; fields before
            // it are already stored.
            Tell(LayoutText(LayoutTextId::kEnterNumber));
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    edited_.is_size_zidingyi = customSize_->isChecked() ? 1 : 0;
    return true;
}

void zov_yemian_setup_dlg::ApplyCustomSize() {
    const bool custom = customSize_->isChecked();
    widthEdit_->setEnabled(custom);
    heightEdit_->setEnabled(custom);
    paperList_->setEnabled(!custom);
}

void zov_yemian_setup_dlg::accept() {
    if (!ExchangeFromControls(true)) return;
    // With nothing selected the code is -1.
    const int selected = paperList_->currentIndex() >= 0 ? paperList_->currentData().toInt() : -1;
    const PageSetupOutcome outcome = FinishPageSetup(edited_, customSize_->isChecked(), selected);
    if (!outcome.accepted) {
        // A refused OK keeps the dialog open and result_ untouched.
        Tell(outcome.message);
        return;
    }
    result_ = outcome.result;
    QDialog::accept();
}

void zov_yemian_setup_dlg::ShowPrinterProperties() {
    // The printer's own property sheet is not reachable portably; its print dialog shows the printer's
    // options.
    QPrinter printer;
    // The printer is named from the list's current text, which is empty when nothing is selected.
    printer.setPrinterName(printerList_->currentText());
    QPrintDialog dialog(&printer, this);
    dialog.exec();
}

void zov_yemian_setup_dlg::Tell(const QString& text) {
    const QString caption = LayoutText(LayoutTextId::kPromptCaption);
    // Messages go through prompt_ when one was given, otherwise to a message box over this dialog,
    // with the same caption either way.
    if (prompt_ != nullptr) {
        prompt_->Message(text, caption, PromptIcon::kInformation);
    } else {
        QMessageBox::information(this, caption, text);
    }
}

}  // namespace quorvan
