#pragma once
// The sheets of the export tests: laid out on the default page with the given parameters, holding the
// timetable of one class.

#include "print/layout/print_course_doc.h"
#include "print/layout/print_settings.h"
#include "print/layout/text_measurer.h"
#include "test_text.h"

namespace quorvan {

inline void LayOutClassSheets(print_course_doc& pages, CCourseDoc& doc, const TextMeasurer& measurer,
                              const char* banji, jgPrintCanshu canshu = jgPrintCanshu()) {
    pages.doc = &doc;
    pages.SetPageSetup(PageSetup());
    pages.Relayout(canshu, measurer);
    pages.add_banji(Q(banji), measurer);
}

}  // namespace quorvan
