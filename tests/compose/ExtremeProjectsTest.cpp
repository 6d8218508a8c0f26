// Projects at the edges of what a project file can hold: huge and negative font sizes, a long
// animated text, a NUL in each kind of text, damaged and unusual BMP pictures. Each builds into
// a valid movie or fails with a message naming what failed, and none makes the build hold much
// more memory than the same project without the extreme value, beyond a few times its input.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "AllocationMeter.h"
#include "MediaFixtures.h"
#include "MovieStructureCheck.h"
#include "compose/ComposeTestSupport.h"
#include "compose/StepRun.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

namespace brv::test {
namespace {

// The 30-byte BMP a long fuzzing run found: its picture size overflowed to 0, and reading it
// allocated 671 million row pointers (5.25 GB).
const std::vector<uint8_t> kOverflowingBmp = {
    0x42, 0x4d, 0x3a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xca, 0xff, 0xff, 0x00, 0x28,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x80};

// A 4 x 3 24-bit picture with an info header of `headerSize` bytes (12: the core header).
std::vector<uint8_t> BmpWithHeader(uint32_t headerSize) {
    BmpPicture picture;
    picture.width = 4;
    picture.height = 3;
    picture.pixels.assign(12, 0x3366CC);
    std::vector<uint8_t> bmp = MakeBmp(picture);  // 14 + 40 header bytes, then the pixels
    const std::vector<uint8_t> pixels(bmp.begin() + 54, bmp.end());
    std::vector<uint8_t> header(bmp.begin() + 14, bmp.begin() + 54);
    if (headerSize == 12) {
        header = {12, 0, 0, 0, 4, 0, 3, 0, 1, 0, 24, 0};
    } else {
        header[0] = static_cast<uint8_t>(headerSize);
        header.resize(headerSize, 0);
    }
    std::vector<uint8_t> file(bmp.begin(), bmp.begin() + 14);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    const auto putLE32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            file[at + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    };
    putLE32(2, static_cast<uint32_t>(file.size()));
    putLE32(10, 14 + headerSize);
    return file;
}

// Above the plain project's peak, a build may hold this many times its extra input and this
// much for the effect the input turns on (its shapes, texts and placements).
constexpr size_t kBytesPerInputByte = 4;
constexpr size_t kBytesPerLetter = 4096;
constexpr size_t kEffectAllowance = size_t{2} << 20;

struct TExtremeRow {
    std::string Name;
    // Puts the extreme value into the project (and its files into the program folder); returns
    // the bytes of input it added.
    std::function<size_t(TProject&, const TProgramFolderFixture&)> Apply;
    // A text some message must hold (the file or the text that failed); empty: none needed.
    std::string Named;
    // What the build may hold, above the plain project, per byte of the row's input: a few bytes
    // for a picture; a text's letters each become a sprite with its font, shapes and placements.
    size_t BytesPerInputByte = kBytesPerInputByte;
    // Built from its file (saved and loaded back), or from the model as it was set.
    bool ThroughFile = true;
};

size_t SetFontSize(TProject& project, const char* control, int32_t size) {
    TFontValue font = project.GetFont(control);
    font.Size = size;
    project.SetFont(control, font);
    return sizeof size;
}

size_t Picture(const TProgramFolderFixture& home, const std::string& name,
               const std::vector<uint8_t>& bytes) {
    WriteFile(home.Path("photos/" + name), bytes);
    return bytes.size();
}

// Each row sets the model; the project is saved and loaded back before it is built, as every
// project reaches a build: through its file.
const std::vector<TExtremeRow>& Rows() {
    static const std::vector<TExtremeRow> rows = {
        {"font size 2^24",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetMemo("InputText", "Hello");
             p.SetText("Description1edit", "Big");
             return SetFontSize(p, "BFont", 1 << 24) + SetFontSize(p, "Description1Font", 1 << 24);
         },
         "", kBytesPerInputByte},
        {"font size -2^31",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetMemo("InputText", "Hello");
             p.SetText("Description1edit", "Small");
             return SetFontSize(p, "BFont", INT32_MIN) +
                    SetFontSize(p, "Description1Font", INT32_MIN);
         },
         "", kBytesPerInputByte},
        // The same size set in the model, as no dialog or file can: the builder library refuses
        // the coordinates that do not fit the format's fields, naming the effect.
        {"font size 2^24 in the model",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetMemo("InputText", "Hello");
             p.SetText("Description1edit", "Big");
             return SetFontSize(p, "BFont", 1 << 24) + SetFontSize(p, "Description1Font", 1 << 24);
         },
         "Animated Text: a position of", kBytesPerInputByte, false},
        {"20,000 letters of animated text",
         [](TProject& p, const TProgramFolderFixture&) {
             std::string text;
             for (int i = 0; i < 2000; ++i) {
                 text += "abcdefghij";
             }
             p.SetMemo("InputText", text);
             return text.size();
         },
         "65,535 characters", kBytesPerLetter},
        {"NUL in the animated text",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetMemo("InputText", std::string("ab\0cd", 5));
             return size_t{5};
         },
         "", kBytesPerInputByte},
        {"NUL in a static text",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetText("Description1edit", std::string("ab\0cd", 5));
             return size_t{5};
         },
         "", kBytesPerInputByte},
        {"NUL in a static memo",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetMemo("staticmemoedit1", std::string("ab\0cd", 5));
             return size_t{5};
         },
         "", kBytesPerInputByte},
        {"NUL in a button caption",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetIndex("buttonindex1", 1);
             p.SetText("buttontext1", std::string("ab\0cd", 5));
             return size_t{5};
         },
         "", kBytesPerInputByte},
        {"NUL in a button memo",
         [](TProject& p, const TProgramFolderFixture&) {
             p.SetIndex("buttonindex1", 1);
             p.SetText("buttontext1", "Home");
             p.SetBool("buttonmemocheckbox1", true);
             p.SetMemo("buttonmemo1", std::string("ab\0cd", 5));
             return size_t{5};
         },
         "", kBytesPerInputByte},
        {"30-byte BMP as static image",
         [](TProject& p, const TProgramFolderFixture& home) {
             p.SetText("StaticImageText", "finding.bmp");
             return Picture(home, "finding.bmp", kOverflowingBmp);
         },
         "finding.bmp", kBytesPerInputByte},
        {"30-byte BMP as photo",
         [](TProject& p, const TProgramFolderFixture& home) {
             p.SetItems("photogallerygrid", {"finding.bmp"});
             return Picture(home, "finding.bmp", kOverflowingBmp);
         },
         "finding.bmp", kBytesPerInputByte},
    };
    return rows;
}

