// The user list: descending order of names by UTF-16 code units, exact lookups by bisection.

#include <gtest/gtest.h>

#include "shell/users/presenters/user_info.h"
#include "tests/users/users_test_util.h"

namespace quorvan {
namespace {

using userstest::Q;

UserList ListOf(std::initializer_list<const char*> names) {
    UserList list;
    for (const char* name : names) list.push_back(jgUserInfo{Q(name), 0, QString()});
    return list;
}

std::vector<QString> Names(const UserList& list) {
    std::vector<QString> names;
    for (const jgUserInfo& user : list) names.push_back(user.name);
    return names;
}

TEST(UserListTest, InsertKeepsDescendingOrderAndPutsAnEqualNameInFront) {
    UserList list = ListOf({"c", "a"});
    InsertUserSorted(list, jgUserInfo{Q("b"), 0, QString()});
    EXPECT_EQ(Names(list), (std::vector<QString>{Q("c"), Q("b"), Q("a")}));

    UserList empty;
    InsertUserSorted(empty, jgUserInfo{Q("b"), 0, QString()});
    EXPECT_EQ(Names(empty), std::vector<QString>{Q("b")});

    // Code units, not a locale: "a" (0x61) ranks above "B" (0x42), "张" (0x5F20) above both.
    UserList mixed;
    for (const char* name : {"B", "张", "a", "b", "a"})
        InsertUserSorted(mixed, jgUserInfo{Q(name), 1, QString()});
    EXPECT_EQ(Names(mixed), (std::vector<QString>{Q("张"), Q("b"), Q("a"), Q("a"), Q("B")}));
    // The second "a" went in front of the first.
    mixed[2].type = 7;
    InsertUserSorted(mixed, jgUserInfo{Q("a"), 9, QString()});
    EXPECT_EQ(mixed[2].type, 9);
    EXPECT_EQ(mixed[3].type, 7);
}

TEST(UserListTest, FindIsExact) {
    const UserList list = ListOf({"c", "b", "a"});
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"a", 2}, {"b", 1}, {"c", 0}, {"B", -1}, {"a ", -1}, {"", -1}, {"d", -1}};
    for (const Case& c : cases) EXPECT_EQ(FindUser(list, Q(c.name)), c.index) << c.name;
    EXPECT_EQ(FindUser(UserList{}, Q("a")), -1);

    // Every entry of a longer list is found where it is.
    UserList many;
    for (int i = 0; i < 37; ++i)
        InsertUserSorted(many, jgUserInfo{QString::number(i * 7919 % 1000), 0, QString()});
    for (size_t i = 0; i < many.size(); ++i) EXPECT_EQ(FindUser(many, many[i].name), static_cast<int>(i));
}

TEST(UserListTest, RemoveByNameRemovesOneEntry) {
    UserList list = ListOf({"c", "b", "a"});
    EXPECT_TRUE(UserExists(list, Q("b")));
    EXPECT_TRUE(RemoveUserByName(list, Q("b")));
    EXPECT_FALSE(UserExists(list, Q("b")));
    EXPECT_FALSE(RemoveUserByName(list, Q("b")));
    EXPECT_EQ(Names(list), (std::vector<QString>{Q("c"), Q("a")}));
}

}  // namespace
}  // namespace quorvan
