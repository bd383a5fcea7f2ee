// Passwords: the protected form is a salted Argon2id hash that never holds the password; values kept in
// clear by earlier users files never match.

#include "shell/users/presenters/password_hash.h"

#include <gtest/gtest.h>

#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::Q;

TEST(PasswordHashTest, ProtectedFormIsSaltedAndVerifies) {
    for (const char* password : {"secret", "", "密码 with blank ", "a\"'<>&"}) {
        const QString stored = ProtectPassword(Q(password), PasswordCost::kMinimum);
        ASSERT_TRUE(IsProtectedPassword(stored)) << stored.toStdString();
        EXPECT_TRUE(stored.startsWith(Q("$argon2id$")));
        if (*password != '\0') {
            EXPECT_FALSE(stored.contains(Q(password)));
        }
        EXPECT_TRUE(PasswordMatches(stored, Q(password)));
        EXPECT_FALSE(PasswordMatches(stored, Q(password) + u'x'));
        // A second hash of the same password has its own salt.
        EXPECT_NE(ProtectPassword(Q(password), PasswordCost::kMinimum), stored);
    }
    // The hash fits a 128-character column.
    EXPECT_LE(ProtectPassword(Q("p"), PasswordCost::kMinimum).size(), 128);
}

TEST(PasswordHashTest, TheProgramsCostIsTheInteractiveOne) {
    const QString stored = ProtectPassword(Q("pw"));
    EXPECT_TRUE(stored.contains(Q("$m=65536,t=2,p=1$"))) << stored.toStdString();
    EXPECT_TRUE(PasswordMatches(stored, Q("pw")));
}

TEST(PasswordHashTest, ValuesThatAreNoProtectedFormNeverMatch) {
    struct Case {
        const char* stored;
        const char* typed;
    } cases[] = {
        {"abc", "abc"},
        {"", ""},
        {"$argon2id$garbage", "$argon2id$garbage"},
        {"$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA", "x"},
    };
    for (const Case& c : cases) EXPECT_FALSE(PasswordMatches(Q(c.stored), Q(c.typed))) << c.stored;
}

}  // namespace
}  // namespace quorvan
