/*
 * Edits a copy of the print parameters together with a term and an execution date, and hands them
 * back only after OK succeeds. The constructor builds every widget, records each real-valued field
 * in numbers_ as a line edit paired with the member of canshu_ it feeds, then calls FillFields to
 * show the current values and FitToScreen to size the window. Check boxes, font buttons and the
 * logo chooser write canshu_ as soon as they change, while typed fields reach canshu_, term_ and
 * date_ only in TakeFields, which accept runs before FinishTableParameters may refuse.
 * Parameters() and Date() read the result afterwards.
 */
#include "print/views/print_table_params_dlg.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/course_file_dialog.h"
#include "controls/layout/qt_font.h"
#include "controls/number_spin.h"
#include "controls/zov_check_box.h"
#include "controls/zov_group_box.h"
#include "controls/zov_spin_ctrl.h"
#include "controls/zov_static.h"
#include "document/course_doc.h"
#include "platform/finite_number.h"
#include "platform/prompt.h"
#include "print/layout/print_settings.h"

namespace quorvan {

namespace {

// The arrows of the relative sizes, line widths and shares step by a tenth; those of the sizes and
// spacings in millimetres by one, up to this.
constexpr double kRatioStep = 0.1;
// Upper bound of the width, the height and both spacings.
constexpr double kMillimetreLimit = 1000.0;

}  // namespace

CSetCourseBiaoDayingInfo::CSetCourseBiaoDayingInfo(const CCourseDoc& /*doc*/, const jgPrintCanshu& parameters,
                                                   const OleDate& date, QWidget* parent, Prompt* prompt,
                                                   CourseFileChooser* chooser)
    : CZovDialog(parent), canshu_(parameters), date_(date), prompt_(prompt), chooser_(chooser) {
    setWindowTitle(QStringLiteral("表参数设置"));
    // The term in force: the timetable's name until this dialog set another.
    term_ = parameters.zhutitle_text;
    // The fields scroll in a body of their own (the dialog is taller than a laptop screen); OK and Cancel
    // stay below it.
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("body"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* root = new QVBoxLayout(body);
    root->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    // Widgets made with the dialog as parent move to body once their layout sits in root, since Qt
    // reparents a layout's widgets to the widget that layout is installed on; findChild from the
    // dialog still reaches them because it searches recursively.
    termEdit_ = new QLineEdit(this);
    termEdit_->setObjectName(QStringLiteral("term"));
    dateEdit_ = new QDateEdit(this);
    dateEdit_->setCalendarPopup(true);
    dateEdit_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    top->addWidget(new CZovStatic(QStringLiteral("学期"), this));
    top->addWidget(termEdit_, 1);
    top->addWidget(new CZovStatic(QStringLiteral("执行日期"), this));
    top->addWidget(dateEdit_);
    root->addLayout(top);

    auto* fonts = new CZovGroupBox(QStringLiteral("设置课程表字体"), this);
    auto* fontRow = new QHBoxLayout(fonts);
    // Each button opens the font dialog on the LogFont it is bound to; target points into canshu_,
    // which lives as long as the dialog, and a cancelled font dialog leaves the font as it was.
    const auto fontButton = [this, fonts, fontRow](const QString& text, LogFont* target) {
        auto* b = new QPushButton(text, fonts);
        fontRow->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, target] {
            bool ok = false;
            const QFont chosen =
                QFontDialog::getFont(&ok, QFontFromLogFont(*target, LogFontPixelHeight(*target)), this);
            if (ok) *target = LogFontFromQFont(chosen, *target);
        });
    };
    fontButton(QStringLiteral("主标题"), &canshu_.fonts.zhulf);
    fontButton(QStringLiteral("课节主标题"), &canshu_.fonts.kejiezhu);
    fontButton(QStringLiteral("课节副标题"), &canshu_.fonts.kejiefu);
    fontButton(QStringLiteral("课节副标题2"), &canshu_.fonts.kejiefu2);
    fontButton(QStringLiteral("备注栏字体"), &canshu_.fonts.beizhu);
    auto* automatic = new CZovCheckBox(QStringLiteral("自动"), fonts);
    automatic->setChecked(canshu_.fonts.zidong != 0);
    // Written at once, not on OK, like the display switches below.
    connect(automatic, &QCheckBox::toggled, this, [this](bool on) { canshu_.fonts.zidong = on ? 1 : 0; });
    fontRow->addWidget(automatic);
    root->addWidget(fonts);

