// Topic movies: size from the measured title, the title over its two shadows, the background
// effect after 2 x k frames, scaled to at most 300 pixels wide or laid along the bottom.
#include <gtest/gtest.h>

#include "SiteTestSupport.h"
#include "base/BrvError.h"
#include "project/TextFunctions.h"
#include "site/PageMemoForm.h"
#include "site/SitePage.h"
#include "site/TopicMovie.h"
#include "swf/reader/SWFFrameRect.h"
#include "swf/reader/SWFStreamReader.h"

namespace brv::test {
namespace {

// Builds topic movies for page 3 among the program folder's working files and reads them back to
// check frame size, depths and frames. The constructor gives the page its titles, BuildTopicMovie
// writes the movie and returns the snippet for the page, and File finds the result. The last two
// tests need no movie: they turn a page's topic and memo fields into tagged text and back,
// directly and through the dialog controls held in the project.
class TopicMovieTest : public ::testing::Test {
  protected:
    TopicMovieTest() {
        // Only topics 1 and 5 get a title, which leaves topic 2 for the empty-title test.
        project.SetMemo("HTMLMemoXML3",
                        "<HtmlTopic3_1>Welcome home</HtmlTopic3_1>"
                        "<HtmlTopic3_5>Contact</HtmlTopic3_5>");
    }
    std::filesystem::path File(int page, int topic) const {
        return site.Folder().WorkingFile(TopicMovieFileName(page, topic));
    }
    TSiteFixture site;
    TProject project;
};

TEST_F(TopicMovieTest, MovieIsFiveWiderThanTheMeasuredTitle) {
    const TTextExtent size =
        MeasureTopic(site.Fonts, project.GetFont("HTMLTopic1Font"), "Welcome home");
    ASSERT_GT(size.Width, 40);
    const std::string snippet = BuildTopicMovie(site.Context(), project, 3, 1);
    // The snippet keeps the measured width and only the movie's frame gets the extra 5: a title
    // measured as 120 x 30 gives width 120 in the page and a frame of 125 x 30.
    const std::string attributes = "width=\"" + std::to_string(size.Width) + "\" height=\"" +
                                   std::to_string(size.Height) + "\"";
    EXPECT_NE(snippet.find(attributes), std::string::npos) << snippet;
    const std::string bytes = ReadText(File(3, 1));
    const TSWFFrameRect rect =
        ReadSWFFrameRect({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(rect, (TSWFFrameRect{0, 0, size.Width + 5, size.Height}));
}

TEST_F(TopicMovieTest, EffectWaitsTwoFramesPerTopicUnderTheTitle) {
    struct TCase {
        int Topic;
        int EffectFrame;
    };
    // The effect comes in frame 2 x k + 1: 3 for topic 1, 11 for topic 5.
    for (const TCase c : {TCase{1, 3}, TCase{5, 11}}) {
        BuildTopicMovie(site.Context(), project, 3, c.Topic);
        const TMovieSeen movie = ReadMovie(File(3, c.Topic));
        EXPECT_EQ(movie.Version, 6);
        EXPECT_FALSE(movie.HasBackgroundColorTag);
        EXPECT_EQ(movie.FrameCount, c.EffectFrame);
        // SWF draws a higher depth on top, so 2602 covers 2600 and 2601, and the effect at 2500
        // lies below all three.
        EXPECT_EQ(DepthsInFrame(movie, 1), (std::vector<uint16_t>{2602, 2600, 2601}));
        EXPECT_EQ(DepthsInFrame(movie, c.EffectFrame), (std::vector<uint16_t>{2500}));
    }
}

TEST_F(TopicMovieTest, EmptyTitleHoldsOnlyTheEffect) {
    BuildTopicMovie(site.Context(), project, 3, 2);
    const TMovieSeen movie = ReadMovie(File(3, 2));
    EXPECT_TRUE(DepthsInFrame(movie, 1).empty());
    EXPECT_EQ(DepthsInFrame(movie, 5), (std::vector<uint16_t>{2500}));
}

TEST_F(TopicMovieTest, MissingEffectIsReportedAndTheTitleStays) {
    project.SetBool("HTMLTopicbgeffect4", true);  // line16: not in this program folder
    BuildTopicMovie(site.Context(), project, 3, 1);
    ASSERT_EQ(site.Reporter.Messages.size(), 1u);
    EXPECT_NE(site.Reporter.Messages[0].find("line16"), std::string::npos);
    const TMovieSeen movie = ReadMovie(File(3, 1));
    EXPECT_EQ(DepthsInFrame(movie, 1).size(), 3u);
    // Frame 3 is where topic 1's effect would have been placed.
    EXPECT_EQ(DepthsInFrame(movie, 3).size(), 0u);
}

TEST_F(TopicMovieTest, DamagedEffectIsNamedWithItsStepAndTheTitleStays) {
    WriteText(site.Program.Path("resources/line34.swf"), "FWS\x06 cut short");
    BuildTopicMovie(site.Context(), project, 3, 1);
    ASSERT_EQ(site.Reporter.Messages.size(), 1u);
    const std::string& message = site.Reporter.Messages[0];
    EXPECT_NE(message.find(site.Program.Path("resources/line34.swf").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find("background effect of topic 1 on page 3"), std::string::npos) << message;
    const TMovieSeen movie = ReadMovie(File(3, 1));
    EXPECT_EQ(DepthsInFrame(movie, 1).size(), 3u);
    EXPECT_EQ(DepthsInFrame(movie, 3).size(), 0u);
}

// An SWF file of one empty frame whose frame rectangle is the largest the header can hold.
std::string LargestFrameMovie() {
    // RECT: 5 bits of field size (31), then four 31-bit fields: 0, 2^30 - 1, 0, 2^30 - 1.
    std::vector<bool> bits;
    const auto put = [&](uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            bits.push_back(((value >> i) & 1) != 0);
        }
    };
    put(31, 5);
    for (const uint32_t value : {0u, (1u << 30) - 1, 0u, (1u << 30) - 1}) {
        put(value, 31);
    }
    std::string rect((bits.size() + 7) / 8, '\0');
    for (size_t i = 0; i < bits.size(); ++i) {
        rect[i / 8] = static_cast<char>(rect[i / 8] | (bits[i] ? 0x80 >> (i % 8) : 0));
    }
    std::string body = rect + std::string("\x00\x0c\x01\x00", 4) + std::string("\x00\x00", 2);
    const auto length = static_cast<uint32_t>(8 + body.size());
    std::string header = "FWS\x06";
    for (int i = 0; i < 4; ++i) {
        header += static_cast<char>(length >> (8 * i));
    }
    return header + body;
}

// The effect's frame comes from its file: the largest one scales down to the widest effect
// without the arithmetic wrapping.
TEST_F(TopicMovieTest, EffectOfTheLargestFrameScalesDownWithoutWrapping) {
    WriteText(site.Program.Path("resources/line34.swf"), LargestFrameMovie());
    BuildTopicMovie(site.Context(), project, 3, 1);
    EXPECT_TRUE(site.Reporter.Messages.empty())
        << (site.Reporter.Messages.empty() ? "" : site.Reporter.Messages[0]);
    const TMovieSeen movie = ReadMovie(File(3, 1));
    EXPECT_EQ(DepthsInFrame(movie, 3), (std::vector<uint16_t>{2500}));
}

// A long title in the largest font measures more twips than a frame holds: refused, naming the
// topic, and the topic's previous movie stays.
TEST_F(TopicMovieTest, TitleTooWideForAMovieIsRefusedAndThePreviousMovieStays) {
    BuildTopicMovie(site.Context(), project, 3, 1);
    const std::string before = ReadText(File(3, 1));
    project.SetMemo("HTMLMemoXML3", "<HtmlTopic3_1>" + std::string(60000, 'W') + "</HtmlTopic3_1>");
    TFontValue font = project.GetFont("HTMLTopic1Font");
    font.Size = 1638;
    project.SetFont("HTMLTopic1Font", font);
    try {
        BuildTopicMovie(site.Context(), project, 3, 1);
        ADD_FAILURE() << "built";
    } catch (const BrvError& e) {
        EXPECT_NE(std::string(e.what()).find("topic3_1.swf"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("topic 1 on page 3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadText(File(3, 1)), before);
}

TEST(PageMemoFormTest, ReadsAPageTextOrGivesTheDefaults) {
    const TPageMemoFields defaults = PageMemoFields(4, "no tags here");
    EXPECT_EQ(defaults.Topics[0], "Your Topic4-1");
    // The arrays count from 0 and the texts from 1, so Memos[1] is memo 2 of page 4.
    EXPECT_EQ(defaults.Memos[1], "Your Memo4-2");
    EXPECT_EQ(defaults.Topics[4], "Topic4-5");
    EXPECT_EQ(defaults.Memos[2], "Memo4-3");
    // A text of another page does not count as this page's.
    EXPECT_EQ(PageMemoFields(4, "<HtmlTopic3_1>x</HtmlTopic3_1>"), defaults);

    TPageMemoFields fields = defaults;
    // The < sign here and the line break below must survive the trip through tagged text.
    fields.Topics[2] = "A < B";
    fields.Memos[4] = "line 1\r\nline 2";
    const std::string text = PageTextOf(4, fields);
    EXPECT_TRUE(text.starts_with("<HtmlTopic4_1>Your Topic4-1</HtmlTopic4_1>\r\n<HtmlMemo4_1>"));
    EXPECT_EQ(PageMemoFields(4, text), fields);
}

// One field edited in place: only its part changes, whatever else the stored text holds.
TEST(PageMemoFormTest, AnEditedPartChangesOnlyItself) {
    struct TCase {
        const char* Name;
        std::string Text;
        int Topic;
        TPagePart Part;
        std::string Value;
        std::string Expected;
    };
    const std::string stored =
        "<HtmlTopic2_1>Old</HtmlTopic2_1>\r\n<HtmlMemo2_1>a\r\nb</HtmlMemo2_1> kept as typed";
    const TCase cases[] = {
        {"title replaced", stored, 1, TPagePart::Title, "New & <b>",
         "<HtmlTopic2_1>New & <b></HtmlTopic2_1>\r\n<HtmlMemo2_1>a\r\nb</HtmlMemo2_1> kept as "
         "typed"},
        {"memo emptied", stored, 1, TPagePart::Memo, "",
         "<HtmlTopic2_1>Old</HtmlTopic2_1>\r\n<HtmlMemo2_1></HtmlMemo2_1> kept as typed"},
        {"missing part added on a line of its own", stored, 3, TPagePart::Title, "Third",
         stored + "\r\n<HtmlTopic2_3>Third</HtmlTopic2_3>"},
        {"empty text", "", 1, TPagePart::Memo, "m", "<HtmlMemo2_1>m</HtmlMemo2_1>"},
        {"another page's tags are not this page's", "<HtmlTopic3_1>x</HtmlTopic3_1>", 1,
         TPagePart::Title, "y", "<HtmlTopic3_1>x</HtmlTopic3_1>\r\n<HtmlTopic2_1>y</HtmlTopic2_1>"},
    };
    for (const TCase& c : cases) {
        const std::string edited = WithPagePart(c.Text, 2, c.Topic, c.Part, c.Value);
        EXPECT_EQ(edited, c.Expected) << c.Name;
        // What the page then publishes is the value.
        const std::string open =
            c.Part == TPagePart::Title ? TopicOpenTag(2, c.Topic) : MemoOpenTag(2, c.Topic);
        const std::string close =
            c.Part == TPagePart::Title ? TopicCloseTag(2, c.Topic) : MemoCloseTag(2, c.Topic);
        EXPECT_EQ(ExtractBetween(edited, open, close), c.Value) << c.Name;
    }
}

TEST(PageMemoFormTest, DialogControlsCarryTheFieldsThroughTheModel) {
    TProject project;
    const std::string text = PageTextOf(2, PageMemoFields(2, ""));
    LoadPageMemoForm(project, 2, text);
    EXPECT_EQ(project.GetText("Topic5"), "Topic2-5");
    // Acts as typing in the dialog: memo1 is the control behind Memos[0], and a field left alone
    // must come back unchanged.
    project.SetMemo("memo1", "Changed");
    const TPageMemoFields result = PageMemoFields(2, PageMemoFormText(project, 2));
    EXPECT_EQ(result.Memos[0], "Changed");
    EXPECT_EQ(result.Topics[0], "Your Topic2-1");
}

}  // namespace
}  // namespace brv::test
