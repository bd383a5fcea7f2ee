/*
 * Encodes every table of one timetable copy as a named block with its record count and bytes,
 * following the ".ruz" writer's table order.
 */
#include "tools/sample_school/table_blocks.h"

#include "document/course_doc.h"
#include "storage/ruz_tables.h"
#include "storage/timetable_dump.h"

namespace quorvan {

std::vector<TableBlock> EncodeTables(const DocData& data) {
    std::vector<TableBlock> blocks;
    for (int32_t code : RuzWriterOrder()) {
        TableBlock block;
        block.name = RuzTableKey(code);
        // A negative result means the table writer did not fill this code's block, so the block is
        // filled from the lesson stream instead.
        if (WriteRuzTableBlock(code, data, block.bytes, block.count) < 0) {
            data.CourseAll.WriteStream(block.bytes, block.count);  // the lessons, written last
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

}  // namespace quorvan
