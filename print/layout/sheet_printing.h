#pragma once
// The sheets of the page model drawn onto a printer prepared with the page set-up: all sheets one page
// each, or one sheet; model units scaled by the printer's resolution over the model dpi.

class QPrinter;

namespace quorvan {

class print_course_doc;

// Prints sheet `sheet` (1..page_count; 0 or below: every sheet) on the printer. An empty page model
// prints nothing for all sheets and one empty page for one sheet. False when the painter could not
// start or a new page could not be made.
bool PrintSheets(print_course_doc& pages, QPrinter& printer, int sheet);

}  // namespace quorvan
