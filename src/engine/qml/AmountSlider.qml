import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A slider from 0 to 1 with a thumb that a finger can find. It may lie or stand.
T.Slider {
    id: control

    readonly property real trackWidth: 12
    readonly property real thumbSize: 52
    readonly property real filledLength: position * ((horizontal ? availableWidth : availableHeight) - thumbSize)
                                         + thumbSize / 4

    implicitWidth: horizontal ? 400 : Theme.controlHeight
    implicitHeight: horizontal ? Theme.controlHeight : 320
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        x: (control.width - width) / 2
        y: (control.height - height) / 2
        width: control.horizontal ? control.availableWidth - control.thumbSize / 2 : control.trackWidth
        height: control.horizontal ? control.trackWidth : control.availableHeight - control.thumbSize / 2
        radius: control.trackWidth / 2
        color: Theme.outline

        Rectangle {
            anchors.bottom: parent.bottom
            width: control.horizontal ? control.filledLength : parent.width
            height: control.horizontal ? parent.height : control.filledLength
            radius: parent.radius
            color: Theme.gold
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) * (control.horizontal ? control.visualPosition : 0.5)
        y: control.topPadding + (control.availableHeight - height) * (control.horizontal ? 0.5 : control.visualPosition)
        width: control.thumbSize
        height: width
        radius: width / 2
        scale: control.pressed ? 1.12 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.gold }
            GradientStop { position: 1; color: Theme.goldDark }
        }

        Rim { border.color: Theme.goldLight }
        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: Theme.textOnGold
            opacity: 0.55
        }
    }
}
