/*
 * Collects what the header fields say about a body. ParseHeader takes the fields one at a time and
 * overwrites what an earlier field of the same kind gave, so the checks and questions about the
 * type belong after the last field. A type field is first cut into items, of which the first is
 * the type itself.
 */
#include "formats/mime_header.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/errors.h"
#include "base/path.h"
#include "base/text.h"

namespace orbaxw {
namespace {

constexpr std::string_view kTypeField = "content-type:";
constexpr std::string_view kEncodingField = "content-transfer-encoding:";

// These and the subtypes below are compared as beginnings, so "x" admits any subtype that starts
// with it.
constexpr std::array kTypesBesideText{"application", "audio", "image", "multipart",
                                      "message",     "video", "x-"};
constexpr std::array kMultipartSubtypes{"mixed", "alternative", "parallel", "digest", "x"};

bool StartsWithOneOf(std::string_view text, std::span<const char* const> words) {
    return std::ranges::any_of(words,
                               [=](const char* word) { return StartsWithNoCase(text, word); });
}

TransferEncoding EncodingNamed(std::string_view value) {
    if (StartsWithNoCase(value, "base64"))
        return TransferEncoding::Base64;
    if (StartsWithNoCase(value, "quoted-printable"))
        return TransferEncoding::QuotedPrintable;
    // Values without a case of their own, such as 7bit and 8bit, are read as lines.
    return StartsWithNoCase(value, "binary") ? TransferEncoding::Binary : TransferEncoding::Lines;
}

// The items between semicolons, without their quotes and without the blanks outside those.
std::vector<std::string> CopyTokens(std::string_view value) {
    // Starting with one item means that front() exists even for an empty value.
    std::vector<std::string> items(1);
    bool quoted = false;
    for (const char c : value) {
        // Quotes shield separators and blanks: boundary="a; b" gives the single item boundary=a;
        // b.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ';' || c == '\t'))
            items.emplace_back();
        else if (quoted || c != ' ')
            items.back() += c;
    }
    return items;
}

}  // namespace

void MimeHeader::ParseHeader(std::string_view field) {
    if (StartsWithNoCase(field, kEncodingField))
        encoding = EncodingNamed(Trim(field.substr(kEncodingField.size())));
    if (!StartsWithNoCase(field, kTypeField))
        return;
    const std::vector<std::string> items = CopyTokens(Trim(field.substr(kTypeField.size())));
    contentType = items.front();
    for (const std::string& item : items) {
        if (StartsWithNoCase(item, "name="))
            name = item.substr(item.find('=') + 1);
        else if (StartsWithNoCase(item, "boundary="))
            boundary = "--" + item.substr(item.find('=') + 1);
    }
}

void MimeHeader::CheckHeaderValues() const {
    if (!IsMultipart())
        return;
    // A subtype that is not listed, such as related, raises the error even if a boundary is given.
    if (!StartsWithOneOf(NamePart(contentType), kMultipartSubtypes))
        Error(ErrorCode::MimeMultipartSubtype);
    if (boundary.empty())
        Error(ErrorCode::MimeNoBoundary);
}

bool MimeHeader::IsText() const {
    // An empty type matches none of the words and so counts as text.
    return !StartsWithOneOf(contentType, kTypesBesideText);
}

bool MimeHeader::IsMultipart() const {
    return StartsWithNoCase(contentType, "multipart");
}

}  // namespace orbaxw
