// brivanta-cli: the headless command line of the designer.
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: brivanta-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  --help                 show this text\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        std::fputs(kUsage, stdout);
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "brivanta-cli: unknown command '%s'\n", argv[1]);
    return 2;
}
