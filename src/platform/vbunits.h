// Units and colours of the window designs: positions in twips, colours as
// &H00BBGGRR& values or system colours (&H800000nn&).
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

namespace platform {

// 15 twips make one pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;

// One factor for every designed position and size, in case the installed font
// is wider than the one the windows were drawn for. The Song-style font in use
// has the same advance widths, so the designs keep their pixel sizes.
constexpr double kLayoutScale = 1.0;

// Twips to pixels, rounded to the nearest pixel, without the layout scale.
int twipsToPixels(int twips);
// Twips to pixels of a designed control position or size (with the layout scale).
int layoutPixels(int twips);

// A design colour: &H00BBGGRR& is blue, green, red from the high byte down;
// &H800000nn& is system colour nn (5 window background, 8 window text,
// 15 button face, 18 button text, ...).
QColor vbColor(std::uint32_t value);

// Fonts of the designs.
enum class FontFace { Song, Li };  // 宋体, 隶书
struct FontSpec {
    FontFace face = FontFace::Song;
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
QFont makeFont(const FontSpec& spec);

// Makes 宋体 9 pt (FontSpec's defaults) the application's default font, so that
// whatever Qt draws without a font of its own (the drop-down menus, message and
// input boxes and their buttons) shows Latin and Chinese in the windows' face
// instead of the first CJK face fontconfig happens to find. Call once after the
// QApplication exists.
void applyDefaultFont();

}  // namespace platform
