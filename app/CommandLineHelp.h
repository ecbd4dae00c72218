#pragma once

#include <QString>
#include <vector>

// One option as the help and the manual page show it, in the interface's
// language: its names with its value ("-h, --help", "--parts <N>",
// "--numbers, --no-numbers") and what it does, ranges and defaults taken
// from the settings schema.
struct TOptionHelp {
    QString Names;
    QString Description;
};

// The command options (help, version, export, plan, project), then every
// setting's option in the schema's order.
std::vector<TOptionHelp> CommandLineOptions();

// The help text, as --help prints it: usage, options with their
// descriptions wrapped under each other, exit statuses.
QString CommandLineHelp();
