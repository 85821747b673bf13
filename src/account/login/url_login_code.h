// The login code that came with the link the game was opened with ("...?code=XYZ"), captured once before
// the first scene so that the login panel can log in with it. The code is a credential: it is never
// logged, and one longer than kMaxCodeLength is refused. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Virelo {

class UrlLoginCode {
public:
    // Bytes of the trimmed code; real codes are far shorter, so a longer one is not a code.
    static constexpr size_t kMaxCodeLength = 256;

    static const std::string& Code();
    // Takes the code trimmed; a longer one than kMaxCodeLength is refused with a warning and the code
    // becomes empty.
    static void SetCode(std::string_view code);
    static bool HasCode();
    static void Clear();

    // The value of the first query parameter of the link whose name is `name` (ignoring ASCII case, after
    // percent-decoding), percent-decoded and trimmed; "+" stays "+". Empty when there is none. The query is
    // the text after the first "?", up to the first "#". A value with a broken escape gives empty (with a
    // warning that does not quote it).
    static std::string ReadQueryParameter(std::string_view link, std::string_view name);

    // The code from the launch link's "code" parameter.
    static void CaptureFromUrl();

    static void ResetStatics();
};

}  // namespace Virelo
