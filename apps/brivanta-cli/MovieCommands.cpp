// dump and copy: read a movie with the SWF reader, list it or write it back.
#include <cstdio>
#include <stdexcept>

#include "Commands.h"
#include "swf/reader/SWFDump.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv::cli {

namespace {

// Reads the whole movie, tags and actions parsed; throws for anything that is not a readable SWF.
TSWFStreamReader ReadMovie(const std::string& fileName) {
    try {
        TSWFStreamReader reader{std::filesystem::path(fileName)};
        if (!reader.IsValid) {
            throw std::runtime_error("not an SWF file");
        }
        reader.ReadBody({.ParseActions = true});
        return reader;
    } catch (const std::exception& e) {
        throw std::runtime_error(fileName + ": " + e.what());
    }
}

}  // namespace

int Dump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        throw std::invalid_argument("usage: brivanta-cli dump FILE.swf");
    }
    const TSWFStreamReader reader = ReadMovie(args[0]);
    std::fputs(DumpMovie(reader).c_str(), stdout);
    return 0;
}

int Copy(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    int compression = -1;  // keep the input's
    for (const std::string& arg : args) {
        if (arg == "--compressed" || arg == "--uncompressed") {
            compression = arg == "--compressed";
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        throw std::invalid_argument(
            "usage: brivanta-cli copy IN.swf OUT.swf [--compressed | --uncompressed]");
    }
    TSWFStreamReader reader = ReadMovie(files[0]);
    reader.MakeStream();
    if (compression >= 0) {
        const int version = reader.Version();
        reader.SetCompressed(compression == 1);
        reader.SetVersion(version);
    }
    reader.SaveToFile(files[1]);
    return 0;
}

}  // namespace brv::cli
