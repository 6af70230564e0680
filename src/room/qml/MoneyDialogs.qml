import QtQuick

// The four dialogs that bring money to the table.
Item {
    id: dialogs

    property string minimumHeading: qsTr("^column_min_buy_in")
    property string maximumHeading: qsTr("^column_max_buy_in")
    // The check box of the quick seat.
    property string optionText: qsTr("^fast_room")

    anchors.fill: parent
    z: 99

    AmountDialog {
        objectName: "sitDownDialog"
        title: qsTr("^sit_down")
        showsLimits: true
        minimumHeading: dialogs.minimumHeading
        maximumHeading: dialogs.maximumHeading
    }
    AmountDialog {
        objectName: "quickSeatDialog"
        title: qsTr("^play_now")
        showsLimits: true
        minimumHeading: dialogs.minimumHeading
        maximumHeading: dialogs.maximumHeading
        optionText: dialogs.optionText
    }
    AmountDialog { objectName: "topUpDialog"; title: qsTr("^top_up") }
    AmountDialog { objectName: "buyBackDialog"; title: qsTr("^buy_back") }
}
