/*
 * Hands the command line to the command processor and returns its result.
 */
#include "platform/command/commands.h"

int main(int argc, char** argv) { return tavo::command_processor_main(argc, argv); }
