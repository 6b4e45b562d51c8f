/*
 * Turns a pointer position into the reader's stars and turns the editors' text into half stars.
 */
#include "star_rules.h"

#include "shell/text.h"

#include <algorithm>

namespace ratings {

int starsFromX(int x)
{
    // x 8 gives 0.53, which rounds to 1, so 2 stars. x 75 gives 6, which is limited to 5.
    const long long stars = text::roundHalfEven(x / 75.0 * 5.0) + 1;
    return static_cast<int>(std::clamp<long long>(stars, 1, 5));
}

std::optional<int> editorsHalfStars(const QString &text)
{
    bool whole = false;
    const int halfStars = text.trimmed().toInt(&whole);
    if (!whole)
        return std::nullopt;
    return halfStars;
}

} // namespace ratings
