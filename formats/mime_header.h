// What the header block of a message, or of one of its parts, says about the body behind it.
#pragma once

#include <string>
#include <string_view>

#include "formats/transfer_encoding.h"

namespace orbaxw {

struct MimeHeader {
    // Takes one field, its continuation lines joined to it. Only two fields matter.
    void ParseHeader(std::string_view field);

    // Raises the error for a multipart body that cannot be split.
    void CheckHeaderValues() const;

    bool IsText() const;
    bool IsMultipart() const;

    std::string contentType;  // type and subtype; without one, plain text
    std::string name;
    std::string boundary;
    TransferEncoding encoding = TransferEncoding::Lines;
};

}  // namespace orbaxw
