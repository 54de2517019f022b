// Whether a picture file holds all its headers declare. A decoder builds a whole picture from a
// file cut short (the rows it lacks left blank), so a cut file would be drawn and printed as a
// blank picture with no word: the file's own sizes say it is cut.
// Pure C++ (no Qt).
#pragma once

#include <cstdint>
#include <span>

namespace plateforme {

// True when the bytes hold the whole picture their headers declare:
// - a bitmap (BMP): at least the file size of its file header and the end of its pixel data,
//   the offset of the data plus, uncompressed, its rows (|height|: top-down pictures have a
//   negative height) of width x bits a pixel rounded up to 4 bytes, or, compressed (RLE, JPEG,
//   PNG), the image size of its header, which such a file must give; a header cut short, or one
//   that declares no size of picture it could hold, is refused;
// - a PNG: its chunks, each of the length it declares, run whole up to its end chunk (IEND).
// Other formats (the program installs none) are left to their decoder: true.
bool ImageEntiere(std::span<const std::uint8_t> octets);

}  // namespace plateforme
