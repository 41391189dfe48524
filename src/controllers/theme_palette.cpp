#include "theme_palette.h"

#include <array>
#include <cmath>
#include <cstring>

namespace hw {
namespace {

QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

QColor rgba(QRgb value, int alpha)
{
    QColor c = QColor::fromRgb(value);
    c.setAlpha(alpha);
    return c;
}

// Fills that carry white text (verdicts, chips, the result page's ways on) stay dark enough
// for it in both themes; colours drawn straight on the page differ by theme.
const std::array<ThemeColour, 32> colours { {
    { "background", rgb(0xF8FAFC), rgb(0x282A3A) },
    { "surface", rgb(0xFFFFFF), rgb(0x121212) },
    // Material's dialogs and menus: white in the light theme, #424242 in the dark one.
    { "dialogSurface", rgb(0xFFFFFF), rgb(0x424242) },
    { "text", rgb(0x000000), rgb(0xFFFFFF) },
    { "secondaryText", rgb(0x5F636C), rgb(0xB0B3BC) },
    { "primary", rgb(0x0A66C2), rgb(0x6CC0F7) },
    { "textOnPrimary", rgb(0xFFFFFF), rgb(0x000000) },
    { "textOnColour", rgb(0xFFFFFF), rgb(0xFFFFFF) },
    { "secondary", rgb(0x03DAC6), rgb(0x03DAC6) },
    { "icon", rgb(0x5F636C), rgb(0xA3A7B1) },
    { "noticeBackground", rgb(0x1E1F2B), rgb(0x1E1F2B) },
    { "noticeText", rgb(0xFFFFFF), rgb(0xFFFFFF) },
    { "textFieldBorder", rgb(0x767A84), rgb(0x8C909A) },
    { "error", rgb(0xB00020), rgb(0xFF8A9A) },
    // The title bar and its tab bars, the same in both themes.
    { "bar", rgb(0x1DA1F2), rgb(0x1DA1F2) },
    { "barText", rgb(0x000000), rgb(0x000000) },
    // The focused control's ring has two tones, so that one of them shows on anything:
    // the page, a fill, the title bar, the dark answer strip.
    { "focusRing", rgb(0x000000), rgb(0xFFFFFF) },
    { "focusHalo", rgb(0xFFFFFF), rgb(0x000000) },
    // What a dialog lays over the page: it darkens the page in both themes.
    { "scrim", rgba(0x000000, 0x80), rgba(0x000000, 0xA0) },
    { "red", rgb(0xC62828), rgb(0xC62828) },
    { "green", rgb(0x2E7D32), rgb(0x2E7D32) },
    { "lightBlue", rgb(0x0277BD), rgb(0x0277BD) },
    { "lightGreen", rgb(0x33691E), rgb(0x33691E) },
    // A score read as text: good or poor, on a dialog or the page.
    { "goodText", rgb(0x2E7D32), rgb(0x81C784) },
    { "poorText", rgb(0xC62828), rgb(0xFFA39B) },
    { "orange", rgb(0xC25E00), rgb(0xFF9800) },
    { "amber", rgb(0xFFC107), rgb(0xFFC107) },
    { "hurry", rgb(0xFF6E6E), rgb(0xFF6E6E) },
    { "grey", rgb(0x9E9E9E), rgb(0x757575) },
    // A fill for the quieter of two actions ("Sign in anonymously").
    { "neutral", rgb(0x616161), rgb(0x616161) },
    { "rankingHeader", rgb(0xDCEDC8), rgb(0xDCEDC8) },
    { "rankingHeaderText", rgb(0x000000), rgb(0x000000) },
} };

const std::array<ThemePair, 29> pairs { {
    { "text", "background", ThemePair::Text },
    { "text", "surface", ThemePair::Text },
    { "text", "dialogSurface", ThemePair::Text },
    { "secondaryText", "background", ThemePair::Text },
    { "secondaryText", "surface", ThemePair::Text },
    // Flat buttons and links: "Sign in anonymously", "Learn more", the dialogs' ways on.
    { "primary", "background", ThemePair::Text },
    { "primary", "surface", ThemePair::Text },
    { "primary", "dialogSurface", ThemePair::Text },
    { "textOnPrimary", "primary", ThemePair::Text },
    { "noticeText", "noticeBackground", ThemePair::Text },
    { "error", "background", ThemePair::Text },
    { "error", "surface", ThemePair::Text },
    // Verdict buttons, result chips and the result page's List and Next.
    { "textOnColour", "red", ThemePair::Text },
    { "textOnColour", "green", ThemePair::Text },
    { "textOnColour", "lightBlue", ThemePair::Text },
    { "textOnColour", "lightGreen", ThemePair::Text },
    { "textOnColour", "neutral", ThemePair::Text },
    { "goodText", "dialogSurface", ThemePair::Text },
    { "poorText", "dialogSurface", ThemePair::Text },
    { "rankingHeaderText", "rankingHeader", ThemePair::Text },
    // Titles, the count-down, the menu and back buttons, the window's buttons, tab labels.
    { "barText", "bar", ThemePair::Text },
    // Input icons, the window's buttons, list icons.
    { "icon", "background", ThemePair::Graphic },
    { "icon", "surface", ThemePair::Graphic },
    { "textFieldBorder", "surface", ThemePair::Graphic },
    { "orange", "surface", ThemePair::Graphic },
    { "lightBlue", "surface", ThemePair::Graphic },
    { "primary", "surface", ThemePair::Graphic },
    // The count-down's ring on its dark disc: time running, then time nearly out.
    { "amber", "noticeBackground", ThemePair::Graphic },
    { "hurry", "noticeBackground", ThemePair::Graphic },
} };

double channel(double value)
{
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

std::span<const ThemeColour> themeColours()
{
    return colours;
}

QColor themeColour(const QString &name, bool darkTheme)
{
    for (const ThemeColour &colour : colours)
        if (name == QLatin1String(colour.name))
            return colour.in(darkTheme);
    return {};
}

std::span<const ThemePair> themePairs()
{
    return pairs;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double minimumContrast(ThemePair::Kind kind)
{
    return kind == ThemePair::Text ? 4.5 : 3.0;
}

} // namespace hw
