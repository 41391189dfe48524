import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Hookwarden

// What the game tests, to read at leisure: an overview with its sources, the phishing
// reasons under each problem zone, and the phishing types with their references. Everything
// but the overview comes from the knowledge base and follows it.
PageLayout {
    id: page
    objectName: "trainingPage"
    property var params: ({})
    title: qsTrId("drawer.training")

    function selectTab(index) {
        tabs.currentIndex = index
    }

    // The same notice the answer page gives for a reason.
    function showReason(reason) {
        const description = typeof reason.description === "string" ? qsTrId(reason.description)
                                                                     : qsTrId("answer_page.no_description")
        const example = typeof reason.example === "string" ? qsTrId("answer_page.example") + " " + qsTrId(reason.example)
                                                             : qsTrId("answer_page.no_example")
        reasonNotice.show(qsTrId(reason.name), description, example)
    }

    InfoNotice { id: reasonNotice; objectName: "reasonNotice" }

    // A header that opens and closes the content under it; collapsedText stands in for the
    // content while it is closed.
    component ExpandablePanel: ColumnLayout {
        id: panel
        property string title
        property string collapsedText
        property int collapsedSize: 14
        property int collapsedWeight: Font.Light
        property int collapsedLines: 1
        property bool expanded: false
        default property alias content: body.data
        spacing: 0

        ItemDelegate {
            id: header
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            FocusRing { cornerRadius: 4 }
            objectName: panel.objectName + "_header"
            Layout.fillWidth: true
            Accessible.name: panel.title
            Accessible.description: panel.collapsedText
            Accessible.role: Accessible.Button
            Accessible.checkable: true
            Accessible.checked: panel.expanded
            onClicked: panel.expanded = !panel.expanded
            contentItem: RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    PlainLabel {
                        Layout.fillWidth: true
                        text: panel.title
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    PlainLabel {
                        objectName: panel.objectName + "_collapsed"
                        Layout.fillWidth: true
                        visible: !panel.expanded
                        text: panel.collapsedText
                        maximumLineCount: panel.collapsedLines
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        font.pixelSize: panel.collapsedSize
                        font.weight: panel.collapsedWeight
                        color: Theme.secondaryText
                    }
                }
                Icon {
                    name: panel.expanded ? "expand_less" : "expand_more"
                    color: Theme.icon
                }
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: panel.expanded ? 8 : 0
            visible: panel.expanded
            spacing: 0
        }
    }

    tabBar: PageTabBar {
        id: tabs
        objectName: "trainingTabs"
        PageTabButton { objectName: "overviewTab"; text: qsTrId("training_page.overview_tab") }
        PageTabButton { objectName: "reasonsTab"; text: qsTrId("training_page.phishing_reasons_tab") }
        PageTabButton { objectName: "typesTab"; text: qsTrId("training_page.phishing_types_tab") }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: tabs.currentIndex

        // Overview
        Flickable {
            id: overview
            objectName: "overviewView"
            clip: true
            contentHeight: overviewColumn.implicitHeight + 8
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: overviewColumn
                x: 4
                y: 4
                width: overview.width - 8
                spacing: 8

                DefinitionText {
                    Layout.fillWidth: true
                    title: "Phishing"
                    text: qsTrId("training_page.phishing_definition")
                    source: qsTrId("training_page.source") + ": Wikipedia"
                }
                DefinitionText {
                    Layout.fillWidth: true
                    title: "Email Phishing"
                    text: qsTrId("training_page.email_phishing_definition")
                    source: qsTrId("training_page.source") + ": Wikipedia"
                }
                ReferenceList {
                    objectName: "referenceList"
                    Layout.fillWidth: true
                    title: qsTrId("training_page.reference_title")
                    references: [
                        { name: "Email Phishing", ref: AppInfo.setting("links/phishingArticle") },
                        { name: "7 Ways to Recognize a Phishing Email: Email Phishing Examples",
                          ref: AppInfo.setting("links/recognisePhishingArticle") }
                    ]
                }
            }
        }

        // Phishing reasons, zone by zone
        Flickable {
            id: reasonsView
            objectName: "reasonsView"
            clip: true
            contentHeight: reasonsColumn.implicitHeight + 20
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: reasonsColumn
                y: 20
                width: reasonsView.width
                spacing: 0

                PlainLabel {
                    objectName: "reasonsHeading"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 8
                    text: qsTrId("training_page.phishing_reasons_tab") + " ("
                          + AppInfo.fixed(PhishingReasonController.phishingReasons.count, 0) + ")"
                    font.bold: true
                    font.pixelSize: 20
                    wrapMode: Text.Wrap
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.grey
                    opacity: 0.5
                }

                Repeater {
                    model: AppInfo.problemZones
                    delegate: ExpandablePanel {
                        id: zonePanel
                        required property string modelData
                        required property int index
                        // The reasons offered under this zone, following the knowledge base.
                        readonly property RecordFilterModel reasons: RecordFilterModel {
                            source: PhishingReasonController.phishingReasons
                            role: "scope"
                            values: [zonePanel.modelData]
                        }
                        objectName: "zonePanel_" + index
                        Layout.fillWidth: true
                        title: qsTrId(modelData)
                        collapsedText: qsTrId("answer_page.number_of_reason") + " " + AppInfo.fixed(reasons.count, 0)

                        Repeater {
                            model: zonePanel.reasons
                            delegate: Pane {
                                id: reasonCard
                                required property int index
                                readonly property var reason: zonePanel.reasons.get(index)
                                objectName: "reasonCard_" + reason.phishingReasonId
                                Layout.fillWidth: true
                                Layout.preferredHeight: 65
                                Layout.topMargin: 4
                                padding: 0
                                leftPadding: 16
                                background: Rectangle {
                                    radius: 8
                                    color: Theme.surface
                                    border.color: Theme.dark ? "#3A3D4F" : "#E2E6EC"
                                }

                                RowLayout {
                                    anchors.fill: parent
                                    spacing: 4
                                    PlainLabel {
                                        Layout.fillWidth: true
                                        text: qsTrId(reasonCard.reason.name)
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        wrapMode: Text.Wrap
                                        font.pixelSize: Theme.secondarySize + 1
                                        color: Theme.text
                                    }
                                    IconButton {
                                        objectName: "reasonInfo_" + reasonCard.reason.phishingReasonId
                                        iconName: "info_outline"
                                        iconColor: Theme.primary
                                        label: qsTrId(reasonCard.reason.name)
                                        onClicked: page.showReason(reasonCard.reason)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // Phishing types, each with its references
        Flickable {
            id: typesView
            objectName: "typesView"
            clip: true
            contentHeight: typesColumn.implicitHeight + 28
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: typesColumn
                x: 8
                y: 20
                width: typesView.width - 16
                spacing: 8

                PlainLabel {
                    objectName: "typesHeading"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.bottomMargin: 12
                    text: qsTrId("training_page.phishing_types_tab") + " ("
                          + AppInfo.fixed(PhishingTypeController.phishingTypes.count, 0) + ")"
                    font.bold: true
                    font.pixelSize: 20
                    wrapMode: Text.Wrap
                    color: Theme.text
                    Accessible.role: Accessible.Heading
                }

                Repeater {
                    objectName: "typeCards"
                    model: PhishingTypeController.phishingTypes
                    delegate: Pane {
                        id: typeCard
                        required property int index
                        required property string phishingTypeId
                        required property string name
                        required property string description
                        required property var references
                        objectName: "typeCard_" + phishingTypeId
                        Layout.fillWidth: true
                        padding: 0
                        background: Rectangle {
                            radius: 8
                            color: Theme.surface
                            border.color: Theme.dark ? "#3A3D4F" : "#E2E6EC"
                        }

                        ExpandablePanel {
                            objectName: "typePanel_" + typeCard.phishingTypeId
                            width: typeCard.availableWidth
                            title: qsTrId(typeCard.name)
                            collapsedText: qsTrId(typeCard.description)
                            collapsedSize: 13
                            collapsedWeight: Font.Normal

                            PlainLabel {
                                Layout.fillWidth: true
                                text: qsTrId(typeCard.description)
                                horizontalAlignment: Text.AlignJustify
                                wrapMode: Text.Wrap
                                font.pixelSize: Theme.secondarySize
                                color: Theme.text
                            }
                            PlainLabel {
                                Layout.topMargin: 10
                                text: qsTrId("training_page.source")
                                font.italic: true
                                font.pixelSize: Theme.secondarySize
                                color: Theme.secondaryText
                            }
                            Repeater {
                                model: typeCard.references
                                delegate: Button {
                                    id: link
                                    required property string modelData
                                    required property int index
                                    Keys.onReturnPressed: clicked()
                                    Keys.onEnterPressed: clicked()
                                    FocusRing { cornerRadius: 4 }
                                    objectName: "typeReference_" + typeCard.phishingTypeId + "_" + index
                                    Layout.fillWidth: true
                                    flat: true
                                    Material.foreground: Theme.primary
                                    font.capitalization: Font.MixedCase
                                    Accessible.role: Accessible.Link
                                    Accessible.name: modelData
                                    onClicked: AppInfo.openUrl(modelData)
                                    contentItem: PlainLabel {
                                        text: link.modelData
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        color: Theme.primary
                                        font.pixelSize: Theme.secondarySize
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
