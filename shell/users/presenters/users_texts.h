#pragma once
// The texts of the login and user-management dialogs, exactly as the user sees them.

#include <QString>

namespace quorvan::users_text {

// Login.
inline QString LoginCaption() { return QStringLiteral("用户登陆--Quorvan"); }
inline QString LoginButton() { return QStringLiteral("登陆"); }
inline QString CancelButton() { return QStringLiteral("取消"); }
inline QString NameLabel() { return QStringLiteral("用户名"); }
inline QString PasswordLabel() { return QStringLiteral("密 码"); }
inline QString FatalCaption() { return QStringLiteral("错误--Quorvan"); }
inline QString FatalOpenFailed() {
    return QStringLiteral("出现致命错误,程序不能继续运行,\r\n可能文件丢失 03!\r\n");
}
// The store's own reason, on a line of its own after the fatal text and the path; empty without one.
inline QString FatalReason(const QString& reason) {
    return reason.isEmpty() ? QString() : QStringLiteral("\r\n原因:") + reason;
}
inline QString FatalReadFailed() {
    return QStringLiteral("出现致命错误,程序不能继续运行,\r\n可能文件丢失! ");
}
inline QString EnterUserName() { return QStringLiteral("请输入用户名!"); }
inline QString NoSuchUser() { return QStringLiteral("此用户不存在!"); }
inline QString WrongPassword() { return QStringLiteral("密码不正确!"); }
inline QString Hint() { return QStringLiteral("提示"); }
// Told once to the administrator after a legacy users file was imported.
inline QString LegacyFileImported(const QString& renamedPath) {
    return QStringLiteral("旧版本的用户文件已导入,原文件已改名为:\r\n") + renamedPath +
           QStringLiteral("\r\n该文件中的密码是明文保存的,可以删除该文件。");
}

// The program's box for errors of the database and file layers.
inline QString AccessErrorPrefix() { return QStringLiteral("ADO访问出错:"); }
inline QString AccessErrorCaption() { return QStringLiteral("错误提示"); }

// User management.
inline QString ManagementCaption() { return QStringLiteral("用户管理"); }
inline QString AddUserButton() { return QStringLiteral("增加用户"); }
inline QString DeleteUserButton() { return QStringLiteral("删除用户"); }
inline QString SaveButton() { return QStringLiteral("保 存"); }
inline QString PasswordBoxLabel() { return QStringLiteral("密码"); }
inline QString ConfirmLabel() { return QStringLiteral("确认密码"); }
inline QString TypeLabel() { return QStringLiteral("用户类型"); }
inline QString TypeColumn() { return QStringLiteral("类型"); }
inline QString MaskedPassword() { return QStringLiteral("******"); }
inline QString NameEmpty() { return QStringLiteral("用户名不能为空!"); }
inline QString ChooseType() { return QStringLiteral("请选择用户类型!"); }
inline QString PasswordsDiffer() { return QStringLiteral("您两次输入的密码不一致"); }
inline QString EmptyPasswordQuestion() { return QStringLiteral("确定密码为空吗?"); }
inline QString QuestionCaption() { return QStringLiteral("提示"); }
inline QString CannotConnect() { return QStringLiteral("不能连接数据库:"); }
inline QString ErrorCaption() { return QStringLiteral("错误"); }
inline QString AdministratorsOnly() { return QStringLiteral("只有超级管理员和管理员才能管理登陆用户!"); }

}  // namespace quorvan::users_text
