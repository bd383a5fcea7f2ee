#pragma once
// The main window's ribbon, filled from the command table: an application button with its menu (the
// main category), then categories shown as tabs, each a row of panels holding buttons. Every button
// carries a command id; activating it (click, menu item or key tip) emits commandActivated with that id.
// Descriptions show in the buttons' tooltips under their title. Key tips: tapping Alt shows the key
// tips of the application button and of the categories; typing one opens it and shows the key tips of
// its buttons; typing a button's key tip activates it; Escape or a click leaves the mode. A right click
// shows no context menu; a double click on a category tab minimises or restores the ribbon.
// Captions are never cut: a category too wide for the ribbon puts its long captions on two or three
// lines, and what is still too wide scrolls sideways.

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QHBoxLayout;

namespace quorvan {

struct RibbonButton {
    int commandId = 0;
    QString text;              // as displayed; "&" marks the mnemonic letter ("&&" is a plain "&")
    QString description;       // tooltip body
    QString toolTipTitle;      // tooltip title; the text without its mnemonic mark when empty
    QString keyTip;            // letters typed in key-tip mode; empty = none
    QIcon icon;                // no icon = a text-only button
    bool large = true;         // large: icon above the text; small: icon beside it
    QList<RibbonButton> menu;  // the items of a menu button; empty for a plain button
};

class CZovRibbonBar : public QWidget {
    Q_OBJECT

  public:
    explicit CZovRibbonBar(QWidget* parent = nullptr);
    ~CZovRibbonBar() override;

    // The application button and the main category's menu: its buttons, then the bottom ones (exit).
    void SetApplicationButton(const QString& text, const QIcon& icon, const QString& keyTip);
    void AddMainButton(const RibbonButton& button);
    void AddMainBottomButton(const RibbonButton& button);

    // Categories and panels, numbered in the order they are added; an empty panel name shows untitled.
    int AddCategory(const QString& name, const QString& keyTip = QString());
    int AddPanel(int category, const QString& name);
    // False when the category or panel does not exist.
    bool AddButton(int category, int panel, const RibbonButton& button);

    int CategoryCount() const;
    QString CategoryName(int category) const;
    int PanelCount(int category) const;
    QString PanelName(int category, int panel) const;
    int ButtonCount(int category, int panel) const;

    void SetActiveCategory(int category);
    int ActiveCategory() const;
    // A minimised ribbon shows only its tabs.
    void SetMinimized(bool minimized);
    bool IsMinimized() const { return minimized_; }

    // Every button and menu item of a command follows these.
    void SetCommandEnabled(int commandId, bool enabled);
    bool IsCommandEnabled(int commandId) const;
    void SetCommandChecked(int commandId, bool checked);

    // Activates a command as a click would: emits commandActivated when some enabled button or menu
    // item carries it. False otherwise.
    bool ActivateCommand(int commandId);
    // The first button of a command (menu items excluded), nullptr when none.
    QAbstractButton* CommandButton(int commandId) const;
    QToolButton* ApplicationButton() const { return appButton_; }
    QMenu* ApplicationMenu() const { return appMenu_; }

    // Key-tip mode: 0 off, 1 showing the application button's and the categories' tips, 2 showing the
    // active category's button tips, 3 showing the tips of the open application menu.
    int KeyTipLevel() const { return keyTipLevel_; }
    void ShowKeyTips();
    void HideKeyTips();
    // Handles a typed key-tip letter (case-insensitive); true when it matched and acted.
    bool TypeKeyTip(const QString& letters);

  Q_SIGNALS:
    void commandActivated(int commandId);
    void minimizedChanged(bool minimized);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Item;
    struct Panel;
    struct Category;

    QToolButton* MakeButton(const RibbonButton& entry, int category);
    QAction* MakeAction(const RibbonButton& entry, QMenu* menu, int category);
    void Emit(int commandId);
    void ShowTipsFor(int level);
    void ClearTipLabels();
    void AddTipLabel(const QString& text, QWidget* parent, const QRect& under);
    void OpenApplicationMenu();
    // Puts the category's long captions on one line or, when its page is wider than the ribbon, on two
    // or three; the pages' height follows.
    void FitCategory(int category);
    void FitPageHeight();
    void FitCategories();

    QToolButton* appButton_ = nullptr;
    QString appKeyTip_;
    QMenu* appMenu_ = nullptr;
    QAction* bottomSeparator_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::vector<std::unique_ptr<Category>> categories_;
    std::vector<std::unique_ptr<Item>> items_;
    QString typed_;
    QList<QLabel*> tipLabels_;
    bool minimized_ = false;
    int keyTipLevel_ = 0;
    bool altAlone_ = false;
};

// A caption on two lines of about equal length (a break after "/" or before "(" preferred) or on three;
// captions of up to four characters stay on one line.
QString RibbonCaptionLines(const QString& caption, int lines);

// The text of a button without its mnemonic marks ("打开课程表(&O)..." → "打开课程表(O)...").
QString StripMnemonic(const QString& text);

}  // namespace quorvan