    auto* ratios = new CZovGroupBox(QStringLiteral("表格各项大小比值"), this);
    // Made only for AddNumber, which reads the group box's layout back as a QGridLayout; every box
    // passed to AddNumber needs one.
    new QGridLayout(ratios);
    // Six to a row, so that the dialog fits a laptop's screen.
    const struct {
        const char16_t* label;
        double* target;
        const char* name;
        double minimum, maximum;
    } ratioFields[] = {
        {u"主标题高度", &canshu_.zhutitleHeight, "zhutitleHeight", 0.0, 2.0},
        {u"副标题高度", &canshu_.futitleHeight, "futitleHeight", 0.0, 2.0},
        {u"表头高度", &canshu_.headHeight, "headHeight", 0.0, 2.0},
        {u"表头宽度", &canshu_.headWidth, "headWidth", 0.0, 2.0},
        {u"星期宽度", &canshu_.xingqiWidth, "xingqiWidth", 0.0, 2.0},
        {u"课节高度", &canshu_.kejieHeight, "kejieHeight", 0.0, 2.0},
        {u"午别宽度", &canshu_.wubieWidth, "wubieWidth", 0.0, 2.0},
        {u"分隔高度", &canshu_.fengeHeight, "fengeHeight", 0.0, 2.0},
        {u"备注栏高度", &canshu_.beizhu_height, "beizhu_height", 0.0, 3.0},
        {u"中间线的粗细", &canshu_.line_width, "line_width", 1.0, 10.0},
        {u"外边框线的粗细", &canshu_.line_biankuang_width, "line_biankuang_width", 1.0, 10.0},
    };
    constexpr int kRatiosPerRow = 6;
    int ratioAt = 0;
    for (const auto& f : ratioFields) {
        // The label goes to column 2·(i mod 6) and the field beside it, rows starting at 1: the
        // eighth field (ratioAt 7) lands on row 2 with its label in column 2 and field in column
        // 3, and the eleven fields fill rows 1 and 2.
        AddNumber(ratios, QString::fromUtf16(f.label), f.target, f.name, f.minimum, f.maximum, kRatioStep,
                  1 + ratioAt / kRatiosPerRow, 2 * (ratioAt % kRatiosPerRow));
        ++ratioAt;
    }
    root->addWidget(ratios);

    auto* size = new CZovGroupBox(QStringLiteral("每个课表大小(单位:毫米)"), this);
    auto* sizeGrid = new QGridLayout(size);
    // The count per sheet stays text in pageSize_ and is read as an integer only in TakeFields.
    pageSize_ = new QLineEdit(size);
    pageSize_->setObjectName(QStringLiteral("page_size"));
    pageSize_->setMaximumWidth(60);
    pageSizeSpin_ = NumberSpin(pageSize_, size, 1, 10);
    pageSizeSpin_->setObjectName(QStringLiteral("page_size_arrows"));
    auto* pageSizeCell = new QHBoxLayout;
    pageSizeCell->setSpacing(0);
    pageSizeCell->addWidget(pageSize_);
    pageSizeCell->addWidget(pageSizeSpin_);
    pageSizeCell->addStretch(1);
    sizeGrid->addWidget(new CZovStatic(QStringLiteral("每页纸打印课表个数:"), size), 0, 0);
    sizeGrid->addLayout(pageSizeCell, 0, 1);
    custom_ = new CZovCheckBox(QStringLiteral("自定义课表大小"), size);
    custom_->setObjectName(QStringLiteral("custom_size"));
    sizeGrid->addWidget(custom_, 0, 2);
    // The width and height on the row of the count, so that the dialog fits a laptop's screen.
    AddNumber(size, QStringLiteral("宽"), &canshu_.width, "width", 0.0, kMillimetreLimit, 1.0, 0, 3);
    // Label in column 5 and field in column 6; with the width at 3 and 4 they follow the count
    // (columns 0 and 1) and the check box (column 2) on row 0.
    AddNumber(size, QStringLiteral("高"), &canshu_.height, "height", 0.0, kMillimetreLimit, 1.0, 0, 5);
    // These lookups rely on AddNumber having named each text box after its field, and must come
    // before ApplySizing, which dereferences both.
    widthEdit_ = findChild<QLineEdit*>(QStringLiteral("width"));
    heightEdit_ = findChild<QLineEdit*>(QStringLiteral("height"));
    connect(custom_, &QCheckBox::toggled, this, [this](bool on) {
        // Checked means a custom size, stored as is_wh_auto 0; the enabled fields switch at once.
        canshu_.is_wh_auto = on ? 0 : 1;
        ApplySizing();
    });
    // The sizes and the spacings side by side.
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(size, 1);
    root->addLayout(sizeRow);

