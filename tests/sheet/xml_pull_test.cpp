/*
 * Checks a pull reader of XML that is handed its input in pieces. Transcript drives it: each
 * Next() either gives a token, written into the transcript, or kMore, answered by feeding the next
 * chunk or, once every byte is fed, by Finish; the walk stops at kDone or kError. The table test
 * runs every case at chunk sizes 1, 3 and 4096, so a token split across feeds must read as one.
 * The second test checks the caps on token length and nesting depth.
 */
#include "sheet/xml_pull.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvan {
namespace {

// The tokens of `xml` fed `chunk` bytes at a time, as "<name a=v>", "'text'" and "</name>" (local names,
// the attribute "a" when present), ending "ok" or "error".
std::string Transcript(const std::string& xml, size_t chunk) {
    XmlPull pull;
    std::string out;
    size_t fed = 0;
    while (true) {
        const XmlPull::Token token = pull.Next();
        switch (token) {
            case XmlPull::Token::kStart: {
                // Looked up by local name: in the first case the prefixed r:a matches "a" and its
                // value arrives with &amp; already replaced; a null result leaves the tag bare.
                const std::string* a = pull.Attribute("a");
                out += "<" + std::string(pull.Name()) + (a ? " a=" + *a : std::string()) + ">";
                break;
            }
            case XmlPull::Token::kEnd:
                out += "</" + std::string(pull.Name()) + ">";
                break;
            case XmlPull::Token::kText:
                out += "'" + pull.Text() + "'";
                break;
            case XmlPull::Token::kMore:
                // Finish is called only after the last byte is fed, so a document cut short, like
                // "<a><b></b>", ends in kError instead of another kMore.
                if (fed == xml.size()) {
                    pull.Finish();
                } else {
                    // The last chunk may be short: 10 bytes fed 3 at a time go in as 3, 3, 3 and
                    // 1.
                    const size_t n = std::min(chunk, xml.size() - fed);
                    pull.Feed(std::string_view(xml).substr(fed, n));
                    fed += n;
                }
                break;
            case XmlPull::Token::kDone:
                return out + "ok";
            case XmlPull::Token::kError:
                return out + "error";
        }
    }
}

TEST(XmlPullTest, ReadsTheXmlOfWorkbookPartsWhateverTheChunks) {
    struct Case {
        const char* what;
        std::string xml;
        const char* tokens;
    } cases[] = {
        {"elements, prefixes and attributes",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<x:r xmlns:x=\"u\"><c r:a='1 &amp; 2' "
         "b=\"\"/><v>7</v></x:r>\n",
         "<r><c a=1 & 2></c><v>'7'</v></r>ok"},
        {"references, comments and CDATA",
         "<t>&lt;&#x4E00;&#20108;&gt;<!-- <no> -->&unknown;<![CDATA[<&amp;>]]></t>",
         "<t>'<一二>''&unknown;''<&amp;>'</t>ok"},
        {"line ends", "<t a=\"x\r\ny\tz\">a\r\nb\rc</t>", "<t a=x y z>'a\nb\nc'</t>ok"},
        {"a character reference out of range stays as written", "<t>&#x110000;&#0;</t>",
         "<t>'&#x110000;&#0;'</t>ok"},
        {"an end tag not matching", "<a><b></a></b>", "<a><b>error"},
        {"an element left open", "<a><b></b>", "<a><b></b>error"},
        {"no root", "  \n ", "error"},
        {"text outside the root", "<a/>x", "<a></a>error"},
        {"a document type", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", "error"},
        {"an attribute without quotes", "<a b=1/>", "error"},
        {"UTF-16", std::string("\xFF\xFE<\0a\0/\0>\0", 10), "error"},
    };
    for (const Case& c : cases) {
        // With 1, the three-byte BOM and each multibyte UTF-8 character arrive split across feeds;
        // 4096 holds any case whole.
        for (size_t chunk : {size_t(1), size_t(3), size_t(4096)}) {
            EXPECT_EQ(Transcript(c.xml, chunk), c.tokens) << c.what << ", chunks of " << chunk;
        }
    }
}

// A token longer than the reader holds is refused as soon as it is, whatever follows; blanks around
// the root are passed over however many they are.
TEST(XmlPullTest, HoldsNoTokenLongerThanItsCap) {
    const std::string longText = "<a>" + std::string(XmlPull::kMaxToken + 1, 'x') + "</a>";
    // The over-long attribute value makes the start tag itself too long, so not even "<a>" is
    // reported, unlike the long text above.
    const std::string longTag = "<a b=\"" + std::string(XmlPull::kMaxToken + 1, 'x') + "\"/>";
    const std::string blanks =
        std::string(3 * XmlPull::kMaxToken, ' ') + "<a/>" + std::string(3 * XmlPull::kMaxToken, '\n');
    EXPECT_EQ(Transcript(longText, 65536), "<a>error");
    EXPECT_EQ(Transcript(longTag, 65536), "error");
    EXPECT_EQ(Transcript(blanks, 65536), "<a></a>ok");
    std::string deep;
    for (int i = 0; i <= XmlPull::kMaxDepth; ++i) deep += "<a>";
    // Each reported start adds the 3 characters "<a>", so cutting kMaxDepth * 3 characters leaves
    // only what the one tag too deep produced: with a cap of 2, "<a><a>" is cut and "error" must
    // remain.
    EXPECT_EQ(Transcript(deep, 65536).substr(XmlPull::kMaxDepth * 3), "error");
}

}  // namespace
}  // namespace quorvan
