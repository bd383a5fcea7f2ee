/*
 * Runs a fixed list of table and column checks over a JetDatabase held in memory, repairing each
 * check that fails before going on to the next. UpgradeJetSchema walks kSteps in order. Probe uses
 * TableOf and Comparable to decide whether a step already holds. RunRepair turns the step's
 * DdlColumn array into JetColumn values and either adds a table or appends columns. Every repair
 * changes the same database object, so later probes see earlier repairs, and a failed repair ends
 * the walk once its error is shown.
 */
#include "storage/jet/schema_upgrade.h"

#include <span>

#include "storage/jet/jet_database.h"
#include "storage/jet/jet_errors.h"

namespace quorvan {

namespace {

using jet::ColumnType;

// The kind of constant a probe compares its column with.
enum class Constant { kNone, kText, kNumber };
// What a failed probe leads to: a new table with the step's columns, or the step's columns
// appended to an existing table.
enum class Repair { kCreateTable, kAddColumns };

// One column as a repair declares it; one array can serve several steps, e.g. kJintie for five
// tables and kCoefficientTable for two.
struct DdlColumn {
    const char* name;
    ColumnType type;  // nvarchar(n) and TEXT(n) are text, int long, double double, datetime a date
};

// A probe for one table or one column, and the repair to run when it fails. The probe looks only
// at `column`, never at the other entries of `columns`. For step 21, a banzhuren table that has
// jieshu but no banzhuren_type fails the probe, and the repair then refuses because jieshu exists.
struct Step {
    const char* table;
    const char* column;  // null: the probe selects the whole table
    Constant constant;
    Repair repair;
    std::span<const DdlColumn> columns;  // of the created table, or added to the altered one
};

constexpr DdlColumn kJintieInfo[] = {
    {"ID", ColumnType::kText}, {"name", ColumnType::kText}, {"jiancheng", ColumnType::kText}};
constexpr DdlColumn kKejieInfo[] = {{"wubie", ColumnType::kLong},        {"kejie", ColumnType::kLong},
                                    {"title", ColumnType::kText},        {"fubiaoti", ColumnType::kText},
                                    {"dt_start", ColumnType::kDateTime}, {"dt_end", ColumnType::kDateTime}};
constexpr DdlColumn kZuhekeKecheng[] = {{"id", ColumnType::kText},
                                        {"teacher", ColumnType::kText},
                                        {"subject", ColumnType::kText},
                                        {"jiaoshi", ColumnType::kText}};
constexpr DdlColumn kZuhekeBanji[] = {{"id", ColumnType::kText}, {"banji", ColumnType::kText}};
constexpr DdlColumn kZuhekeId[] = {{"id", ColumnType::kText}, {"num", ColumnType::kLong}};
// zhicheng_info and banzhuren_type
constexpr DdlColumn kCoefficientTable[] = {{"id", ColumnType::kText},
                                           {"quancheng", ColumnType::kText},
                                           {"jiancheng", ColumnType::kText},
                                           {"xishu", ColumnType::kDouble}};
constexpr DdlColumn kRentoufeiFanwei[] = {{"id", ColumnType::kText},
                                          {"min_renshu", ColumnType::kLong},
                                          {"max_renshu", ColumnType::kLong},
                                          {"xishu", ColumnType::kDouble}};
constexpr DdlColumn kGudingTimeslice[] = {{"ts", ColumnType::kLong}};
constexpr DdlColumn kGradeText3[] = {{"grade", ColumnType::kText}};
constexpr DdlColumn kOtherId[] = {{"other_id", ColumnType::kText}};
constexpr DdlColumn kJintie[] = {{"jintie", ColumnType::kText}};
constexpr DdlColumn kTypeInt[] = {{"type", ColumnType::kLong}};
constexpr DdlColumn kColorInt[] = {{"color", ColumnType::kLong}};
constexpr DdlColumn kJibenNum[] = {{"jiben_num", ColumnType::kDouble}};
constexpr DdlColumn kBanzhurenType[] = {{"banzhuren_type", ColumnType::kText},
                                        {"jieshu", ColumnType::kDouble}};
constexpr DdlColumn kZhichengZhiwu[] = {{"zhicheng", ColumnType::kText}, {"zhiwu", ColumnType::kText}};
constexpr DdlColumn kRentoufeiXishu[] = {{"rentoufei_xishu", ColumnType::kDouble}};
constexpr DdlColumn kRenshuInt[] = {{"renshu", ColumnType::kLong}};
constexpr DdlColumn kXishuInt[] = {{"xishu", ColumnType::kLong}};

// The steps in their order; table and column names as the statements spell them.
constexpr Step kSteps[kSchemaUpgradeSteps] = {
    {"jintie_info", nullptr, Constant::kNone, Repair::kCreateTable, kJintieInfo},
    {"kejie_info", nullptr, Constant::kNone, Repair::kCreateTable, kKejieInfo},
    {"zuheke_kecheng", nullptr, Constant::kNone, Repair::kCreateTable, kZuhekeKecheng},
    {"zuheke_banji", nullptr, Constant::kNone, Repair::kCreateTable, kZuhekeBanji},
    {"zuheke_id", nullptr, Constant::kNone, Repair::kCreateTable, kZuhekeId},
    {"zhicheng_info", nullptr, Constant::kNone, Repair::kCreateTable, kCoefficientTable},
    {"banzhuren_type", nullptr, Constant::kNone, Repair::kCreateTable, kCoefficientTable},
    {"rentoufei_fanwei", nullptr, Constant::kNone, Repair::kCreateTable, kRentoufeiFanwei},
    {"TeacherInfo", "grade", Constant::kText, Repair::kAddColumns, kGradeText3},
    {"CourseAll", "other_id", Constant::kText, Repair::kAddColumns, kOtherId},
    {"CourseAll", "jintie", Constant::kText, Repair::kAddColumns, kJintie},
    {"TeacherXuanke", "jintie", Constant::kText, Repair::kAddColumns, kJintie},
    {"HebankeT", "jintie", Constant::kText, Repair::kAddColumns, kJintie},
    {"DanshuangkeT", "jintie", Constant::kText, Repair::kAddColumns, kJintie},
    {"zuheke_kecheng", "jintie", Constant::kText, Repair::kAddColumns, kJintie},
    {"JiaoyanzuInfo", "type", Constant::kNumber, Repair::kAddColumns, kTypeInt},
    {"Banzhuren_guding_timeslice", nullptr, Constant::kNone, Repair::kCreateTable, kGudingTimeslice},
    {"jintie_info", "color", Constant::kNumber, Repair::kAddColumns, kColorInt},
    {"jintie_info", "type", Constant::kNumber, Repair::kAddColumns, kTypeInt},
    {"TeacherInfo", "jiben_num", Constant::kNumber, Repair::kAddColumns, kJibenNum},
    {"banzhuren", "banzhuren_type", Constant::kText, Repair::kAddColumns, kBanzhurenType},
    {"TeacherInfo", "zhicheng", Constant::kText, Repair::kAddColumns, kZhichengZhiwu},
    {"GradeXuanke", "rentoufei_xishu", Constant::kNumber, Repair::kAddColumns, kRentoufeiXishu},
    {"SubjectInfo", "rentoufei_xishu", Constant::kNumber, Repair::kAddColumns, kRentoufeiXishu},
    {"zuheke_kecheng", "renshu", Constant::kNumber, Repair::kAddColumns, kRenshuInt},
    {"jintie_info", "xishu", Constant::kNumber, Repair::kAddColumns, kXishuInt},
    {"qingjiaxingzhi", "xishu", Constant::kNumber, Repair::kAddColumns, kXishuInt},
};

// The step whose failed probe is shown before its repair runs.
constexpr int kShownProbeStep = 3;

// Whether the engine compares a column of this type with the constant: texts with text constants,
// numbers, booleans and dates with numeric ones; binary data, OLE objects and replication ids with
// neither.
bool Comparable(ColumnType type, Constant constant) {
    // Memo counts as text; any type not listed compares with neither kind of constant.
    switch (type) {
        case ColumnType::kText:
        case ColumnType::kMemo:
            return constant == Constant::kText;
        case ColumnType::kBool:
        case ColumnType::kByte:
        case ColumnType::kInteger:
        case ColumnType::kLong:
        case ColumnType::kMoney:
        case ColumnType::kSingle:
        case ColumnType::kDouble:
        case ColumnType::kDateTime:
        case ColumnType::kNumeric:
            return constant == Constant::kNumber;
        default:
            return false;
    }
}

// Step literals are read as Latin-1 into the QString names the database looks up.
QString Name(const char* name) { return QString::fromLatin1(name); }

// The table a statement acts on, or null with the error.
JetTable* TableOf(JetDatabase& db, const Step& step, JetError& error) {
    JetTable* table = db.FindTable(Name(step.table));
    if (table == nullptr) {
        error = jet_errors::NoTable(Name(step.table));
        return nullptr;
    }
    // A table that exists but cannot be read fails like a missing one for probes and column
    // repairs. A create step on it then fails with TableExists, since FindTable still finds it.
    if (!table->readable) {
        error = jet_errors::UnreadableTable(table->name);
        return nullptr;
    }
    return table;
}

bool Probe(JetDatabase& db, const Step& step, JetError& error) {
    const JetTable* table = TableOf(db, step, error);
    // A missing or unreadable table fails the probe with TableOf's error; a whole-table step
    // passes as soon as the table is found, whatever its columns.
    if (table == nullptr || step.column == nullptr) return table != nullptr;
    const int column = table->FindColumn(Name(step.column));
    if (column < 0) {
        error = jet_errors::NoParameterValue(table->name, Name(step.column));
        return false;
    }
    // A column that exists with the wrong kind fails too, e.g. a numeric grade column in
    // TeacherInfo for step 9. Its repair then finds grade present and fails with FieldExists,
    // ending the upgrade.
    if (!Comparable(table->columns[column].type, step.constant)) {
        error = jet_errors::TypeMismatch(table->name, table->columns[column].name);
        return false;
    }
    return true;
}

bool RunRepair(JetDatabase& db, const Step& step, JetError& error) {
    QList<JetColumn> columns;
    // The list is built before the branch because both repairs use it, in the order of the step's
    // array.
    for (const DdlColumn& c : step.columns) columns.append(JetColumn{Name(c.name), c.type});
    if (step.repair == Repair::kCreateTable) {
        // Checked without TableOf, so an unreadable table also counts as present.
        if (const JetTable* held = db.FindTable(Name(step.table))) {
            error = jet_errors::TableExists(held->name);
            return false;
        }
        db.AddTable(Name(step.table), columns);
        return true;
    }
    JetTable* table = TableOf(db, step, error);
    if (table == nullptr) return false;
    // One statement adds all its columns or none.
    for (const JetColumn& c : columns) {
        // Every column is checked before any is added, so a FieldExists failure leaves the table
        // as it was.
        if (table->FindColumn(c.name) >= 0) {
            error = jet_errors::FieldExists(table->name, c.name);
            return false;
        }
    }
    for (const JetColumn& c : columns) JetDatabase::AddColumn(*table, c);
    return true;
}

}  // namespace

// Each step gets a fresh JetError, so a shown error always belongs to the step being run. On step
// 3 the probe's error is shown first, and a failing repair then writes over the same object, so a
// failing step 3 shows two boxes.
bool UpgradeJetSchema(JetDatabase& db, Prompt* prompt, QList<int>* repaired) {
    // Steps run strictly by number because later ones build on earlier ones: step 1 creates
    // jintie_info with three columns, and steps 18, 19 and 26 then add color, type and xishu to
    // it; step 3 likewise creates zuheke_kecheng, which steps 15 and 25 extend.
    for (int number = 1; number <= kSchemaUpgradeSteps; ++number) {
        const Step& step = kSteps[number - 1];
        JetError error;
        if (Probe(db, step, error)) continue;
        if (number == kShownProbeStep) ShowAdoError(prompt, error);
        if (!RunRepair(db, step, error)) {
            ShowAdoError(prompt, error);
            return false;
        }
        // Numbers arrive in ascending order, one per successful repair; steps whose probe passed
        // are not listed.
        if (repaired != nullptr) repaired->append(number);
    }
    return true;
}

}  // namespace quorvan
