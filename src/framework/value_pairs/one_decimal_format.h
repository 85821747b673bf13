// The "0.0" text of a number, as the range pairs print their values: at least one digit before the point,
// exactly one after, a point as the separator whatever the locale, halves rounded away from zero.
// The rounding is done on the number's shortest decimal text (the fewest digits that read back as the same
// float or double), because that is the number people wrote: 0.45f is stored as 0.449999988 yet prints as
// "0.5", where printf's "%.1f" rounds the binary value and gives "0.4". A value that rounds to zero prints
// without a sign; NaN and the infinities print as "NaN", "Infinity" and "-Infinity".
#pragma once

#include <string>

namespace Virelo {

std::string FormatOneDecimal(float value);
std::string FormatOneDecimal(double value);

}  // namespace Virelo
