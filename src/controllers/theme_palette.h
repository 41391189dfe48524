#pragma once

#include <QColor>
#include <QString>

#include <span>

namespace hw {

// One colour of the interface, by the name pages use, in the light and the dark theme.
struct ThemeColour {
    const char *name;
    QColor light;
    QColor dark;

    [[nodiscard]] QColor in(bool darkTheme) const { return darkTheme ? dark : light; }
};

// Every colour of the two themes; Theme.qml reads them from here, so a colour changes in
// this table alone.
std::span<const ThemeColour> themeColours();
// The colour of that name in one theme; an unknown name is an invalid colour.
QColor themeColour(const QString &name, bool darkTheme);

// Two colours the pages draw one on the other, and what the foreground is: text must be
// read (WCAG 2.1 asks 4.5:1), a graphic (icon, border, focus ring) must be seen (3:1).
struct ThemePair {
    enum Kind { Text, Graphic };
    const char *foreground;
    const char *background;
    Kind kind;
};
std::span<const ThemePair> themePairs();

// WCAG 2.1 contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The lowest ratio WCAG 2.1 AA accepts for that kind of foreground.
double minimumContrast(ThemePair::Kind kind);

} // namespace hw
