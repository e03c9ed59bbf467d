#include "platform/vbunits.h"

#include <QApplication>
#include <QPalette>
#include <cmath>

namespace platform {

int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

int layoutPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) * kLayoutScale / kTwipsPerPixel));
}

namespace {
QColor systemColour(unsigned index) {
    // The classic system colour indices, mapped onto the palette in use.
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 0x00: return QColor(0xC0, 0xC0, 0xC0);                 // scroll bars
    case 0x01: return QColor(0x3A, 0x6E, 0xA5);                 // desktop
    case 0x02: return pal.color(QPalette::Highlight);          // active caption
    case 0x03: return pal.color(QPalette::Mid);                // inactive caption
    case 0x04: return pal.color(QPalette::Window);             // menu bar
    case 0x05: return pal.color(QPalette::Base);               // window background
    case 0x06: return pal.color(QPalette::Shadow);             // window frame
    case 0x07: return pal.color(QPalette::WindowText);         // menu text
    case 0x08: return pal.color(QPalette::Text);               // window text
    case 0x09: return pal.color(QPalette::HighlightedText);    // caption text
    case 0x0D: return pal.color(QPalette::Highlight);          // highlight
    case 0x0E: return pal.color(QPalette::HighlightedText);    // highlighted text
    case 0x0F: return pal.color(QPalette::Button);             // button face
    case 0x10: return pal.color(QPalette::Dark);               // button shadow
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 0x12: return pal.color(QPalette::ButtonText);         // button text
    case 0x14: return pal.color(QPalette::Light);              // button highlight
    case 0x18: return pal.color(QPalette::ToolTipBase);        // info background
    case 0x17: return pal.color(QPalette::ToolTipText);        // info text
    default: return pal.color(QPalette::Window);
    }
}
}  // namespace

QColor vbColor(std::uint32_t value) {
    if (value & 0x80000000u) return systemColour(value & 0xFFu);
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QFont makeFont(const FontSpec& spec) {
    QFont font;
    // The Ming (Song) typeface has the advance widths of the designs' 宋体: full-width
    // characters one em, Latin half an em. The Kai typeface stands in for 隶书.
    if (spec.face == FontFace::Li)
        font.setFamilies({QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN"),
                          QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    else
        font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                          QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

void applyDefaultFont() { QApplication::setFont(makeFont(FontSpec{})); }

}  // namespace platform
