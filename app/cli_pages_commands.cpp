/*
 * Lists the five commands this program adds, each as its name, usage function and command
 * function, in a static table built on the first call.
 */
#include "app/cli_pages_commands.h"

#include "app/cli_keshi.h"
#include "app/cli_notice.h"
#include "app/cli_print.h"
#include "app/cli_sheets.h"

const CliCommandList& PagesCliCommands() {
    static const CliCommandList commands = {
        {"export", ExportUsage, ExportCommand}, {"import", ImportUsage, ImportCommand},
        {"print", PrintUsage, PrintCommand},    {"keshi", KeshiUsage, KeshiCommand},
        {"notice", NoticeUsage, NoticeCommand},
    };
    return commands;
}