    auto* gaps = new CZovGroupBox(QStringLiteral("表与表之间的间距(单位:毫米)"), this);
    // Default placement: each AddNumber adds a label and a field, so the first field takes row 1,
    // columns 0 and 1, and the second row 1, columns 2 and 3.
    new QGridLayout(gaps);
    AddNumber(gaps, QStringLiteral("行间距"), &canshu_.jianju_row, "jianju_row", 0.0, kMillimetreLimit, 1.0);
    AddNumber(gaps, QStringLiteral("列间距"), &canshu_.jianju_col, "jianju_col", 0.0, kMillimetreLimit, 1.0);
    sizeRow->addWidget(gaps);

    auto* show = new CZovGroupBox(QStringLiteral("显示参数"), this);
    auto* showGrid = new QGridLayout(show);
    const std::pair<const char16_t*, int*> switches[] = {
        {u"只显示科目", &canshu_.onlysubject},          {u"显示节数", &canshu_.zongjieshu},
        {u"任教学科", &canshu_.renjiaoxueke},           {u"晚自习只显示教师", &canshu_.wanzixiteacher},
        {u"显示课节时间", &canshu_.kejie_time},         {u"备注添加津贴课时", &canshu_.jintie},
        {u"课节显示津贴标注", &canshu_.display_jintie},
    };
    int n = 0;
    for (const auto& [text, member] : switches) {
        auto* box = new CZovCheckBox(QString::fromUtf16(text), show);
        box->setChecked(*member != 0);
        int* target = member;
        // Each box writes its int member as 1 or 0 on every toggle, so a caller reading
        // Parameters() after Cancel still sees these changes.
        connect(box, &QCheckBox::toggled, this, [target](bool on) { *target = on ? 1 : 0; });
        // Three to a row: the seven switches fill rows 0 and 1 and put the last alone at row 2,
        // column 0.
        showGrid->addWidget(box, n / 3, n % 3);
        ++n;
    }
    // The switches in three columns beside the shares of the first line.
    auto* showRow = new QHBoxLayout;
    showRow->addWidget(show);
    root->addLayout(showRow);

    auto* shares = new CZovGroupBox(
        QStringLiteral("课节中主标题占课节总高度的比例（主标题就是课节中第一行，一般用于显示科目名称）"),
        this);
    // Needed by AddNumber as above; the three fields land on row 1 with labels in columns 0, 2 and
    // 4.
    new QGridLayout(shares);
    AddNumber(shares, QStringLiteral("只有1行"), &canshu_.kejie_zhu_rct_bili_1, "bili_1", 0.0, 1.0,
              kRatioStep);
    AddNumber(shares, QStringLiteral("有2行的课节"), &canshu_.kejie_zhu_rct_bili_2, "bili_2", 0.0, 1.0,
              kRatioStep);
    AddNumber(shares, QStringLiteral("有3行的课节"), &canshu_.kejie_zhu_rct_bili_3, "bili_3", 0.0, 1.0,
              kRatioStep);
    showRow->addWidget(shares, 1);

