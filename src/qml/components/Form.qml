import QtQuick
import QtQuick.Layouts
import Hookwarden

// A column of inputs that are checked together. validate() runs the check of every visible
// input inside it and answers whether all passed; from then on each input shows its message,
// which follows the text as the player corrects it. Enter in an input emits submitted().
ColumnLayout {
    id: form
    readonly property bool isForm: true
    property bool validated: false
    signal submitted()

    function inputsUnder(item, found) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.isFormInput === true)
                found.push(child)
            else
                inputsUnder(child, found)
        }
        return found
    }

    function validate() {
        form.validated = true
        let passed = true
        for (const input of inputsUnder(form, [])) {
            if (input.visible && input.check() !== "")
                passed = false
        }
        return passed
    }

    spacing: 0
}
