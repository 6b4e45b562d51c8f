// Rules of the star ratings that need no widget.
#pragma once

namespace ratings {

inline constexpr int stripPictures = 11; // 0 to 10 half stars
inline constexpr int stripWidth = 73;
inline constexpr int stripHeight = 15;

// Stars chosen by the pointer at X over the reader's row: X / 75 * 5 rounded half to even,
// plus one, limited to 1..5. 75 is the row's design width, whatever its size on screen.
int starsFromX(int x);

} // namespace ratings