// Header sizes of BMP pictures: the core header, the 40-byte one and the two longer ones that
// common tools write. Each is a static image and a photo.
std::vector<TExtremeRow> HeaderRows() {
    std::vector<TExtremeRow> rows;
    for (const uint32_t size : {12u, 40u, 108u, 124u}) {
        const std::string file = "header" + std::to_string(size) + ".bmp";
        rows.push_back({"BMP with a header of " + std::to_string(size) + " bytes",
                        [size, file](TProject& p, const TProgramFolderFixture& home) {
                            p.SetText("StaticImageText", file);
                            p.SetItems("photogallerygrid", {file});
                            return Picture(home, file, BmpWithHeader(size));
                        },
                        "", kBytesPerInputByte});
    }
    return rows;
}

// The structural faults of a written movie (definitions before use, IDs, fields and lengths).
std::vector<std::string> MovieFaults(const std::filesystem::path& file) {
    return CheckMovieStructure(FileBytes(file));
}

struct TMeasuredBuild {
    TBuildResult Result;
    std::vector<std::string> Faults;  // of the movie, when the build succeeded
    std::vector<std::string> Messages;
    size_t PeakBytes = 0;
};

// Stand-in button style 1 with its rolled-over look, and memo panel 1.
void WriteStandInAssets(const TProgramFolderFixture& home) {
    WriteStandInMovie(home.Path("resources/Button1.swf"), 52, 42, 0x3366CC);
    WriteStandInMovie(home.Path("resources/Button1over.swf"), 52, 42, 0xCC6633);
    WriteStandInMovie(home.Path("resources/panel1_p.swf"), 210, 110, 0xEEEEEE);
}

// The row's project through its file: saved, then loaded as the designer loads it.
TProject ThroughItsFile(const TProject& model, const TProgramFolderFixture& home) {
    const std::filesystem::path file = home.Path("extreme.fls");
    SaveProject(model, file);
    TProject loaded;
    LoadProject(loaded, file, home.Folder());
    return loaded;
}

TMeasuredBuild MeasuredBuild(
    const std::function<size_t(TProject&, const TProgramFolderFixture&)>& apply, size_t* inputBytes,
    bool throughFile = true) {
    TProgramFolderFixture home;
    WriteStandInAssets(home);
    TProject model;
    const size_t added = apply ? apply(model, home) : 0;
    if (inputBytes) {
        *inputBytes = added;
    }
    TProject project = throughFile ? ThroughItsFile(model, home) : std::move(model);
    TBuildRun run(home.Folder());
    TProject plain;
    run.Run(plain);  // fonts and tables opened once, outside the measure
    run.Reporter.Messages.clear();
    TAllocationMeter meter;
    TMeasuredBuild measured;
    measured.Result = run.Run(project);
    measured.PeakBytes = meter.PeakBytes();
    measured.Messages = run.Reporter.Messages;
    if (measured.Result.Succeeded) {
        measured.Faults = MovieFaults(measured.Result.MovieFile);
    }
    return measured;
}

TEST(ExtremeProjects, EachBuildsAValidMovieOrFailsNamingWhatFailed) {
    const size_t plainPeak = MeasuredBuild({}, nullptr).PeakBytes;
    std::vector<TExtremeRow> rows = Rows();
    for (TExtremeRow& row : HeaderRows()) {
        rows.push_back(std::move(row));
    }
    for (const TExtremeRow& row : rows) {
        SCOPED_TRACE(row.Name);
        size_t input = 0;
        const TMeasuredBuild build = MeasuredBuild(row.Apply, &input, row.ThroughFile);
        const std::string all = [&] {
            std::string joined;
            for (const std::string& message : build.Messages) {
                joined += message + "\n";
            }
            return joined;
        }();
        if (build.Result.Succeeded) {
            EXPECT_EQ(build.Faults, std::vector<std::string>{});
        } else {
            EXPECT_FALSE(build.Messages.empty()) << "a failed build says nothing";
        }
        if (!row.Named.empty()) {
            EXPECT_NE(all.find(row.Named), std::string::npos) << all;
        }
        const size_t extra = build.PeakBytes > plainPeak ? build.PeakBytes - plainPeak : 0;
        EXPECT_LE(extra, kEffectAllowance + row.BytesPerInputByte * input)
            << "held " << build.PeakBytes << " bytes at once, the plain project " << plainPeak;
        std::printf("  %-36s %s, peak %zu bytes (plain %zu), input %zu bytes%s%s\n",
                    row.Name.c_str(), build.Result.Succeeded ? "built" : "failed", build.PeakBytes,
                    plainPeak, input, all.empty() ? "" : "; ",
                    all.empty() ? "" : all.substr(0, all.find('\n')).c_str());
    }
}

}  // namespace
}  // namespace brv::test