    // The logo and the remark side by side.
    auto* logoRow = new QHBoxLayout;
    logoEdit_ = new QLineEdit(this);
    logoEdit_->setObjectName(QStringLiteral("logo"));
    auto* choose = new QPushButton(QStringLiteral("选择"), this);
    logoRow->addWidget(new CZovStatic(QStringLiteral("设置LOGO(图片路径)"), this), 0, Qt::AlignTop);
    logoRow->addWidget(logoEdit_, 1, Qt::AlignTop);
    logoRow->addWidget(choose, 0, Qt::AlignTop);
    connect(choose, &QPushButton::clicked, this, &CSetCourseBiaoDayingInfo::ChooseLogo);
    logoRow->addWidget(new CZovStatic(QStringLiteral("设置备注"), this), 0, Qt::AlignTop);
    remark_ = new QPlainTextEdit(this);
    remark_->setObjectName(QStringLiteral("remark"));
    remark_->setMaximumHeight(60);
    logoRow->addWidget(remark_, 1);
    root->addLayout(logoRow);
    // The fields keep the room they want (measured in the fonts they show with) and scroll up and down:
    // the dialog is never narrower than they are.
    ensurePolished();
    // Fixing the minimum size makes the scroll area scroll the body instead of squeezing it.
    body->setMinimumSize(body->sizeHint());
    scroll->setWidget(body);
    // The dialog's own background shows through, as under fields that do not scroll.
    body->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The body's width plus a vertical scroll bar, because the horizontal bar is off and the
    // vertical one may appear.
    scroll->setMinimumWidth(body->minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // Neither button is auto-default, so Enter in a field does not press one through that route.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // accept is the override below, so OK goes through TakeFields and FinishTableParameters before
    // the dialog closes.
    connect(ok, &QPushButton::clicked, this, &CSetCourseBiaoDayingInfo::accept);
    connect(cancel, &QPushButton::clicked, this, &CSetCourseBiaoDayingInfo::reject);
    // FillFields comes last because it needs every field created; setting custom_ there may fire
    // its toggled handler, and it calls ApplySizing itself either way.
    FillFields();
    FitToScreen(*body, *buttons);
}

void CSetCourseBiaoDayingInfo::FitToScreen(const QWidget& body, const QLayout& buttons) {
    // As large as the body wants, within the screen less its frame and title bar; the body scrolls when
    // the screen is smaller.
    const QSize windowFrame(16, 64);
    const QMargins margins = layout()->contentsMargins();
    // For example a body of 900 by 1200 with a 17-pixel scroll bar, margins of 11, spacing 6 and a
    // 30-pixel button row wants 939 by 1258; on an available area of 1920 by 1040 the room is 1904
    // by 976, so the dialog opens at 939 by 976 and the body scrolls.
    const QSize wanted(body.minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           margins.left() + margins.right(),
                       body.minimumHeight() + layout()->spacing() + buttons.sizeHint().height() +
                           margins.top() + margins.bottom());
    // The screen of the window the dialog opens over.
    const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    // Falls back to the primary screen, and with no screen at all to the wanted size unbounded.
    if (shown == nullptr) shown = QGuiApplication::primaryScreen();
    if (shown == nullptr) {
        resize(wanted);
        return;
    }
    const QSize room = shown->availableGeometry().size() - windowFrame;
    resize(wanted.boundedTo(room));
}

void CSetCourseBiaoDayingInfo::AddNumber(QWidget* parent, const QString& label, double* target,
                                         const char* name, double minimum, double maximum, double step,
                                         int row, int column) {
    // The parent must already own a QGridLayout, because the static cast does not check.
    auto* grid = static_cast<QGridLayout*>(parent->layout());
    // The number of items already in the grid; each call adds two, so this serves as the field
    // index for default placement.
    const int at = grid->count();
    // The field and its arrows are one control; its text box carries the field's name.
    auto* spin = new CZovSpinCtrl(parent);
    spin->SetRange(minimum, maximum);
    spin->SetStep(step);
    spin->setObjectName(QString::fromLatin1(name) + QStringLiteral("_arrows"));
    spin->setMinimumWidth(70);
    spin->setMaximumWidth(80);
    // The spin control's first QLineEdit child is its text box; naming it after the field lets
    // findChild and tests reach it.
    auto* edit = spin->findChild<QLineEdit*>();
    edit->setObjectName(QString::fromLatin1(name));
    // With row left at -1 the place is derived from the count: at 6 gives row 1, column 6 (the
    // fourth field), at 8 gives row 2, column 0.
    if (row < 0) {
        row = 1 + at / 8;
        column = at % 8;
    }
    const int col = column;
    grid->addWidget(new CZovStatic(label, parent), row, col);
    grid->addWidget(spin, row, col + 1);
    // numbers_ is what FillFields and TakeFields walk, so a field not added here is neither shown
    // nor read back.
    numbers_.insert(edit, target);
}

void CSetCourseBiaoDayingInfo::FillFields() {
    termEdit_->setText(term_);
    const QDate d = date_.ToDate();
    // An invalid date shows as today; date_ itself changes only in TakeFields.
    dateEdit_->setDate(d.isValid() ? d : QDate::currentDate());
    // The numbers open with the two decimals their arrows write.
    for (auto it = numbers_.begin(); it != numbers_.end(); ++it) it.key()->setText(SpinText(*it.value()));
    pageSize_->setText(QString::number(canshu_.page_size));
    custom_->setChecked(canshu_.is_wh_auto == 0);
    logoEdit_->setText(canshu_.logo_str);
    // Shown with plain line breaks; TakeFields turns them back into CR LF.
    remark_->setPlainText(RemarkLines(canshu_.beizhu_text).join(QLatin1Char('\n')));
    ApplySizing();
}

void CSetCourseBiaoDayingInfo::ApplySizing() {
    const bool custom = canshu_.is_wh_auto == 0;
    // Enabling the spin control, the edit's parent, covers its text box and arrows together;
    // custom size and count per sheet are never enabled at the same time.
    widthEdit_->parentWidget()->setEnabled(custom);
    heightEdit_->parentWidget()->setEnabled(custom);
    pageSize_->setEnabled(!custom);
    pageSizeSpin_->setEnabled(!custom);
}

bool CSetCourseBiaoDayingInfo::TakeFields() {
    // Walks numbers_ in key order, that is by pointer value and not on-screen order; the first
    // field that is not a finite number takes focus and stops the walk, with the fields before it
    // already written into canshu_.
    for (auto it = numbers_.begin(); it != numbers_.end(); ++it) {
        const std::optional<double> v = FiniteNumber(it.key()->text().trimmed());
        if (!v) {
            Tell(QStringLiteral("请输入一个数字。"));
            it.key()->setFocus();
            return false;
        }
        *it.value() = *v;
    }
    bool ok = false;
    // Only integer text is accepted: an empty entry or one like 3.5 is refused.
    const int perSheet = pageSize_->text().trimmed().toInt(&ok);
    if (!ok) {
        Tell(QStringLiteral("请输入一个整数。"));
        pageSize_->setFocus();
        return false;
    }
    canshu_.page_size = perSheet;
    term_ = termEdit_->text();
    date_ = OleDate::FromDate(dateEdit_->date().year(), dateEdit_->date().month(), dateEdit_->date().day());
    canshu_.logo_str = logoEdit_->text();
    // Line breaks are handed back as CR LF, one break each in the remark file.
    canshu_.beizhu_text = remark_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return true;
}

void CSetCourseBiaoDayingInfo::ChooseLogo() {
    CCourseFileDlg own(this);
    // The local dialog is used only when no chooser was passed in; a cancelled choice, with no
    // path, changes nothing.
    CourseFileChooser& chooser = chooser_ != nullptr ? *chooser_ : own;
    CourseFileRequest request = CourseFileRequest::ForMode(
        true, QString(), QStringLiteral("*.bmp"),
        QStringLiteral("支持的图片类型(bmp,jpg,jpegpng,gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif||"));
    request.title = QStringLiteral("选择单位Logo");
    request.okText = QStringLiteral("选择");
    const std::optional<QString> path = chooser.Choose(request);
    if (!path) return;
    // A path that is not an existing regular file is reported and nothing is stored.
    if (!QFileInfo(*path).isFile()) {
        Tell(*path + QStringLiteral(" 不存在!"));
        return;
    }
    // What was typed stays: only the logo path and picture change.
    canshu_.logo_str = *path;
    logoEdit_->setText(*path);
    canshu_.logo.LoadFile(*path);
}

void CSetCourseBiaoDayingInfo::accept() {
    if (!TakeFields()) return;
    // An empty answer accepts; any other text is the refusal, shown while the dialog stays open.
    const QString refused = FinishTableParameters(canshu_, term_, date_);
    if (!refused.isEmpty()) {
        Tell(refused);
        return;
    }
    QDialog::accept();
}

void CSetCourseBiaoDayingInfo::Tell(const QString& text) {
    // Refusals go to the program's prompt as a warning when one was given, otherwise to a warning
    // box titled with the application name.
    if (prompt_ != nullptr) {
        prompt_->Message(text, QString(), PromptIcon::kWarning);
    } else {
        QMessageBox::warning(this, QApplication::applicationName(), text);
    }
}

}  // namespace quorvan
