#pragma once
// Builders of the special course kinds' records for the table tests: an entry (a member course) and a
// whole course whose classes and entries carry its id.

#include <initializer_list>

#include "tests/model/store_test_util.h"

namespace quorvan::testutil {

// An entry of teacher and subject with its head count and room kind.
template <class E>
E EntryOf(const char* teacher, const char* subject, int renshu = 0, const char* jiaoshi = "") {
    E e;
    e.teacher = S(teacher);
    e.subject = S(subject);
    e.renshu = renshu;
    e.jiaoshi = S(jiaoshi);
    return e;
}

// The course `id` of `num` periods over the classes, with the entries.
template <class C, class E>
C CourseOf(const char* id, int num, std::initializer_list<const char*> classes,
           std::initializer_list<E> entries) {
    C c;
    c.id = S(id);
    c.num = num;
    for (const char* b : classes) {
        typename decltype(C::banji)::value_type banji;
        banji.id = S(id);
        banji.banji = S(b);
        c.banji.append(banji);
    }
    for (E e : entries) {
        e.id = S(id);
        c.kecheng.append(e);
    }
    return c;
}

}  // namespace quorvan::testutil
