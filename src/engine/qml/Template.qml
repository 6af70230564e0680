import QtQml

// What a Template or Pool in C++ makes copies of: Template { objectName: "chipTemplate"; Chip {} }
QtObject {
    default property Component content
}
