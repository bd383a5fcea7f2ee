/*
 * Builds the errors of the database road in the shape the engine reports them. Each one has the
 * source "Jet", a Chinese description naming the table, column or path involved, and the system
 * text of the general failure code. ShowAdoError turns one of them into a warning box through the
 * prompt.
 */
#include "storage/jet/jet_errors.h"

#include "platform/prompt.h"

namespace quorvan {

namespace {

// Errors of the engine arrive with the general failure code, whose system text this is.
JetError EngineError(const QString& description) {
    return JetError{QStringLiteral("Jet"), description, QStringLiteral("未指定的错误")};
}

}  // namespace

namespace jet_errors {

// The table name is inserted as given by the query, not as stored, since the table was not found.
JetError NoTable(const QString& table) {
    return EngineError(
        QStringLiteral("找不到输入表或查询 '%1'。确定它是否存在,以及它的名称的拼写是否正确。").arg(table));
}

JetError UnreadableTable(const QString& table) {
    return EngineError(QStringLiteral("不能读取表 '%1',数据库文件可能已经损坏。").arg(table));
}

JetError NoParameterValue(const QString& table, const QString& column) {
    return EngineError(
        QStringLiteral("至少一个参数没有被指定值 (表 '%1' 中没有字段 '%2')。").arg(table, column));
}

JetError TypeMismatch(const QString& table, const QString& column) {
    return EngineError(
        QStringLiteral("标准表达式中数据类型不匹配 (表 '%1' 的字段 '%2')。").arg(table, column));
}

JetError TableExists(const QString& table) {
    return EngineError(QStringLiteral("表 '%1' 已存在。").arg(table));
}

JetError FieldExists(const QString& table, const QString& column) {
    // Unlike the other two-name errors, the column fills %1 and the table %2, because the text
    // names the field first.
    return EngineError(QStringLiteral("字段 '%1' 已经存在于表 '%2' 中。").arg(column, table));
}

JetError NoField(const QString& table, const QString& column) {
    return EngineError(
        QStringLiteral("在对应所需名称或序数的集合中,未找到项目 '%1' (表 '%2')。").arg(column, table));
}

JetError NotDatabase(const QString& path) {
    return EngineError(QStringLiteral("不可识别的数据库格式 '%1'。").arg(path));
}

JetError Damaged(const QString& path) {
    return EngineError(QStringLiteral("数据库 '%1' 已经损坏,不能读取。").arg(path));
}

JetError NoReaderProgram(const QString& program) {
    return EngineError(QStringLiteral("不能运行数据库读取程序 '%1'。").arg(program));
}

}  // namespace jet_errors

// With a null prompt the error is dropped here; nothing else records it.
void ShowAdoError(Prompt* prompt, const JetError& error) {
    if (prompt != nullptr) {
        prompt->Show(AdoErrorText(error), QStringLiteral("错误提示"), PromptButtons::kOk,
                     PromptIcon::kWarning);
    }
}

}  // namespace quorvan
