#pragma once
// Every command of the main window as data, in ribbon order: its category and panel, id, symbol,
// ribbon text (an ampersand marks the mnemonic), description ("description\ntooltip title", empty when
// the command has none), key tip, and what it does. Rows that open a form name the form's title, by
// which an open form is found again. The ribbon is built from these rows; a form or dialog row shows
// only once its form or dialog is registered (CommandHandlers).

#include <QString>
#include <span>

namespace quorvan {

enum class CommandAction {
    kNewTimetable,
    kOpenTimetable,
    kSaveTimetable,
    kSaveTimetableAs,
    kExit,
    kForm,    // opens the form named by the row's title
    kDialog,  // runs a modal dialog
    kAbout,
    kFileAssociations,
    kLookMenu,  // the menu of application looks
    kWebView,   // the web page; no ribbon button
};

// Command ids the shell handles itself.
enum CommandId : int {
    kIdNewRuz = 33890,
    kIdOpenRuz = 33891,
    kIdSaveRuz = 33892,
    kIdSaveAsRuz = 33893,
    kIdAppExit = 57665,
    kIdAppAbout = 57664,
    kIdSetZhuti = 32815,
    kIdSetCourseCtrlColor = 32786,
    kIdUserInfo = 32846,
    kIdSetWenjianGuanlian = 32883,
    kIdWebView = 32888,
    kIdPaike = 32804,
    // The windows dialog of the tabbed area, reached from the tab bar's document menu.
    kIdWindowsDialog = 131,
};

// The category of the timetable file commands, shown as the ribbon's application menu.
inline constexpr char16_t kMainCategory[] = u"文件";
// The panel name of the rows of the main category.
inline constexpr char16_t kMainPanel[] = u"main";
// The key tip of the application button.
inline constexpr char16_t kMainKeyTip[] = u"F";

struct CommandRow {
    const char16_t* category;
    const char16_t* panel;  // empty: an untitled panel
    int id;                 // 0 for the look menu, which is no command of its own
    const char* symbol;
    const char16_t* text;
    const char16_t* description;
    const char16_t* formTitle;  // the form's title for kForm rows
    const char16_t* keyTip;
    CommandAction action;

    QString Category() const { return QString::fromUtf16(category); }
    QString Panel() const { return QString::fromUtf16(panel); }
    QString Text() const { return QString::fromUtf16(text); }
    QString FormTitle() const { return QString::fromUtf16(formTitle); }
    QString KeyTip() const { return QString::fromUtf16(keyTip); }
    // The description: the text of the description string before its line break (all of it without one).
    QString Description() const;
    // The tooltip title: the text after the line break; empty without one.
    QString TooltipTitle() const;
    // Whether the ribbon offers the row (the web view is reached only through the old menu).
    bool InRibbon() const { return action != CommandAction::kWebView; }
};

// All rows, in ribbon order, the web view last.
std::span<const CommandRow> CommandTable();
// The row of a command id; null when none has it.
const CommandRow* FindCommand(int id);

// One application look of the look menu.
struct LookRow {
    int id;
    const char16_t* text;
};
// The looks in the order of the menu.
std::span<const LookRow> LookMenuRows();
// The text of the look menu button and its key tip.
inline constexpr char16_t kLookMenuText[] = u"设置主题";
inline constexpr char16_t kLookMenuKeyTip[] = u"S";

}  // namespace quorvan
