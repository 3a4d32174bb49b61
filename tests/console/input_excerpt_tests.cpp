// The excerpt of the input that the unreadable-value message shows: cut at whole
// characters, with an ellipsis where more follows, and nothing a terminal would
// act on.
#include <gtest/gtest.h>

#include <string>

#include "input_excerpt.h"

namespace {

// In each case, input holds the bytes from where reading stopped, and goesOn says more follows on
// the line beyond them. The encoding tells how those bytes are read, and shown is the expected
// UTF-8 excerpt.
struct ExcerptCase {
    const char* name;
    std::string input;
    bool goesOn;
    TInputEncoding encoding;
    std::string shown;
};

// Gives the failure output the case's name instead of a dump of its byte strings.
void PrintTo(const ExcerptCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputExcerptCases : public testing::TestWithParam<ExcerptCase> {};

TEST_P(InputExcerptCases, ShowsTheInputSafely)
{
    const ExcerptCase& c = GetParam();
    EXPECT_EQ(InputExcerpt(c.input, c.goesOn, c.encoding), c.shown);
}

// Exactly twenty characters, the most shown whole, so one more character brings the ellipsis.
const std::string kTwentyLetters = "abcdefghij0123456789";
// "одиннадцатый параметр": 21 two-byte characters with the blank.
const std::string kCyrillic21 = "одиннадцатый параметр";

// The ellipsis appears once more than twenty characters are given, or whenever goesOn is set.
// Trailing blanks and "\r" are dropped only at a line end. Controls, C1 and bidirectional marks,
// and each byte of invalid UTF-8 come out as "\xNN". "\t", "\r", "\v" and "\f" come out by name.
// In the last case the "…" is the input's own 0x85 shown as a letter, not a cut, because five
// characters fit within twenty.
INSTANTIATE_TEST_SUITE_P(
    Table, InputExcerptCases,
    testing::Values(ExcerptCase{"Short", ",25 1 4", false, ieUtf8, ",25 1 4"},
                    ExcerptCase{"TwentyCharactersWhole", kTwentyLetters, false, ieUtf8, kTwentyLetters},
                    ExcerptCase{"TwentyOneCut", kTwentyLetters + "X", false, ieUtf8, kTwentyLetters + "…"},
                    ExcerptCase{"TwentyWithMoreOnTheLine", kTwentyLetters, true, ieUtf8, kTwentyLetters + "…"},
                    ExcerptCase{"ShortWithMoreOnTheLine", "ab", true, ieUtf8, "ab…"},
                    ExcerptCase{"TrailingBlanksAtTheLineEndLeftOut", "abc \t \r", false, ieUtf8, "abc"},
                    ExcerptCase{"BlanksBeforeACutKept", "abc  ", true, ieUtf8, "abc  …"},
                    ExcerptCase{"Nothing", "", false, ieUtf8, ""},
                    // Cut after the twentieth character, not inside the twenty-first.
                    ExcerptCase{"CyrillicCutAtAWholeCharacter", kCyrillic21, false, ieUtf8, "одиннадцатый парамет…"},
                    ExcerptCase{"FourByteCharactersCountAsOne", "x\xF0\x9F\x98\x80" + kTwentyLetters, false, ieUtf8,
                                "x\xF0\x9F\x98\x80"
                                "abcdefghij01234567…"},
                    ExcerptCase{"ControlBytesEscaped", std::string("a\0b\x1b[2J\x7f\a", 9), false, ieUtf8,
                                "a\\x00b\\x1B[2J\\x7F\\x07"},
                    ExcerptCase{"WhitespaceInsideByName", "1\t2\r3\v4\f5", false, ieUtf8, "1\\t2\\r3\\v4\\f5"},
                    // U+009B is the terminals' one-byte CSI; U+202E reverses the text after it.
                    ExcerptCase{"C1AndBidiControlsEscaped",
                                "a\xC2\x9B"
                                "2J\xE2\x80\xAE"
                                "b\xE2\x80\x8B",
                                false, ieUtf8, "a\\xC2\\x9B2J\\xE2\\x80\\xAEb\\xE2\\x80\\x8B"},
                    ExcerptCase{"InvalidUtf8ByteByByte", "\xFF\x80\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xD0", false,
                                ieUtf8, "\\xFF\\x80\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xD0"},
                    ExcerptCase{"CharacterCutShortBeforeAValidOne", "\xD0\xD0\xB6", false, ieUtf8, "\\xD0ж"},
                    // Each escaped byte is one character of the twenty.
                    ExcerptCase{"EscapesCountAsOneCharacter", std::string(25, '\0'), false, ieUtf8,
                                [] {
                                    // Twenty-five NUL bytes give twenty escapes, each counted as
                                    // one character, then the ellipsis for the five left out.
                                    std::string s;
                                    for (int k = 0; k < 20; ++k)
                                        s += "\\x00";
                                    return s + "…";
                                }()},
                    ExcerptCase{"Windows1251Letters", "\xEE\xE4\xE8\xED \xA8\xB8", false, ieWindows1251, "один Ёё"},
                    ExcerptCase{"Windows1251CutAtTwenty",
                                "\xEE\xE4\xE8\xED\xED\xE0\xE4\xF6\xE0\xF2\xFB\xE9 \xEF\xE0\xF0\xE0\xEC\xE5\xF2\xF0",
                                false, ieWindows1251, "одиннадцатый парамет…"},
                    ExcerptCase{"Windows1251ControlsAndTheUndefinedByte", std::string("\x98\x00\x1b\x85\xFF", 5), false,
                                ieWindows1251, "\\x98\\x00\\x1B…я"}),
    [](const testing::TestParamInfo<ExcerptCase>& info) { return std::string(info.param.name); });

// Whatever the bytes, the excerpt is UTF-8 with no control character in it.
TEST(InputExcerpt, EveryByteComesOutPrintable)
{
    // Each of the 256 bytes is repeated three times under both encodings. The check is made byte
    // by byte, so bytes of 0x80 and above pass. An escaped C1 control such as U+009B is therefore
    // covered by the table above, not here.
    for (const TInputEncoding encoding : {ieUtf8, ieWindows1251}) {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string shown = InputExcerpt(std::string(3, static_cast<char>(byte)), false, encoding);
            for (const char c : shown) {
                const auto b = static_cast<unsigned char>(c);
                // The only bytes this check rejects are the C0 controls below 0x20 and DEL.
                EXPECT_TRUE(b >= 0x20 && b != 0x7F) << "byte " << byte << " shown as " << shown;
            }
        }
    }
}

} // namespace
