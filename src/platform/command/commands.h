#pragma once
// The commands the command processor runs. Each takes the words after the
// command name (CP437 DOS paths) and returns its errorlevel.
#include <string>
#include <vector>

#include "platform/command/command_output.h"

namespace tavo {

// DEL / ERASE path (wildcards allowed; "*.*" asks first): 0, 1 when nothing
// matched or a file could not be deleted.
int run_del(const std::vector<std::string>& args, const CommandOutput& out);

// XCOPY source [destination] [/S] [/E] [/V] [/Y]: copies the files of the
// source (a directory or DIR\MASK) into the destination directory, /S with
// the subdirectories that hold files, /E also the empty ones, /V verifying
// each copy. Hidden and system files stay behind. 0 copied, 1 no files found,
// 4 bad parameters or path, 5 a write error, 101 the disk is full or a copy
// reads back wrong (the DOS error of such a write).
int run_xcopy(const std::vector<std::string>& args, const CommandOutput& out);

// LHARC X|E archive[.LZH] [destination\] [masks...] [/K]: extracts the
// members that match the masks (default *.*) into the destination (default
// the current directory), X with their directories, E without. The archive
// is unpacked by the host's `lha` run with an argument vector, beside the
// destination; the members move into place only after it succeeded. Names
// become upper case. /K keeps an existing file whose content differs from
// the member and puts the member beside it as NAME.NEU ("Behalten: FILE").
// TAVO_FAIL_WRITE counts the members' bytes. 0 done, 1 nothing matched,
// 2 archive missing or damaged or bad parameters, 3 a write error, 101 the
// disk is full (the DOS error of a write to a full disk).
int run_lharc(const std::vector<std::string>& args, const CommandOutput& out);

// Runs one command line ("XCOPY A B /S >NUL") and gives its errorlevel.
int run_command_line(const std::string& line, const CommandOutput& out);

// The program's entry: as COMMAND with "/C line", or, called by the name
// XCOPY or LHARC, as that command. Arguments are host (UTF-8) text.
int command_processor_main(int argc, char** argv);

}  // namespace tavo
