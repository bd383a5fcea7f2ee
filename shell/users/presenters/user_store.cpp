#include "shell/users/presenters/user_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <utility>
#include <vector>

#include "shell/users/presenters/legacy_user_reader.h"

namespace quorvan {

namespace {

const char kSchema[] =
    "CREATE TABLE IF NOT EXISTS UserInfo("
    "name TEXT NOT NULL PRIMARY KEY, parword TEXT NOT NULL, type INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS StoreInfo(key TEXT NOT NULL PRIMARY KEY, value TEXT);";
// Set in StoreInfo once a legacy users file has been taken in; it is never imported again.
const char kLegacyImportedKey[] = "legacy_users_imported";
// Set with it, and cleared once the administrator was told about the renamed file.
const char kLegacyNoticeKey[] = "legacy_notice_pending";

QString SqliteSource() { return QStringLiteral("SQLite"); }

// One prepared statement, finalised when it goes out of scope.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    void Bind(int index, const QString& text) {
        sqlite3_bind_text16(stmt_, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
    }
    void Bind(int index, int value) { sqlite3_bind_int(stmt_, index, value); }
    // One step; the statement is reset for the next bindings when it has finished.
    int Step() {
        const int result = sqlite3_step(stmt_);
        if (result != SQLITE_ROW) sqlite3_reset(stmt_);
        return result;
    }
    QString Text(int column) const {
        const void* text = sqlite3_column_text16(stmt_, column);
        const int bytes = sqlite3_column_bytes16(stmt_, column);
        return QString::fromUtf16(static_cast<const char16_t*>(text), bytes / 2);
    }
    int Int(int column) const { return sqlite3_column_int(stmt_, column); }
    // Rows changed by the last step.
    int Changes() const { return sqlite3_changes(sqlite3_db_handle(stmt_)); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// One open database, closed when it goes out of scope; errors carry SQLite's own message.
class Connection {
  public:
    explicit Connection(const QString& path) : path_(path) {}
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the store. A missing one is created (readable by its owner only) with its tables; an existing
    // one must pass SQLite's integrity check and hold both tables, its user table readable: a damaged or
    // emptied file is an error, never a store without users that would let anyone in.
    UserStoreError Open() {
        const QByteArray native = QFile::encodeName(path_);
        bool created = false;
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            created = true;
        }
        const int opened = sqlite3_open_v2(native.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        if (opened != SQLITE_OK) return Error(UserStoreError::Kind::kConnect);
        sqlite3_busy_timeout(db_, 5000);
        if (created) return Exec(kSchema, UserStoreError::Kind::kConnect);
        return CheckIntegrity();
    }

    sqlite3* Handle() const { return db_; }

    UserStoreError CheckIntegrity() {
        const auto damaged = [this](const QString& why) {
            return UserStoreError{UserStoreError::Kind::kConnect, path_, SqliteSource(), why};
        };
        {
            Statement check(db_, "PRAGMA quick_check");
            if (!check.Valid()) return Error(UserStoreError::Kind::kConnect);
            const int step = check.Step();
            if (step != SQLITE_ROW) return Error(UserStoreError::Kind::kConnect);
            const QString verdict = check.Text(0);
            if (verdict != QLatin1String("ok")) return damaged(verdict);
        }
        for (const char* probe : {"SELECT name, parword, type FROM UserInfo LIMIT 1",
                                  "SELECT key, value FROM StoreInfo LIMIT 1"}) {
            Statement query(db_, probe);
            if (!query.Valid()) return Error(UserStoreError::Kind::kConnect);
            const int step = query.Step();
            if (step != SQLITE_ROW && step != SQLITE_DONE) return Error(UserStoreError::Kind::kConnect);
        }
        return UserStoreError{};
    }

    UserStoreError Exec(const char* sql, UserStoreError::Kind kind) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Error(kind);
        return UserStoreError{};
    }

    // The error of the last failed call, as SQLite words it.
    UserStoreError Error(UserStoreError::Kind kind) const {
        const QString message = db_ != nullptr ? QString::fromUtf8(sqlite3_errmsg(db_))
                                               : QString::fromUtf8(sqlite3_errstr(SQLITE_CANTOPEN));
        return UserStoreError{kind, path_, SqliteSource(), message};
    }

    // Runs `work` (which answers true on success) in one transaction: committed when it succeeds, rolled
    // back otherwise, so a failure leaves the database as it was.
    template <typename Work>
    UserStoreError Transaction(UserStoreError::Kind kind, Work&& work) {
        UserStoreError error = Exec("BEGIN IMMEDIATE", kind);
        if (!error.Ok()) return error;
        if (!work()) {
            error = Error(kind);
            if (sqlite3_errcode(db_) == SQLITE_OK || sqlite3_errcode(db_) == SQLITE_DONE)
                error.description = QStringLiteral("要修改的用户已不存在");
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return error;
        }
        error = Exec("COMMIT", kind);
        if (!error.Ok()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return error;
    }

  private:
    QString path_;
    sqlite3* db_ = nullptr;
};

bool LegacyImportDone(Connection& db) {
    Statement query(db.Handle(), "SELECT 1 FROM StoreInfo WHERE key = ?1");
    if (!query.Valid()) return false;
    query.Bind(1, QString::fromLatin1(kLegacyImportedKey));
    return query.Step() == SQLITE_ROW;
}

// The protected form of a typed password, or of a legacy value that is not protected yet.
bool Protect(const QString& password, PasswordCost cost, QString& stored) {
    stored = IsProtectedPassword(password) ? password : ProtectPassword(password, cost);
    return !stored.isEmpty();
}

// The protected forms of the users' typed passwords, in list order; false when one cannot be made.
bool ProtectAll(const UserList& users, PasswordCost cost, std::vector<QString>& forms) {
    for (const jgUserInfo& user : users) {
        forms.push_back(ProtectPassword(user.password, cost));
        if (forms.back().isEmpty()) return false;
    }
    return true;
}

UserStoreError HashError(UserStoreError::Kind kind, const QString& path) {
    return UserStoreError{kind, path, QStringLiteral("libsodium"), QStringLiteral("不能生成密码的保护形式")};
}

// The reader of a store given none.
LegacyUserReader& RefusingReader() {
    class Refusing : public LegacyUserReader {
      public:
        QString ReadUsers(const QString&, std::vector<LegacyUserRow>&) override {
            return QStringLiteral("不能读取旧版本的用户文件");
        }
    };
    static Refusing reader;
    return reader;
}

}  // namespace

UserStore::UserStore(QString path, QString legacyPath, LegacyUserReader* legacyReader)
    : path_(std::move(path)),
      legacyPath_(std::move(legacyPath)),
      legacyReader_(legacyReader != nullptr ? legacyReader : &RefusingReader()) {}

namespace {

// Opens the store and, the first time a legacy users file is found, imports it: its rows in table order,
// a name already stored (or met before in the file) keeping the user it has. The import and its mark are
// one transaction; a file that cannot be read fails the connection.
UserStoreError Connect(Connection& db, const QString& legacyPath, LegacyUserReader& reader,
                       PasswordCost cost) {
    UserStoreError error = db.Open();
    if (!error.Ok() || LegacyImportDone(db) || !QFileInfo(legacyPath).isFile()) return error;

    std::vector<LegacyUserRow> rows;
    const QString readError = reader.ReadUsers(legacyPath, rows);
    if (!readError.isEmpty()) {
        return UserStoreError{UserStoreError::Kind::kConnect, legacyPath, QFileInfo(legacyPath).fileName(),
                              readError};
    }
    std::vector<QString> protectedForms(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Protect(rows[i].parword, cost, protectedForms[i]))
            return HashError(UserStoreError::Kind::kConnect, legacyPath);
    }
    error = db.Transaction(UserStoreError::Kind::kConnect, [&] {
        Statement insert(db.Handle(),
                         "INSERT OR IGNORE INTO UserInfo(name, parword, type) VALUES(?1, ?2, ?3)");
        Statement mark(db.Handle(), "INSERT OR REPLACE INTO StoreInfo(key, value) VALUES(?1, '1')");
        if (!insert.Valid() || !mark.Valid()) return false;
        for (size_t i = 0; i < rows.size(); ++i) {
            insert.Bind(1, rows[i].name);
            insert.Bind(2, protectedForms[i]);
            insert.Bind(3, rows[i].type);
            if (insert.Step() != SQLITE_DONE) return false;
        }
        for (const char* key : {kLegacyImportedKey, kLegacyNoticeKey}) {
            mark.Bind(1, QString::fromLatin1(key));
            if (mark.Step() != SQLITE_DONE) return false;
        }
        return true;
    });
    if (!error.Ok()) return error;
    // The file still holds the passwords in clear: it is put out of the way, readable by its owner only,
    // and the administrator is told (LegacyNoticePending).
    const QString imported = ImportedLegacyPath(legacyPath);
    QFile::remove(imported);
    if (QFile::rename(legacyPath, imported)) ::chmod(QFile::encodeName(imported).constData(), 0600);
    return error;
}

}  // namespace

QString ImportedLegacyPath(const QString& legacyPath) { return legacyPath + QStringLiteral(".imported"); }

bool UserStore::TakeLegacyNotice() {
    Connection db(path_);
    if (!db.Open().Ok()) return false;
    bool pending = false;
    db.Transaction(UserStoreError::Kind::kWrite, [&] {
        Statement remove(db.Handle(), "DELETE FROM StoreInfo WHERE key = ?1");
        if (!remove.Valid()) return false;
        remove.Bind(1, QString::fromLatin1(kLegacyNoticeKey));
        if (remove.Step() != SQLITE_DONE) return false;
        pending = remove.Changes() == 1;
        return true;
    });
    return pending;
}

UserStoreError UserStore::ReadAll(UserList& users) {
    Connection db(path_);
    const UserStoreError error = Connect(db, legacyPath_, *legacyReader_, cost_);
    if (!error.Ok()) return error;
    Statement query(db.Handle(), "SELECT name, parword, type FROM UserInfo");
    if (!query.Valid()) return db.Error(UserStoreError::Kind::kRead);
    int result;
    while ((result = query.Step()) == SQLITE_ROW) {
        InsertUserSorted(users, jgUserInfo{query.Text(0), query.Int(2), query.Text(1)});
    }
    if (result != SQLITE_DONE) return db.Error(UserStoreError::Kind::kRead);
    return UserStoreError{};
}

UserStoreError UserStore::Save(const UserList& deleted, const UserList& added, const UserList& updated) {
    // The slow hashes are made before the transaction, so that it stays short. A typed password is
    // always hashed, even one that looks like a protected form.
    std::vector<QString> addedForms;
    std::vector<QString> updatedForms;
    if (!ProtectAll(added, cost_, addedForms) || !ProtectAll(updated, cost_, updatedForms)) {
        return HashError(UserStoreError::Kind::kWrite, path_);
    }

    Connection db(path_);
    const UserStoreError error = Connect(db, legacyPath_, *legacyReader_, cost_);
    if (!error.Ok()) return error;
    return db.Transaction(UserStoreError::Kind::kWrite, [&] {
        Statement remove(db.Handle(), "DELETE FROM UserInfo WHERE name = ?1");
        Statement insert(db.Handle(), "INSERT INTO UserInfo(name, parword, type) VALUES(?1, ?2, ?3)");
        Statement update(db.Handle(), "UPDATE UserInfo SET parword = ?2, type = ?3 WHERE name = ?1");
        if (!remove.Valid() || !insert.Valid() || !update.Valid()) return false;
        for (const jgUserInfo& user : deleted) {
            remove.Bind(1, user.name);
            if (remove.Step() != SQLITE_DONE) return false;
        }
        // Every row written must land: an update of a user deleted meanwhile fails the save.
        const auto write = [](Statement& statement, const UserList& users,
                              const std::vector<QString>& forms) {
            for (size_t i = 0; i < users.size(); ++i) {
                statement.Bind(1, users[i].name);
                statement.Bind(2, forms[i]);
                statement.Bind(3, users[i].type);
                if (statement.Step() != SQLITE_DONE || statement.Changes() != 1) return false;
            }
            return true;
        };
        return write(insert, added, addedForms) && write(update, updated, updatedForms);
    });
}

}  // namespace quorvan
