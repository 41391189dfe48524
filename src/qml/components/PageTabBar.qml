import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// The tabs under a page's title bar, in the bar's colours: every label in the bar's text
// colour, the chosen one in bold over the underline.
TabBar {
    Material.background: Theme.bar
    Material.foreground: Theme.barText
    Material.accent: Theme.barText
}
