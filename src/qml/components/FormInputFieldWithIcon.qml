import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// A filled text input with a label and a prefix icon. Its text is one text property of
// target (an AuthController field, or a property of the page or dialog), kept in step both
// ways. When its Form has been validated, validator(text) runs and a message it returns
// shows under the input.
ColumnLayout {
    id: input

    property QtObject target
    property string field
    property string iconName
    property string label
    // function(text) → "" when accepted, otherwise the message; none: always accepted.
    property var validator: null
    // The on-screen keyboard to ask for (Qt.ImhEmailCharactersOnly for addresses).
    property int inputMethodHints: Qt.ImhNone
    property bool obscured: false
    // 0: the input grows with its text without limit.
    property int maxLines: 0
    // 0: the message shows whole.
    property int errorMaxLines: 0
    // The form whose validation shows the message; found among the parents when not given.
    property Item form: null

    readonly property bool isFormInput: true
    readonly property bool singleLine: obscured || maxLines === 1
    // Only the editor the input needs is made (a TextArea costs a text document even unseen).
    readonly property Item editor: singleLine ? lineEditorLoader.item : areaEditorLoader.item
    readonly property string text: editor ? editor.text : ""
    readonly property string message: form && form.validated ? check() : ""
    readonly property alias errorLabel: errorLabel
    readonly property bool editing: editor !== null && editor.activeFocus

    signal accepted()

    function check() {
        // Read so that a message on screen follows a change of language.
        LanguageController.language
        return validator ? validator(input.text) : ""
    }

    function focusEditor() {
        if (editor)
            editor.forceActiveFocus(Qt.TabFocusReason)
    }

    function store(text) {
        if (target && field && target[field] !== text)
            target[field] = text
    }

    function submit() {
        input.accepted()
        if (form)
            form.submitted()
    }

    spacing: 4
    Layout.fillWidth: true

    Component.onCompleted: {
        if (!form) {
            for (let p = parent; p; p = p.parent) {
                if (p.isForm === true) {
                    form = p
                    break
                }
            }
        }
    }

    Rectangle {
        id: frame
        Layout.fillWidth: true
        implicitHeight: Math.max(56, content.implicitHeight + 16)
        radius: Theme.radius
        color: Theme.dark ? "#33FFFFFF" : "#0D000000"
        border.width: input.editing || input.message.length > 0 ? 2 : 1
        border.color: input.message.length > 0 ? Theme.textFieldError
                    : input.editing ? Theme.primary
                    : Theme.textFieldBorder

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 12

            Icon {
                Layout.alignment: Qt.AlignVCenter
                name: input.iconName
                color: input.editing ? Theme.primary : Theme.icon
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0

                PlainLabel {
                    Layout.fillWidth: true
                    text: input.label
                    font.pixelSize: Theme.smallSize
                    color: input.message.length > 0 ? Theme.error
                         : input.editing ? Theme.primary : Theme.secondaryText
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                Loader {
                    id: lineEditorLoader
                    active: input.singleLine
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Component {
                        TextField {
                            id: lineEditor
                            text: input.target && input.field ? input.target[input.field] : ""
                            onTextChanged: input.store(text)
                            echoMode: input.obscured ? TextInput.Password : TextInput.Normal
                            inputMethodHints: input.inputMethodHints
                                              | (input.obscured ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : 0)
                            activeFocusOnTab: true
                            background: null
                            padding: 0
                            topPadding: 2
                            bottomPadding: 2
                            font.pixelSize: Theme.bodySize
                            font.family: Theme.fontFamily
                            color: Theme.text
                            selectByMouse: true
                            onAccepted: input.submit()
                            Accessible.name: input.label
                            Accessible.description: input.message
                            Accessible.passwordEdit: input.obscured
                        }
                    }
                }

                Loader {
                    id: areaEditorLoader
                    active: !input.singleLine
                    visible: active
                    Layout.fillWidth: true
                    Layout.maximumHeight: item ? item.maximumHeight : Number.POSITIVE_INFINITY
                    sourceComponent: Component {
                        TextArea {
                            id: areaEditor
                            readonly property real maximumHeight: input.maxLines > 1
                                                  ? input.maxLines * fontMetrics.lineSpacing + topPadding + bottomPadding
                                                  : Number.POSITIVE_INFINITY
                            clip: input.maxLines > 1
                            text: input.target && input.field ? input.target[input.field] : ""
                            onTextChanged: input.store(text)
                            inputMethodHints: input.inputMethodHints
                            activeFocusOnTab: true
                            wrapMode: TextEdit.Wrap
                            background: null
                            padding: 0
                            topPadding: 2
                            bottomPadding: 2
                            font.pixelSize: Theme.bodySize
                            font.family: Theme.fontFamily
                            color: Theme.text
                            selectByMouse: true
                            // A line break is never part of these values: Enter submits and Tab
                            // moves on, as in a one-line input.
                            Keys.onReturnPressed: input.submit()
                            Keys.onEnterPressed: input.submit()
                            Keys.onTabPressed: event => {
                                const next = nextItemInFocusChain(true)
                                if (next)
                                    next.forceActiveFocus(Qt.TabFocusReason)
                            }
                            Keys.onBacktabPressed: event => {
                                const previous = nextItemInFocusChain(false)
                                if (previous)
                                    previous.forceActiveFocus(Qt.BacktabFocusReason)
                            }
                            Accessible.name: input.label
                            Accessible.description: input.message
                            FontMetrics { id: fontMetrics; font: areaEditor.font }
                        }
                    }
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            z: -1
            cursorShape: Qt.IBeamCursor
            onClicked: input.focusEditor()
        }
    }

    PlainLabel {
        id: errorLabel
        objectName: "errorText"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        visible: text.length > 0
        // The message may quote what the player typed: never read it as markup.
        text: input.message
        color: Theme.error
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
        maximumLineCount: input.errorMaxLines > 0 ? input.errorMaxLines : 1000
        elide: Text.ElideRight
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
