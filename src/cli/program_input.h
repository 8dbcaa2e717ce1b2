#pragma once
// Where every tavo-cli command reads its program: one place that picks the
// reader by the input's extension (.nsd the NSD import, anything else the
// SMD reader), and the rule that an output never replaces an input it may
// not replace.
#include <string>
#include <vector>

#include "cli/cli_state.h"

namespace tavo::cli {

enum class InputRead {
  kComplete,  // read as it is
  kPartial,   // read, with part of it dropped and told (nesting, columns)
  kFailed,    // not read (missing, a directory, unreadable, refused, damaged): told
};

// Reads the files named on the command line (host names as typed; "-" is
// standard input) as the new program, as the editor's load command does.
// Several files are read together only by a format that joins them into
// one program (NSD diagrams); the files are then all of that format.
// The files are remembered as the run's inputs (see may_write_over).
InputRead load_program_input(CliState& state, const std::vector<std::string>& arguments);
InputRead load_program_input(CliState& state, const std::string& argument);

// False, told, for a directory given as a file, which no reader takes, and
// for a file the user may not read (the readers would call it missing).
bool input_is_readable(const std::string& argument);

// Whether several files of these names are read together as one program.
bool reads_several(const std::vector<std::string>& arguments);

// Remembers a further input of the run (a printer or language definition,
// a font) with the kind of file it is ("PRT").
void note_input(CliState& state, const std::string& argument, const std::string& kind);

// Whether the output `argument` (of kind "SMD", "NSD", "PNG", ...) may be
// written: never over an input of another kind, nor over the program's own
// file when the program was read only in part. A refusal is told (and the
// run fails); nothing is written then.
bool may_write_over(CliState& state, const std::string& argument, const std::string& kind);
bool may_write_over(const std::vector<CliState::InputFile>& inputs, bool program_read_in_part,
                    const std::string& argument, const std::string& kind);

}  // namespace tavo::cli
