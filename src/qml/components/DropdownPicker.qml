import QtQuick
import QtQuick.Controls.Material
import Hookwarden

// A drop-down of options {key, value}: shows the value, stands for the key. The entry whose
// key equals selected is shown as chosen (none when no key does); choosing one emits
// changed(key).
ComboBox {
    id: picker
    property var options: []
    property string selected
    property string label
    signal changed(string key)
    FocusRing { cornerRadius: 4 }

    model: options
    textRole: "value"
    valueRole: "key"
    currentIndex: {
        const list = options || []
        for (let i = 0; i < list.length; ++i)
            if (list[i].key === selected)
                return i
        return -1
    }
    displayText: currentIndex >= 0 ? options[currentIndex].value : ""
    onActivated: index => {
        if (options[index].key !== selected)
            picker.changed(options[index].key)
    }
    Accessible.name: label.length > 0 ? label : displayText
}
