// brivanta-cli: the headless command line of the designer.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "Commands.h"
#include "base/MessageText.h"

namespace {

// Picks a command by the first argument and turns its outcome into the exit code. One table feeds
// both the help text and the lookup, so a new row both lists and dispatches a command. A handler's
// return value is passed on; a std::exception it throws becomes a stderr message and code 1.
struct TCommand {
    const char* Name;
    // PrintUsage indents only the first line by two, so continuation lines carry all 32 spaces
    // themselves.
    const char* Usage;
    int (*Run)(const std::vector<std::string>& args);
};

constexpr TCommand kCommands[] = {
    {"dump", "dump FILE.swf                 print the header and the tag tree", brv::cli::Dump},
    {"copy",
     "copy IN.swf OUT.swf [--compressed | --uncompressed]\n"
     "                                read a movie and write it back",
     brv::cli::Copy},
    {"build",
     "build PROJECT.fls [-o OUT.swf] [--home DIR]\n"
     "                                rebuild the project's movie as temp.swf (and OUT)",
     brv::cli::Build},
    {"publish",
     "publish PROJECT.fls OUTDIR [--home DIR] [--no-player]\n"
     "                                build and publish the site into OUTDIR",
     brv::cli::Publish},
    {"save-roundtrip", "save-roundtrip IN.fls OUT.fls  load a project and save it again",
     brv::cli::SaveRoundtrip},
};

void PrintUsage(std::FILE* out) {
    std::fputs("Usage: brivanta-cli COMMAND [ARGS]\n\nCommands:\n", out);
    for (const TCommand& command : kCommands) {
        std::fprintf(out, "  %s\n", command.Usage);
    }
    std::fputs("  --help                        show this text\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    // The argc test must come first: argv[1] and the argv + 2 range below need at least two
    // entries.
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        PrintUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const TCommand& command : kCommands) {
        // The string_view makes this compare text, not pointers.
        if (command.Name == std::string_view(argv[1])) {
            try {
                return command.Run(args);
            } catch (const std::exception& e) {
                const std::string step = std::string("for the ") + command.Name + " command";
                std::fprintf(stderr, "brivanta-cli %s: %s\n", command.Name,
                             brv::FailureMessage(e, step).c_str());
                // Bad arguments thrown by a command, as in Dump, also end here with 1; 2 means a
                // missing or unknown command.
                return 1;
            }
        }
    }
    std::fprintf(stderr, "brivanta-cli: unknown command '%s' (see --help)\n", argv[1]);
    return 2;
}
