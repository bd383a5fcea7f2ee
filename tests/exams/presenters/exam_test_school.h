#pragma once
// What the examination form tests start from: the small examination of FillExamSchool (teachers 0001
// 张三 and 0002 李四, sessions 001 "第一场" and 002 "第二场", items 001 to 003, rooms 001 一号 and 002
// 二号), the forms' common helpers and a scripted prompt.

#include <vector>

#include "document/course_doc.h"
#include "exams/presenters/exam_form_common.h"
#include "platform/scripted_prompt.h"
#include "test_text.h"
#include "tools/fixture_sheets/fixture_schools.h"
