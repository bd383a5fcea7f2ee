#pragma once
// The program speaks Chinese (China) on every machine, whatever its LANG: the default locale (dates,
// numbers and the languages of file-type names), Qt's own Chinese texts (standard buttons, file
// dialogs) and the few texts of Qt's file dialogs that its Chinese file lacks. Run once at start-up,
// after the application object exists; running it again changes nothing.

namespace quorvan {

void UseChineseLocale();

}  // namespace quorvan
