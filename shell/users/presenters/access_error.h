#pragma once
// The program's usual box for a failed database or file access: "ADO访问出错:" followed by the error's
// source and description, captioned "错误提示".

#include <QString>

namespace quorvan {

class Prompt;

void ShowAccessError(Prompt& prompt, const QString& source, const QString& description);

}  // namespace quorvan
