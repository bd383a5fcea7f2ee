// The commands of both command-line programs (quorvan-cli and the page commands it hands on), as their
// parsers read them, and one command found by name.
#pragma once

#include <gtest/gtest.h>

#include <QLatin1String>
#include <QString>

#include "app/cli_commands.h"
#include "app/cli_pages_commands.h"

inline CliCommandList AllCliCommands() {
    CliCommandList all = OwnCliCommands();
    all.insert(all.end(), PagesCliCommands().begin(), PagesCliCommands().end());
    return all;
}

inline const CliCommand& CliCommandNamed(const QString& name) {
    static const CliCommandList all = AllCliCommands();
    for (const CliCommand& command : all)
        if (name == QLatin1String(command.name)) return command;
    ADD_FAILURE() << "no command " << name.toStdString();
    return all.front();
}
