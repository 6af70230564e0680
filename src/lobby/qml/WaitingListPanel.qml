import QtQuick
import Nimbra.Engine

// One game's queue for the banker's seat.
ModalDialog {
    id: dialog

    title: qsTr("^banker_queue")
    closeName: "closeWaitingListButton"

    // The list takes the place of the way out while there is none, so that the panel keeps its size and a long queue
    // runs down to its foot.
    Item {
        width: dialog.contentWidth
        height: 336 + (leave.visible ? 0 : leave.height + dialog.gap)

        RecyclingList {
            id: list
            objectName: "waitingListRows"
            anchors.fill: parent
            rowHeight: 56

            Template {
                objectName: "rowTemplate"

                Item {
                    Caption { objectName: "positionText"; width: 60; height: 56; color: Theme.textMuted }
                    Caption {
                        objectName: "nameText"
                        x: 72
                        width: 290
                        height: 56
                        horizontalAlignment: Text.AlignLeft
                    }
                    Caption {
                        objectName: "amountText"
                        x: 370
                        width: 220
                        height: 56
                        horizontalAlignment: Text.AlignRight
                        color: Theme.gold
                        font.bold: true
                    }
                    Rectangle { y: 55; width: parent.width; height: 1; color: Theme.outline }
                }
            }
        }
        Caption { anchors.fill: parent; visible: list.count === 0; color: Theme.textMuted; text: qsTr("^queue_empty") }
    }

    // The way out shows only while the player stands in the queue.
    buttons: Item {
        width: leave.width
        height: leave.visible ? leave.height : 0

        ActionButton {
            id: leave

            objectName: "leaveWaitingListButton"
            width: 340
            kind: ActionButton.Quiet
            visible: false
            text: qsTr("^leave_queue")
        }
    }
}
