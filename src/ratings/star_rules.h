// Rules of the star ratings that need no widget.
#pragma once

#include <QString>
#include <optional>

namespace ratings {

inline constexpr int stripPictures = 11; // 0 to 10 half stars
inline constexpr int stripWidth = 73;
inline constexpr int stripHeight = 15;

// Stars chosen by the pointer at X over the reader's row: X / 75 * 5 rounded half to even,
// plus one, limited to 1..5. 75 is the row's design width, whatever its size on screen.
int starsFromX(int x);

// The editors' rating in half stars as written in `ocenared`: a whole number, blanks around it
// allowed; nullopt when the text is no whole number. Numbers outside 0..10 show no stars.
std::optional<int> editorsHalfStars(const QString &text);
inline constexpr int maxHalfStars = 10;

} // namespace ratings
